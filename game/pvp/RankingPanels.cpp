/*
 * Draws the rewards of the PvP and WorldOps modes: a ladder of personal tiers with a claim button,
 * a popup for a tier reached, and a global ranking list with prizes. Scores and lists belong to
 * the managers behind HSystem; the panels read them and push them into rows cloned from a
 * template. Each row then grows its own reward icons and lays them out. The ladder and the ranking
 * list are built once, and an attempt made before their data is there can be repeated. Widget
 * references are checked before use, so a template may lack some of them.
 */
#include "game/pvp/RankingPanels.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/LevelTables.h"
#include "game/events/LazyEventController.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/online/BundleUtil.h"
#include "game/pvp/LobbyRules.h"
#include "game/framework/BundleSlots.h"
#include "game/pvp/GunPicture.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {
namespace {

// For a reward of this type the number field is a gun id, not an amount, so it gets a picture and
// an empty label.
constexpr int32_t kGunReward = 21;
// Grey marks the ranking rows of other players, whose own row is white; gold marks the popup's
// amounts for tiers below 4.
const hm::Color kGrey{150.0f / 255.0f, 150.0f / 255.0f, 150.0f / 255.0f, 1.0f};
const hm::Color kGold{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

void SetShown(hm::Component* c, bool on) {
  if (c) c->sceneObject()->SetActive(on);
}

void Place(hm::Component* c, float x, float y) {
  if (c) c->transform()->SetLocalPosition({x, y, 0.0f});
}

// The season score icon of a mode.
void ShowScoreIcon(const hm::Ref<hm::UISprite>& ref, RegionMissionType mode) {
  // Other modes leave the sprite as it is. The atlas goes in before the sprite name, and the size
  // is taken after both, because it depends on the sprite chosen.
  hm::UISprite* s = ref.Get();
  if (!s || (mode != RegionMissionType::PvP && mode != RegionMissionType::WorldOps)) return;
  if (auto atlas = LobbyAtlas()) s->SetAtlas(std::move(atlas));
  s->SetSpriteName(mode == RegionMissionType::PvP ? "PvPPoint" : "EventIconWM");
  s->MakePixelPerfect();
  const float scale = mode == RegionMissionType::PvP ? 0.3f : 0.55f;
  s->transform()->SetLocalScale({scale, scale, 1.0f});
}

// False also when there is no GUI manager or no shape component, so the normal layout is the
// fallback.
bool Narrow() {
  const GuiManager* gui = GuiManager::Existing();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  return shape && shape->isScale;
}

// The gun picture of a reward's gun id in the icon slot's texture, at `scale`; its width, or -1.
int ShowGunPicture(hm::UISprite& icon, int32_t gunId, float scale) {
  // One slot can show either a sprite or a texture. The texture is added on first use at the
  // sprite's depth, and the sprite is switched off; ShowRewardSprite does the reverse, so a reused
  // slot never shows both.
  hm::UITexture* tex = icon.sceneObject()->GetComponent<hm::UITexture>();
  if (!tex) {
    tex = icon.sceneObject()->AddComponent<hm::UITexture>();
    tex->SetDepth(icon.depth());
  }
  icon.SetEnabled(false);
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByID(gunId) : nullptr;
  const auto picture = row ? BundleUtil::GunImage(row->picName) : nullptr;
  tex->SetEnabled(picture != nullptr);
  // No weapon row or no loaded image: the slot stays blank, and the caller uses a fixed step in
  // place of a width.
  if (!picture) return -1;
  tex->SetTexture("Guns/" + row->picName + "/Images/" + row->picName, picture->width(), picture->height());
  tex->MakePixelPerfect();
  tex->transform()->SetLocalScale({scale, scale, 1.0f});
  // This is the width before scaling; callers multiply by the scale they passed in.
  return tex->width();
}

void ShowRewardSprite(hm::UISprite& icon, int32_t type, float scale) {
  if (hm::UITexture* tex = icon.sceneObject()->GetComponent<hm::UITexture>()) tex->SetEnabled(false);
  icon.SetEnabled(true);
  icon.SetSpriteName(LazyEventController::GetSpriteNameByRewardId(type));
  icon.MakePixelPerfect();
  icon.transform()->SetLocalScale({scale, scale, 1.0f});
}

// The table is looked up by the id of the season now running, so it is fetched at each build and
// not kept. Modes without a ranking get null.
std::shared_ptr<ConfigGlobalRankingReward> RewardTable(RegionMissionType mode) {
  ConfigManager& config = ConfigManager::instance();
  if (mode == RegionMissionType::WorldOps) return config.configGlobalRankingReward(WorldOpsManager::curWorldOpsId);
  if (mode == RegionMissionType::PvP) return config.configGlobalRankingReward_PvP(PvPManager::curPvPId);
  return nullptr;
}

// The result points into the manager's own lists; it is used during one build and not stored.
const GlobalRankingLists* ListsOf(RegionMissionType mode) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return nullptr;
  if (mode == RegionMissionType::WorldOps) return &sys->worldOpsManager().globalRanking;
  if (mode == RegionMissionType::PvP) return &sys->pvpManager().globalRanking;
  return nullptr;
}

}  // namespace

void DestroyChildren(hm::SceneObject& parent) {
  // Destroying at once takes each child out of the list being walked.
  const std::vector<hm::Transform*> children = parent.transform()->children();
  for (hm::Transform* child : children) parent.world()->DestroyImmediate(child->sceneObject());
}

// ---- reward icons ----

void RewardIcons::Grow(std::size_t count) {
  // The template pair itself becomes entry 0, so a count of 3 makes two copies. The lists only
  // grow: callers hide the entries beyond their reward count.
  if (listRewardIcon.empty() && rewardicon && rewardnum) {
    listRewardIcon.push_back(rewardicon);
    listRewardNum.push_back(rewardnum);
  }
  hm::UISprite* icon = rewardicon.Get();
  hm::UILabel* num = rewardnum.Get();
  // With either half of the pair missing nothing is made, so the lists can be shorter than asked
  // for and loops over them check both lengths.
  if (!icon || !num) return;
  hm::World* world = icon->sceneObject()->world();
  while (listRewardIcon.size() < count) {
    hm::SceneObject* i = world->Instantiate(*icon->sceneObject(), icon->transform()->parent());
    hm::SceneObject* n = world->Instantiate(*num->sceneObject(), num->transform()->parent());
    listRewardIcon.emplace_back(i->GetComponent<hm::UISprite>());
    listRewardNum.emplace_back(n->GetComponent<hm::UILabel>());
  }
}

void RewardIcons::Remap(const hm::RefRemap& remap) {
  rewardicon = remap.Map(rewardicon.Get());
  rewardnum = remap.Map(rewardnum.Get());
  // A row copied after its lists have grown carries the source's entries, so these are remapped
  // along with the template pair.
  for (auto& icon : listRewardIcon) icon = remap.Map(icon.Get());
  for (auto& num : listRewardNum) num = remap.Map(num.Get());
}

// ---- ladder rows ----

void TierRankingItem::RemapRefs(const hm::RefRemap& remap) {
  goContent = remap.Map(goContent.Get());
  lbTier = remap.Map(lbTier.Get());
  lbDNA = remap.Map(lbDNA.Get());
  spDNA = remap.Map(spDNA.Get());
  icons.Remap(remap);
}

// Lays the rewards out from right to left, starting at rewardpos: icon, then its amount to the
// left, then the next icon.
void TierRankingItem::SetInfo(RegionMissionType mode, const PersonalTier& tier) {
  tierText = "#" + std::to_string(tier.tier);
  dnaText = HUtil::GetStringFormatNum(tier.dna);
  SetText(lbTier, tierText);
  SetText(lbDNA, dnaText);
  ShowScoreIcon(spDNA, mode);
  icons.Grow(tier.rewards.size());
  if (hm::UISprite* first = icons.rewardicon.Get()) {
    // Hides everything under the icons' parent first, including objects outside the two lists; the
    // loop below then turns the needed entries on again, so the order matters.
    for (hm::Transform* child : first->transform()->parent()->children()) child->sceneObject()->SetActive(false);
  }
  for (std::size_t i = 0; i < icons.listRewardIcon.size(); ++i) {
    SetShown(icons.listRewardIcon[i].Get(), i < tier.rewards.size());
    SetShown(icons.listRewardNum[i].Get(), i < tier.rewards.size());
  }
  int x = rewardpos;
  for (std::size_t i = 0; i < tier.rewards.size() && i < icons.listRewardIcon.size(); ++i) {
    hm::UISprite* icon = icons.listRewardIcon[i].Get();
    hm::UILabel* num = icons.listRewardNum[i].Get();
    if (!icon || !num) continue;
    const EventReward& reward = tier.rewards[i];
    if (reward.type == kGunReward) {
      num->SetText("");
      Place(icon, static_cast<float>(x), 0.0f);
      const int width = ShowGunPicture(*icon, reward.number, 0.25f);
      // A quarter of the width is what the gun covers at scale 0.25: a picture 400 wide moves x by
      // 100 + 30 = 130 to the left.
      x -= width < 0 ? 180 : width / 4 + 30;
      continue;
    }
    ShowRewardSprite(*icon, reward.type, 0.5f);
    Place(icon, static_cast<float>(x), 0.0f);
    // With x = 0, an icon 60 wide and a label 40 wide, the label goes to -35 and the next icon to
    // -35 - 40 - 30 = -105.
    const int labelX = x - icon->width() / 2 - 5;
    Place(num, static_cast<float>(labelX), 0.0f);
    // The text is set before num->width() is read below, because the next position depends on the
    // width of the new amount.
    num->SetText(HUtil::GetStringFormatNum(reward.number));
    x = labelX - num->width() - 30;
  }
}

void TierRankingItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "goContent", ctx, goContent);
  hm::ReadRef(props, "lbTier", ctx, lbTier);
  hm::ReadRef(props, "lbDNA", ctx, lbDNA);
  hm::ReadRef(props, "spDNA", ctx, spDNA);
  hm::ReadRef(props, "rewardicon", ctx, icons.rewardicon);
  hm::ReadRef(props, "rewardnum", ctx, icons.rewardnum);
}

// ---- the ladder panel ----

void PersonalTierRankingUI::Init(RegionMissionType mode) {
  regionMissionType = mode;
  // The claim button is hidden on every call, even when the panel is already built;
  // UpdateCurTierInfo changes only whether it is enabled.
  SetShown(btnClaim.Get(), false);
  // The flag is kept per mode outside this object, so a new panel of the same mode builds its rows
  // only if the flag has been cleared.
  bool& built = PersonalTierRanking::panelBuilt[mode];
  if (built) return;
  HSystem* sys = HSystem::Existing();
  const TierLadder ladder = sys ? TierLadderOf(*sys, mode) : TierLadder{};
  if (!ladder.ranking) return;
  // Set only once a ladder exists, so a call that comes too early leaves the flag false and a
  // later one tries again.
  built = true;
  if (Narrow()) {
    // The template row is scaled before InstanceMoreTierTemplate copies it, so the copies start
    // from the smaller size; the cell height likewise has to be in place before the grid is
    // arranged.
    if (TierRankingItem* row = rowTemplate.Get()) row->transform()->SetLocalScale({0.75f, 0.75f, 1.0f});
    if (hm::UIGrid* g = grid ? grid.Get()->GetComponent<hm::UIGrid>() : nullptr) g->cellHeight = 40.0f;
  }
  ladder.ranking->Start(*ladder.current);
  InstanceMoreTierTemplate(ladder.ranking->Count());
  UpdateInfo();
}

// Makes one row per tier: the template stays as row 0 and is filled like the others, and leftover
// rows from an earlier build are destroyed. A count of 0 or 1 leaves just the template.
void PersonalTierRankingUI::InstanceMoreTierTemplate(int32_t count) {
  listtier.clear();
  TierRankingItem* first = rowTemplate.Get();
  hm::SceneObject* g = grid.Get();
  if (!first || !g) return;
  hm::World* world = g->world();
  // A copy of the child list, since destroying a child at once changes the list it stands in.
  const std::vector<hm::Transform*> children = g->transform()->children();
  for (hm::Transform* child : children) {
    if (child != first->transform()) world->DestroyImmediate(child->sceneObject());
  }
  listtier.emplace_back(first);
  for (int32_t i = 1; i < count; ++i) {
    hm::SceneObject* row = world->Instantiate(*first->sceneObject(), g->transform());
    row->SetName(LobbyRules::TierRowName(i));
    listtier.emplace_back(row->GetComponent<TierRankingItem>());
  }
  if (hm::Transform* parent = g->transform()->parent()) {
    // Puts the scrolled parent back at its starting place together with its clip offset. Update
    // derives the visible rows from this position.
    parent->SetLocalPosition({-136.0f, -33.0f, 0.0f});
    if (hm::UIPanel* panel = parent->sceneObject()->GetComponent<hm::UIPanel>()) panel->clipOffset = {0.0f, 3.0f};
  }
  if (hm::UIGrid* layout = g->GetComponent<hm::UIGrid>()) layout->Reposition();
}

void PersonalTierRankingUI::UpdateInfo() {
  HSystem* sys = HSystem::Existing();
  const TierLadder ladder = sys ? TierLadderOf(*sys, regionMissionType) : TierLadder{};
  if (!ladder.ranking) return;
  // Rows and tiers can differ in number, so the shorter of the two sets the limit.
  for (std::size_t i = 0; i < listtier.size() && i < ladder.ranking->tiers.size(); ++i) {
    if (TierRankingItem* row = listtier[i].Get()) row->SetInfo(regionMissionType, ladder.ranking->tiers[i]);
  }
  UpdateCurTierInfo();
}

// Draws the tier now being worked on: its row, the bar, the score text and the claim state. It is
// called again after each successful claim, as the current index may have moved on.
void PersonalTierRankingUI::UpdateCurTierInfo() {
  HSystem* sys = HSystem::Existing();
  const TierLadder ladder = sys ? TierLadderOf(*sys, regionMissionType) : TierLadder{};
  if (!ladder.ranking) return;
  const int32_t c = *ladder.current;
  const PersonalTier* next = ladder.ranking->TierAt(c);
  // No tier at the current index: the widgets keep what they last showed.
  if (!next) return;
  if (TierRankingItem* row = curTier.Get()) row->SetInfo(regionMissionType, *next);
  progress = ladder.ranking->Progress(c, ladder.score);
  if (hm::UIProgressBar* bar = tierProgress.Get()) bar->SetValue(progress);
  // Score reached over score needed: 150 points towards a tier of 400 read "150/400".
  scoreText = std::to_string(ladder.score) + "/" + std::to_string(next->dna);
  SetText(curTierScore, scoreText);
  const TierClaimState state = ladder.ranking->ClaimState(c, *ladder.finished, ladder.score);
  claimText = state == TierClaimState::Claim ? "CLAIM" : state == TierClaimState::Finish ? "FINISH" : "ONGOING";
  // Ongoing and finished tiers both disable the button; only the text tells them apart.
  claimEnabled = state == TierClaimState::Claim;
  SetText(lbClaim, claimText);
  if (hm::UIButton* b = btnClaim.Get()) b->SetIsEnabled(claimEnabled);
}

void PersonalTierRankingUI::OnClaimClick() {
  HSystem* sys = HSystem::Existing();
  // Redrawn only when the claim went through; a refused one leaves the panel as it is.
  if (sys && ClaimCurrentTier(*sys, regionMissionType)) UpdateCurTierInfo();
}

void PersonalTierRankingUI::ShowRows(int32_t first) {
  curshowminindex = first;
  // Both ends count, so up to 16 rows are shown: first = 4 shows rows 4 to 19.
  curshowmaxindex = first + 15;
  for (std::size_t i = 0; i < listtier.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (TierRankingItem* row = listtier[i].Get()) {
      // Only the row's content is switched, not the row object, so the row stays active and keeps
      // its place in the grid.
      SetActive(row->goContent, index >= curshowminindex && index <= curshowmaxindex);
    }
  }
}

void PersonalTierRankingUI::Update() {
  hm::SceneObject* g = grid.Get();
  hm::Transform* parent = g ? g->transform()->parent() : nullptr;
  const hm::UIGrid* layout = g ? g->GetComponent<hm::UIGrid>() : nullptr;
  if (!parent || !layout) return;
  // The scroll offset and the cell height give the first visible row, so the narrow layout's
  // height of 40 is taken into account without a separate case.
  const int32_t m = LobbyRules::FirstShownTierRow(parent->localPosition().y, layout->cellHeight);
  // The rows are walked only when the window has moved, not on every frame.
  if (m != curshowminindex || m + 15 != curshowmaxindex) ShowRows(m);
}

void PersonalTierRankingUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "template", ctx, rowTemplate);
  hm::ReadRef(props, "curTier", ctx, curTier);
  hm::ReadRef(props, "grid", ctx, grid);
  hm::ReadRef(props, "tierProgress", ctx, tierProgress);
  hm::ReadRef(props, "curTierScore", ctx, curTierScore);
  hm::ReadRef(props, "lbClaim", ctx, lbClaim);
  hm::ReadRef(props, "btnClaim", ctx, btnClaim);
}

// ---- the tier reward popup ----

void TierRankingRewardPopup::QueueTierReward(hm::Component& owner, const PersonalTier& reached, RegionMissionType mode) {
  // The lambda captures nothing and takes its values as parameters: a coroutine copies its
  // parameters into its own frame, while captures would be gone with the temporary lambda after
  // the first suspension. The popup travels as a Ref because it may be destroyed before its turn.
  owner.StartRoutine([](hm::Ref<TierRankingRewardPopup> popup, PersonalTier tier, RegionMissionType kind) -> hm::Routine {
    co_await hm::WaitSeconds(0.0f);
    PopupController* queue = PopupController::Instance();
    if (!queue) co_return;
    queue->Push(
        [popup, tier, kind](const PopupController::Params&) {
          TierRankingRewardPopup* shown = popup.Get();
          if (!shown) {
            // The popup has gone, so nothing will be disabled later to end this entry; it pops
            // itself and lets the queue go on.
            if (PopupController* q = PopupController::Instance()) q->Pop();
            return;
          }
          shown->sceneObject()->SetActive(true);
          // Tells OnDisable that closing the popup must also take its entry off the queue.
          shown->fromQueue = true;
          shown->ShowTierReward(tier, kind);
        },
        PopupController::POPUP_NAME::PERSONALREWARD, PopupController::POPUP_TYPE::CONTROLLER,
        PopupController::DISPLAY_TYPE::ANYWHERE);
  }(hm::Ref<TierRankingRewardPopup>(this), reached, mode));
}

void TierRankingRewardPopup::ShowTierReward(const PersonalTier& reached, RegionMissionType mode) {
  // The format text is fetched once and kept; only the tier number changes between showings.
  if (text.empty()) text = HUtil::GetString(kTextReached);
  info = HUtil::FormatComposite(text, {reached.tier});
  SetText(lbInfo, info);
  tier = reached;
  regionMissionType = mode;
  icons.Grow(tier.rewards.size());
  for (std::size_t i = 0; i < icons.listRewardIcon.size(); ++i) {
    SetShown(icons.listRewardIcon[i].Get(), i < tier.rewards.size());
    SetShown(icons.listRewardNum[i].Get(), i < tier.rewards.size());
  }
  // Tiers 1 to 3 give gold amounts and tier 4 and up white ones; the flags mirror the label
  // colours set below.
  goldAmounts.assign(tier.rewards.size(), tier.tier < 4);
  // As in TierRankingItem::SetInfo, x runs to the left, but it starts at 0 and its final value
  // measures the whole strip for the centring at the end.
  int x = 0;
  for (std::size_t i = 0; i < tier.rewards.size() && i < icons.listRewardIcon.size(); ++i) {
    hm::UISprite* icon = icons.listRewardIcon[i].Get();
    hm::UILabel* num = icons.listRewardNum[i].Get();
    if (!icon || !num) continue;
    const EventReward& reward = tier.rewards[i];
    if (reward.type == kGunReward) {
      num->SetText("");
      Place(icon, static_cast<float>(x), 0.0f);
      const int width = ShowGunPicture(*icon, reward.number, 0.35f);
      // At scale 0.35 a gun 400 wide covers 140, so x moves by -140 - 30 = -170; without a picture
      // the step is 250.
      x += width < 0 ? -250 : -(35 * width) / 100 - 30;
      continue;
    }
    ShowRewardSprite(*icon, reward.type, 0.6f);
    Place(icon, static_cast<float>(x), 0.0f);
    // An icon 90 wide at x = 0 puts the label at -60 - 5 = -65; a label 40 wide then gives the
    // next x as -65 - 40 - 30 = -135.
    const int labelX = x - (2 * icon->width()) / 3 - 5;
    Place(num, static_cast<float>(labelX), 0.0f);
    num->SetText(std::to_string(reward.number));
    num->SetColor(tier.tier < 4 ? kGold : hm::Color::White());
    x = labelX - num->width() - 30;
  }
  if (hm::SceneObject* group = goReward.Get()) {
    const float y = group->transform()->localPosition().y;
    // Half of the strip's length shifts the group right and so centres it: x = -135 gives 67 in
    // whole numbers. The height stays as the template set it.
    group->transform()->SetLocalPosition({static_cast<float>(-x / 2), y, 0.0f});
  }
}

void TierRankingRewardPopup::OnClaimReward() {
  HSystem* sys = HSystem::Existing();
  // The claim goes by mode, not by the tier stored in this popup, so what is paid is decided by
  // the ladder's current state.
  if (sys && ClaimCurrentTier(*sys, regionMissionType)) RefreshLobbyLadder(regionMissionType);
  // Closes whether or not the claim succeeded. Disabling the object leads to OnDisable, which is
  // where the queue is popped.
  sceneObject()->SetActive(false);
}

void TierRankingRewardPopup::OnDisable() {
  if (!fromQueue) return;
  // Cleared before Pop: if Pop shows the next entry at once and it uses this same popup, the flag
  // set there must survive.
  fromQueue = false;
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
}

void TierRankingRewardPopup::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "goReward", ctx, goReward);
  hm::ReadRef(props, "lbInfo", ctx, lbInfo);
  hm::ReadRef(props, "rewardicon", ctx, icons.rewardicon);
  hm::ReadRef(props, "rewardnumber", ctx, icons.rewardnum);
}

// ---- global ranking rows ----

void GRankingItemUI::SetReward(RewardIcons& group, const ConfigGlobalRankingRewardRecord* row) {
  struct Icon {
    const char* kind;
    const char* sprite;
    float scale;
  };
  static constexpr Icon kIcons[] = {{"GOLD", "Icon_Gold1", 0.5f}, {"CASH", "Icon_Money1", 0.4f},
                                    {"MEDAL", "Icon_Medal0", 0.5f}, {"GRENADE", "ItemGra", 0.4f},
                                    {"AIDKIT", "ItemAID", 0.35f}};
  group.Grow(2);
  for (std::size_t i = 0; i < group.listRewardIcon.size() && i < 2; ++i) {
    const std::string kind = row ? (i == 0 ? row->ItemType1 : row->ItemType2) : std::string();
    const int32_t qty = row ? (i == 0 ? row->ItemQty1 : row->ItemQty2) : 0;
    hm::UISprite* icon = group.listRewardIcon[i].Get();
    hm::UILabel* num = group.listRewardNum[i].Get();
    // The second pair is a copy of the first: with two rewards they share the row's height, one
    // above the other, instead of one on top of the other.
    const bool two = row && !row->ItemType1.empty() && !row->ItemType2.empty();
    const float y = two ? (i == 0 ? kRewardPairRise : -kRewardPairRise) : 0.0f;
    // The height is written even for a single reward, so a pair's offset from an earlier fill goes
    // back to 0; the x from the template is kept.
    if (icon) Place(icon, icon->transform()->localPosition().x, y);
    if (num) Place(num, num->transform()->localPosition().x, y);
    SetShown(icon, !kind.empty());
    SetShown(num, !kind.empty());
    if (!icon || !num || kind.empty()) continue;
    // A kind not in the list keeps the sprite the slot already had, while its amount is still
    // written.
    for (const Icon& known : kIcons) {
      if (kind != known.kind) continue;
      icon->SetSpriteName(known.sprite);
      icon->MakePixelPerfect();
      icon->transform()->SetLocalScale({known.scale, known.scale, 1.0f});
    }
    num->SetText(HUtil::GetStringFormatNum(qty));
    num->SetColor(isOwn ? hm::Color::White() : kGrey);
  }
}

// Fills a row in one of two forms: with user and entry it shows a player, and without either it
// shows a prize group with no name. The name, score and rank fields are settled first and drawn
// together after the branch.
void GRankingItemUI::SetData(RegionMissionType mode, const GRankingData* user, const GRankingData* entry,
                             std::shared_ptr<const ConfigGlobalRankingRewardRecord> row, bool showLine,
                             bool showDisplayRank, bool hideScore) {
  curRankingData = entry ? std::optional(*entry) : std::nullopt;
  curRankingRecord = std::move(row);
  ShowScoreIcon(ScoreIcon, mode);
  const auto atlas = LobbyAtlas();
  medal.clear();
  if (user && entry) {
    // The player's own row is found by comparing four fields, not addresses, so the separate copy
    // of the player in the list is highlighted too.
    isOwn = entry->Rank == user->Rank && entry->PlayerName == user->PlayerName &&
            entry->CountryCode == user->CountryCode && entry->Point == user->Point;
    nameText = entry->PlayerName;
    // A country code without a sprite in the atlas leaves the flag as the template has it.
    if (hm::UISprite* flag = Flag.Get(); flag && atlas && atlas->HasSprite(entry->CountryCode)) {
      flag->SetAtlas(atlas);
      flag->SetSpriteName(entry->CountryCode);
    }
    scoreShown = true;
    scoreText = HUtil::GetStringFormatNum(entry->Point);
    // Ranks 1 to 3 pick names 0 to 2 and take the place of the rank text. If the atlas or the
    // medal sprite is missing, the text branches below serve instead.
    if (atlas && entry->Rank >= 1 && entry->Rank <= 3 && atlas->HasSprite(MedalImageNames[entry->Rank - 1])) {
      medal = MedalImageNames[entry->Rank - 1];
    } else if (showDisplayRank) {
      rankText = curRankingRecord ? curRankingRecord->RankToDisplay() : "-";
    } else {
      // Rank 7 reads "#7"; 0 and below mean no place yet and read "-".
      rankText = entry->Rank < 1 ? "-" : "#" + std::to_string(entry->Rank);
    }
    if (hideScore && !isOwn) {
      scoreShown = false;
      // With the score hidden, the name and the flag move to the middle of the row, which they
      // otherwise share with the score.
      if (hm::UILabel* name = PlayerName.Get()) name->transform()->SetLocalPosition({name->transform()->localPosition().x, 0, 0});
      if (hm::UISprite* flag = Flag.Get()) flag->transform()->SetLocalPosition({flag->transform()->localPosition().x, 2, 0});
    }
  } else {
    isOwn = false;
    nameText.clear();
    scoreShown = !showDisplayRank;
    scoreText = "0";
    rankText = showDisplayRank && curRankingRecord ? curRankingRecord->RankToDisplay() : "-";
  }
  SetText(PlayerName, nameText);
  if (hm::UILabel* name = PlayerName.Get()) name->SetColor(isOwn ? hm::Color::White() : kGrey);
  SetText(ScoreNum, scoreText);
  SetShown(ScoreNum.Get(), scoreShown);
  SetShown(ScoreIcon.Get(), scoreShown);
  if (hm::UISprite* icon = RankIcon.Get()) {
    icon->sceneObject()->SetActive(!medal.empty());
    if (!medal.empty()) {
      // A medal name is set only when the atlas was found, so atlas is not null here.
      icon->SetAtlas(atlas);
      icon->SetSpriteName(medal);
    }
  }
  SetText(RankText, medal.empty() ? rankText : std::string());
  SetShown(RankText.Get(), medal.empty());
  SetActive(Highlight, isOwn);
  lineShown = showLine;
  SetActive(Line, showLine);
  const auto weapons = ConfigManager::instance().configItem();
  const auto gun = curRankingRecord && weapons && !curRankingRecord->gunPicName.empty()
                       ? weapons->GetConfigByName(curRankingRecord->gunPicName)
                       : nullptr;
  gunPicture = gun ? gun->picName : std::string();
  // The layout with a gun needs a real player and a known weapon; a prize group row uses the other
  // one even if its record names a gun. At most one of the two is on, and neither without a
  // record.
  type1Shown = user && entry && curRankingRecord && gun;
  type2Shown = curRankingRecord && !type1Shown;
  SetActive(Type1, type1Shown);
  SetActive(Type2, type2Shown);
  SetReward(rewardsType1, curRankingRecord.get());
  SetReward(rewards, curRankingRecord.get());
  if (hm::UITexture* icon = GunIcon.Get()) {
    // An empty path marks the picture as not drawn yet, which Update looks for, so the clearing
    // has to come before ShowGun.
    icon->SetTexture("");
    icon->SetEnabled(false);
  }
  if (type1Shown) ShowGun();
}

void GRankingItemUI::ShowGun() {
  if (hm::UITexture* icon = GunIcon.Get()) ShowGunPictureNamed(*icon, gunPicture, kGunScale);
}

void GRankingItemUI::Update() {
  const hm::UITexture* icon = GunIcon.Get();
  // Waits for a gun image that was not loaded when SetData ran; once the texture path is set, this
  // returns early each frame.
  if (!type1Shown || gunPicture.empty() || !icon || !icon->texturePath.empty()) return;
  if (BundleSlots::gunImageCache.contains(gunPicture)) ShowGun();
}

void GRankingItemUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "PlayerName", ctx, PlayerName);
  hm::ReadRef(props, "ScoreNum", ctx, ScoreNum);
  hm::ReadRef(props, "RankText", ctx, RankText);
  hm::ReadRef(props, "Flag", ctx, Flag);
  hm::ReadRef(props, "ScoreIcon", ctx, ScoreIcon);
  hm::ReadRef(props, "RankIcon", ctx, RankIcon);
  hm::ReadRef(props, "Highlight", ctx, Highlight);
  hm::ReadRef(props, "Line", ctx, Line);
  hm::ReadRef(props, "rewardicon", ctx, rewards.rewardicon);
  hm::ReadRef(props, "rewardnum", ctx, rewards.rewardnum);
  // The key endings run against the layout names: rewardicon1 and rewardnum1 belong to Type1, the
  // plain keys to Type2.
  hm::ReadRef(props, "rewardicon1", ctx, rewardsType1.rewardicon);
  hm::ReadRef(props, "rewardnum1", ctx, rewardsType1.rewardnum);
  hm::ReadRef(props, "Type1", ctx, Type1);
  hm::ReadRef(props, "Type2", ctx, Type2);
  hm::ReadRef(props, "GunIcon", ctx, GunIcon);
}

// ---- global ranking panel ----

void GlobalRankingUI::OnEnable() {
  // The PvP screen enables its panel twice while it is first drawn.
  ++enableCounter;
  // For PvP the third enabling is the first to build the list; WorldOps builds on the first.
  if (regionMissionType == RegionMissionType::PvP && enableCounter <= 2) return;
  Refresh();
}

void GlobalRankingUI::Refresh() {
  if (regionMissionType == RegionMissionType::WorldOps || regionMissionType == RegionMissionType::PvP) Init();
}

GRankingItemUI* GlobalRankingUI::AddRow(hm::SceneObject& parent, float y, float scale) {
  const auto source = hm::Template::Load(kRowTemplate);
  hm::SceneObject* row = source ? source->Instantiate(*parent.world(), parent.transform()) : nullptr;
  // Thrown on purpose to leave Init early; its handler logs the text. A row without the expected
  // component comes back as null instead, so callers check for that.
  if (!row) throw std::runtime_error(std::string("no ranking row template ") + kRowTemplate);
  row->transform()->SetLocalPosition({0.0f, y, 0.0f});
  row->transform()->SetLocalScale({scale, scale, 1.0f});
  return row->GetComponent<GRankingItemUI>();
}

// Builds the list and the player's own row, all or nothing: any missing piece throws, the handler
// logs it, and InitSuccess stays false so that the next Refresh starts over. After a success it
// returns at once.
bool GlobalRankingUI::Init() {
  if (InitSuccess) return true;
  try {
    SetActive(Connecting, false);
    SetActive(UserRankItem, true);
    SetActive(RankingItemList, true);
    hm::SceneObject* list = RankingItemList.Get();
    hm::SceneObject* own = UserRankItem.Get();
    rows.clear();
    rowY.clear();
    for (hm::SceneObject* holder : {list, own}) {
      if (!holder) continue;
      // Removes what a failed attempt or the template left in the holders, so a retry does not
      // double the rows.
      DestroyChildren(*holder);
    }
    const GlobalRankingLists* lists = ListsOf(regionMissionType);
    const auto table = RewardTable(regionMissionType);
    if (!list || !own || !lists || !table) throw std::runtime_error("no list, ranking or reward table");
    narrow = Narrow();
    const float scale = narrow ? 0.75f : 1.0f;
    float y = 0;
    auto add = [&](const GRankingData* entry, std::shared_ptr<const ConfigGlobalRankingRewardRecord> row,
                   bool displayRank, bool hideScore, float step) {
      // Each row is placed at y and then moves y down by its step, so prize rows in the normal
      // layout follow each other 70 apart: 0, -70, -140.
      GRankingItemUI* item = AddRow(*list, y, scale);
      if (item) item->SetData(regionMissionType, &lists->user, entry, std::move(row), true, displayRank, hideScore);
      // rows and rowY stay in step: a row without its component still takes an entry and its
      // height.
      rows.emplace_back(item);
      rowY.push_back(y);
      y -= step;
    };
    for (const GRankingData& entry : lists->top) {
      // An entry whose rank has no reward row is left out without a gap, as y moves only inside
      // add.
      if (auto row = table->GetConfigByRank(entry.Rank, lists->totalUser)) {
        add(&entry, row, false, true, LobbyRules::RankingRowStep(entry.Rank, narrow));
      }
    }
    // Between the top players and the player's own group stand the prize groups, which have no
    // player and show a rank range instead.
    for (const auto& row : table->GetAllGroupRankConfigs()) add(nullptr, row, true, false, narrow ? 53.0f : 70.0f);
    for (const GRankingData& entry : lists->group) {
      if (auto row = table->GetConfigByRank(entry.Rank, lists->totalUser)) {
        add(&entry, row, false, false, LobbyRules::RankingRowStep(entry.Rank, narrow));
      }
    }
    // Reset after the last row is added, so the view starts from the full list.
    if (hm::UIScrollView* view = list->GetComponentInParent<hm::UIScrollView>()) view->ResetPosition();
    auto ownRow = table->GetConfigByRank(lists->user.Rank, lists->totalUser);
    // Checked last, yet it still counts as a failure of the whole build: the rows above are
    // destroyed and made again on the next try.
    if (!ownRow) throw std::runtime_error("the player's place has no reward row");
    // The player's own row stands apart from the list: full size even in the narrow layout,
    // without the dividing line.
    if (GRankingItemUI* item = AddRow(*own, 0.0f, 1.0f)) {
      item->SetData(regionMissionType, &lists->user, &lists->user, ownRow, false, false, false);
    }
    InitSuccess = true;
  } catch (const std::exception& e) {
    hm::LogInfo(std::string("global ranking: list not built yet: ") + e.what());
  }
  return InitSuccess;
}

void GlobalRankingUI::Update() {
  int64_t left = 0;
  if (regionMissionType == RegionMissionType::WorldOps) left = WorldOpsManager::RemainingTimeInSeconds();
  else if (regionMissionType == RegionMissionType::PvP) left = PvPManager::RemainingTimeInSeconds();
  else return;
  // A season already over shows zero time, not a negative one.
  timerText = HUtil::FormatComposite(HUtil::GetString(kTextTimer), {HUtil::SecondToStringFull(std::max<int64_t>(0, left))});
  SetText(Timer, timerText);
}

void GlobalRankingUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "UserRankItem", ctx, UserRankItem);
  hm::ReadRef(props, "RankingItemList", ctx, RankingItemList);
  hm::ReadRef(props, "Connecting", ctx, Connecting);
  hm::ReadRef(props, "Timer", ctx, Timer);
  // A template without this key keeps the mode the component already has, which OnEnable and
  // Update go by.
  if (const auto it = props.find("regionMissionType"); it != props.end() && it->is_number_integer()) {
    regionMissionType = static_cast<RegionMissionType>(it->get<int32_t>());
  }
}

void RegisterRankingPanels() {
  // Templates name components by these strings, and the buttons reach their handlers by message
  // name, so renaming one means changing the templates as well.
  hm::ComponentRegistry::Register<TierRankingItem>("TierRankingItem");
  hm::ComponentRegistry::Register<PersonalTierRankingUI>("PersonalTierRankingUI");
  hm::ComponentRegistry::Register<TierRankingRewardPopup>("TierRankingRewardPopup");
  hm::ComponentRegistry::Register<GRankingItemUI>("GRankingItemUI");
  hm::ComponentRegistry::Register<GlobalRankingUI>("GlobalRankingUI");
  hm::Messages<PersonalTierRankingUI>::On("OnClaimClick", &PersonalTierRankingUI::OnClaimClick);
  hm::Messages<TierRankingRewardPopup>::On("OnClaimReward", &TierRankingRewardPopup::OnClaimReward);
}

}  // namespace VIrizuzu
