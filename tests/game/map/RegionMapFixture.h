#pragma once
// The region map's test bed: region 1 listing every icon kind, region 2 a main icon, two guns of
// region 1, the unlock manager and the screen manager, with the template from the source content.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/map/MapIcon.h"
#include "game/map/MapScreens.h"
#include "game/map/MapStartup.h"
#include "game/map/RegionMap.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/map/RegionSeams.h"
#include "game/map/UnlockManager.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "support/SourceContent.h"
#include "tests/game/map/RegionTables.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {

using M = RegionMissionType;

// Region 1 lists every kind once, region 2 a main icon.
inline const char* const kRegionMapText =
    "id\tregionId\ticonId\tposX\tposY\n1\t1\t0\t-200\t0\n2\t1\t1\t0\t100\n3\t1\t2\t100\t0\n4\t1\t3\t200\t0\n"
    "5\t1\t4\t0\t-100\n6\t1\t5\t300\t100\n7\t2\t0\t0\t0\n";
inline const char* const kIconText =
    "type\tatlasName\tspriteName\tspriteName_Disable\ticonName\tlocalScale\tnameY\tprogressY\n"
    "0\tMapAtlas\tIconMain\tIconMainOff\tMain\t1\t60\t-60\n1\tMapAtlas\tIconSpecial\tIconSpecialOff\tSpec\t1\t60\t-60\n"
    "2\tMapAtlas\tIconFarm\tIconFarmOff\tFarm\t1\t60\t-60\n3\tMapAtlas\tIconTrial\tIconTrialOff\tDaily\t1\t60\t-60\n"
    "4\tMapAtlas\tIconWorldOps\tIconWorldOpsOff\tWO\t1\t60\t-60\n5\tMapAtlas\tIconPvP\tIconPvPOff\tPvP\t1\t60\t-60\n";

// The world-ops season running and the device online: a tap on its icon goes on to the lobby.
class SeasonsOnline : public RegionMapNeighbours {
 public:
  ModeStatus WorldOpsStatus() const override { return ModeStatus::Active; }
  bool NetworkAvailable() const override { return true; }
};

// Counts the lobbies the mode icons open.
class Lobbies : public MapScreens {
 public:
  void OpenWorldOpsLobby() override { ++worldOps; }
  void OpenPvPLobby() override { ++pvp; }
  int worldOps = 0, pvp = 0;
};

class RegionMapTest : public InventoryFixture {
 protected:
  RegionMapTest() {
    RegisterShellComponents();
    ServeWeapons({WeaponRow(1, 1, "G1", 1), WeaponRow(20, 1, "G20", 1)});
    ServeCombat({CombatRow(1), CombatRow(20)});
    ServeParts({});
    UseTableText<ConfigRegion>(kRegionKey, RegionText());
    UseTableText<ConfigRegionMission>(kRegionMissionKey, RegionMissionText());
    UseTableText<ConfigRegionMap>("configregionmap_5.15", kRegionMapText);
    UseTableText<ConfigMapIcon>("configmapicon_5.15", kIconText);
    sys().userData.regionStoreDatas.clear();
    sys().userData.curStepStories = {-1, -1, -1, -1};  // no first-play tutorial: every story ended
    Rebind(sys());
    unlocks = harness.Create("Unlocks")->AddComponent<UnlockManager>();
    gui = harness.Create("GuiManager")->AddComponent<GuiManager>();
    harness.Step();
    RegionMap::ResetAllStaticMembers();
    RegionMap::doNotUpdateWhenEnable = false;
  }
  ~RegionMapTest() override {
    UninstallRegionSeams();
    RegionMapNeighbours::Install(nullptr);
    ScreenNeighbours::Install(nullptr);
    LootBoxServices::Install(nullptr);
    EntryRegionServices::Install(nullptr);
  }

  RegionMap& Open() {
    StartRegionMap(harness.world());
    EXPECT_TRUE(OpenRegionMap());
    auto* controller = dynamic_cast<RegionMapController*>(gui->guiRegionMapController.Get());
    return *controller->regionMap;
  }
  RegionStoreData& Store() { return sys().userData.regionStoreDatas.front(); }
  // The icons of the region shown that are up, by kind.
  static std::vector<int> ShownKinds(const RegionMap& map) {
    std::vector<int> kinds;
    for (hm::Transform* child : map.iconList->transform()->children()) {
      if (child->sceneObject()->activeSelf()) kinds.push_back(child->sceneObject()->GetComponent<MapIcon>()->missionType);
    }
    return kinds;
  }
  static MapIcon* Icon(const RegionMap& map, M kind) {
    hm::SceneObject* o = map.GetIcon(kind);
    return o ? o->GetComponent<MapIcon>() : nullptr;
  }

  hm::test::SourceContent content;
  UnlockManager* unlocks = nullptr;
  GuiManager* gui = nullptr;
};

}  // namespace VIrizuzu::test
