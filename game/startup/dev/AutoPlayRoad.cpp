/*
 * Drives an unattended run of battles up to its quit. Update installs a bot factory on each new
 * system object, and the bot then reports the buttons it wants by name to OnShortcut, which starts
 * missions and closes result screens. Battles go into `tally` as their results close, and at the
 * target count Finish prints the summary and quits. Watch runs beside this and calls Stop when the
 * state text has not changed for too long. Finish and Stop share finished_, so only the first of
 * them ends the run.
 */
#include "game/startup/dev/AutoPlayRoad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/SystemInfo.h"
#include "game/battle/Gameplay.h"
#include "game/map/entry/EntryScreens.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigBattle.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/battle/result/ControlResult.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPScreens.h"
#include "game/shell/HSystem.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "engine/core/Transform.h"

namespace VIrizuzu {

std::string AutoPlayRoad::Summary(std::int32_t gold) const {
  return "autoplay: battles " + std::to_string(tally.battles) + " won " + std::to_string(tally.won) + " lost " +
         std::to_string(tally.lost) + " kills " + std::to_string(tally.kills) + " gold " + std::to_string(gold);
}

namespace {

// A PvP match has no zombies to count: its clock, in whole seconds, is what moves.
std::string MatchClock(const Gameplay& gameplay) {
  const auto& checker = gameplay.GetCurChallenge();
  // Outside PvP this adds nothing, and the wave and kill counts show the progress.
  if (!checker || !checker->isPvP) return {};
  // Stops at 0, so that a stuck end of the match still trips the watchdog.
  const float left = std::max(0.0f, checker->SurviveTime());
  return " match left " + std::to_string(static_cast<std::int32_t>(left)) + " s";
}

}  // namespace

// Serves both as a message and as the signature Watch compares. A value that changes by itself,
// such as a frame number, must not be added here, or the watchdog would never fire.
std::string AutoPlayRoad::Where(const HSystem& sys) {
  const LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
  const Gameplay* gameplay = Gameplay::Existing();
  const std::string battle = gameplay ? " wave " + std::to_string(gameplay->currWaveBattle) + " out " +
                                            std::to_string(gameplay->currZombieActive) + " killed " +
                                            std::to_string(gameplay->currentZombieDestroyed) + MatchClock(*gameplay)
                                      : std::string();
  return "state " + std::to_string(static_cast<int>(sys.gameCurState())) + " next " +
         std::to_string(static_cast<int>(sys.gameNextState)) + " sub-state " +
         std::to_string(static_cast<int>(sys.subMapState())) + " loading step " +
         std::to_string(loading ? loading->step : -1) + " logos " + (sys.isGameLogoShowing ? "showing" : "done") + battle;
}

namespace {

// FNV-1a over positions rounded to millimetres.
struct FieldHash {
  std::uint32_t value = 2166136261u;
  void Add(std::int64_t v) {
    // Always feeds eight bytes, lowest first, taken by shifts, so the hash does not depend on the
    // machine's byte order.
    for (int i = 0; i < 8; ++i) value = (value ^ static_cast<std::uint8_t>(v >> (8 * i))) * 16777619u;
  }
  void Add(hm::Vector3 p) {
    // Rounding hides tiny float differences: 1.2346 and 1.2349 both become 1235.
    for (const float c : {p.x, p.y, p.z}) Add(static_cast<std::int64_t>(std::llround(c * 1000.0f)));
  }
};

}  // namespace

// Sums up the field so that two runs can be compared by one line. The hash depends on the order of
// zombiesSpawned, so the same zombies in another order give another value. Without a system object
// the field part is the hash of nothing, and without a battle the wave reads -1.
std::string AutoPlayRoad::Digest(const HSystem* sys) const {
  FieldHash field;
  const Gameplay* gameplay = Gameplay::Existing();
  if (const ZombiePoolManager* pool = sys ? sys->zombilePool.Get() : nullptr) {
    for (const auto& ref : pool->zombiesSpawned) {
      const ZombieBase* zombie = ref.Get();
      if (!zombie || zombie->livingState == ZombieLivingState::ZOMBIE_DESPAWNED) continue;
      field.Add(static_cast<std::int64_t>(zombie->ZOMBIE_TYPE()));
      field.Add(zombie->transform()->position());
    }
  }
  // The view direction is added, not the player's position.
  if (const PlayerController* player = sys ? sys->player.Get() : nullptr) field.Add(player->transform()->forward());
  char hash[16];
  std::snprintf(hash, sizeof hash, "%08x", field.value);
  return "autoplay: digest frame " + std::to_string(hm::Time::frameCount()) + " battles " +
         std::to_string(tally.battles) + " kills " + std::to_string(tally.kills) + " wave " +
         std::to_string(gameplay ? gameplay->currWaveBattle : -1) + " killed " +
         std::to_string(gameplay ? gameplay->currentZombieDestroyed : 0) + " field " + hash;
}

void AutoPlayRoad::OnApplicationQuit() {
  const std::string line = Digest(HSystem::instance());
  hm::LogInfo(line);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Installing comes first, so that the bot is in place before the rest of the step. Watch comes
// last and also runs without a system object, so a start that never creates one is caught too.
void AutoPlayRoad::Update() {
  HSystem* sys = HSystem::instance();
  if (sys && sys != installedOn_.Get()) Install(*sys);
  if (sys) TallyResultClosedByTheGame(*sys);
  // Finish was put off by holdFinish; it is tried again here as soon as the hold ends, since no
  // shortcut need come a second time.
  if (finishHeld_ && sys && !(holdFinish && holdFinish())) Finish(*sys);
  Watch(sys);
}

// Does what Update would do on its next call. Since Install records the system object, Update then
// sees the same one and does not install again.
void AutoPlayRoad::AttachTo(HSystem& sys) {
  hm::World* world = sys.world();
  AutoPlayRoad* road = world ? world->FindObjectOfType<AutoPlayRoad>() : nullptr;
  if (road && road->installedOn_.Get() != &sys) road->Install(sys);
}

void AutoPlayRoad::Install(HSystem& sys) {
  installedOn_ = &sys;
  // The factory and the shortcut capture the road and `sys` by address, so both must outlive the
  // bots made here.
  sys.autoPlayFactory = [this, &sys] {
    auto bot = std::make_unique<AutoPlay>();
    bot->isAutoProcessMission = true;
    bot->isAutoPlayBattle = true;
    bot->useMapPoints = viaMapPoints;
    bot->shortcut = [this, &sys](const char* button) { OnShortcut(sys, button); };
    return bot;
  };
  sys._autoplay.reset();  // a do-nothing stand-in made before the factory was installed goes
  sys.autoPlay().CheckNewAction();
  hm::LogInfo("autoplay: road of " + std::to_string(targetBattles) + " battles");
}

// Names are matched exactly, and an unknown one does nothing. Both mission buttons first check the
// battle count, so the run ends on a map, after the last result has closed, and not in the middle
// of a battle.
void AutoPlayRoad::OnShortcut(HSystem& sys, const char* button) {
  const std::string name = button;
  if (name == "map: mission") {
    if (tally.battles >= targetBattles) return Finish(sys);
    if (!BattleLoadingInBuild()) return Stop("no battle loading is in this build, so no battle can be played");
    TapMission(sys);
  } else if (name == "region: mission") {
    if (tally.battles >= targetBattles) return Finish(sys);
    if (!BattleLoadingInBuild()) return Stop("no battle loading is in this build, so no battle can be played");
    // A story's farm or daily mission first; else the main chain, with a replay when the warning blocks.
    auto* bot = dynamic_cast<AutoPlay*>(&sys.autoPlay());
    const bool main = AutoPlay::StoryMissionKind(sys) == RegionMissionType::Main;
    const std::string why = bot && main ? AutoPlay::StartRegionMission(sys, bot->MissionToPlay(sys))
                                        : AutoPlay::StartRegionMission(sys);
    // A non-empty answer is the reason why no mission could start, and it ends the road at once
    // instead of leaving it to the watchdog.
    if (!why.empty()) Stop(why);
  } else if (name == "loadout: play") {
    if (!BattleLoadingInBuild()) return Stop("no battle loading is in this build, so no battle can be played");
    hm::LogInfo("autoplay: shortcut (no loadout screen yet): play starts the battle loading");
    sys.SwitchState(GameState::GAME_STATE_LOADING_SENCE);
  } else if (name == "result: quit") {
    // The order matters: an open result screen is closed in its own way, a match still running is
    // waited for, and only then is the battle counted here and the map loaded directly.
    if (ControlResult* result = ControlResult::Find()) return CloseResult(sys, *result);
    if (PVPResultUI* pvp = PvPScreens::Result(); pvp && pvp->shown) return ClosePvPResult(sys, *pvp);
    // A match's own result opens after its end: leaving for the map before it would lose its medals.
    if (sys.isInPvpBattle()) return sys.autoPlay().CheckNewAction();
    hm::LogInfo("autoplay: shortcut (no result screen yet): quit returns to the map");
    ++tally.battles;
    if (const Gameplay* gameplay = world()->FindObjectOfType<Gameplay>()) tally.kills += gameplay->currentZombieDestroyed;
    if (sys.previousBattleStatus == PreviousBattleStatus::WIN) ++tally.won;
    else ++tally.lost;
    sys.SwitchState(GameState::GAME_STATE_LOADING_MAP);
  }
}

// As a player would: the first mission point on the world map is tapped.
void AutoPlayRoad::TapMission(HSystem& sys) {
  // A map that takes no clicks yet is no failure: the bot is asked to look for its next action
  // again.
  if (!ControlMap2D::ClickAllowed()) return sys.autoPlay().CheckNewAction();
  if (const std::string why = AutoPlay::TapFirstMapPoint(); !why.empty()) Stop(why);
}

// As a player would: a tap skips the waits, and once the quit text shows the screen is closed.
void AutoPlayRoad::CloseResult(HSystem& sys, ControlResult& result) {
  // A screen already closing is only tapped, so its battle is not counted a second time.
  if (result.isClosing || !result.quitTextShown) {
    AutoPlay::TapResult(result);
    return;
  }
  const Gameplay* gameplay = world()->FindObjectOfType<Gameplay>();
  // Counted before the close, while the battle's numbers can still be read. resultCounted_ then
  // tells TallyResultClosedByTheGame that this screen is done.
  Count(sys, gameplay ? gameplay->currentZombieDestroyed : 0);
  resultCounted_ = true;
  hm::LogInfo("autoplay: result closed");
  result.Close();
}

// As a player would: its close button, which pays the medals and returns to the map.
void AutoPlayRoad::ClosePvPResult(HSystem& sys, PVPResultUI& result) {
  const Gameplay* gameplay = world()->FindObjectOfType<Gameplay>();
  const BattlePlayer* you = gameplay ? gameplay->LocalPvPPlayer() : nullptr;
  // A match counts the local player's own kills instead of destroyed zombies.
  Count(sys, you ? you->killCount : 0);
  hm::LogInfo("autoplay: PvP result closed");
  result.Close();
}

void AutoPlayRoad::Count(const HSystem& sys, std::int32_t kills) {
  ++tally.battles;
  tally.kills += kills;
  // Whatever is not a win counts as lost, so won and lost always add up to the battles counted
  // here.
  if (sys.previousBattleStatus == PreviousBattleStatus::WIN) ++tally.won;
  else ++tally.lost;
  // The long road's memory check compares these lines of an early and the last battle.
  if (const std::int64_t bytes = hm::SystemInfo::ResidentBytes(); bytes >= 0) {
    char line[96];
    std::snprintf(line, sizeof line, "autoplay: battle %d counted, resident memory %.1f MB", tally.battles,
                  static_cast<double>(bytes) / (1024.0 * 1024.0));
    hm::LogInfo(line);
  }
}

// Watches the result screen go from open to gone. While it is open the state is only noted; when
// it has gone without CloseResult having counted it, the battle is counted here, once.
void AutoPlayRoad::TallyResultClosedByTheGame(const HSystem& sys) {
  const ControlResult* result = ControlResult::Find();
  if (result && result->sceneObject()->activeInHierarchy()) {
    if (!resultOpen_) {
      resultOpen_ = true;
      resultCounted_ = false;
    }
    // Refreshed on each call while the screen is open, because the battle object may be gone by
    // the time the screen is.
    if (const Gameplay* gameplay = world()->FindObjectOfType<Gameplay>()) resultKills_ = gameplay->currentZombieDestroyed;
    return;
  }
  if (resultOpen_ && !resultCounted_) {
    Count(sys, resultKills_);
    hm::LogInfo("autoplay: result closed by the game");
  }
  resultOpen_ = false;
}

// May be called repeatedly. While holdFinish answers true it returns before finished_ is set, so
// the watchdog still guards the wait; after that the summary is printed and the quit requested
// just once.
void AutoPlayRoad::Finish(HSystem& sys) {
  if (finished_) return;
  finishHeld_ = holdFinish && holdFinish();
  if (finishHeld_) return;
  finished_ = true;
  const std::string line = Summary(sys.gameMoney());
  hm::LogInfo(line);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  sys.DoPreApplicationQuit();
}

// Any change of the signature restarts the clock, which runs on real time. If the last change came
// at second 300 and nothing differs since, the road stops at second 420.
void AutoPlayRoad::Watch(const HSystem* sys) {
  const float now = hm::Time::realtimeSinceStartup();
  const std::string signature = sys ? Where(*sys) : std::string("no system object");
  if (signature != lastSignature_) {
    lastSignature_ = signature;
    lastChange_ = now;
    return;
  }
  if (finished_ || now - lastChange_ < kWatchdogSeconds) return;
  // The zombies are added only to the message. In the signature, a zombie walking about without
  // end would count as progress and hide a stuck battle.
  Stop("watchdog: nothing moved for " + std::to_string(static_cast<int>(kWatchdogSeconds)) + " s; " + signature +
       (sys ? LivingZombies(*sys) : std::string()));
}

// What a stuck battle still waits for: each active zombie's kind, life state and place.
std::string AutoPlayRoad::LivingZombies(const HSystem& sys) {
  const ZombiePoolManager* pool = sys.zombilePool.Get();
  if (!pool) return {};
  std::string out;
  for (const auto& ref : pool->zombiesSpawned) {
    const ZombieBase* zombie = ref.Get();
    if (!zombie || !zombie->sceneObject()->activeInHierarchy() ||
        zombie->livingState == ZombieLivingState::ZOMBIE_DESPAWNED) {
      continue;
    }
    const hm::Vector3 at = zombie->transform()->position();
    out += "; zombie kind " + std::to_string(static_cast<int>(zombie->ZOMBIE_TYPE())) + " life " +
           std::to_string(static_cast<int>(zombie->livingState)) + " at (" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + ", " + std::to_string(at.z) + ")";
  }
  return out;
}

void AutoPlayRoad::Stop(const std::string& why) {
  // The first ending wins: after Finish or an earlier Stop, a later reason is neither printed nor
  // allowed to change the exit code.
  if (finished_) return;
  finished_ = true;
  const std::string message = "autoplay: " + why;
  hm::LogError(message);
  std::printf("%s\n", message.c_str());
  std::fflush(stdout);
  world()->RequestQuit(kStuckExitCode);
}

bool AutoPlayRoad::BattleLoadingInBuild() {
  // Without one a battle request would sit in the loading state until the watchdog; fail at once instead.
  const LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
  if (!loading) return false;
  // Needs at least one kind from HospitalLoading onward with a maker that is really set. This
  // leans on the order of the enum: kinds before HospitalLoading do not count as battle loadings,
  // and a new one placed after it would.
  return std::ranges::any_of(loading->kindMakers, [](const auto& entry) {
    return entry.first >= LoadingKind::HospitalLoading && static_cast<bool>(entry.second);
  });
}

}  // namespace VIrizuzu
