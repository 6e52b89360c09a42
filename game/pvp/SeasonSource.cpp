/*
 * Asks the game server about both seasons and passes each sound answer to the manager of its mode.
 * Ask sends two separate commands; each reply goes through Read, then to Deliver if it gave a
 * report or to Refuse if not, so one season can fail while the other succeeds. DecodeSuccess is
 * the first check of a reply, shared with RankingSource. Deliver compares the report with the
 * season code stored in the user data and with the manager's static state to choose between a mere
 * time update and a full season answer.
 */
#include "game/pvp/SeasonSource.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMCmd.h"
#include "game/online/HMKeys.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

using DataNetworkTransfer::HttpClient;

// Also the length to which a refused code is cut before it goes into the error text.
constexpr std::size_t kMaxCodeBytes = 64;
constexpr std::int32_t kWorldOpsEnergy = 100;
constexpr std::int32_t kPvPEnergy = 101;
// A season longer than a year is a broken clock, not a season.
constexpr std::int64_t kMaxRemainingMs = 366LL * 24 * 3600 * 1000;

// What differs between the two modes' requests and replies, so that one reading path serves both.
struct SeasonKeys {
  std::int32_t command;
  std::int32_t code;
  std::int32_t time;
  const char* name;
};

SeasonKeys KeysOf(SeasonKind kind) {
  if (kind == SeasonKind::PvP) {
    return {HMCmd::PVP_CMD_UPDATE_CONFIG_AND_TIME, HMKeys::PH_RESP_EVENT_PVP_CURRENT_CODE,
            HMKeys::PH_RESP_EVENT_PVP_TIME_REMAIN, "PvP"};
  }
  return {HMCmd::WO_CMD_UPDATE_CONFIG_AND_TIME, HMKeys::PH_RESP_EVENTINFO_CURRENT_CODE,
          HMKeys::PH_RESP_EVENTINFO_TIME_REMAIN, "world ops"};
}

// "na", or printable text ending in "_" and a decimal season id.
bool SoundCode(std::string_view code) {
  if (code == "na") return true;
  if (code.empty() || code.size() > kMaxCodeBytes) return false;
  // Stricter than printable: spaces and bytes outside ASCII are refused as well, whether char is
  // signed or not.
  if (!std::all_of(code.begin(), code.end(), [](char c) { return c > ' ' && c < 127; })) return false;
  const auto cut = code.rfind('_');
  if (cut == std::string_view::npos || cut + 1 == code.size()) return false;
  const std::string_view tail = code.substr(cut + 1);
  // "s_12" gives 12. "s_" is already refused above, "s_1x" fails because the number must reach the
  // end, and "s_-3" fails the sign test.
  std::int32_t id = -1;
  const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), id);
  return ec == std::errc() && end == tail.data() + tail.size() && id >= 0;
}

// A pool beyond these is not one a player could hold.
constexpr std::int32_t kMaxAP = 1000;

// Bad energy does not refuse the season: the report keeps maxAP 0, which TakeEnergy reads as no
// pool.
void ReadEnergy(const FBDecode& reply, SeasonReport& report) {
  const std::int32_t cur = reply.getInt(HMKeys::PH_RESP_CURRENT_AP, -1);
  const std::int32_t most = reply.getInt(HMKeys::PH_RESP_MAX_AP, -1);
  // Missing keys read as -1 and end up here too; the warning is kept for replies that do carry a
  // maximum. 30 of 50 passes, 60 of 50 does not.
  if (most <= 0 || most > kMaxAP || cur < 0 || cur > most) {
    if (reply.containsKey(HMKeys::PH_RESP_MAX_AP)) hm::LogWarning("seasons: the energy in the reply is out of range; ignored");
    return;
  }
  report.curAP = cur;
  report.maxAP = most;
}

void TakeEnergy(ActionPoint& pool, std::int32_t type, const SeasonReport& report) {
  // A pool whose typeAP is 0 or more is left alone, so points spent since it was filled are not
  // given back by a later report.
  if (report.maxAP <= 0 || pool.typeAP >= 0) return;
  pool = ActionPoint::Make(type, report.curAP, report.maxAP, -1);
}

void AskOne(HttpClient& link, SeasonKind kind, const std::string& userId) {
  FBEncode request;
  request.addString(HMKeys::PH_CLIENT_KEY_USER_ID, userId);
  // The callback holds only the mode, by value, since it may run after this function has returned.
  link.SendCmd(KeysOf(kind).command, request.toByteArray(),
               [kind](std::int32_t code, const std::vector<std::uint8_t>& reply) {
                 std::string error;
                 if (const auto report = SeasonSource::Read(kind, code, reply, error)) SeasonSource::Deliver(kind, *report);
                 else SeasonSource::Refuse(kind, error, code == HttpClient::kAnswered);
               });
}

}  // namespace

bool SeasonSource::Ask() {
  HttpClient* link = HttpClient::Existing();
  if (!link || NetworkInfos::Instance().SERVER_LOGIC_DOMAIN_FINAL.empty()) return false;
  const HSystem* sys = HSystem::instance();
  // Without an HSystem the commands still go out, with an empty user id.
  const std::string userId = sys ? sys->userData.ggid() : std::string();
  AskOne(*link, SeasonKind::PvP, userId);
  AskOne(*link, SeasonKind::WorldOps, userId);
  // True means that both commands were handed over, not that an answer came.
  return true;
}

bool SeasonSource::DecodeSuccess(std::int32_t code, const std::vector<std::uint8_t>& reply, FBDecode& decoded,
                                 std::string& error) {
  // The checks run from the outside in: `decoded` is looked at only after the transport reported
  // an answer and the bytes decoded. A missing success key reads as 0 and is refused.
  if (code != HttpClient::kAnswered) {
    error = "no answer (" + std::to_string(code) + ")";
    return false;
  }
  if (!decoded.decode(reply)) {
    error = "the reply does not decode";
    return false;
  }
  if (decoded.getInt(HMKeys::PH_RESP_SUCCESS, 0) != 1) {
    error = "the reply is not a success";
    return false;
  }
  return true;
}

std::optional<SeasonReport> SeasonSource::Read(SeasonKind kind, std::int32_t code,
                                               const std::vector<std::uint8_t>& reply, std::string& error) {
  FBDecode decoded;
  if (!DecodeSuccess(code, reply, decoded, error)) return std::nullopt;
  const SeasonKeys keys = KeysOf(kind);
  SeasonReport report;
  report.eventCode = decoded.getString(keys.code, "");
  if (!SoundCode(report.eventCode)) {
    error = "the event code '" + report.eventCode.substr(0, kMaxCodeBytes) + "' is neither \"na\" nor text_id";
    return std::nullopt;
  }
  // A reply must carry a time even when its code is "na". Zero is accepted: such a season is over,
  // which is still a sound report.
  report.remainingMs = decoded.containsKey(keys.time) ? decoded.getLong(keys.time) : -1;
  if (report.remainingMs < 0 || report.remainingMs > kMaxRemainingMs) {
    error = "the remaining time is missing or out of range";
    return std::nullopt;
  }
  // Unlike the code and the time, a bad place does not refuse the report: place 12 in a field of
  // 10 leaves lastRank and lastTotal at 0.
  const std::int64_t rank = decoded.containsKey(HMKeys::PH_RESP_CURRENT_RANK) ? decoded.getLong(HMKeys::PH_RESP_CURRENT_RANK) : 0;
  const std::int64_t total =
      decoded.containsKey(HMKeys::PH_RESP_LEADERBOARD_TOTALUSER) ? decoded.getLong(HMKeys::PH_RESP_LEADERBOARD_TOTALUSER) : 0;
  // A place outside its field is not a place.
  if (rank > 0 && total >= rank) {
    report.lastRank = rank;
    report.lastTotal = total;
  }
  ReadEnergy(decoded, report);
  return report;
}

namespace {

// The ended season's place counts once: when the report moves the player's stored season on.
template <class Manager>
void TakeLastPlace(const SeasonReport& report, const std::string& stored) {
  // With "s_4" stored and "s_5" reported, the place belongs to s_4 and is taken. The same code
  // means that the season has not ended, and an empty or "na" stored code that there was none to
  // rank.
  if (report.lastRank <= 0 || stored.empty() || stored == "na" || stored == report.eventCode) return;
  Manager::lastEventRank = report.lastRank;
  Manager::lastTotalRank = report.lastTotal;
}

// Only a running season the player's progress already belongs to takes a mere fresh time; anything
// else (a first answer, a new code, a season back after its end) is a season answer.
bool Renews(bool active, const std::string& current, const std::string& stored, const SeasonReport& report) {
  // With "s_5" running and reported but "s_4" still stored, this is false, so the report takes the
  // full path. Without an HSystem the stored code is empty, and a report from Read takes that path
  // too.
  return active && report.eventCode == current && stored == current;
}

}  // namespace

void SeasonSource::Deliver(SeasonKind kind, const SeasonReport& report) {
  HSystem* sys = HSystem::instance();
  // Whole seconds, rounded down: 90500 ms is logged as 90 s.
  hm::LogInfo(std::string("seasons: ") + KeysOf(kind).name + " season '" + report.eventCode + "', " +
              std::to_string(report.remainingMs / 1000) + " s left");
  if (kind == SeasonKind::PvP) {
    if (sys) TakeLastPlace<PvPManager>(report, sys->userData.pvpEventCode);
    if (sys) TakeEnergy(sys->pvpAp, kPvPEnergy, report);
    if (Renews(PvPManager::status == PvPManager::PvPStatus::Active, PvPManager::curEventCode,
               sys ? sys->userData.pvpEventCode : std::string(), report)) {
      PvPManager::UpdatePvPTime(report.remainingMs, report.eventCode);
    } else {
      PvPManager::GetInfoFromServer(report.eventCode, report.remainingMs);
    }
    return;
  }
  // This comes before the manager call below, which can start the reward check for the ended
  // season; the last place is then already in the manager's statics.
  if (sys) TakeLastPlace<WorldOpsManager>(report, sys->userData.worldOpsEventCode);
  if (sys) TakeEnergy(sys->worldOpsAp, kWorldOpsEnergy, report);
  if (Renews(WorldOpsManager::status == WorldOpsManager::WorldOpsStatus::Active, WorldOpsManager::curEventCode,
             sys ? sys->userData.worldOpsEventCode : std::string(), report)) {
    WorldOpsManager::UpdateWorldOpsTime(report.remainingMs, report.eventCode);
  } else {
    WorldOpsManager::GetInfoFromServer(report.eventCode, report.remainingMs);
  }
}

// The manager is told nothing but a status: its code, id and time stay as they were.
void SeasonSource::Refuse(SeasonKind kind, const std::string& why, bool answered) {
  const std::string line = std::string("seasons: the ") + KeysOf(kind).name + " season " +
                           (answered ? "reply is refused: " : "is unknown: ") + why;
  // No answer is the network's doing; a wrong one is the server's.
  if (answered) hm::LogError(line);
  else hm::LogWarning(line);
  // A season already running keeps its last sound report.
  if (kind == SeasonKind::PvP && PvPManager::status == PvPManager::PvPStatus::CheckingStatus) {
    PvPManager::status = PvPManager::PvPStatus::Offline;
  }
  // CheckingStatus is where world ops starts, before any answer, so this ends the waiting. Other
  // states are kept, and the other mode's status is not touched.
  if (kind == SeasonKind::WorldOps && WorldOpsManager::status == WorldOpsManager::WorldOpsStatus::CheckingStatus) {
    WorldOpsManager::status = WorldOpsManager::WorldOpsStatus::Offline;
  }
}

}  // namespace VIrizuzu
