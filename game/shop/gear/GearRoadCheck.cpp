/*
 * Takes the gear screen through one helmet upgrade in three steps, run from Update when wait_ has
 * counted down. Step 0 prepares the user and opens the screen, step 1 presses the upgrade and its
 * question, and step 2 compares the user data with the points noted in step 0. Fail parks the
 * counter at -1 and a pass parks it at 3, where Update leaves it.
 */
#include "game/shop/gear/GearRoadCheck.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/pvp/GearManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shop/gear/GearUI.h"
#include "game/shop/gear/Player3DUI.h"

namespace VIrizuzu {
namespace {
// A gear id, used both to find the cell on the screen and to read its level from the inventory.
constexpr std::int32_t kHelmet = 1;
}  // namespace

void GearRoadCheck::Fail(const std::string& why) {
  hm::LogWarning("gear check: failed: " + why);
  step_ = -1;
}

void GearRoadCheck::Update() {
  if (step_ < 0 || step_ > 2) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Step();
}

void GearRoadCheck::Step() {
  HSystem* sys = HSystem::Existing();
  GuiManager* gui = GuiManager::instance();
  if (step_ == 0) {
    if (!sys || !gui || sys->gameCurState() != GameState::GAME_STATE_MAP) return;
    // The map's own popups (the login calendar) go first.
    if (const PopupController* queue = PopupController::Instance(); queue && queue->CurPopup) return;
    // The map's first display settles first.
    if (!settled_) {
      // Set before the pause so that it is taken only once. The conditions above are tested again
      // after the 60 updates, so a popup that came up meanwhile still holds the check back.
      settled_ = true;
      wait_ = 60;
      return;
    }
    GearManager::InitFirstGearForUser(sys->userData);
    // Read after the start gear is given, so that gear cannot pass for the growth which step 2
    // looks for.
    pointsBefore_ = GearManager::GetTotalGearPoint(sys->userData);
    sys->AddPvPMedal(500);
    GearUIController* controller = GearUIController::Get();
    if (!controller) return Fail("no gear screen controller");
    gui->Show(*controller);
    GearUI* screen = controller->screen.Get();
    if (!screen || !screen->sceneObject()->activeSelf()) return Fail("the gear screen did not open");
    if (!screen->player3D.Get()) return Fail("the gear screen has no figure");
    step_ = 1;
    wait_ = 10;
  } else if (step_ == 1) {
    GearUI* screen = GearUIController::Get()->screen.Get();
    GearItem* helmet = screen ? screen->GetGearById(kHelmet) : nullptr;
    if (!helmet || !helmet->sceneObject()->activeSelf()) return Fail("the screen opened without the head tab's helmet");
    if (helmet->status() != GearItem::GearItemStatus::Equiped) return Fail("the start helmet is not worn");
    screen->OnBtnUpgrade();
    if (HMessageBox* box = HMessageBox::instance()) box->OnBtnYes();
    else return Fail("no question box");
    step_ = 2;
    wait_ = 30;  // the upgrade effect plays
  } else if (step_ == 2) {
    const std::int32_t* level = sys->userData.gearInventory.find(kHelmet);
    // Expects the helmet to have started at level 1; a profile that had already upgraded it fails
    // here.
    if (!level || *level != 2) return Fail("the helmet was not upgraded");
    const std::int32_t points = GearManager::GetTotalGearPoint(sys->userData);
    if (points <= pointsBefore_) return Fail("the gear points did not grow");
    hm::LogInfo("gear check: passed (gear points " + std::to_string(pointsBefore_) + " to " + std::to_string(points) +
                ")");
    step_ = 3;
  }
}

}  // namespace VIrizuzu
