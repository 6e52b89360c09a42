/*
 * Walks the glove chooser and then the gun skin carousel by calling their button handlers
 * directly, and checks the state after each action. Update runs one step at a time: step 0 wears
 * the next glove, step 1 opens and pages the carousel, step 2 confirms it stayed open and reports
 * success. Between steps a countdown of updates gives the screens time to settle. Step 3 means
 * passed and -1 failed, and in both Update does nothing more. The run changes the profile, since
 * the next glove is added if missing and then worn.
 */
#include "game/shop/skins/SkinRoadCheck.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shop/ControlShop.h"
#include "game/shop/skins/ControlGloveSkin.h"
#include "game/shop/skins/ControlItemSkin.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kSettleFrames = 30;

// A carousel whose panel is inactive, itself or through a parent, counts as not open and gives
// null.
ControlItemSkin* Carousel() {
  ControlShop* shop = ExistingShop();
  hm::SceneObject* panel = shop ? shop->goSkin.Get() : nullptr;
  return panel && panel->activeInHierarchy() ? panel->GetComponent<ControlItemSkin>() : nullptr;
}

std::string UseLabel(const hm::Ref<hm::UIButton>& button) {
  hm::Transform* child = button.Get() ? button->sceneObject()->transform()->Find("Label") : nullptr;
  hm::UILabel* label = child ? child->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
  return label ? label->text() : std::string();
}

// Gives -1 when the default slot has no entry.
std::int32_t EquippedGun(const HSystem& sys) {
  const std::int32_t* gun = sys.userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1);
  return gun ? *gun : -1;
}

}  // namespace

// Step -1 lies outside 0 to 2, so the first failure ends the check and later steps never run.
void SkinRoadCheck::Fail(const std::string& why) {
  hm::LogWarning("skin check: failed: " + why);
  step_ = -1;
}

void SkinRoadCheck::Update() {
  if (step_ < 0 || step_ > 2) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Step();
}

void SkinRoadCheck::Step() {
  HSystem* sys = HSystem::Existing();
  if (step_ == 0) {
    // These early returns leave the step at 0, so the conditions are tried again on the next
    // update until the map is ready.
    if (!sys || !ExistingShop() || sys->gameCurState() != GameState::GAME_STATE_MAP) return;
    if (LoadingManager::IsInstanceValid() && LoadingManager::instance()->isLoading()) return;
    // The map's own popups (the login calendar) go first.
    if (const PopupController* queue = PopupController::Instance(); queue && queue->CurPopup) return;
    // The first time all is ready, the check waits 30 updates and then tests the conditions above
    // again, as a popup may have opened meanwhile.
    if (!settled_) {
      settled_ = true;
      wait_ = kSettleFrames;
      return;
    }
    if (!EntryRegionServices::Current().ShowGloveSkins()) return Fail("no glove chooser");
    GloveSkinController* gloves = GloveSkinController::Get();
    ControlGloveSkin* chooser = gloves ? gloves->screen.Get() : nullptr;
    if (!chooser || !chooser->curHandSkinRecord) return Fail("the glove chooser did not fill");
    if (chooser->curHandSkinRecord->handID != sys->userData.curHandSkin) return Fail("the chooser opened elsewhere");
    if (UseLabel(chooser->Btn_Use) != "IN USE") return Fail("the worn glove does not read IN USE");
    chooser->BtnNext_OnClick();
    const std::int32_t next = chooser->curHandSkinRecord->handID;
    // Adds the glove only if it is not owned, which avoids a duplicate entry. The buttons are then
    // refreshed, because the page was drawn before the glove was given.
    if (!ControlGloveSkin::IsOwned(next)) sys->userData.listHandSkin.push_back(next);
    chooser->RefreshButtons(*chooser->curHandSkinRecord);
    chooser->BtnUse_OnClick();
    if (sys->userData.curHandSkin != next) return Fail("Use did not wear glove " + std::to_string(next));
    if (chooser->sceneObject()->activeSelf()) return Fail("the chooser stayed open after Use");
    hm::LogInfo("skin check: glove " + std::to_string(next) + " worn");
    step_ = 1;
    wait_ = 5;
  } else if (step_ == 1) {
    const std::int32_t gun = EquippedGun(*sys);
    EntryRegionServices::Current().OpenShopSkins(gun, -1);
    ControlItemSkin* skins = Carousel();
    if (!skins) return Fail("the skin carousel did not open on gun " + std::to_string(gun));
    if (skins->PageCount() < 1 || skins->CurrentShopIndex != 0) return Fail("the carousel is not on the gun's look");
    if (UseLabel(skins->Btn_Use) != "IN USE") return Fail("the gun's own look does not read IN USE");
    // One page forward and one back must end on page 0, as in 0, 1, 0. With a single page,
    // wrapping keeps it at 0 both times.
    skins->BtnNext_OnClick();
    skins->BtnPrev_OnClick();
    if (skins->CurrentShopIndex != 0) return Fail("paging did not come back to the gun's look");
    step_ = 2;
    wait_ = kSettleFrames;
  } else if (step_ == 2) {
    // The carousel is looked up anew after the wait, so one that closed in the meantime is
    // noticed.
    ControlItemSkin* skins = Carousel();
    if (!skins) return Fail("the carousel closed by itself");
    if (!keepOpen) {
      if (ControlShop* shop = ExistingShop()) shop->HideShop();
    }
    hm::LogInfo("skin check: passed (" + std::to_string(skins->PageCount()) + " page(s))");
    step_ = 3;
  }
}

}  // namespace VIrizuzu
