/*
 * Decides what follows the player's death: a paid or video revive, or a recorded loss and the
 * result screen. OkClick and a finished video meet in ReSpawn, which takes the gold if needed and
 * calls Revive; the cancel button and the countdown meet in CancleClick. The flags isCheckAutoDie
 * and videoPending keep a countdown or a late video report from acting once the choice is made.
 */
#include "game/battle/dialogs/ReviveUI.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/Gameplay.h"
#include "game/battle/dialogs/BattleDialogSeam.h"
#include "game/battle/dialogs/DialogBoxes.h"
#include "game/battle/result/ControlResult.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {
Gameplay* BattleDriver() {
  return Gameplay::Existing();
}
}  // namespace

void ReviveUI::Start() {
  // A repeated Start must not move curShow, which Show compares with the running death count.
  if (started) return;
  started = true;
  isUsingAdsRevive = false;
  curShow = deadCound;
  if (hm::UILabel* label = priceSP.Get()) label->SetText(std::to_string(price));
}

void ReviveUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "priceSP", ctx, priceSP);
  hm::ReadRef(props, "timeBack", ctx, timeBack);
}

void ReviveUI::Update() {
  // The countdown runs only after SetAutoDie(true) or a failed payment has set isCheckAutoDie.
  if (!showing || !isCheckAutoDie) return;
  currTime -= static_cast<float>(hm::Time::deltaTime());
  // Proportional to the time left: with 4 of 10 seconds remaining the width is 880 * 4 / 10 = 352.
  if (hm::UISprite* bar = timeBack.Get()) bar->SetWidth(static_cast<int>(maxWid * currTime / timeAlive));
  if (currTime <= 0.0f) CancleClick();
}

void ReviveUI::Show() {
  showing = true;
  sceneObject()->SetActive(true);
  if (HSystem* sys = HSystem::instance()) sys->isGameAskRevive = true;
  // With both counters at 0 the offer is given up at once. CancleClick then raises deadCound to 1,
  // and while curShow stays 0 a later Show returns here with the offer open.
  if (deadCound != curShow) return;
  if (Gameplay* gameplay = BattleDriver()) {
    gameplay->PauseAllZombie();
    gameplay->StopAllSpawnZombieCoroutine();
  }
  CancleClick();
}

void ReviveUI::Hide() {
  showing = false;
  sceneObject()->SetActive(false);
  videoPending = false;
  if (HSystem* sys = HSystem::instance()) sys->isGameAskRevive = false;
}

void ReviveUI::CancleClick() {
  isCheckAutoDie = false;
  BattleDialogSeam::Current().CameraLose();
  Hide();
  ++deadCound;
  // The loss is recorded before the result opens, so that screen starts on a battle already marked
  // lost.
  RecordLoss();
  ControlResult::Open();
}

// Giving up ends the battle here, not through the driver's loss: the loss is recorded as the driver
// would, and the battle is marked over so that nothing still pending (a wave's end) can turn it into
// a paid win behind the result.
void ReviveUI::RecordLoss() {
  Gameplay* gameplay = BattleDriver();
  if (gameplay) {
    gameplay->showlosegame = true;
    gameplay->StopAllSpawnZombieCoroutine();
  }
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  sys->isWin = false;
  // Only a normal mission with a known battle stores its id; the lost status below is set for the
  // other types too.
  if (sys->missiontype == MissionType::Normal && gameplay && gameplay->currBattle) {
    sys->crtPassedMissionId = gameplay->currBattle->battleInfoID;
  }
  sys->previousBattleStatus = PreviousBattleStatus::LOSE;
}

void ReviveUI::OkClick() {
  const HSystem* sys = HSystem::instance();
  // Grenades go with the paid revive except on the China Town map; a video revive uses them on any
  // map.
  ReSpawn(!(sys && sys->IsChinaTownMap()), false);
}

void ReviveUI::VideoClick() {
  const HSystem* sys = HSystem::instance();
  if (!sys || !sys->HasInternetStatus() || !sys->isNetworkAvailable()) {
    BattleDialogs::ShowOkBox(BattleDialogs::kTitleNoInternet, BattleDialogs::kTextNoInternet);
    return;
  }
  // Pending before the call: a service may report the end before it returns.
  videoPending = true;
  // The report can arrive after the screen is gone, so the callback holds a Ref and does nothing
  // when it is empty.
  const hm::Ref<ReviveUI> self(this);
  const auto done = [self](bool finished) {
    if (ReviveUI* screen = self.Get()) screen->OnRespawnVideoFinished(finished);
  };
  if (!BattleDialogSeam::Current().ShowRewardedVideo("POST-RESPAWN", done)) {
    // Online but no video to show: the revive screen stays as it was.
    videoPending = false;
    hm::LogInfo("revive: no video to show");
    return;
  }
  isUsingAdsRevive = true;
}

void ReviveUI::OnRespawnVideoFinished(bool finished) {
  // Read before the flag is cleared. Hide also clears it, so a video ending after the screen
  // closed revives nobody, and an unfinished one leaves the offer open.
  const bool mine = showing && videoPending;
  videoPending = false;
  if (mine && finished) ReSpawn(true, true);
}

void ReviveUI::ReSpawn(bool isUseGrenades, bool isFree) {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  // Stops the countdown while the payment is settled, so it cannot give up behind the gold notice.
  isCheckAutoDie = false;
  isNeedPauseZB = false;
  isUsingRevive = true;
  if (!isFree) {
    if (sys->payMoney() < price) {
      // The flags return when the notice closes, and the countdown goes on from the time that was
      // left. Exactly 10 gold is enough; 9 ends here.
      BattleDialogs::ShowOkBox(BattleDialogs::kTitleNotEnoughGold, BattleDialogs::kTextNotEnoughGold, [this] {
        isCheckAutoDie = true;
        isNeedPauseZB = true;
        isUsingRevive = false;
      });
      return;
    }
    // A refused payment restarts the countdown and revives nobody.
    if (!sys->AddPayMoney(-price)) {
      isUsingRevive = false;
      isCheckAutoDie = true;
      return;
    }
    sys->IncreaseTrackingTotalReviveCounter(1);
    sys->SaveGame();
  }
  Revive(isUseGrenades);
}

void ReviveUI::Revive(bool isUseGrenades) {
  // Hide comes first, so the game no longer counts as asking for a revive when the zombies move
  // again and the player returns.
  Hide();
  if (Gameplay* gameplay = BattleDriver()) gameplay->ResumeAllZombie();
  BattleDialogSeam::Current().RevivePlayer(isUseGrenades);
  // Paid and video revives both count here; the total revive counter in ReSpawn rises for paid
  // ones only.
  if (HSystem* sys = HSystem::instance()) ++sys->endlessRebornPerMatchCounter;
  isUsingRevive = false;
}

}  // namespace VIrizuzu
