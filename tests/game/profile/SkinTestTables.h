#pragma once
// Weapon, gun-skin and glove tables for the skin, offer and boost tests, served from the registry for
// one test: guns 2 "M4", 5 "AK47" and 9 "Shotgun"; AK47 skins 1 (2 parts) and 3 (5 parts); gloves
// 1 "Pumpkin" and 4 "Leather".
#include <string>

#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "tests/game/config/WeaponTestTables.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {

inline constexpr std::int32_t kM4 = 2;
inline constexpr std::int32_t kAK47 = 5;
inline constexpr std::int32_t kShotgun = 9;

class SkinTablesFixture : public ProfileFixture {
 protected:
  SkinTablesFixture() {
    using hm::test::MakeTable;
    UseTable("configweapon_5.3", MakeTable<ConfigWeapon>({{{"idItem", "2"}, {"picName", "M4"}},
                                                          {{"idItem", "5"}, {"picName", "AK47"}},
                                                          {{"idItem", "9"}, {"picName", "Shotgun"}}}));
    UseTable("configweaponskin", MakeTable<ConfigWeaponSkin>({{{"picName", "AK47"}, {"index", "1"}, {"numOfPart", "2"}},
                                                              {{"picName", "AK47"}, {"index", "3"}, {"numOfPart", "5"}}}));
    UseTable("confighandskin", MakeTable<ConfigHandSkin>({{{"handID", "1"}, {"picName", "Pumpkin"}},
                                                          {{"handID", "4"}, {"picName", "Leather"}}}));
  }

  // Parts collected of an AK47 skin, as the profile keeps them.
  void SetAk47Parts(std::int32_t skin, std::int32_t parts) {
    SkinData& data = sys().userData.gunSkinData["AK47"];
    data.GunID = kAK47;
    data.PartInfo[skin] = parts;
  }
};

}  // namespace VIrizuzu::test
