/*
 * Draws a level's badge from the rank icon table, or a plain text with the number, and fills a
 * panel with such badges. InitIcon is the way in: it copies the table row into the control's
 * fields, draws the layers, moves the icons to their anchors and replays the tweens. Update
 * decides again each frame which of the two roots is visible, so a changed type or level shows or
 * hides them without a new InitIcon. The panel builds its badges once, on Start or on the first
 * Show, whichever comes first.
 */
#include "game/pvp/RankIconControl.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/tween/PropertyTween.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"

namespace VIrizuzu {

namespace {
// Without the level table the answer is 0, and BadgeWanted then turns down every level from 1 up.
int32_t MaxPvPLevel() {
  const auto levels = ConfigManager::instance().configLevelPvP();
  return levels ? levels->GetMaxLevel() : 0;
}
}  // namespace

namespace {
// The order is that of layerSprites, sprites and alpha: indexes 0 and 1 are the backgrounds, 2 to
// 6 the icons that PlaceOnAnchor moves.
constexpr const char* kLayerKeys[7] = {"spBack1", "spBack2", "spIcon1", "spIcon2", "spIcon3", "spIcon4", "spIcon5"};
}  // namespace

void RankIconControl::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  for (std::size_t i = 0; i < layerSprites.size(); ++i) hm::ReadRef(props, kLayerKeys[i], ctx, layerSprites[i]);
  if (props.contains("regionMissionType")) regionMissionType = static_cast<RegionMissionType>(props["regionMissionType"].get<int>());
  hm::ReadRefs(props, "arrGoNeo", ctx, arrGoNeo);
  hm::ReadRef(props, "goCent", ctx, goCent);
  hm::ReadRef(props, "goScale", ctx, goScale);
  hm::ReadRef(props, "goScale_None", ctx, goScaleNone);
  hm::ReadRef(props, "rank", ctx, rank);
}

// Covers the references that ReadProperties fills; a new reference field needs its line here too,
// or it would miss the remapping.
void RankIconControl::RemapRefs(const hm::RefRemap& remap) {
  for (auto& layer : layerSprites) layer = remap.Map(layer.Get());
  for (auto& layout : arrGoNeo) layout = remap.Map(layout.Get());
  goCent = remap.Map(goCent.Get());
  goScale = remap.Map(goScale.Get());
  goScaleNone = remap.Map(goScaleNone.Get());
  rank = remap.Map(rank.Get());
}

void RankIconControl::ShowRoots() {
  auto show = [](hm::SceneObject* o, bool on) {
    // Update comes here each frame, so SetActive is called only when the state differs.
    if (o && o->activeSelf() != on) o->SetActive(on);
  };
  show(goScale.Get(), badgeShown);
  show(goScaleNone.Get(), textShown);
}

void RankIconControl::InitPos() {
  const hm::SceneObject* centre = goCent.Get();
  if (!centre) return;
  const hm::Vector3 end = centre->transform()->localPosition();
  for (hm::PropertyTween* t : hm::PropertyTween::InGroup(*sceneObject(), kFlyGroup)) {
    if (auto* move = dynamic_cast<hm::PositionTween*>(t)) move->to = end;
  }
}

// Icons 1 to 5 move under the chosen layout's children of their own names.
void RankIconControl::PlaceOnAnchor() {
  // A layout index outside the list leaves the icons under the parent they had.
  if (anchorLayout < 0 || static_cast<std::size_t>(anchorLayout) >= arrGoNeo.size()) return;
  hm::SceneObject* layout = arrGoNeo[static_cast<std::size_t>(anchorLayout)].Get();
  if (!layout) return;
  layout->transform()->SetLocalPosition({0, anchorY, 0});
  for (std::size_t i = 2; i < layerSprites.size(); ++i) {
    hm::UISprite* icon = layerSprites[i].Get();
    hm::Transform* slot = icon ? layout->transform()->Find(icon->sceneObject()->name()) : nullptr;
    if (!slot) continue;
    icon->transform()->SetParent(slot, false);
    icon->transform()->SetLocalPosition({0, 0, 0});
    // The icon art is drawn at half the badge's scale.
    if (sprites[i] != "E") {
      // The doubling starts from the size MakePixelPerfect has just set, not from the last doubled
      // one, so repeated calls do not keep growing the icon.
      icon->MakePixelPerfect();
      icon->SetDimensions(icon->width() * 2, icon->height() * 2);
    }
  }
}

bool RankIconControl::BadgeWanted() const {
  return regionMissionType == RegionMissionType::PvP && level <= MaxPvPLevel();
}

void RankIconControl::Start() {
  // Only the type counts here; Update adds the level limit through BadgeWanted.
  badgeShown = regionMissionType == RegionMissionType::PvP;
  textShown = regionMissionType == RegionMissionType::None;
  ShowRoots();
  InitPos();
}

void RankIconControl::Update() {
  badgeShown = BadgeWanted();
  textShown = regionMissionType == RegionMissionType::None;
  ShowRoots();
}

void RankIconControl::InitIcon(int32_t shownLevel) {
  level = shownLevel;
  badgeShown = BadgeWanted();
  textShown = regionMissionType == RegionMissionType::None;
  if (regionMissionType == RegionMissionType::None) {
    rankText = HUtil::GetString(std::string_view("Rank"), false) + " " + std::to_string(level);
    if (hm::UILabel* l = rank.Get()) l->SetText(rankText);
    ShowRoots();
    hm::PropertyTween::ReplayGroup(*sceneObject(), kReplayGroup);
    return;
  }
  const auto icons = ConfigManager::instance().configRankIcon();
  const auto row = icons ? icons->GetConfigByLevel(level) : nullptr;
  // With no row for this level the art stays as it was, but level and badgeShown already hold the
  // new values and Update acts on them.
  if (!row) return;
  sprites = {row->back1, row->back2, row->icon1, row->icon2, row->icon3, row->icon4, row->icon5};
  anchorLayout = row->obIndexNeo;
  anchorY = row->adjustY;
  nameIcon.clear();
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // nameIcon joins the five icon cells and leaves out the backgrounds: cells a, b, E, E, E give
    // "abEEE".
    alpha[i] = sprites[i] == "E" ? kEmptyAlpha : 1.0f;
    if (i >= 2) nameIcon += sprites[i];
  }
  // Layers come first: PlaceOnAnchor sizes an icon from its sprite, which DrawLayers must have set
  // by then.
  DrawLayers();
  PlaceOnAnchor();
  ShowRoots();
  hm::PropertyTween::ReplayGroup(*sceneObject(), kReplayGroup);
}

void RankIconControl::DrawLayers() {
  for (std::size_t i = 0; i < layerSprites.size(); ++i) {
    hm::UISprite* layer = layerSprites[i].Get();
    if (!layer) continue;
    // A blank cell has no layer; "E" keeps one, nearly transparent.
    const bool drawn = !sprites[i].empty();
    layer->sceneObject()->SetActive(drawn);
    if (!drawn) continue;
    if (sprites[i] != "E") layer->SetSpriteName(sprites[i]);
    layer->SetAlpha(alpha[i]);
  }
}

void PvPRankInfo::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "scrollView", ctx, scrollView);
  hm::ReadRef(props, "rankList", ctx, rankListGrid);
  hm::ReadRef(props, "rankIcon", ctx, rankIcon);
}

void PvPRankInfo::Init() {
  if (isInitialized) return;
  // Set before the table is looked up, so the level table has to be loaded by the first call;
  // later calls return at once.
  isInitialized = true;
  const auto levels = ConfigManager::instance().configLevelPvP();
  if (!levels) return;
  const auto& rows = levels->records();
  hm::UIGrid* grid = rankListGrid.Get();
  hm::Transform* parent = grid ? grid->transform() : transform();
  const hm::SceneObject* source = rankIcon.Get();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::string name = "Rank" + std::to_string(rows[i]->level);
    hm::SceneObject* badge = source ? world()->Instantiate(*source, parent) : world()->CreateObject(name, parent);
    badge->SetName(name);
    badge->SetActive(true);
    if (source) badge->transform()->SetLocalScale(source->transform()->localScale());
    auto* icon = badge->GetComponentInChildren<RankIconControl>(true);
    // Without a source badge the object is bare: the control added here has no layers to draw but
    // still holds the level's data.
    if (!icon) icon = badge->AddComponent<RankIconControl>();
    icon->InitIcon(rows[i]->level);
    if (hm::Transform* text = badge->transform()->Find("Level")) {
      if (auto* label = text->sceneObject()->GetComponent<hm::UILabel>()) {
        label->SetText(HUtil::GetString(std::string_view("Rank"), false) + " " + std::to_string(rows[i]->level));
      }
    }
    rankList.push_back(icon);
  }
  // The grid is arranged once all badges are in it, and the scroll view is reset after that, over
  // the final layout.
  if (grid) grid->Reposition();
  if (hm::UIScrollView* view = scrollView.Get()) view->ResetPosition();
}

void PvPRankInfo::Show() {
  shown = true;
  sceneObject()->SetActive(true);
  Init();
}

void PvPRankInfo::Hide() {
  shown = false;
  sceneObject()->SetActive(false);
}

void RegisterRankIconComponents() {
  hm::ComponentRegistry::Register<RankIconControl>("RankIconControl");
  hm::ComponentRegistry::Register<PvPRankInfo>("PvPRankInfo");
  hm::Messages<PvPRankInfo>::On("Close_OnClick", &PvPRankInfo::Close_OnClick);
}

}  // namespace VIrizuzu
