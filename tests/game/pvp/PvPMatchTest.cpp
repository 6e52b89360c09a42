// The match as the manager hands it on: the opponents the matching revealed are the ones the battle
// fights, the local player fights with the lobby's loadout and gear, a started mission is counted,
// and a new season sends the region map to its rewards.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/Random.h"
#include "game/battle/Gameplay.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/RegionMapNeighbours.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPBattle.h"
#include "game/profile/inventory/HSystemInventoryTypes.h"
#include "game/pvp/GearManager.h"
#include "game/pvp/LobbyRules.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/PvPMatching.h"
#include "game/shell/HSystem.h"
#include "game/startup/Wiring.h"
#include "support/SourceContent.h"

namespace VIrizuzu {
namespace {

class AskedNeighbours : public RegionMapNeighbours {
 public:
  void MatchingPlayer() override { asked.push_back("matching"); }
  void CheckPvPRewards() override { asked.push_back("rewards"); }
  std::vector<std::string> asked;
};

class PvPMatchTest : public testing::Test {
 protected:
  PvPMatchTest() {
    hm::Random::Engine().InitState(7);
    sys_ = harness_.Create("System")->AddComponent<HSystem>();
    WireLowerFloors(*sys_);
    RegionMapNeighbours::Install(&neighbours_);
  }
  ~PvPMatchTest() override {
    RegionMapNeighbours::Install(nullptr);
    PvPManager::ResetAllStaticMembers();
  }
  static std::vector<std::string> Names(const std::vector<PvPBot>& bots) {
    std::vector<std::string> names;
    for (const PvPBot& bot : bots) names.push_back(bot.aliasName);
    return names;
  }

  void Own(std::initializer_list<int32_t> guns) {
    for (const int32_t gun : guns) {
      sys_->userData.inventory[gun] = 1;
      sys_->userData.guns()[gun] = InfoGun(gun);
    }
  }
  // The match set up as the battle does: the local player, when it has its two guns.
  const BattlePlayer* StartMatch() {
    Gameplay* battle = harness_.Create("Gameplay")->AddComponent<Gameplay>();
    battle->InitBattlePlayers();
    const BattlePlayer* you = battle->LocalPvPPlayer();
    return you && you->weapons.size() == 2u ? you : nullptr;
  }

  hm::test::SourceContent content_;
  hm::Harness harness_;
  HSystem* sys_ = nullptr;
  AskedNeighbours neighbours_;
};

TEST_F(PvPMatchTest, TheBattleFightsTheOpponentsTheMatchingDrew) {
  PvPManager& pvp = sys_->pvpManager();
  pvp.GenerateBots4Battle();  // as the matching does when it starts revealing
  const std::vector<std::string> revealed = Names(*pvp.listBots);
  ASSERT_FALSE(revealed.empty());
  Gameplay* battle = harness_.Create("Gameplay")->AddComponent<Gameplay>();
  battle->InitBattlePlayers();
  std::vector<std::string> fought;
  for (const BattlePlayer* p : battle->PvPPlayers()) {
    if (!p->IsLocal()) fought.push_back(p->aliasName);
  }
  EXPECT_EQ(fought, revealed);
  EXPECT_FALSE(pvp.matchDrawn) << "the draw is spent";
  // The next match without a matching draws anew; the alias pool makes its names new ones.
  pvp.TakeMatch();
  EXPECT_NE(Names(*pvp.listBots), revealed);
}

// A matching left before its battle (hidden, or ended by an error) gives its draw back.
TEST_F(PvPMatchTest, AMatchingLeftBeforeItsBattleIsNotFought) {
  PvPManager& pvp = sys_->pvpManager();
  PVPMatchingPlayer* matching = harness_.Create("PvPMatching")->AddComponent<PVPMatchingPlayer>();
  matching->Init();
  matching->Update();  // the first frame draws the opponents
  ASSERT_TRUE(pvp.matchDrawn);
  matching->sceneObject()->SetActive(false);
  EXPECT_FALSE(pvp.matchDrawn);

  matching->sceneObject()->SetActive(true);
  matching->Init();
  matching->Update();
  matching->stateMatching = PVPMatchingPlayer::State::ERROR;
  matching->Update();
  EXPECT_FALSE(pvp.matchDrawn);
}

int32_t PvPDamage(int32_t gunId, std::vector<int32_t> levels) {
  GunPowerCalculator calc(gunId, std::move(levels));
  calc.Calculate();
  return calc.GetUpgradeRec(5)->damage;
}

// A player who never opened the lobby: the match fills the empty PvP slots from the owned guns, as
// the lobby does, gives the first gear, and the player's life is that gear's points.
TEST_F(PvPMatchTest, ANewPlayerFightsWithTheLobbysLoadoutAndTheFirstGearsLife) {
  constexpr int32_t kHandgun = 1, kRifle = 2, kShotgun = 3, kOtherRifle = 17;
  Own({kHandgun, kRifle, kShotgun, kOtherRifle});
  const std::vector<int32_t> upgraded{3, 2, 1, 0, 0, 0};
  sys_->userData.guns()[kShotgun].set_part_levels(upgraded);
  ASSERT_NE(PvPDamage(kShotgun, upgraded), PvPDamage(kShotgun, std::vector<int32_t>(6, 0)));
  sys_->isGameResourceChanged = false;
  const BattlePlayer* match = StartMatch();
  ASSERT_NE(match, nullptr);
  const BattlePlayer& you = *match;
  EXPECT_EQ(you.weapons[0].itemId, kShotgun);
  EXPECT_EQ(you.weapons[1].itemId, kRifle) << "the first owned rifle";
  EXPECT_EQ(you.weapons[0].rec->damage, PvPDamage(kShotgun, upgraded)) << "at the owned part levels";
  EXPECT_FLOAT_EQ(you.weapons[0].reloadTime, 1.0f);
  EXPECT_FLOAT_EQ(you.weapons[1].reloadTime, 2.0f);
  EXPECT_EQ(sys_->userData.equipedPVPItems.size(), 2u) << "the slots are the profile's now";
  EXPECT_EQ(sys_->userData.gearEquiped.size(), 6u);
  EXPECT_GT(you.MaxHP, 1);
  EXPECT_EQ(you.MaxHP, GearManager::GetTotalGearPoint(sys_->userData));
  EXPECT_EQ(you.Hp, you.MaxHP);
  EXPECT_TRUE(sys_->isGameResourceChanged);
}

// A chosen loadout stays as it is; a slot no owned gun can fill still gets a gun of its kind.
TEST_F(PvPMatchTest, AChosenLoadoutIsKeptAndAnUnfillableSlotGetsAGunOfItsKind) {
  constexpr int32_t kRifle = 2, kOtherRifle = 17;
  Own({kRifle, kOtherRifle});
  sys_->userData.equipedPVPItems[LobbyRules::kPvPRifleSlot] = kOtherRifle;
  sys_->userData.equipedPVPItems[LobbyRules::kPvPShotgunSlot] = -1;
  const BattlePlayer* match = StartMatch();
  ASSERT_NE(match, nullptr);
  const BattlePlayer& you = *match;
  EXPECT_EQ(you.weapons[1].itemId, kOtherRifle);
  const auto shotgun = ConfigManager::instance().configItem()->GetConfigByID(you.weapons[0].itemId);
  ASSERT_NE(shotgun, nullptr);
  EXPECT_EQ(shotgun->gunType, 2);
  EXPECT_EQ(*sys_->userData.equipedPVPItems.find(LobbyRules::kPvPShotgunSlot), -1) << "no owned shotgun to put there";
}

TEST_F(PvPMatchTest, AStartedMissionIsCountedAndOpensTheMatching) {
  PvPManager& pvp = sys_->pvpManager();
  pvp.StartPvPMission();
  pvp.StartPvPMission();
  EXPECT_EQ(pvp.missionCounter, 2);
  EXPECT_EQ(neighbours_.asked, (std::vector<std::string>{"matching", "matching"}));
}

TEST_F(PvPMatchTest, ANewSeasonSendsOnlyTheShownRegionMapToItsRewards) {
  struct Case { SubMapState where; bool asked; };
  for (const Case c : {Case{SubMapState::MAP_STATE_REGION, true}, Case{SubMapState::MAP_STATE_NONE, false}}) {
    neighbours_.asked.clear();
    sys_->userData.pvpEventCode = "pvp_1";
    sys_->userData.curTierRanking_PvP = 4;
    sys_->SetSubMapState(c.where);
    PvPManager::GetInfoFromServer("pvp_2", 60000);
    EXPECT_EQ(sys_->userData.curTierRanking_PvP, 0);
    EXPECT_EQ(sys_->userData.pvpEventCode, "pvp_1") << "the old code stays until the rewards are seen";
    EXPECT_EQ(!neighbours_.asked.empty(), c.asked) << static_cast<int>(c.where);
  }
  neighbours_.asked.clear();
  sys_->userData.pvpEventCode = "pvp_2";
  sys_->SetSubMapState(SubMapState::MAP_STATE_REGION);
  PvPManager::GetInfoFromServer("pvp_2", 60000);
  EXPECT_TRUE(neighbours_.asked.empty()) << "the same season has nothing to claim";
}

TEST_F(PvPMatchTest, ADeadLocalPlayerLooksAtItsKillerOnce) {
  Gameplay* battle = harness_.Create("Gameplay")->AddComponent<Gameplay>();
  for (int i = 0; i < 2; ++i) {
    hm::SceneObject* cover = harness_.Create("Cover" + std::to_string(i));
    cover->transform()->SetPosition({static_cast<float>(i) * 20.0f, 0, 0});
    battle->obstaclesInPvp.emplace_back(cover->AddComponent<BattleObstacle>());
  }
  hm::SceneObject* view = harness_.Create("View");
  sys_->playerObject = view;
  BattlePlayer* players[2] = {};
  for (int i = 0; i < 2; ++i) {
    hm::SceneObject* object = harness_.Create(i == 0 ? "You" : "Player0");
    players[i] = object->AddComponent<BattlePlayer>();
    players[i]->placeId = i;
    players[i]->MaxHP = players[i]->Hp = 10;
    players[i]->weapons = {players[i]->initGun(0, 1)};
    battle->AddPvpPlayer(object);
  }
  sys_->isGameStarted = true;
  harness_.Step(2);
  BattlePlayer* you = players[0];
  BattlePlayer* killer = players[1];
  ASSERT_EQ(you->state(), BattlePlayer::STATE_HIDE);
  you->OnBehit(killer, PlayerPartEnum::Body, {});
  ASSERT_TRUE(you->IsDead());
  const hm::Vector3 toKiller = (killer->AimPoint() - view->transform()->position()).Normalized();
  EXPECT_GT(hm::Vector3::Dot(view->transform()->forward(), toKiller), 0.999f);
  EXPECT_FALSE(you->lastKiller) << "the killer is looked at once, then forgotten";
}

}  // namespace
}  // namespace VIrizuzu
