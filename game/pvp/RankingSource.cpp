/*
 * Fetches one mode's global ranking and puts it on show. Ask sends the command, and its reply
 * callback runs Read and, on success, Deliver. Read fills a local GlobalRankingLists and checks
 * each part as it goes, so a reply refused halfway never reaches a manager. Deliver replaces the
 * lists held by the mode's manager first and only then touches the panels. The helpers before Ask
 * hold the text and range checks that Read relies on.
 */
#include "game/pvp/RankingSource.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMCmd.h"
#include "game/online/HMKeys.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/RankingPanels.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

using DataNetworkTransfer::HttpClient;

// More players than this is a broken count, not a field.
constexpr std::int64_t kMaxField = 1'000'000'000;

const char* NameOf(SeasonKind kind) { return kind == SeasonKind::PvP ? "PvP" : "world ops"; }

// The limit counts bytes, not characters. Through the cast, bytes from 128 up compare as large
// values and pass, so UTF-8 names are accepted; as a signed char they would be negative and fail.
bool Printable(std::string_view text, std::size_t most) {
  return !text.empty() && text.size() <= most &&
         std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= ' ' && c != 127; });
}

// "name_CC" with a name and a country.
bool SoundAlias(std::string_view alias) {
  // The last underscore splits the alias, so a name may hold underscores itself: "a_b_US" is name
  // "a_b" and country "US". "_US" and "bob_" fail because one side is empty.
  const auto cut = alias.rfind('_');
  return Printable(alias, RankingSource::kMaxNameBytes) && cut != std::string_view::npos && cut > 0 &&
         cut + 1 < alias.size();
}

// Entries are appended while they are checked, so after a false return `out` may hold the first
// few; Read then drops the whole result.
bool ReadList(const FBDecode* list, std::int64_t total, std::vector<GRankingData>& out, std::string& error) {
  if (!list) {
    error = "a ranking list is missing";
    return false;
  }
  const std::int32_t length = list->getInt(HMKeys::PH_RESP_LEADERBOARD_INFO_LENGTH, -1);
  if (length < 0 || length > RankingSource::kMaxEntries) {
    error = "a ranking list's length is missing or out of range";
    return false;
  }
  // A missing start rank reads as 0, which fails the next test only when there are entries; an
  // empty list needs no start. With start 5 and 10 entries the last place is 14, so the field must
  // have at least 14 players.
  const std::int64_t first = list->containsKey(HMKeys::PH_RESP_LEADERBOARD_INFO_START_RANK)
                                 ? list->getLong(HMKeys::PH_RESP_LEADERBOARD_INFO_START_RANK)
                                 : 0;
  if (length > 0 && (first < 1 || first + length - 1 > total)) {
    error = "a ranking list's places lie outside the field";
    return false;
  }
  // Entry i has its fields at base key + i, so the length limit above also bounds the keys read
  // here.
  for (std::int32_t i = 0; i < length; ++i) {
    const std::string alias = list->getString(HMKeys::PH_RESP_LEADERBOARD_DETAIL_ALIASNAME + i, "");
    const std::int32_t score = list->getInt(HMKeys::PH_RESP_LEADERBOARD_DETAIL_SCORE + i, -1);
    const std::string loadout = list->getString(HMKeys::PH_RESP_LEADERBOARD_DETAIL_PVP + i, "");
    // A player may have no loadout, so an empty one passes. One bad entry refuses the whole list.
    if (!SoundAlias(alias) || score < 0 || (!loadout.empty() && !Printable(loadout, RankingSource::kMaxLoadoutBytes))) {
      error = "ranking entry " + std::to_string(i) + " is not a name_country with a score";
      return false;
    }
    out.emplace_back(alias, first + i, score, loadout);
  }
  return true;
}

GlobalRankingLists& ListsOf(HSystem& sys, SeasonKind kind) {
  return kind == SeasonKind::PvP ? sys.pvpManager().globalRanking : sys.worldOpsManager().globalRanking;
}

}  // namespace

bool RankingSource::Ask(SeasonKind kind) {
  HttpClient* link = HttpClient::Existing();
  if (!link || NetworkInfos::Instance().SERVER_LOGIC_DOMAIN_FINAL.empty()) return false;
  const HSystem* sys = HSystem::instance();
  FBEncode request;
  request.addString(HMKeys::PH_CLIENT_KEY_USER_ID, sys ? sys->userData.ggid() : std::string());
  const std::int32_t command =
      kind == SeasonKind::PvP ? HMCmd::PVP_CMD_GET_LEADERBOARD : HMCmd::WO_CMD_GET_LEADERBOARD;
  // The mode is captured by value because the reply may arrive after Ask has returned.
  link->SendCmd(command, request.toByteArray(), [kind](std::int32_t code, const std::vector<std::uint8_t>& reply) {
    std::string error;
    if (auto lists = RankingSource::Read(code, reply, error)) {
      RankingSource::Deliver(kind, std::move(*lists));
    } else if (code == HttpClient::kAnswered) {
      hm::LogError(std::string("ranking: the ") + NameOf(kind) + " ranking reply is refused: " + error);
    } else {
      hm::LogWarning(std::string("ranking: no ") + NameOf(kind) + " ranking: " + error);
    }
  });
  return true;
}

std::optional<GlobalRankingLists> RankingSource::Read(std::int32_t code, const std::vector<std::uint8_t>& reply,
                                                      std::string& error) {
  FBDecode decoded;
  if (!SeasonSource::DecodeSuccess(code, reply, decoded, error)) return std::nullopt;
  GlobalRankingLists lists;
  lists.totalUser = decoded.containsKey(HMKeys::PH_RESP_LEADERBOARD_TOTALUSER)
                        ? decoded.getLong(HMKeys::PH_RESP_LEADERBOARD_TOTALUSER)
                        : 0;
  if (lists.totalUser < 1 || lists.totalUser > kMaxField) {
    error = "the field size is missing or out of range";
    return std::nullopt;
  }
  // The player's own place counts from 0.
  const std::string alias = decoded.getString(HMKeys::PH_RESP_ALIASNAME, "");
  const std::int64_t place = decoded.containsKey(HMKeys::PH_RESP_CURRENT_RANK) ? decoded.getLong(HMKeys::PH_RESP_CURRENT_RANK) : -1;
  const std::int32_t score = decoded.getInt(HMKeys::PH_RESP_CURRENT_SCORE, -1);
  // With 100 players the last valid place is 99, while the lists run from 1 to 100. Missing fields
  // arrive as "" or -1 and fail here too.
  if (!SoundAlias(alias) || place < 0 || place >= lists.totalUser || score < 0) {
    error = "the player's own place is missing or outside the field";
    return std::nullopt;
  }
  const auto cut = alias.rfind('_');
  // SoundAlias has proved that an underscore exists with text on both sides, so neither part is
  // empty.
  lists.user = GRankingData(alias.substr(0, cut), alias.substr(cut + 1), place, score);
  // The group is read only if the top list passed, so `error` names the first fault found.
  if (!ReadList(decoded.getFBDecode(HMKeys::PH_RESP_LEADERBOARD_TOP10), lists.totalUser, lists.top, error) ||
      !ReadList(decoded.getFBDecode(HMKeys::PH_RESP_LEADERBOARD_MYGROUP), lists.totalUser, lists.group, error)) {
    return std::nullopt;
  }
  return lists;
}

void RankingSource::Deliver(SeasonKind kind, GlobalRankingLists lists) {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  hm::LogInfo(std::string("ranking: ") + NameOf(kind) + " ranking of " + std::to_string(lists.totalUser) +
              " players, the player " + std::to_string(lists.user.Rank));
  ListsOf(*sys, kind) = std::move(lists);
  // The panels showing this mode are built again from the new lists.
  const RegionMissionType mode = kind == SeasonKind::PvP ? RegionMissionType::PvP : RegionMissionType::WorldOps;
  hm::World* world = hm::World::Current();
  if (!world) return;
  // Each panel of the mode is asked to initialise again, but only those active in the hierarchy
  // are refreshed now.
  for (GlobalRankingUI* panel : world->FindObjectsOfType<GlobalRankingUI>(true)) {
    if (panel->regionMissionType != mode) continue;
    panel->RequestReInit();
    if (panel->sceneObject()->activeInHierarchy()) panel->Refresh();
  }
}

}  // namespace VIrizuzu
