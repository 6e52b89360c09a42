/*
 * Moves the guide's tutorials on with each tap and closes them down. NPCClick finishes a running
 * text or passes the tap to the handler of the current tutorial; the first-game handler advances
 * the step kept in the user data and, once it reaches EndStep(), calls CompleteTutorial, which
 * saves the game. The flags are static and shared by every instance, while the step lives in
 * HSystem's user data, so clearing one leaves the other as it was.
 */
#include "game/tutorial/HTutorialManager.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/math/Quaternion.h"
#include "engine/pool/ObjectPool.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/config/ConfigTutorial.h"
#include "game/daily/DailyBonusGui.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapZoom.h"
#include "game/offers/sales/LobbySales.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/TutorialNode.h"
#include "game/tutorial/TweenTextMatrix.h"

namespace VIrizuzu {
namespace {

HSystem* System() { return HSystem::Existing(); }

constexpr const char* kOverlayPool = "TrailEffect";
constexpr const char* kOverlayPath = "Prefab/UI/Tutorial/TutorialNodeOB";

void HideGuide() {
  if (!GuiManager::IsInstanceValid()) return;
  if (hm::SceneObject* npc = GuiManager::instance()->goNpc.Get()) npc->SetActive(false);
}

}  // namespace

std::int32_t HTutorialManager::EndStep() {
  const auto table = ConfigManager::instance().configTutorial();
  return table ? table->GetEndTuto() : 1;
}

// Without the table both ends are 1, so the step after phase one is 2 and is set back to 1 by
// NPCClick_FirstGame.
std::int32_t HTutorialManager::EndPhaseOne() {
  const auto table = ConfigManager::instance().configTutorial();
  return table ? table->GetEndTutoPhaseONE() : EndStep();
}

void HTutorialManager::SkipTutorial() {
  HSystem* sys = System();
  if (!sys || sys->userData.tutorialStep >= EndStep()) return;
  // The step is written before the call because NPCClick_FirstGame can return early, for one while
  // isLoading is true; the tutorial then still counts as finished by its step.
  sys->userData.tutorialStep = EndStep();
  NPCClick_FirstGame();
}

void HTutorialManager::NPCClick_FirstGame() {
  HSystem* sys = System();
  if (!sys) return;
  if (isLoading || (curNpcStep <= 3 && sys->curSceneID == SceneID::Map)) return;
  isSlowMotion = false;
  INode::ResumeAllZombie();
  HideGuide();
  std::int32_t& step = sys->userData.tutorialStep;
  ++step;
  // Passing the end of phase one jumps straight to the end: with EndPhaseOne() 5 and EndStep() 30,
  // a tap at step 5 makes 6, which becomes 30 and completes the tutorial.
  if (step == EndPhaseOne() + 1) step = EndStep();
  if (step < EndStep()) return;
  CompleteTutorial();
}

void HTutorialManager::CompleteTutorial() {
  isTutorialPlay = false;
  PinchZoom::AfterTutorial();
  if (GuiManager::IsInstanceValid()) {
    if (HTutorialManager* own = GuiManager::instance()->dTutorialManager()) own->curNpcStep = 0;
  }
  if (HSystem* sys = System()) {
    // The reset comes before the save, so whatever it changes in the profile is saved with the
    // finished step.
    sys->ResetFreeSpin();
    sys->SaveGame();
  }
  if (ControlMap2D* map = ControlMap2D::Existing()) map->CheckShowBtnEvent();
  // The event sale-off dialog waits a moment after the guide has gone.
  if (LobbySales* sales = LobbySales::Existing()) sales->delayToTryOpenEventPackSaleoff = 8.0f;
  if (HSystem* sys = System()) sys->ShowIconFacebookAndGoogle();
}

void HTutorialManager::NPCClick() {
  if (timeWait > 0) {
    if (TweenTextMatrix* text = effText.Get()) text->CompleteEff();
    return;
  }
  switch (curTDATA) {
    case FRISTGAME: return NPCClick_FirstGame();
    case INVIFRIEND: return NPCClick_Invifriend();
    case SNIPER: return NPCClick_Sniper();
  }
}

void HTutorialManager::NPCClick_Invifriend() {
  HideGuide();
  // This tutorial counts in tutorialStep2, apart from the first game's tutorialStep.
  if (HSystem* sys = System()) ++sys->userData.tutorialStep2;
}

void HTutorialManager::NPCClick_Sniper() { HideGuide(); }

void HTutorialManager::AutoPlay() {
  HSystem* sys = System();
  if (!sys) return;
  AutoPlaySeam& bot = sys->autoPlay();
  if (!bot.SwitchOn()) {
    hm::LogWarning("tutorial: no test bot in this build to take over");
    return;
  }
  if (GuiManager::IsInstanceValid()) {
    if (hm::SceneObject* npc = GuiManager::instance()->goNpc.Get()) {
      if (hm::Transform* child = npc->transform()->Find("AutoPlay")) child->sceneObject()->SetActive(false);
    }
  }
  bot.CheckNewAction();
}

void HTutorialManager::CompleteTutorialToRestartGame() {
  isTutorialPlay = false;
  PinchZoom::AfterTutorial();
  // The restart asks the server for the date again.
  if (DailyBonusGuiController* daily = DailyBonusGuiController::Kept()) daily->Reset({});
}

hm::SceneObject* HTutorialManager::CreateTutorialNodeOB() {
  hm::ObjectPool* pool = hm::PoolRegistry::Find(kOverlayPool);
  if (!pool) pool = hm::PoolRegistry::Create(kOverlayPool);
  if (!pool) return nullptr;
  return pool->Spawn(kOverlayPath, hm::Vector3::Zero(), hm::Quaternion::Identity());
}

void HTutorialManager::FreeTutorialNodeOB(hm::Transform* overlay) {
  if (!overlay) return;
  // An overlay whose pool is gone is destroyed instead, so the caller gives it up either way.
  if (hm::ObjectPool* pool = hm::PoolRegistry::Find(kOverlayPool)) pool->Despawn(overlay->sceneObject());
  else hm::Destroy(overlay->sceneObject());
}

void HTutorialManager::CompleteTutorial2() {
  isTutorialPlay2 = false;
  HideGuide();
  LockAllControl(false);
  if (HSystem* sys = System()) sys->isGameResourceChanged = true;
  isActiveTutorial2 = false;
}

void HTutorialManager::CompleteTutorialSniper() {
  hm::LogInfo("---CompleteTutorialSniper");
  isTutorialPlay3 = false;
  HideGuide();
  LockAllControl(false);
  if (HSystem* sys = System()) sys->isGameResourceChanged = true;
  isActiveTutorial3 = false;
}

void HTutorialManager::LockAllControl(bool enable) {
  if (!GuiManager::IsInstanceValid()) return;
  hm::SceneObject* lock = GuiManager::instance()->lockAllControl.Get();
  if (!lock) return;
  lock->SetActive(enable);
  // The flag goes to the lock's child transforms as well as its root, so a mix of active states
  // below it is overwritten.
  for (hm::Transform* child : lock->GetComponentsInChildren<hm::Transform>(true)) child->sceneObject()->SetActive(enable);
}

void HTutorialManager::AddIDNpcNext(std::int32_t id) {
  const HSystem* sys = System();
  const std::int32_t step = sys ? sys->userData.tutorialStep : 0;
  // Id 25 is taken only at step 26 and id 33 only at step 27; other ids pass at any step. Without
  // HSystem the step reads 0, which refuses both. Repeats are kept, unlike in AddTutoAssistShow.
  if ((id == 25 && step != 26) || (id == 33 && step != 27)) return;
  stepNPCCanShow.push_back(id);
}

void HTutorialManager::AddTutoAssistShow(std::int32_t id) {
  if (std::find(tutoAssistCanShow.begin(), tutoAssistCanShow.end(), id) == tutoAssistCanShow.end()) {
    tutoAssistCanShow.push_back(id);
  }
}

// True means the second tutorial may start, not that it is running: the level must be exactly 3,
// and a raised isActiveTutorial2 makes it false.
bool HTutorialManager::IsActiveTutorial2() const {
  const HSystem* sys = System();
  return sys && sys->level() == 3 && !isActiveTutorial2 && sys->isNetworkAvailable();
}

bool HTutorialManager::IsActiveTutorialSniper() const {
  const HSystem* sys = System();
  return sys && sys->userData.tutorialStep >= EndStep() && !isActiveTutorial3 && sys->isNetworkAvailable();
}

HTutorialManager* GuiManager::dTutorialManager() {
  if (auto* own = sceneObject()->GetComponent<HTutorialManager>()) return own;
  return sceneObject()->AddComponent<HTutorialManager>();
}

// Per-instance fields such as curNpcStep and the step in the user data are not touched here.
void HTutorialManager::ResetAllStaticMembers() {
  stepNPCCanShow.clear();
  nodes.clear();
  nodes2.clear();
  nodes3.clear();
  nodeShowNextScene = nullptr;
  tutoAssistCanShow.clear();
  isSlowMotion = isTutorialPlay = isTutorialPlay2 = isTutorialPlay3 = false;
  isActiveTutorial2 = isActiveTutorial3 = callLoadGameFromTutorial = false;
  showSkipTutorial = true;
}

}  // namespace VIrizuzu
