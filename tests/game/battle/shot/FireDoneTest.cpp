// A player's shot resolved through the fire half with the real gun: the line from the camera, the
// physics cast, the parts and the penetration limit, and a world-ops kill's DNA mod.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/profile/ProfileMapServices.h"
#include "game/profile/mods/ModManager.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigWeapon.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/special/OBThrowByZombie.h"
#include "game/zombies/special/ZombieScientist.h"
#include "../GunFixture.h"

namespace VIrizuzu {
namespace {

using test::ShotZombie;

class FireDoneTest : public test::GunFixture {
 protected:
  void SetUp() override {
    SetBattleLayerNames();
    Equip({1});
    player = &SpawnPlayer();
    ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
    ui = harness.Create("HUD")->AddComponent<MainUIEvent>();
    gun().curRadius = 0.0f;
    camera = player->mainCamera ? player->mainCamera->transform()->position() : player->transform()->position();
    forward = player->transform()->forward();
  }

  // A zombie on the shot layer with one upright body capsule, `distance` ahead of the camera.
  ShotZombie* ZombieAt(float distance) {
    return ShotZombieAt(camera + forward * distance);
  }

  PlayerController* player = nullptr;
  MainUIEvent* ui = nullptr;
  hm::Vector3 camera, forward;
};

// Another shooter's line (fixed damage) through the player's row: the row's limit, then rage.
TEST_F(FireDoneTest, LineStopsAtTheRowsLimitAndPassesAllInRage) {
  ShotZombie* near = ZombieAt(6.0f);
  ShotZombie* far = ZombieAt(10.0f);
  Step(1);
  ui->gunConfigCur = gun().gunConfig;
  hm::SceneObject* drone = harness.Create("drone");
  drone->transform()->SetPosition(camera + forward);
  MainUIEvent::_source = drone;
  ui->FireDoneEventByOther(drone->transform(), camera + forward * 60.0f, 25, GunType::Normal);
  EXPECT_EQ(near->curTotalHP(), 975) << "the nearer takes the shot";
  EXPECT_EQ(far->curTotalHP(), 1000) << "a limit of 1 stops there";
  player->pow = true;
  ui->FireDoneEventByOther(drone->transform(), camera + forward * 60.0f, 25, GunType::Normal);
  EXPECT_EQ(near->curTotalHP(), 950);
  EXPECT_EQ(far->curTotalHP(), 975) << "rage passes every zombie";
  MainUIEvent::_source = nullptr;
}

TEST_F(FireDoneTest, WallInFrontTakesTheOnlyHit) {
  hm::SceneObject* wall = harness.Create("wall");
  wall->SetLayer(14);
  wall->transform()->SetPosition(camera + forward * 4.0f);
  wall->AddComponent<hm::BoxCollider>()->SetSize({2, 2, 0.2f});
  ShotZombie* behind = ZombieAt(8.0f);
  Step(1);
  ui->FireDoneEvent();
  EXPECT_EQ(behind->curTotalHP(), 1000);
  ASSERT_EQ(ui->bulletHits.size(), 1u);
  EXPECT_EQ(ui->bulletHits.front().hitObject.Get(), wall->transform());
}

// A shot on a thrown flask's own hit part rolls the gun's damage on the flask, not on a zombie, and
// counts as no kill.
TEST_F(FireDoneTest, AShotOnAThrownFlaskHurtsTheFlask) {
  RegisterZombieComponents();
  // The battle sets the gun's row up through the player's start; the fixture's player never had one.
  gun().Init(0, false);
  ASSERT_GT(gun().damage, 0);
  const auto source = hm::Template::Load(ZombieScientist::kPoisonTemplate);
  ASSERT_TRUE(source);
  auto* flask = source->Instantiate(harness.world())->GetComponent<OBThrowByZombie>();
  ASSERT_TRUE(flask && flask->obThrow);
  harness.Step();
  flask->Create(nullptr, 1000);
  flask->ZombieThrow(camera + forward * 10.0f, {0, 1, 0});
  auto* part = flask->obThrow->GetComponent<ZombiePartDetectOnHit>();
  ASSERT_TRUE(part && part->part == ZombiePart::Stone);
  const hm::Vector3 at = flask->obThrow->transform()->position();
  EXPECT_FALSE(ui->BulletHitZombie(GunType::Normal, part, nullptr, 0, false, at, at + forward, camera, 0.0f));
  EXPECT_LT(flask->currentHealth, 1000);
  EXPECT_GT(flask->currentHealth, 0);
}

// The DNA mods of a world-ops battle: a kill (or a head kill) by the gun that fires the mod (its first
// stat is the chance) adds the mod's second stat, grown by its level, to the kill's score, and the
// result counts it as that mod's bonus and never as the other's.
TEST_F(FireDoneTest, AWorldOpsKillThatFiresTheDnaModAddsItsSecondStatToTheResult) {
  struct WorldOps : LootBoxServices {
    bool IsWorldOpsBattle() const override { return true; }
    WorldOpsScores CurWorldOpsScores() const override { return {.killZombieScore = 3}; }
  } worldOps;
  struct WorldOpsRegion : ProfileMapServices {
    RegionMissionType CurRegionMissionType(HSystem&) const override { return RegionMissionType::WorldOps; }
  } region;
  Step(1);  // the fixture's HUD starts before the battle turns world ops (it has no score target)
  LootBoxServices::Install(&worldOps);
  ProfileMapServices::Install(&region);
  sys().missiontype = MissionType::RegionMission;
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_ACTION_PHRASE;  // the battle runs
  Gameplay* battle = harness.Create("Gameplay")->AddComponent<Gameplay>();
  sys().player = player;  // the system's start-up, run again by the battle, looked for a player of its own
  battle->missionType = MissionType::RegionMission;
  battle->totalZombie = 1000;  // no kill here is the battle's last
  sys().playerServices = nullptr;
  InstallBattleHud(sys());  // the mods answer through the battle's own services
  // The fixture's player never had the battle's start, which gives the gun its row's damage.
  const auto row = sys().GetDefaultGun();
  ASSERT_TRUE(row);
  gun().damage = row->damage_();
  ModManager& mods = ModManager::Instance();
  const auto savedSlots = mods.modSlots;
  // The content's rows: kills 30|5 upgraded by 5|2 a level, head kills 30|10 by 5|5.
  constexpr int32_t kDnaOfKills = 8, kDnaOfHeadKills = 10;
  struct Case { int32_t mod; ZombiePart part; float level; int32_t dna; };
  for (const Case c : {Case{kDnaOfKills, ZombiePart::BodyUpper, 1.0f, 5}, Case{kDnaOfKills, ZombiePart::BodyUpper, 3.0f, 9},
                       Case{kDnaOfHeadKills, ZombiePart::Head, 1.0f, 10},
                       Case{kDnaOfHeadKills, ZombiePart::Head, 3.0f, 20}}) {
    SCOPED_TRACE(testing::Message() << "mod " << c.mod << " at level " << c.level);
    mods.modSlots = {ModSlot{SlotStatus::Equip, 0, c.mod, c.level, false, 0}};
    ControlResult::ResetScore();
    const bool head = c.part == ZombiePart::Head;
    int32_t& bonus = head ? ControlResult::bonusHeadShotsByMod : ControlResult::bonusZombieKilledByMod;
    const int32_t& other = head ? ControlResult::bonusZombieKilledByMod : ControlResult::bonusHeadShotsByMod;
    int kills = 0;
    // The mod fires by chance: kill until it has.
    for (; kills < 60 && bonus == 0; ++kills) {
      ShotZombie* zombie = ZombieAt(8.0f);
      zombie->sceneObject()->GetComponentInChildren<ZombiePartDetectOnHit>()->part = c.part;
      zombie->SetCurTotalHP(1);
      for (int32_t* hp : {&zombie->curHeadHP, &zombie->curBodyHP}) *hp = 1;
      Step(1);
      ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
      const int32_t headShots = ControlResult::headShots;
      player->Fire(true);
      ui->FireDoneEvent();  // the shot's resolution, as the battle's HUD runs it for the gun
      Step(1);
      zombie->UpdateHitReaction();  // each kind runs it in its frame; the fixture's plain zombie has no kind
      ASSERT_TRUE(zombie->isDead()) << "kill " << kills;
      ASSERT_EQ(ControlResult::headShots, headShots + (head ? 1 : 0)) << "kill " << kills;
      zombie->transform()->SetPosition(camera - forward * 50.0f);  // out of the next shot's way
    }
    EXPECT_EQ(bonus, c.dna) << "after " << kills << " kills";
    EXPECT_EQ(other, 0);
  }
  mods.modSlots = savedSlots;
  ProfileMapServices::Install(nullptr);
  LootBoxServices::Install(nullptr);
}

}  // namespace
}  // namespace VIrizuzu
