// The lobbies on a headless scene: the PvP loadout's default guns, slot damage and chooser cells,
// the PvP lobby's closing rules and waiting icon, the world-ops difficulties, start and offers, the
// tier ladder panel and the global ranking list built from delivered lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigWorldOps.h"
#include "game/config/LevelTables.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/RegionManager.h"
#include "game/profile/wallet/ActionPoint.h"
#include "game/pvp/LobbyRules.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/PvPLobby.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/RankingPanels.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shop/RequiredGunItem.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {
namespace {

// One frame at 60 frames a second, so 600 steps make 10 seconds of scene time.
constexpr float kDt = 1.0f / 60.0f;

// Guns in inventory order: a pistol, shotgun 3, rifles 2 and 4. Rifle 2 hits for 40 and its ammo
// part adds 5 at level 1.
class LobbyTest : public InventoryFixture {
 protected:
  // Tables are served before any gun is granted. The combat rows give base damages of 10, 40, 70
  // and 90 for guns 1 to 4, and only rifle 2 has part rows.
  LobbyTest() {
    RegisterLobbyScreens();
    ServeWeapons({WeaponRow(1, 1, "Warden", 0), WeaponRow(2, 1, "Bramble", 1), WeaponRow(3, 1, "Thresher", 2),
                  WeaponRow(4, 1, "Grinder", 1)});
    ServeCombat({CombatRow(1, {{"damage", "10"}}), CombatRow(2, {{"damage", "40"}}), CombatRow(3, {{"damage", "70"}}),
                 CombatRow(4, {{"damage", "90"}})});
    ServeParts({PartRow(2, GunPartType::Ammo, 0), PartRow(2, GunPartType::Ammo, 1, {{"damage", "5"}})});
    // The order of these calls is the inventory order that the default loadout goes by. Rifle 4 is
    // in the weapon table but is not granted here, so tests can use it as a gun the player does
    // not own.
    for (const int id : {1, 3, 2}) sys().InventoryUpdate(id, 0);
  }
  // Season data, status and the built-panel flags are static and outlive the fixture. Without this
  // reset a season started in one test would still be running in the next, and a ladder panel
  // could count as already built.
  ~LobbyTest() override {
    PvPManager::ResetAllStaticMembers();
    WorldOpsManager::ResetAllStaticMembers();
    PvPManager::status = PvPManager::PvPStatus::CheckingStatus;
    WorldOpsManager::status = WorldOpsManager::WorldOpsStatus::CheckingStatus;
    for (auto& [mode, built] : PersonalTierRanking::panelBuilt) built = false;
  }

  // Makes a scene object with one component and returns that component. Without a parent no parent
  // transform is passed on.
  template <class T>
  T* Make(const std::string& name, hm::SceneObject* parent = nullptr) {
    return harness.Create(name, parent ? parent->transform() : nullptr)->template AddComponent<T>();
  }

  hm::test::LogCapture log;
};

TEST_F(LobbyTest, TheLoadoutTakesTheFirstShotgunAndRifleAndShowsEachSlotsDamage) {
  auto* info = Make<PVPInfo>("PVPInfo");
  info->InitDefaultGun();
  auto& slots = sys().userData.equipedPVPItems;
  // Slot 0 holds the shotgun and slot 1 the rifle.
  EXPECT_EQ(*slots.find(0), 3);
  EXPECT_EQ(*slots.find(1), 2) << "the first rifle in inventory order, not the stronger one bought later";
  // The first number is the gun's damage as owned, the second its damage with its parts at their
  // highest level: 40, and 40 + 5.
  EXPECT_EQ(LobbyRules::PvPSlotDamageText(sys(), 1), "40/45");
  slots[1] = 4;
  EXPECT_EQ(LobbyRules::PvPSlotDamageText(sys(), 1), "90/90") << "a gun not owned counts its parts at 0";
  // A slot set to -1 and a slot missing from the map both mean no gun, and both have to give the
  // same text.
  slots[1] = -1;
  EXPECT_EQ(LobbyRules::PvPSlotDamageText(sys(), 1), "-/-");
  slots.erase(0);
  EXPECT_EQ(LobbyRules::PvPSlotDamageText(sys(), 0), "-/-");

  // The slots are emptied so that the second call has to choose again, this time from an inventory
  // without rifle 2.
  sys().userData.equipedPVPItems.clear();
  sys().userData.inventory.erase(2);
  info->InitDefaultGun();
  EXPECT_FALSE(sys().userData.equipedPVPItems.contains(1)) << "no rifle owned, the rifle slot stays empty";
}

TEST_F(LobbyTest, TheChooserMakesACellForEveryOwnedGunOfTheKind) {
  for (int id = 100; id < 125; ++id) sys().userData.inventory[id] = 1;  // rows the weapon table lacks
  std::vector<Cells> rows;
  for (int id = 100; id < 125; ++id) rows.push_back(WeaponRow(id, 1, "R" + std::to_string(id), 1));
  // Rifle 2 and shotgun 3 are listed again beside the new rifles, because the chooser needs a
  // weapon row to know a gun's kind.
  rows.push_back(WeaponRow(2, 1, "Bramble", 1));
  rows.push_back(WeaponRow(3, 1, "Thresher", 2));
  ServeWeapons(rows);
  auto* info = Make<PVPInfo>("PVPInfo");
  hm::SceneObject* cell = harness.Create("Cell", info->transform());
  cell->AddComponent<PVPGunItem>();
  // The cell made above is the pattern that the chooser's cells come from.
  info->gunItem = cell;
  info->rifles.list = harness.Create("Rifles", info->transform());
  info->shotguns.list = harness.Create("Shotguns", info->transform());
  // Rifle 120 is equipped before the chooser opens, because the opening scroll position is worked
  // out from the equipped gun.
  sys().userData.equipedPVPItems[1] = 120;
  info->Init();
  // Init prepares a fixed number of cells, whatever the player owns. Opening the chooser then
  // brings the list to the number of owned rifles.
  ASSERT_EQ(info->rifles.cells.size(), static_cast<std::size_t>(PVPInfo::kCells));
  info->OnClickEquipGunRifle();
  EXPECT_EQ(info->curGunType, 1);
  ASSERT_EQ(info->rifles.cells.size(), 26u) << "25 listed rifles and rifle 2";
  int shown = 0;
  for (const auto& c : info->rifles.cells) shown += c.Get()->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 26);
  // Rifle 2 takes place 0 and rifles 100 to 124 take places 1 to 25, so rifle 120 is at 21. The
  // divisor is the cell count less one.
  EXPECT_FLOAT_EQ(info->nextGunScrollDir, 21.0f / 25.0f) << "rifle 120 sits at place 21 of 26, after rifle 2";

  // The expected gun is read from the tapped cell, so this part does not depend on which rifle
  // lands in cell 3.
  PVPGunItem* pick = info->rifles.cells[3].Get();
  pick->OnClick();
  EXPECT_EQ(*sys().userData.equipedPVPItems.find(1), pick->gunID);
  EXPECT_TRUE(sys().isGameResourceChanged);
  EXPECT_EQ(info->curGunType, -1) << "the chooser closed";
  // Closing hides the cells and keeps them in the list.
  for (const auto& c : info->rifles.cells) EXPECT_FALSE(c.Get()->sceneObject()->activeSelf());
}

TEST_F(LobbyTest, ThePvPLobbyStaysWhileMatchingAndClosesAtTheSeasonsEnd) {
  UseTableText<ConfigPvP>("configpvp", "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n"
                                       "1\t1\tConfigTierRankingReward_S1\tConfigGlobalRankingReward_S1\n");
  // The second argument is the time left in milliseconds, so the season has 60 seconds to run.
  PvPManager::GetInfoFromServer("pvp_1", 60000);
  auto* lobby = Make<PvPUI>("PvPUI");
  // The tab is set by hand first, so the check can tell a kept tab from one that Show has chosen.
  lobby->curTabIndex = PvPUI::Personal;
  lobby->Show(PvPUI::Total);
  EXPECT_EQ(lobby->curTabIndex, PvPUI::Personal) << "Total keeps the tab";
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_PVP);

  // While this flag is set, Hide returns with the lobby still open. It is cleared below, since it
  // would also stand in the way of a later close.
  lobby->isMatchingPvP = true;
  lobby->Hide();
  EXPECT_TRUE(lobby->sceneObject()->activeSelf()) << "a search under way refuses the close";
  lobby->isMatchingPvP = false;

  lobby->iconWaiting = harness.Create("Waiting", lobby->transform());
  // Both slots are filled and the energy is 0, so energy is the condition that stops OnPlay here.
  // A negative timeoutWaitingIcon means that the icon's countdown is not running.
  sys().pvpAp.curAP = 0;
  sys().userData.equipedPVPItems[0] = 3;
  sys().userData.equipedPVPItems[1] = 2;
  lobby->OnPlay();
  EXPECT_LT(lobby->timeoutWaitingIcon, 0) << "no PvP energy, play does nothing";
  lobby->ShowWaitingIcon();
  // After 600 frames 10 seconds have gone by and the icon is still up. The next 61 bring the total
  // to 661 frames, just past 11 seconds, so a small rounding error in the summed frame times does
  // not decide the result.
  harness.Step(600, kDt);
  EXPECT_TRUE(lobby->iconWaiting.Get()->activeSelf());
  harness.Step(61, kDt);
  EXPECT_FALSE(lobby->iconWaiting.Get()->activeSelf()) << "the icon hides itself after 11 s";
  EXPECT_TRUE(lobby->sceneObject()->activeSelf());

  // A new server answer replaces the time left. With 500 ms the lobby closes in its next update,
  // with no call to Hide from the test, and the sub-state goes back to none.
  PvPManager::GetInfoFromServer("pvp_1", 500);
  harness.Step(1, kDt);
  EXPECT_FALSE(lobby->sceneObject()->activeSelf()) << "under a second left closes the lobby";
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
}

TEST_F(LobbyTest, PlaySignedInBySeasonSpendsAPointAndCountsTheMatch) {
  UseTableText<ConfigPvP>("configpvp", "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n"
                                       "1\t1\tConfigTierRankingReward_S1\tConfigGlobalRankingReward_S1\n");
  auto* lobby = Make<PvPUI>("PvPUI");
  lobby->iconWaiting = harness.Create("Waiting", lobby->transform());
  sys().SetNetworkAvailable(true);
  // The second argument is the current energy, 2, which leaves one point over after a single
  // match.
  sys().pvpAp = ActionPoint::Make(101, 2, 5, -1);
  PvPManager& pvp = sys().pvpManager();
  // The counter is read first and compared by difference, so the test does not depend on its
  // starting value.
  const std::int32_t counted = pvp.missionCounter;

  // The icon is shown before each sign-in because both outcomes, refused and started, have to take
  // it down again. A refusal must leave the energy and the match counter alone.
  lobby->ShowWaitingIcon();
  lobby->SignInToPlay();
  EXPECT_EQ(pvp.missionCounter, counted) << "no season: no sign-in";
  EXPECT_EQ(sys().pvpAp.curAP, 2);
  EXPECT_FALSE(lobby->iconWaiting->activeSelf());

  PvPManager::GetInfoFromServer("pvp_1", 60000);
  lobby->ShowWaitingIcon();
  // With a season running, one sign-in does three things together: it counts the match, takes one
  // point and hides the icon.
  lobby->SignInToPlay();
  EXPECT_EQ(pvp.missionCounter, counted + 1);
  EXPECT_EQ(sys().pvpAp.curAP, 1);
  EXPECT_FALSE(lobby->iconWaiting->activeSelf());

  // With no points left the counter stays put, so a match is not counted unless it has been paid
  // for.
  sys().pvpAp.curAP = 0;
  lobby->SignInToPlay();
  EXPECT_EQ(pvp.missionCounter, counted + 1) << "no energy left: the energy shop instead";
  PvPManager::ResetAllStaticMembers();
}

TEST_F(LobbyTest, AGunCellTicksTheGunItsSlotHoldsAndMarksAMissingPictureForDownloadOnlyOnline) {
  hm::SceneObject* root = harness.Create("Cell");
  auto* cell = root->AddComponent<PVPGunItem>();
  cell->icon = harness.Create("Icon", root->transform())->AddComponent<hm::UITexture>();
  cell->checkedIcon = harness.Create("Checked", root->transform());
  cell->downloadIcon = harness.Create("Download", root->transform());
  sys().userData.equipedPVPItems[1] = 2;
  // Init takes the gun and the slot. The tick compares the gun with what that slot holds now, so
  // the same call for rifle 4 gives a different answer once slot 1 changes.
  cell->Init(2, 1);
  EXPECT_TRUE(cell->checkedIcon->activeSelf());
  cell->Init(4, 1);
  EXPECT_FALSE(cell->checkedIcon->activeSelf()) << "another rifle than the slot's";
  sys().userData.equipedPVPItems[1] = 4;
  cell->Init(4, 1);
  EXPECT_TRUE(cell->checkedIcon->activeSelf());
  cell->Init(4, 0);
  EXPECT_FALSE(cell->checkedIcon->activeSelf()) << "the gun is in the other slot";

  // Rifle 9 has no built-in picture.
  ServeWeapons({WeaponRow(1, 1, "Warden", 0), WeaponRow(2, 1, "Bramble", 1), WeaponRow(9, 1, "Phantom", 1)});
  // The override makes the device report a local network in both rounds, so the game's own network
  // flag is what changes the result.
  hm::Reachability::SetOverride(hm::NetworkReachability::ViaLocalNetwork);
  for (const bool online : {true, false}) {
    sys().SetNetworkAvailable(online);
    // A gun without a picture has its texture switched off in both rounds. The download mark is
    // added only online, where a download is possible.
    cell->Init(9, 1);
    EXPECT_EQ(cell->downloadIcon->activeSelf(), online);
    EXPECT_FALSE(cell->icon->enabled()) << online;
    // The same cell goes back to a gun with a picture. Cells are reused, so Init has to undo what
    // the last gun left behind: the mark goes and the texture comes on again.
    cell->Init(2, 1);
    EXPECT_FALSE(cell->downloadIcon->activeSelf()) << online;
    EXPECT_TRUE(cell->icon->enabled()) << online;
    EXPECT_EQ(cell->icon->width(), 256) << "sized to the picture";
  }
  // The override is global and would otherwise reach later tests. The checks above are EXPECTs,
  // which do not leave the test, so this line runs even when one of them fails.
  hm::Reachability::SetOverride(std::nullopt);
}

// The world-ops season 1 with difficulties 3 (rifles, 40) and 7 (all, 110); missions 11 and 21.
class WorldOpsLobbyTest : public LobbyTest {
 protected:
  WorldOpsLobbyTest() {
    // The Diff column holds difficulty ids parted by a bar. Their order gives the index used by
    // the lobby: index 0 is difficulty 3 and index 1 is difficulty 7.
    UseTableText<ConfigWordlOps>("worldops", "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n"
                                             "1\t3|7\tConfigTierRankingReward\tConfigGlobalRankingReward\n");
    // Patrol has an empty gun list and so takes any rifle. Purge takes any kind, but only the
    // three named guns.
    UseTableText<ConfigWordlOpsDifficulty>(
        "worldopsdifficulty",
        "Id\tName\tGunType\tGunName\tDamageRequired\tBiasHealthUpper\tBiasHealthLower\tMaxScore\tKillZombieScore\t"
        "HeadKillScore\tMultiKillScore\n"
        "3\tPatrol\tRifle\t\t40\t1\t1\t20000\t100\t150\t300\n"
        "7\tPurge\tAll\tBramble|Grinder|Thresher\t110\t1\t1\t80000\t220\t330\t700\n");
    UseTableText<ConfigWordlOpsMission>("worldopsmission", "DiffId\tMissionId\tMinInBattle\n3\t11\t3\n7\t21\t5\n");
    WorldOpsManager::GetInfoFromServer("wo_1", 600000);
    // World ops reads the normal equipment, not the PvP slots. Rifle 2 hits for 40, exactly what
    // Patrol asks for and far below Purge's 110.
    sys().userData.equipedItems[0] = 2;
    // Rifle 4 hits for 120 here and costs 500 gold or 1000 cash.
    Cells grinder = WeaponRow(4, 1, "Grinder", 1);
    grinder["priceUnlock"] = "500";
    grinder["price"] = "1000";
    // The weapon and combat tables are served a second time so that rifle 4 gets its prices and a
    // damage of 120, enough for Purge. The part rows from the base fixture are not served again.
    ServeWeapons({WeaponRow(1, 1, "Warden", 0), WeaponRow(2, 1, "Bramble", 1), WeaponRow(3, 1, "Thresher", 2), grinder});
    ServeCombat({CombatRow(1, {{"damage", "10"}}), CombatRow(2, {{"damage", "40"}}), CombatRow(3, {{"damage", "70"}}),
                 CombatRow(4, {{"damage", "120"}})});
    lobby = Make<WorldOpsUI>("WorldOpsUI");
  }
  WorldOpsManager& ops() { return sys().worldOpsManager(); }
  WorldOpsUI* lobby = nullptr;
};

TEST_F(WorldOpsLobbyTest, DifficultiesStepWithoutWrappingAndTheStartReachesTheRegionManager) {
  lobby->ChangeDiff();
  EXPECT_EQ(lobby->diffName, "PATROL");
  EXPECT_EQ(lobby->rewardText, "20000");
  EXPECT_EQ(lobby->gunRequirement.requirement.status, BattleRequirementStatus::Pass);
  EXPECT_EQ(lobby->damageRequirement.status, BattleRequirementStatus::Pass) << "40 against 40";
  // A step back from the first difficulty stays at 0. Of the two steps forward the first reaches
  // index 1 and the second stays there, since there are just two difficulties.
  lobby->DiffPre();
  EXPECT_EQ(ops().curDiffIndex, 0);
  lobby->DiffNext();
  lobby->DiffNext();
  EXPECT_EQ(ops().curDiffIndex, 1);
  EXPECT_EQ(lobby->diffName, "PURGE");
  EXPECT_EQ(lobby->damageRequirement.status, BattleRequirementStatus::Warning);

  lobby->ShowGunListPopup();
  // Three cards stand 250 apart with the middle one at 0.
  EXPECT_EQ(lobby->cardX, (std::vector<float>{-250.0f, 0.0f, 250.0f}));
  // Purge lists Bramble, Grinder and Thresher. The player owns the first and the last, guns 2 and
  // 3, so 3 is suggested.
  EXPECT_EQ(lobby->suggestedGunId, 3) << "the last owned gun in list order";

  lobby->AlmostReadyToPlay();
  // The chosen index leads to the mission: index 1 is difficulty 7, whose row in the mission table
  // names mission 21. The mission counter goes up at this same step.
  const Region& region = sys().regionManager().curRegion;
  EXPECT_EQ(region.curMissionType, RegionMissionType::WorldOps);
  EXPECT_EQ(region.curMissionId, 21);
  EXPECT_EQ(ops().missionCounter, 1);
}

TEST_F(WorldOpsLobbyTest, PlaySignedInBySeasonSpendsAPointAndStartsTheMission) {
  lobby->iconWaiting = harness.Create("Waiting", lobby->transform());
  sys().SetNetworkAvailable(true);
  // A single point is given, so the first sign-in uses it up and the second is refused for lack of
  // energy.
  sys().worldOpsAp = ActionPoint::Make(100, 1, 5, -1);
  lobby->ShowWaitingIcon();
  lobby->SignInToPlay();
  EXPECT_EQ(ops().missionCounter, 1);
  EXPECT_EQ(sys().worldOpsAp.curAP, 0);
  EXPECT_FALSE(lobby->iconWaiting->activeSelf());
  lobby->SignInToPlay();
  EXPECT_EQ(ops().missionCounter, 1) << "no energy left: the energy shop instead";
  // A point is put back so that the missing network is what refuses this sign-in. The point must
  // still be there afterwards.
  sys().worldOpsAp.curAP = 1;
  sys().SetNetworkAvailable(false);
  lobby->SignInToPlay();
  EXPECT_EQ(ops().missionCounter, 1) << "offline: the connection warning";
  EXPECT_EQ(sys().worldOpsAp.curAP, 1);
}

class WorldOpsCardsTest : public WorldOpsLobbyTest {
 protected:
  // Looks the shown name up through the item config and the text table, so the expected value
  // follows the content. The picture name must have an item row, because the result is used
  // without a check.
  static std::string NameOf(const char* pic) {
    return HUtil::GetString(ConfigManager::instance().configItem()->GetConfigByName(pic)->idName);
  }
  // As a member of the derived fixture this is built after the base constructors have served their
  // tables, and it is gone before the base destructor resets the managers.
  hm::test::SourceContent content_;
};

TEST_F(WorldOpsCardsTest, TheGunListCardsOfTheDrawnLobbyShowEachGunsNameAndDamageRange) {
  RequiredGunItem::Register();
  const auto source = hm::Template::Load("Prefab/UI/PvP/WorldOpsUI");
  ASSERT_TRUE(source);
  // This lobby comes from the prefab and is a second one beside the fixture's bare component,
  // whose card list has not been set.
  auto* drawn = source->Instantiate(harness.world())->GetComponent<WorldOpsUI>();
  ASSERT_NE(drawn, nullptr);
  // Purge is chosen because it names guns; Patrol's list is empty and would give no named cards.
  ops().curDiffIndex = 1;
  drawn->ShowGunListPopup();
  hm::Transform* cards = drawn->gunCardList->transform();
  // One card per listed name, in list order: Bramble, Grinder, Thresher. The Grinder gets its card
  // although the player does not own it.
  ASSERT_EQ(cards->childCount(), 3u);
  auto text = [](const hm::Ref<hm::UILabel>& l) { return l->text(); };
  const auto* bramble = cards->GetChild(0)->sceneObject()->GetComponent<RequiredGunItem>();
  ASSERT_NE(bramble, nullptr);
  // A card has two layouts and shows one at a time. The checks on the text below read the labels
  // of the second one.
  EXPECT_TRUE(bramble->Type2->activeSelf());
  EXPECT_FALSE(bramble->Type1->activeSelf());
  EXPECT_EQ(text(bramble->gunName2), NameOf("Bramble"));
  EXPECT_EQ(text(bramble->gunRegion2), HUtil::ParseString(10282, {std::int64_t{1}}));
  EXPECT_EQ(text(bramble->minDamage2), "Min Damage 40") << "every part at level 0";
  // The rifle's 40 plus the 5 that its ammo part adds at level 1, the highest level served for it.
  EXPECT_EQ(text(bramble->maxDamage2), "Max Damage 45") << "every part at its highest level";
  const auto* grinder = cards->GetChild(1)->sceneObject()->GetComponent<RequiredGunItem>();
  EXPECT_EQ(text(grinder->maxDamage2), "Max Damage 120") << "a gun without parts";
}

TEST_F(WorldOpsCardsTest, ACardForANameWithoutAWeaponRowShowsNeitherLayoutAndTapsRunTheirAction) {
  hm::SceneObject* root = harness.Create("Card");
  auto* card = root->AddComponent<RequiredGunItem>();
  card->Type1 = harness.Create("Type1", root->transform());
  card->Type2 = harness.Create("Type2", root->transform());
  card->gunName1 = harness.Create("Name", card->Type1->transform())->AddComponent<hm::UILabel>();
  int taps = 0;
  // No weapon has this name, so SetUp leaves both layouts hidden and does not keep the tap action.
  // The tap that follows must find nothing to run.
  card->SetUp(1, "Nobody", [&taps] { ++taps; });
  EXPECT_FALSE(card->Type1->activeSelf());
  EXPECT_FALSE(card->Type2->activeSelf());
  card->OnClick();
  EXPECT_EQ(taps, 0) << "the set-up stopped before taking the action";
  // The same card is set up again with a known name, which shows that the failed attempt has not
  // left it unusable.
  card->SetUp(1, "Thresher", [&taps] { ++taps; });
  EXPECT_TRUE(card->Type1->activeSelf());
  EXPECT_EQ(card->gunName1->text(), NameOf("Thresher"));
  card->OnClick();
  EXPECT_EQ(taps, 1);
}

TEST_F(WorldOpsLobbyTest, TheOptionsSignOutClosesTheLobbyThroughTheShellServices) {
  // Connects the lobbies to the shell services; the close call further down reaches the lobby
  // through them and not through a pointer to it.
  InstallLobbyScreens();
  lobby->Show(WorldOpsUI::Total);
  ASSERT_EQ(sys().subMapState(), SubMapState::MAP_STATE_WORLDOPS);
  ShellServices::Current().CloseWorldOps();
  EXPECT_FALSE(lobby->sceneObject()->activeSelf());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE) << "the saved sub-state comes back";
}

TEST_F(WorldOpsLobbyTest, OffersComeOnlyAfterTheirMissionsOncePerMission) {
  // With no gold and no cash the first price tried is already out of reach, so every gun offer is
  // expected at the 80 rate in gold: 500 becomes 100.
  sys().payMoney(0);
  sys().gameMoney(0);
  struct Case {
    int32_t counter;
    bool gun, box;
  };
  // The pattern repeats every three missions: a box after 1 and 4, a gun after 2 and 5, nothing
  // after 3.
  for (const Case& c : {Case{1, false, true}, Case{2, true, false}, Case{3, false, false}, Case{4, false, true},
                        Case{5, true, false}}) {
    SCOPED_TRACE(c.counter);
    ops().missionCounter = c.counter;
    // Both flags and both offers are cleared in each round. A flag left set would block the next
    // offer, and an old offer would pass for a new one.
    ops().checkRecommendGunWO = ops().checkRecommendBoxWO = false;
    lobby->gunOffer.reset();
    lobby->boxOffer.reset();
    lobby->CheckRecommendGunPopup();
    lobby->CheckRecommendBoxPopup();
    EXPECT_EQ(lobby->gunOffer.has_value(), c.gun);
    // The flag is raised only when the counter calls for a gun offer. A check made after any other
    // mission must not use it up.
    EXPECT_EQ(ops().checkRecommendGunWO, c.counter == 2 || c.counter == 5);
    if (c.gun) {
      // Rifle 2 meets Patrol's 40, so Purge is the first difficulty it fails. No harder one
      // follows, so the band has no upper end and the 120 of gun 4 fits.
      EXPECT_EQ(lobby->gunOffer->gunId, 4) << "40 falls short of Purge's 110: the one unowned gun from 110 on";
      EXPECT_EQ(lobby->gunOffer->priceType, 1);
      EXPECT_EQ(lobby->gunOffer->offerPrice, 100);
      EXPECT_EQ(ops().recommendGunWOInfo.gunId, 4);
      // Only the offer is cleared here and the flag stays up, so the second check has to be
      // stopped by the flag.
      lobby->gunOffer.reset();
      lobby->CheckRecommendGunPopup();
      EXPECT_FALSE(lobby->gunOffer.has_value()) << "once per mission";
    }
  }
}

// The ladder panel over the PvP season's five tiers, drawn from a row the test builds.
TEST_F(LobbyTest, TheLadderPanelNamesItsRowsAndClaimsToTheTop) {
  UseTableText<ConfigPvP>("configpvp", "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n"
                                       "1\t1\tConfigTierRankingReward_S1\tConfigGlobalRankingReward_S1\n");
  // The rows run from 900 points down to 100, and the ladder is climbed from the last row to the
  // first. The rewards of 1 to 5 gold differ, so a tier paid twice or skipped would change the
  // total.
  UseTableText<ConfigTierRankingReward>("configtierrankingreward_s1",
                                        "Tier\tDNA\tReward\n5\t900\tgold:5\n4\t700\tgold:4\n3\t500\tgold:3\n"
                                        "2\t300\tgold:2\n1\t100\tgold:1|medal:1\n");
  PvPManager::GetInfoFromServer("pvp_1", 60000);
  auto* panel = Make<PersonalTierRankingUI>("Panel");
  hm::SceneObject* clip = harness.Create("Clip", panel->transform());
  hm::SceneObject* grid = harness.Create("Grid", clip->transform());
  grid->AddComponent<hm::UIGrid>();
  // The pattern row already sits in the grid as number 001 and serves as the first of the five.
  // The panel adds four more, named 002 to 005.
  auto* row = Make<TierRankingItem>("001.TierRankingItem", grid);
  panel->rowTemplate = row;
  panel->grid = grid;
  panel->Init(RegionMissionType::PvP);
  ASSERT_EQ(panel->listtier.size(), 5u);
  EXPECT_EQ(grid->transform()->GetChild(1)->sceneObject()->name(), "002.TierRankingItem");
  EXPECT_EQ(grid->transform()->GetChild(4)->sceneObject()->name(), "005.TierRankingItem");
  EXPECT_EQ(panel->listtier[4].Get()->tierText, "#1");
  EXPECT_EQ(sys().userData.curTierRanking_PvP, 5) << "a new season starts at the last row";

  // The gold is read before any claim, so the check measures what the ladder pays and not what the
  // player had.
  const int32_t gold = sys().payMoney();
  // The score equals what the top tier asks for, and equal is enough, so all five tiers can be
  // claimed one after the other.
  sys().pvpManager().SetCurPvPScore(900);
  panel->UpdateCurTierInfo();
  // Each click claims one tier and moves up by one, and the button has to offer the next claim
  // straight away. The five pay 1 + 2 + 3 + 4 + 5 = 15 gold.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(panel->claimText, "CLAIM") << i;
    panel->OnClaimClick();
  }
  EXPECT_EQ(sys().payMoney(), gold + 15);
  EXPECT_EQ(panel->claimText, "FINISH");
  EXPECT_FALSE(panel->claimEnabled);
  panel->OnClaimClick();
  EXPECT_EQ(sys().payMoney(), gold + 15) << "a finished ladder pays nothing more";
}

class GlobalRankingTest : public LobbyTest {
 protected:
  hm::test::SourceContent content_;
};

TEST_F(GlobalRankingTest, TheFirstTwoPlacesTakeTheTallerStepAndThePlayersOwnRowIsMarked) {
  PvPManager::GetInfoFromServer("pvp_1", 60000);
  GlobalRankingLists& lists = sys().pvpManager().globalRanking;
  lists.totalUser = 100;
  lists.user = GRankingData("Me", "US", 4, 300);  // the source counts from 0: place 5
  for (int64_t place : {0, 1, 2}) lists.top.emplace_back("Top" + std::to_string(place), "IN", place, 900);
  for (int64_t place : {3, 4, 5}) lists.group.emplace_back("Near" + std::to_string(place), "BR", place, 300);
  // The player also stands among the neighbours. Using the same entry gives both the same place,
  // and that row is the one to be marked as the player's own.
  lists.group[1] = lists.user;
  auto* panel = Make<GlobalRankingUI>("Ranking");
  panel->regionMissionType = RegionMissionType::PvP;
  panel->RankingItemList = harness.Create("List", panel->transform());
  panel->UserRankItem = harness.Create("Own", panel->transform());
  panel->Refresh();
  ASSERT_TRUE(panel->InitSuccess);
  ASSERT_EQ(panel->rows.size(), 10u) << "three top places, four range rows, three around the player";
  // The gaps between rows are 80, 80, 70 and 70, running downwards, so the change to the shorter
  // step comes after the third row.
  EXPECT_EQ(std::vector<float>(panel->rowY.begin(), panel->rowY.begin() + 5),
            (std::vector<float>{0.0f, -80.0f, -160.0f, -230.0f, -300.0f}));
  EXPECT_EQ(panel->rows[2].Get()->medal, "medal_bronze") << "place 3 keeps its medal";
  // After the three top places come four rows that each cover a range of places; the first spans 4
  // to 10.
  EXPECT_EQ(panel->rows[3].Get()->rankText, "#4 - #10");
  // The rows around the player start at index 7, after three top and four range rows. The player
  // is the second of them, hence 8, and the row before it must stay unmarked.
  EXPECT_TRUE(panel->rows[8].Get()->isOwn);
  EXPECT_FALSE(panel->rows[7].Get()->isOwn);

  lists.user.Rank = 0;  // no place: the player's row has no reward row
  // The list has been built once with success, so a rebuild has to be asked for before Refresh
  // will take in the changed place.
  panel->RequestReInit();
  panel->Refresh();
  EXPECT_FALSE(panel->InitSuccess) << "the build is tried again on the next refresh";
  // The failed build is also reported in the log, which the fixture captures from the start of the
  // test.
  EXPECT_TRUE(log.Contains("global ranking: list not built yet"));
}

}  // namespace
}  // namespace VIrizuzu::test
