// The battle's challenge: its checker, and the run of battles with one challenge gun.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void Gameplay::SetupChallengeChecker(uint16_t challengeid) {
  HSystem* system = HSystem::instance();
  // The shared pointer lives in this local until the call below returns, because the other
  // overload takes the record as a raw pointer.
  const std::shared_ptr<ConfigChallengeModeRecord> current = system ? system->GetCurChallenge() : nullptr;
  SetupChallengeChecker(challengeid, current.get(), ConfigManager::instance().configChallengeMission().get(),
                        system && system->isInPvpBattle());
}

void Gameplay::SetupChallengeChecker(uint16_t challengeid, const ConfigChallengeModeRecord* current,
                                     const ConfigChallengeMission* table, bool pvp) {
  // emplace drops the checker of an earlier set-up first, so each early return below leaves a
  // fresh default checker and not the previous battle's objective.
  challengeChecker.emplace();
  if (challengeid == 0) {
    // Id 0 asks for the challenge-mode selection; without one the plain checker stands.
    if (!current) {
      hm::LogWarning("battle: no challenge selected; the battle runs without an objective");
      return;
    }
    challengeid = current->challengeid;
  }
  const auto row = table ? table->GetConfigByID(challengeid) : nullptr;
  if (!row) return;
  challengeChecker->Init(*row, pvp);
  // This has to follow Init, which fills the checker from the row; the type and npcid read here
  // decide whether a victim is placed in the scene.
  if (challengeChecker->challengeType == ChallengeType::Protect) InitVictimData(challengeChecker->npcid);
}

void Gameplay::UpdateChallengeObjective(float deltaTime) {
  if (!challengeChecker) return;
  ChallengeChecker& checker = *challengeChecker;
  HSystem* system = HSystem::instance();
  // Spawning stops before the zombies are paused, so no pending spawn routine brings in a moving
  // one after the pause.
  const auto winNow = [this, system] {
    StopAllSpawnZombieCoroutine();
    PauseAllZombie();
    if (system) system->IsWin(true);
    Win("");
  };
  MainUIEvent* hud = BattleHud();
  if (checker.isPvP) {
    // The match runs on the wall clock; pauses and the revive screen do not stop it.
    if (!showwingame) {
      const float left = checker.SurviveTime();
      if (left > 0.0f) {
        if (hud) hud->UpdateChallengeStatus(checker);
      } else {
        // left is zero or below here, so subtracting it adds the overshoot: a CountTarget of 180
        // with left at -0.4 logs 180 s.
        hm::LogInfo("pvp: the match is over after " + std::to_string(static_cast<int32_t>(checker.CountTarget - left)) +
                    " s");
        winNow();
      }
    }
  } else {
    // A dead player waiting on the revive screen does not survive the time away.
    const PlayerController* player = system ? system->player.Get() : nullptr;
    const bool playerAlive = !showlosegame && !(player && player->isDead());
    if (checker.challengeType == ChallengeType::Survive && playerAlive && checker.SurviveTime() > 0.0f) {
      // The time is tested before and after the subtraction, so the win fires on the frame that
      // crosses zero: 0.010 left minus 0.016 gives -0.006 and wins, and the next frame fails the
      // first test.
      checker.SetSurviveTime(checker.SurviveTime() - deltaTime);
      if (hud) hud->UpdateChallengeStatus(checker);
      if (checker.SurviveTime() <= 0.0f) winNow();
    }
  }
  // This check stands outside the branches above, so it applies to PvP and other battles alike.
  if (checker.failedCondition == ChallengeFailedCondtion::ZombieEscape && checker.failedParam < 1 && !showlosegame) {
    StopAllSpawnZombieCoroutine();
    if (system) system->IsWin(false);
    Lose("");
  }
}

// Counts consecutive battles with the same gun name in the given profile. Guns a, a, b leave the
// counter at 1, 2 and then 1 again.
void Gameplay::UpdateForChallengeLogs(const std::string& challengeGunName,
                                      DataNetworkTransfer::UserData& profile) const {
  if (missionType != MissionType::Challenge) return;
  if (challengeGunName == profile.challengeMode_curGunName) {
    ++profile.challengeMode_curbattleCounter;
    return;
  }
  profile.challengeMode_curGunName = challengeGunName;
  profile.challengeMode_curbattleCounter = 1;
}

void Gameplay::LogChallengeGun() {
  if (missionType != MissionType::Challenge) return;
  HSystem* system = HSystem::instance();
  if (!system) return;
  const std::shared_ptr<ConfigChallengeModeRecord> current = system->GetCurChallenge();
  if (!current) {
    hm::LogWarning("battle: no challenge selected; the challenge gun's run is not counted");
    return;
  }
  const auto guns = ConfigManager::instance().configItem();
  const auto gun = guns ? guns->GetConfigByID(current->gunid) : nullptr;
  // A missing item table or gun row is counted under an empty name, so the run of the previous
  // named gun ends.
  UpdateForChallengeLogs(gun ? gun->picName : std::string(), system->userData);
}

}  // namespace VIrizuzu
