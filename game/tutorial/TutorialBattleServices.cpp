/*
 * Answers the battle's tutorial questions from static state kept by the story runner, the
 * cut-scenes and the sniper tutorial, so battle code deals only with the BattleTutorialServices
 * interface. Queries read that state at the moment of the call; a won battle or a reload travels
 * the other way, as an event for whoever listens. The object holds no state of its own.
 */
#include "game/tutorial/TutorialBattleServices.h"

#include "engine/core/SceneObject.h"
#include "game/battle/BattleTutorialServices.h"
#include "game/tutorial/CutSceneManager.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/TutorialKeepsAlive.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TweenTextMatrix.h"

namespace VIrizuzu {
namespace {

class TutorialBattleServices final : public BattleTutorialServices {
 public:
  bool IsPlayingCutScene() const override { return CutSceneManager::isPlayingCutScene; }
  bool TutorialActive() const override { return TutorialManager::isTutorialActive; }
  bool FirstStoryRunning() const override {
    return TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE);
  }
  bool KeepsPlayerAlive() const override { return TutorialKeepsAlive(true); }

  void BattleWon() override { TutorialManager::OnWinGame.Invoke(); }
  void GunReloaded() override { TutorialManager::OnReloadGun.Invoke(); }
  // The result tells the battle whether the sniper tutorial was running; on false nothing has been
  // changed.
  bool CompleteSniperTutorial() override {
    if (!HTutorialManager::isActiveTutorial3) return false;
    HTutorialManager::CompleteTutorialSniper();
    return true;
  }

  void PlayTextEffects(hm::SceneObject& root) override {
    for (TweenTextMatrix* effect : root.GetComponentsInChildren<TweenTextMatrix>()) effect->PlayEffText(false);
  }
  bool PlayTextEffect(hm::SceneObject& object) override {
    TweenTextMatrix* effect = object.GetComponent<TweenTextMatrix>();
    if (!effect) return false;
    effect->PlayEffText(false);
    return true;
  }
};

}  // namespace

// The static object is built on the first call and outlives every battle, so the installed pointer
// stays valid.
void InstallBattleTutorialServices() {
  static TutorialBattleServices services;
  BattleTutorialServices::Install(&services);
}

}  // namespace VIrizuzu
