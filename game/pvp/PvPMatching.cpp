#include "game/pvp/PvPMatching.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/framework/util/HUtilText.h"
#include "game/map/RegionMap.h"
#include "game/online/HttpClient.h"
#include "game/pvp/PvPManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr int32_t kTextMatching = 26000;
constexpr int32_t kTextBattleStartsIn = 26001;

float NextRevealDelay() {
  return hm::Random::Engine().Range(PVPMatchingPlayer::TIMEMATCHINGMIN, PVPMatchingPlayer::TIMEMATCHINGMAX);
}

}  // namespace

void PVPMatchingPlayerInfo::SetPlayerInfo(std::string name, std::string country, int32_t rankLevel) {
  namePlayer = std::move(name);
  flag = std::move(country);
  level = rankLevel;
}

void PVPMatchingPlayer::Init() {
  playerCount = 0;
  timeMatching = NextRevealDelay();
  timeWaitStartBattle = TIMESTARTBATLLE;
  stateMatching = State::MATCHINGPLAYER;
  requestGenPlayer = true;
  HideAllPlayer();
  iconWaiting = true;
  lbTimeCountDown = HUtil::GetString(kTextMatching);
}

void PVPMatchingPlayer::HideAllPlayer() {
  for (PVPMatchingPlayerInfo& row : playerInfo) row.shown = false;
}

void PVPMatchingPlayer::CheckNetWorkStatus() {
  if (!DataNetworkTransfer::HttpClient::IsNetworkAvaiable()) stateMatching = State::ERROR;
}

void PVPMatchingPlayer::RevealNext() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  const PvPBot bot = sys->pvpManager().GetBot(playerCount);
  if (static_cast<std::size_t>(playerCount) >= playerInfo.size()) playerInfo.resize(static_cast<std::size_t>(playerCount) + 1);
  PVPMatchingPlayerInfo& row = playerInfo[static_cast<std::size_t>(playerCount)];
  row.y = -MATCHING_BOT_H * static_cast<float>(playerCount) + MATCHING_BOT_START_Y;
  row.shown = true;
  row.SetPlayerInfo(bot.aliasName, bot.country, bot.level);
  ++playerCount;
}

void PVPMatchingPlayer::Matching(float dt) {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  PvPManager& pvp = sys->pvpManager();
  if (requestGenPlayer) {
    requestGenPlayer = false;
    pvp.GenerateBots4Battle(hm::Random::Engine());
    if (playerInfo.empty()) playerInfo.resize(static_cast<std::size_t>(pvp.GetBotSize()));
  }
  if (playerCount >= pvp.GetBotSize()) {
    stateMatching = State::DOWNLOADGUN;
    playerCount = 0;
    return;
  }
  if (timeMatching > 0) {
    timeMatching -= dt;
    return;
  }
  timeMatching = NextRevealDelay();
  RevealNext();
  CheckNetWorkStatus();
}

void PVPMatchingPlayer::Update() {
  const float dt = hm::Time::deltaTime();
  switch (stateMatching) {
    case State::MATCHINGPLAYER: Matching(dt); break;
    case State::DOWNLOADGUN: {
      // The bots' guns are built in until their download module lands.
      HSystem* sys = HSystem::instance();
      hm::LogInfo("pvp: " + std::to_string(sys ? sys->pvpManager().GetBotGunIDList().size() : 0) +
                  " bot guns needed, all built in");
      stateMatching = State::WAITSTARTBATTLE;
      iconWaiting = false;
      break;
    }
    case State::WAITSTARTBATTLE:
      timeWaitStartBattle -= dt;
      if (timeWaitStartBattle <= 0) {
        timeWaitStartBattle = 0;
        stateMatching = State::STARTBATTLE;
      }
      lbTimeCountDown = HUtil::GetString(kTextBattleStartsIn) + ": " +
                        std::to_string(static_cast<int32_t>(timeWaitStartBattle) + 1);
      break;
    case State::STARTBATTLE:
      if (!DataNetworkTransfer::HttpClient::IsNetworkAvaiable()) {
        stateMatching = State::ERROR;
        break;
      }
      stateMatching = State::NONE;
      if (RegionMap* map = RegionMap::Current()) map->StartBattlePVP();
      else hm::LogError("pvp: matched without a region map to start the battle from");
      break;
    case State::ERROR: stateMatching = State::NONE; break;
    case State::NONE: break;
  }
}

}  // namespace VIrizuzu
