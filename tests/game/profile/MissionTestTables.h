#pragma once
// Battle and challenge tables for the mission, challenge and battle set-up tests, served from the
// registry under their cache keys for one test.
#include <memory>
#include <string>
#include <vector>

#include "game/config/ConfigBattle.h"
#include "game/config/ConfigChallenge.h"
#include "tests/game/config/WeaponTestTables.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {

using hm::test::Cells;

// Registry keys of the tables these tests serve.
inline constexpr const char* kMainBattles = "configbattleupburningtown";
inline constexpr const char* kSniperBattles = "configbattlesniper";
inline constexpr const char* kChallengeBattles = "configbattlechallengemode";
inline constexpr const char* kGunTrainBattles = "configbattleguntrial";
inline constexpr const char* kCrossbowZombieBattles = "configbattlecrossbowtrialzombie";
inline constexpr const char* kRegionBattles = "configbattleregion_5.13";
inline constexpr const char* kChallengeModes = "configchallengemode";
inline constexpr const char* kChallengeGoals = "configchallengemission";

// A battle row: id, map position, then any other cells by column name.
inline Cells Battle(int id, int position, Cells more = {}) {
  more["battleInfoID"] = std::to_string(id);
  more["idPosition"] = std::to_string(position);
  if (!more.contains("type")) more["type"] = "N";
  return more;
}

// A challenge-mode row: id, gun and battle, then any other cells.
inline Cells Challenge(int id, int gun, int battle, Cells more = {}) {
  more["ID"] = std::to_string(id);
  more["gunid"] = std::to_string(gun);
  more["battleid"] = std::to_string(battle);
  return more;
}

// The developer quick-play panel with a typed battle id (0: none).
struct TypedQuickPlay : MissionServices {
  int id = 0;
  int32_t FastPlayMissionID() const override { return id; }
};

class MissionFixture : public ProfileFixture {
 protected:
  template <class T>
  std::shared_ptr<T> Serve(const char* key, const std::vector<Cells>& rows) {
    auto table = hm::test::MakeTable<T>(rows);
    UseTable(key, table);
    return table;
  }
  std::shared_ptr<ConfigBattle> ServeBattles(const char* key, const std::vector<Cells>& rows) {
    return Serve<ConfigBattle>(key, rows);
  }
};

}  // namespace VIrizuzu::test
