/*
 * Plays through two event purchases as a small state machine that Update advances by at most one
 * step a frame. Step 0 opens the gate and hands out funds, step 1 buys the trunk, step 2 waits
 * until the crate screen can be left, and step 3 buys the gold box. Step 4 means finished and -1
 * failed, and in both Update does nothing more. The purchases go through the screens' own methods,
 * and their effect is then read back from the screens and HSystem.
 */
#include "game/events/EventRoadCheck.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/battle/lootbox/OpenBoxScreen.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventStatics.h"
#include "game/events/HalloweenEvent.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

namespace {
constexpr std::int32_t kGachaWeek = 3;
}  // namespace

void EventRoadCheck::Fail(const char* why) {
  hm::LogWarning(std::string("event check: failed: ") + why);
  step_ = -1;
}

namespace {
// Returns false so that a caller can log the reason and fail in one statement.
bool Why(const char* what) {
  hm::LogWarning(std::string("event check: ") + what);
  return false;
}
}  // namespace

bool EventRoadCheck::BuyGoldBox() {
  HSystem* sys = HSystem::Existing();
  GuiManager* gui = GuiManager::Existing();
  EventGunTrial* screen = gui ? gui->eventGunTrial() : nullptr;
  if (!screen) return Why("no gun-trial screen");
  screen->ShowEventWeek(kGachaWeek);
  EventGunTrialGachaBox* box = nullptr;
  for (const auto& b : screen->gachaBoxes) {
    // When several boxes sell for gold, the last one in the list is taken.
    if (EventGunTrialGachaBox* g = b.Get(); g && g->curopentype == GachaRules::OpenType::PriceGold) box = g;
  }
  if (!box || !box->boxrecord) return Why("no box sells for gold");
  const std::int32_t gold = sys->payMoney();
  box->OpenBoxClick();
  // Expects exactly one opening, so this box type must not have been opened for gold before the
  // check.
  if (screen->GetTimeOpen(box->boxrecord->BoxType, GachaRules::OpenType::PriceGold) != 1) return Why("not counted");
  // A flag still set after the purchase is taken to mean that the change has not been saved.
  if (sys->isGameResourceChanged) return Why("not saved");
  hm::LogInfo("event check: the gold box was paid, counted and saved (gold " + std::to_string(gold) + " -> " +
              std::to_string(sys->payMoney()) + ")");
  return true;
}

bool EventRoadCheck::BuyTrunk() {
  HSystem* sys = HSystem::Existing();
  GuiManager* gui = GuiManager::Existing();
  HalloweenEvent* screen = gui ? gui->halloweenEvent() : nullptr;
  if (!screen) return false;
  screen->ShowEvent();
  // Noted before buying, since the test below compares against them: tokens must have dropped and
  // the opened count must have grown by exactly one.
  const std::int32_t tokens = sys->lazyEventTokens(), opened = sys->userData.SilverBoxOpened;
  if (!screen->BuySilverBox()) return false;
  if (sys->lazyEventTokens() >= tokens || sys->userData.SilverBoxOpened != opened + 1 || sys->isGameResourceChanged)
    return false;
  hm::LogInfo("event check: the silver trunk was paid, counted, granted and saved (tokens " + std::to_string(tokens) +
              " -> " + std::to_string(sys->lazyEventTokens()) + ")");
  return true;
}

// The trunk's rewards are claimed one by one as they come, then the crates are left by their exit;
// false while that is still under way.
bool EventRoadCheck::LeaveCrates() {
  GuiManager* gui = GuiManager::Existing();
  HalloweenEvent* screen = gui ? gui->halloweenEvent() : nullptr;
  if (!screen) return true;
  if (screen->state == HalloweenEvent::State::Reiceve) {
    // Called again each frame; until claiming is enabled it simply waits.
    if (screen->claimEnabled) screen->OnBtnClaim();
    return false;
  }
  if (screen->IsPlayEffect()) return false;
  screen->Hide();
  return true;
}

void EventRoadCheck::Update() {
  if (step_ < 0 || step_ > 3) return;
  HSystem* sys = HSystem::Existing();
  ControlMap2D* map = ControlMap2D::ShownLobby();
  if (!sys || !map) return;
  // Frames count only while both the system and the lobby map are there, so loading time is free.
  // The 900 frames cover all steps together, not each one.
  if (++frames_ > kMaxWaitFrames) return Fail("timed out");
  if (step_ == 0) {
    LazyEventController::openGateForTests = true;
    // Weeks that are already loaded are kept; the built-in four only fill an empty list.
    if (EventStatics::miniEventInfos.empty()) {
      EventStatics::miniEventInfos = {
          {MiniEventWeek::Week1, MiniEventForm::Form1, MiniEventGameplay::ShotTarget, 5, 2, 20, 3},
          {MiniEventWeek::Week2, MiniEventForm::Form2, MiniEventGameplay::KillZombie, 5, 2, 20, 3},
          {MiniEventWeek::Week3, MiniEventForm::Form3, MiniEventGameplay::KillZombie, 0, 0, 0, 0},
          {MiniEventWeek::Week4, MiniEventForm::Form4, MiniEventGameplay::ShotBullEye, 10, 0, 0, 0}};
    }
    sys->AddPayMoney(100);
    sys->AddLazyEventTokens(40);
    hm::LogInfo("event check: the gate is open with four weeks, 100 gold and 40 tokens given");
    step_ = 1;
  } else if (step_ == 1) {
    if (!BuyTrunk()) return Fail("the silver trunk");
    step_ = 2;
  } else if (step_ == 2) {
    if (LeaveCrates()) step_ = 3;
  } else {
    if (!BuyGoldBox()) return Fail("the gold gacha box");
    hm::LogInfo(keepOpen ? "event check: passed (kept open)" : "event check: passed");
    if (keepOpen) {
      // The gacha week again, in front of the box's opening.
      if (OpenBoxScreen* opening = OpenBoxScreen::Get()) {
        if (hm::SceneObject* c = opening->goContent.Get()) GuiManager::Existing()->HideHide(c);
      }
      if (EventGunTrial* screen = EventGunTrial::Existing()) screen->ShowEventWeek(kGachaWeek);
    } else {
      if (EventGunTrial* screen = EventGunTrial::Existing()) {
        screen->Hide();
        screen->Hide();
      }
      // The gate is shut again only on this path; with keepOpen it stays open for the screen left
      // showing.
      LazyEventController::openGateForTests = false;
    }
    // Lies past the range tested at the top, so the check runs once.
    step_ = 4;
  }
}

}  // namespace VIrizuzu
