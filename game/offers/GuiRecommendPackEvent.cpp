/*
 * Shows the offer list behind the world map's offers button as a strip of pack cards. Show claims
 * the map's sub-state, makes the list the current dialog and calls Init, which gets the offers
 * from the profile's pack manager and passes them to Build. Build empties the strip and AddCard
 * appends cards from left to right, with nextX_ carrying the position from one call to the next.
 * An empty list closes itself through Hide, which gives back what Show claimed. Register installs
 * the layer that connects the map button, so it has to run before the button can work.
 */
#include "game/offers/GuiRecommendPackEvent.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/config/ConfigOffers.h"
#include "game/framework/util/HUtilTime.h"
#include "game/framework/ServiceLayer.h"
#include "game/map/MapScreensLayer.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/store/PromoPackItem.h"

namespace VIrizuzu {
namespace {

using Mng = RecommendPackMng;

// The world map's offers button opens the list.
class OfferListScreens final : public MapScreensLayer {
 public:
  void OpenRecommendPack() override {
    if (GuiRecommendPackEvent* list = GuiRecommendPackEvent::instance()) list->Show();
    else hm::LogError("offers: no offer list to open (template " + std::string(GuiRecommendPackEvent::kPath) + ")");
  }
};

}  // namespace

// ---- the list ----

GuiRecommendPackEvent* GuiRecommendPackEvent::instance() {
  return FindOrDrawScreen<GuiRecommendPackEvent>(hm::World::Current(), kPath);
}

// Scales the width by the screen's aspect ratio against a base of 1.6. A width of 1000 stays 1000
// at 1280x800 and becomes about 1111 at 1920x1080. A height of 0 or less returns the width as
// given, which avoids the division.
float GuiRecommendPackEvent::ClipWidth(float configured, float screenWidth, float screenHeight) {
  if (screenHeight <= 0) return configured;
  return configured * (screenWidth / screenHeight) / 1.6f;
}

// A family not named here is left out of the strip. STARTER_PAYUSER is absent because Build lets
// it in by a rule of its own.
bool GuiRecommendPackEvent::ListsFamily(std::int32_t type) {
  switch (type) {
    case Mng::STARTER:
    case Mng::PERMANENT:
    case Mng::EVENT_TOKEN:
    case Mng::SPECIALOFFERS:
    case Mng::SPECIALOFFERSFORM2:
    case Mng::EVENT_EQUIPMENT:
    case Mng::CHALLENGE:
    case Mng::MONKEY_EVENT_TOKEN: return true;
    default: return false;
  }
}

void GuiRecommendPackEvent::Start() {
  if (hm::UIPanel* panel = clipPanel.Get()) {
    // The region's z is its width. It is scaled in place, so a second run would scale the scaled
    // value again.
    panel->baseClipRegion.z = ClipWidth(panel->baseClipRegion.z, static_cast<float>(hm::Screen::width()),
                                        static_cast<float>(hm::Screen::height()));
  }
}

void GuiRecommendPackEvent::Show() {
  HSystem* sys = HSystem::Existing();
  // A sub-state already held by something else is left alone, and Hide likewise resets the state
  // just when it is the list's own.
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_RECOMMENDPACK);
    sys->CheckForHidingAd();
  }
  sceneObject()->SetActive(true);
  transform()->SetLocalScale({1, 1, 1});
  // The current dialog: the back key closes it, and the one it replaced comes back after it.
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  // Comes last because an empty list calls Hide straight away, and Hide needs the object active
  // and registered to undo it properly.
  Init();
}

void GuiRecommendPackEvent::Init() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // Such accounts get the full list without countdowns, and an empty one does not close the
  // dialog.
  if (sys->isAccountAllowCheat) return InitAllForCheat();
  const auto list = sys->recommendPackManager().GetRecommendPack();
  if (list.empty()) return Hide();
  Build(list, true);
}

void GuiRecommendPackEvent::InitAllForCheat() {
  if (HSystem* sys = HSystem::Existing()) Build(sys->recommendPackManager().GetRecommendPackFullForCheat(), false);
}

// The countdowns flag also tells the two lists apart: false marks the full list, which may contain
// STARTER_PAYUSER entries. Both callers have found a profile first, so sys is used here without a
// test.
void GuiRecommendPackEvent::Build(const std::vector<RecommendPackID>& list, bool countdowns) {
  hm::Transform* holder = Container.Get();
  if (!holder) return;
  // Last child first, so that removals do not shift the ones still to be visited.
  for (std::size_t i = holder->childCount(); i-- > 0;) world()->DestroyImmediate(holder->GetChild(i)->sceneObject());
  nextX_ = 0;
  HSystem* sys = HSystem::Existing();
  for (const RecommendPackID& entry : list) {
    const bool paidStarter = entry.type == Mng::STARTER_PAYUSER;
    if (!ListsFamily(entry.type) && !(paidStarter && !countdowns)) continue;
    const OfferTables tables = sys->recommendPackManager().Tables(entry.type);
    if (!tables.packs) continue;
    std::int64_t countdown = 0;
    if (countdowns && entry.type == Mng::STARTER && tables.promos) {
      if (const auto offer = tables.promos->GetConfigById(entry.packID)) {
        // Ticks left are lifetime plus opening time minus now: 86400 s opened 3600 s ago leaves
        // 82800 s. The packs of one offer share the value, families other than the starter keep 0,
        // and it goes negative after the end.
        countdown = hm::AddTicks(hm::AddTicks(hm::MulTicks(offer->lifeTime(), hm::kTicksPerSecond),
                                              sys->userData.lastTimeOpenPromoPack),
                                 -hm::Clock::LocalTicks());
      }
    }
    // Every pack of the offer, bought ones too.
    for (const auto& pack : tables.packs->GetListConfigByType(entry.packID)) {
      AddCard(*pack, entry.type, entry.packID, countdown);
    }
  }
  // A holder with a grid lays the cards out itself, at once rather than on its next frame.
  if (auto* grid = holder->sceneObject()->GetComponent<hm::UIGrid>()) grid->Reposition();
}

void GuiRecommendPackEvent::AddCard(const RecommendPackRecord& pack, std::int32_t type, std::int32_t offer,
                                    std::int64_t countdown) {
  (void)offer;
  hm::SceneObject* source = PromoPackTemplate.Get();
  if (!source) return;
  hm::SceneObject* card = world()->Instantiate(*source, Container.Get());
  card->SetActive(true);
  const float width = PromoPackObject::Width(PromoPackObject::LayoutOf(pack.bgExt));
  // The position is the card's centre, hence the half width. With two cards of width 300 the first
  // sits at 150, the next starts at 300 plus the gap, and its centre is at 450 plus the gap.
  card->transform()->SetLocalPosition({nextX_ + width / 2, 0, 0});
  nextX_ += width + kCardGap;
  // Each card takes its own taps and drags the strip; its widget sets the box's depth and size.
  if (!card->GetComponent<hm::UIBoxCollider>()) card->AddComponent<hm::UIBoxCollider>();
  if (!card->GetComponent<hm::UIDragScrollView>()) card->AddComponent<hm::UIDragScrollView>();
  hm::Widget* depth = card->GetComponent<hm::Widget>();
  if (!depth) depth = card->AddComponent<hm::Widget>();
  depth->autoResizeBoxCollider = true;
  depth->SetDepth(CardDepth());
  depth->SetDimensions(static_cast<int>(kCardWidth), static_cast<int>(kCardHeight));
  if (auto* fill = card->GetComponent<PromoPackObject>()) fill->InitInfo(pack, type, countdown, -1);
}

// Reads the depth of the picture in the item template and goes one above it, so 7 gives 8 and the
// card's box lies over the pictures. The template is read, not the new card, so the result is the
// same for the whole strip.
int GuiRecommendPackEvent::CardDepth() const {
  const PromoPackItem* item = PromoPackItemTemplate.Get();
  const hm::Transform* pic = item ? item->transform()->Find("Images/Pic") : nullptr;
  const hm::Widget* widget = pic ? pic->sceneObject()->GetComponent<hm::Widget>() : nullptr;
  if (!widget) {
    hm::LogWarning("offer list: the item template has no Images/Pic widget; the cards' boxes sit at depth 1");
    return 1;
  }
  return widget->depth() + 1;
}

std::vector<PromoPackObject*> GuiRecommendPackEvent::Cards() const {
  std::vector<PromoPackObject*> cards;
  const hm::Transform* holder = Container.Get();
  if (!holder) return cards;
  for (std::size_t i = 0; i < holder->childCount(); ++i) {
    if (auto* card = holder->GetChild(i)->sceneObject()->GetComponent<PromoPackObject>()) cards.push_back(card);
  }
  return cards;
}

// Can be called on a list that is already hidden: the sub-state and the manager are touched just
// when their tests still hold.
void GuiRecommendPackEvent::Hide() {
  HSystem* sys = HSystem::Existing();
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_RECOMMENDPACK) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys->CheckForShowingAd();
  }
  transform()->SetLocalScale({0, 0, 0});
  // Has to run before the object is switched off below, since activeSelf would then be false and
  // the manager would keep the list as its current dialog.
  if (GuiManager* gui = GuiManager::Existing(); gui && sceneObject()->activeSelf()) gui->HideHide(sceneObject());
  sceneObject()->SetActive(false);
}

void GuiRecommendPackEvent::OnBtnExitClick() {
  // Leaving by the button saves the game; the automatic close on an empty list does not.
  if (HSystem* sys = HSystem::Existing()) sys->SaveGame();
  Hide();
}

void GuiRecommendPackEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Container", ctx, Container);
  hm::ReadRef(props, "PromoPackTemplate", ctx, PromoPackTemplate);
  hm::ReadRef(props, "PromoPackItemTemplate", ctx, PromoPackItemTemplate);
  hm::ReadRef(props, "clipPanel", ctx, clipPanel);
}

void GuiRecommendPackEvent::Register() {
  hm::ComponentRegistry::Register<GuiRecommendPackEvent>("GuiRecommendPackEvent");
  hm::Messages<GuiRecommendPackEvent>::On("OnBtnExitClick", &GuiRecommendPackEvent::OnBtnExitClick);
  // Static, so the layer object stays alive after Register returns and the map can go on calling
  // it.
  static OfferListScreens screens;
  LayerOn<MapScreens>(screens);
}

}  // namespace VIrizuzu
