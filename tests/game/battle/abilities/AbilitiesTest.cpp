// The special abilities: who an area, ice or lightning use reaches, the cooldown, the player's
// readiness and uses, and the finish actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "AbilityFixture.h"
#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/battle/abilities/SkillEffects.h"
#include "game/battle/hud/MainUIEvent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/zombies/boss/ZombieRocky.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigSkill.h"
#include "game/zombies/ZombieModelData.h"
#include "game/world/EffectPoolManager.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/DeviceInfo.h"

namespace VIrizuzu::test {
namespace {

// Runs the player's abilities and the autoplay bot against scripted zombies that record hits
// instead of losing health. A typical test changes an ability's shared settings, places zombies
// along the x axis, triggers the ability directly, then reads back its affected list, the recorded
// hits or its status. The order of that list matters as much as its content, so several tests add
// zombies out of distance order. The bot tests add a battle scene and call the bot's update steps
// by hand, so its decisions depend on the state set just before each call.
class AbilitiesTest : public AbilityFixture {
 protected:
  // Drops the stored distances but keeps the order, so one comparison checks both who was reached
  // and in what sequence.
  std::vector<ZombieBase*> Listed(const SpAb& a) {
    std::vector<ZombieBase*> out;
    for (const ZombieSkillAffect& z : a.GetListZombieAffected()) out.push_back(z.zombie);
    return out;
  }
  // Counts the links in the whole world, including those left by earlier uses, so callers compare
  // the number before and after.
  size_t Links() { return harness.world().FindObjectsOfType<EffectSkillOnLine>().size(); }
};

// The first half checks one lone zombie per case against the radius and its state; the second
// checks the order with several zombies and a direct hit.
TEST_F(AbilitiesTest, TheAreaSearchTakesTheStrictRadiusNearestFirstWithTheHitZombieAhead) {
  SpAbArea& fire = *player->spAbFire;
  Settings(fire).areaOfEffect = 5;
  // The search centres on the origin, so x is the distance. The dead, despawned and unstarted
  // zombies stand at 1, well inside the radius of 5, so nothing but their state can keep them out.
  // The dogs stand at 6: outside 5, but inside 5 x 1.25 = 6.25, which the dog scaled to 1.2 gets
  // and the one at 1.0 does not.
  const struct {
    const char* what;
    hm::Vector3 at;
    ZombieModel kind;
    float scaleX;
    std::function<void(SkillZombie&)> arrange;
    bool listed;
  } cases[] = {
      {"inside", {3, 0, 0}, ZombieModel::Homeless, 1, {}, true},
      {"on the radius", {5, 0, 0}, ZombieModel::Homeless, 1, {}, false},
      {"beyond", {6, 0, 0}, ZombieModel::Homeless, 1, {}, false},
      {"large dog at 1.25 x", {6, 0, 0}, ZombieModel::Dog, 1.2f, {}, true},
      {"small dog", {6, 0, 0}, ZombieModel::Dog, 1.0f, {}, false},
      {"dead", {1, 0, 0}, ZombieModel::Homeless, 1, [](SkillZombie& z) { z.SetCurTotalHP(0); }, false},
      {"marked dead", {1, 0, 0}, ZombieModel::Homeless, 1, [](SkillZombie& z) { z.isDeadAlready = true; }, false},
      {"despawned", {1, 0, 0}, ZombieModel::Homeless, 1, [](SkillZombie& z) { z.isDespawned = true; }, false},
      {"not started", {1, 0, 0}, ZombieModel::Homeless, 1,
       [](SkillZombie& z) { z.initZombieState = InitState::INIT_NONE; }, false},
  };
  for (const auto& c : cases) {
    // Unlists the previous case's zombie, so the expected size is simply one or zero.
    pool->zombiesSpawned.clear();
    SkillZombie* z = AddZombie(c.at, c.kind);
    z->transform()->SetLocalScale({c.scaleX, 1, 1});
    // Runs after AddZombie has made the zombie living and started, so each arrangement breaks
    // exactly one condition. Cases without one hold an empty function, which would throw if
    // called.
    if (c.arrange) c.arrange(*z);
    fire.FindZombies(nullptr, {0, 0, 0});
    EXPECT_EQ(fire.GetListZombieAffected().size(), c.listed ? 1u : 0u) << c.what;
  }
  pool->zombiesSpawned.clear();
  // Added before the nearer one, so a list left in pool order would fail the comparison below.
  SkillZombie* far = AddZombie({4, 0, 0});
  SkillZombie* near = AddZombie({1, 0, 0});
  // At 40 it is far outside the radius of 5 and gets in solely as the object that was hit.
  SkillZombie* struck = AddZombie({40, 0, 0});
  fire.FindZombies(struck->sceneObject(), {0, 0, 0});
  EXPECT_EQ(Listed(fire), (std::vector<ZombieBase*>{struck, near, far}));
  // The struck zombie is entered with distance 0 rather than its real 40, which agrees with its
  // place at the front.
  EXPECT_EQ(fire.GetListZombieAffected().front().distance, 0.0f);
  // A direct hit does not excuse a dead zombie from the life check: it drops out and the others
  // keep their order.
  struck->SetCurTotalHP(0);
  fire.FindZombies(struck->sceneObject(), {0, 0, 0});
  EXPECT_EQ(Listed(fire), (std::vector<ZombieBase*>{near, far}));
}

// Every zombie in the area takes one hit, but the number that fall as ragdolls depends on the
// device level.
TEST_F(AbilitiesTest, AnAreaHitDropsOnlyTheNearestAsRagdollsByDeviceAndStillFinishesWithNobody) {
  SpAbArea& fire = *player->spAbFire;
  Settings(fire).areaOfEffect = 10;
  Settings(fire).totalDam = 30;
  std::vector<SkillZombie*> zombies;
  // Placed at 1, 2, 3 and 4, so a zombie's index in this vector is also its rank by nearness,
  // which the ragdoll check relies on.
  for (int i = 1; i <= 4; ++i) zombies.push_back(AddZombie({static_cast<float>(i), 0, 0}));
  int finished = 0;
  fire.onfinishedUserSpAb.Subscribe([&] { ++finished; });
  const struct {
    DeviceInfo::PerformanceLevel level;
    int ragdolls;
  } levels[] = {{DeviceInfo::PerformanceLevel::High, 3},
                {DeviceInfo::PerformanceLevel::Medium, 1},
                {DeviceInfo::PerformanceLevel::Low, 0}};
  // The level lives in a shared instance that outlasts this test, so it is kept here and put back
  // after the loop.
  const auto previous = DeviceInfo::instance().performanceLevel;
  for (const auto& l : levels) {
    DeviceInfo::instance().performanceLevel = l.level;
    // The scripted zombies record hits without losing health, so the same four serve all three
    // levels; clearing keeps the count at one per blast.
    for (SkillZombie* z : zombies) z->hits.clear();
    fire.OnFirstHit(nullptr, {0, 0, 0});
    for (size_t i = 0; i < zombies.size(); ++i) {
      ASSERT_EQ(zombies[i]->hits.size(), 1u);
      // With three ragdolls allowed, indices 0 to 2 fall and index 3 does not; with none allowed,
      // no index passes.
      EXPECT_EQ(zombies[i]->hits[0].ragdoll, static_cast<int>(i) < l.ragdolls) << i;
      EXPECT_EQ(zombies[i]->hits[0].type, Skill_Type::Fire);
    }
  }
  DeviceInfo::instance().performanceLevel = previous;
  pool->zombiesSpawned.clear();
  fire.OnFirstHit(nullptr, {0, 0, 0});
  EXPECT_TRUE(fire.GetListZombieAffected().empty());
  // Three blasts from the levels plus the one with an empty pool: the finish is announced even
  // when nobody was reached.
  EXPECT_EQ(finished, 4);
}

TEST_F(AbilitiesTest, TheLightningChainsTheNearestToThePlayerAndLeavesPooledZombiesOut) {
  SpAbLightning& light = *player->spAbLight;
  Settings(light).areaOfEffect = 20;
  Settings(light).timeAlive = 2;
  player->transform()->SetPosition({0, 0, 0});
  SkillZombie* a = AddZombie({2, 0, 0});
  SkillZombie* b = AddZombie({1, 0, 0});
  SkillZombie* c = AddZombie({3, 0, 0});
  // This one at 0.5 and the next at 0.6 are nearer than any valid target, so either would head the
  // chain if its state were ignored.
  SkillZombie* pooled = AddZombie({0.5f, 0, 0});
  pooled->isDespawned = true;
  SkillZombie* unstarted = AddZombie({0.6f, 0, 0});
  unstarted->initZombieState = InitState::INIT_NONE;
  // A link joins two neighbours in the chain, so n zombies give n - 1 links and a single one gives
  // none. A limit of 9 with three valid zombies stops at three zombies and two links.
  const struct {
    int chain;
    std::vector<ZombieBase*> listed;
    size_t links;
  } cases[] = {{0, {}, 0}, {1, {b}, 0}, {2, {b, a}, 1}, {9, {b, a, c}, 2}};
  for (const auto& k : cases) {
    Settings(light).numChain = static_cast<uint8_t>(k.chain);
    // No frame runs between the cases, so links from the previous one may still exist; the
    // difference isolates this use.
    const size_t before = Links();
    // The point given is ignored: the chain centres on the player.
    light.OnFirstHit(nullptr, {100, 0, 0});
    EXPECT_EQ(Listed(light), k.listed) << k.chain;
    EXPECT_EQ(Links() - before, k.links) << k.chain;
  }
  EXPECT_TRUE(pooled->hits.empty());
  EXPECT_TRUE(unstarted->hits.empty());
}

// Called without a hit object or point, the ice searches around the world's origin, not around the
// player.
TEST_F(AbilitiesTest, TheIceFromTheButtonCentresOnTheOriginAndFreezesInPoolOrder) {
  SpAbIce& ice = *player->spAbIce;
  Settings(ice).areaOfEffect = 3;
  // The player stands at 50, so the zombie at 52 is within 3 of the player but not of the origin.
  // Its absence from the list tells the two centres apart.
  player->transform()->SetPosition({50, 0, 0});
  SkillZombie* far = AddZombie({2, 0, 0});
  SkillZombie* near = AddZombie({1, 0, 0});
  AddZombie({52, 0, 0});
  ice.OnFirstHit();
  // The zombie at 2 was added first and stays first: unlike the area search, the ice does not sort
  // by distance.
  EXPECT_EQ(Listed(ice), (std::vector<ZombieBase*>{far, near}));
  EXPECT_TRUE(near->beingFrozen);
}

TEST_F(AbilitiesTest, TheCooldownCountsOneSecondPerUpdate) {
  SpAbArea& fire = *player->spAbFire;
  fire.status = SpAbStatus::Cooldown;
  // With no seconds left to count, even an update of zero length makes the ability ready.
  fire.OnUpdate(0.0f);
  EXPECT_EQ(fire.status, SpAbStatus::Ready);
  fire.status = SpAbStatus::Cooldown;
  fire.timeCooldown(3);
  int readyAt = 0;
  // Two half-second updates make one counted second, so 3 falls to 0 at update 6, and update 7
  // finds the zero and turns the status to ready. The bound of 8 ends the loop if that never
  // happens, leaving readyAt at 0.
  for (int update = 1; update <= 8 && !readyAt; ++update) {
    fire.OnUpdate(0.5f);
    if (update == 6) {
      EXPECT_EQ(fire.timeCooldown(), 0);
    }
    if (fire.status == SpAbStatus::Ready) readyAt = update;
  }
  EXPECT_EQ(readyAt, 7);
  // A long frame still counts one second.
  fire.timeCooldown(3);
  fire.OnUpdate(10.0f);
  EXPECT_EQ(fire.timeCooldown(), 2);
}

TEST_F(AbilitiesTest, ReadinessNeedsDamageAndReadyAndTheFireButtonFiresOncePerFrame) {
  // Zero damage alone makes the ability unready, whatever its status.
  Settings(*player->spAbFire).totalDam = 0;
  EXPECT_FALSE(player->IsFireSpAbReady());
  Settings(*player->spAbFire).totalDam = 50;
  // An empty curMP does not hold the ability back.
  player->curMP(0);
  EXPECT_TRUE(player->IsFireSpAbReady());
  player->UseFireSpAb();
  // No frame passes between the two calls, so the second must be ignored; the single bullet
  // counted below shows it.
  player->UseFireSpAb();
  EXPECT_EQ(player->spAbFire->status, SpAbStatus::Cooldown);
  EXPECT_FALSE(player->IsFireSpAbReady());
  EXPECT_EQ(harness.world().FindObjectsOfType<ControlSkillBullet>().size(), 1u);
}

// A blast reports its quest once with the number of zombies reached, not once per zombie.
TEST_F(AbilitiesTest, EachGrenadeBlastCountsItsQuestsOnce) {
  Settings(*player->spAbFire).areaOfEffect = 5;
  AddZombie({1, 0, 0});
  AddZombie({2, 0, 0});
  player->UseFireSpAbForGrenades({0, 0, 0});
  player->UseFireSpAbForGrenades({0, 0, 0});
  // Whole pairs are matched, so an entry of amount 2 counts, while two entries of amount 1 would
  // not. Two blasts over two zombies give two such entries.
  const auto grenadeQuests = std::count(services->quests.begin(), services->quests.end(),
                                        std::pair<int32_t, int32_t>{PlayerCounts::QuestKillingFreeByGrenades, 2});
  EXPECT_EQ(grenadeQuests, 2);
}

// The zombie stands 30 away along z while both vectors given lie on the x axis, so the use reaches
// nobody.
TEST_F(AbilitiesTest, AnAimedUseThatMeetsNothingReportsFalse) {
  AddZombie({0, 0, 30});
  EXPECT_FALSE(player->UseSpAbCallBack(*player->spAbFire, {0, 0, 0}, {5, 0, 0}));
  EXPECT_TRUE(player->spAbFire->GetListZombieAffected().empty());
}

// The ability's look hangs on the knees, forearms and abdomen; fire and ice show on the abdomen
// alone at twice the zombie's size, the others on every holder; each kind's end parks only its own.
TEST_F(AbilitiesTest, AnAbilitysLookShowsOnTheBodyPartsThatMayCarryIt) {
  hm::PoolRegistry::Create(EffectPoolManager::kPoolName);
  SkillZombie* boned = AddZombie({1, 0, 0});
  boned->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  hm::SceneObject* model = harness.Create("Model");
  model->transform()->SetParent(boned->transform(), false);
  // Four bones are asked for, yet five holders are expected: the abdomen, Bip001 Spine1, arises as
  // a step on the way to them.
  for (const int32_t bone : {BonePartName::KneeLeft, BonePartName::KneeRight, BonePartName::ForeArmLeft,
                             BonePartName::ForeArmRight}) {
    hm::Transform* at = model->transform();
    std::string rest = ZombieBone::GetNameByBonePartName(bone);
    // Walks a path such as A/B one name at a time: the first pass takes A and leaves B, the second
    // finds no slash, takes B and ends the loop. Existing children are reused, so paths with a
    // common start share their parents.
    for (std::size_t cut = 0; cut != std::string::npos;) {
      cut = rest.find('/');
      const std::string name = rest.substr(0, cut);
      hm::Transform* next = at->Find(name);
      if (!next) {
        next = harness.Create(name)->transform();
        next->SetParent(at, false);
      }
      at = next;
      rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    }
  }
  SkillZombie* bare = AddZombie({2, 0, 0});
  Step(1);
  const auto holders = [](ZombieBase* z) { return z->sceneObject()->GetComponentsInChildren<EffectSkillOnPart>(true); };
  ASSERT_EQ(holders(boned).size(), 5u);
  ASSERT_EQ(holders(bare).size(), 1u) << "no bones: one holder on the zombie itself";
  EXPECT_TRUE(holders(bare).front()->isCanEffIce);
  // An ended effect may be parked far along x instead of switched off, so being active is not
  // enough to count as shown. The map is searched with find, which adds no entry for a missing
  // kind.
  const auto shown = [&](ZombieBase* z, Skill_Type kind) {
    std::vector<hm::SceneObject*> out;
    for (EffectSkillOnPart* h : holders(z)) {
      const auto it = h->dicGOEff.find(kind);
      hm::SceneObject* effect = it == h->dicGOEff.end() ? nullptr : it->second.Get();
      if (effect && effect->activeSelf() && effect->transform()->position().x < EffectSkillOnPart::kParked) {
        out.push_back(effect);
      }
    }
    return out;
  };
  SkillSpAbConfig record;
  // No frame runs after this, so effects end below through the calls made and not because their
  // two seconds passed.
  record.timeAlive = 2;
  boned->zombieSbApEffControl->InitializeSpAb(record, {1, 0, 0}, Skill_Type::Lightning, false, 0);
  EXPECT_EQ(shown(boned, Skill_Type::Lightning).size(), 5u);
  boned->zombieSbApEffControl->InitializeSpAb(record, {1, 0, 0}, Skill_Type::FireMiniGrenade, false, 0);
  EXPECT_TRUE(shown(boned, Skill_Type::Lightning).empty()) << "a new effect hides the old one";
  const auto fire = shown(boned, Skill_Type::FireMiniGrenade);
  ASSERT_EQ(fire.size(), 1u);
  EXPECT_EQ(fire.front()->transform()->parent()->sceneObject()->name(), "Bip001 Spine1");
  if (auto* particles = fire.front()->GetComponent<hm::ParticleSystem>()) {
    // Twice the zombie's scale of 1.5 gives 3. Without a particle system on the effect the size
    // goes unchecked.
    EXPECT_FLOAT_EQ(particles->startSize.max, 3.0f);
  }
  bare->zombieSbApEffControl->InitializeSpAb(record, {2, 0, 0}, Skill_Type::Ice, false, 0);
  EXPECT_EQ(shown(bare, Skill_Type::Ice).size(), 1u);
  bare->zombieSbApEffControl->DeActiveEffect(Skill_Type::Lightning);
  EXPECT_EQ(shown(bare, Skill_Type::Ice).size(), 1u) << "another kind's end leaves the ice";
  bare->zombieSbApEffControl->DeActiveEffect(Skill_Type::Ice);
  EXPECT_TRUE(shown(bare, Skill_Type::Ice).empty());
}

// The bot presses rage once its button shows only while the player's health is low; with a target
// it also uses a ready ability, no more than one every five seconds.
TEST_F(AbilitiesTest, TheBotRagesOnLowHealthAndUsesAReadyAbilityEveryFiveSeconds) {
  harness.Create("Gameplay")->AddComponent<Gameplay>();
  sys().player = player;  // the battle brings a player of its own; the fixture's is the one used
  sys().isGameStarted = true;
  Gameplay* battle = Gameplay::Existing();
  ASSERT_TRUE(battle);
  MainUIEvent* ui = MainUIEvent::instance();
  ui->goPow = harness.Create("BtnPow");
  // AddZombie does not set livingState, so it is given here to make the zombie a target for the
  // bot.
  AddZombie({0, 0, 5})->livingState = ZombieLivingState::ZOMBIE_LIVING;
  Settings(*player->spAbFire).totalDam = 40;
  AutoPlay bot;
  bot.isAutoPlayBattle = true;
  battle->isPlayerLowHP = false;
  bot.UpdateAutoInBattle();
  EXPECT_EQ(battle->zombiesState, Gameplay::eZombiesState::None) << "healthy: the rage waits";
  EXPECT_EQ(player->spAbFire->status, SpAbStatus::Cooldown) << "the ready ability instead";

  battle->isPlayerLowHP = true;
  bot.UpdateAutoInBattle();
  EXPECT_EQ(battle->zombiesState, Gameplay::eZombiesState::BeginSlow) << "low health: the shown rage button is pressed";

  // Health stays low, but with the button hidden rage cannot be pressed, which leaves the ability
  // as the bot's choice.
  battle->zombiesState = Gameplay::eZombiesState::None;
  ui->goPow->SetActive(false);
  Step(1);
  // The ability must be ready here, or finding it unused after the next update would prove nothing
  // about the five second wait.
  ASSERT_EQ(player->spAbFire->status, SpAbStatus::Ready);
  bot.UpdateAutoInBattle();
  EXPECT_EQ(player->spAbFire->status, SpAbStatus::Ready) << "within five seconds of the last";
  StepSeconds(5.1f);
  bot.UpdateAutoInBattle();
  EXPECT_EQ(player->spAbFire->status, SpAbStatus::Cooldown);
}

// The bot passes over a zombie behind a wall, and a stone the boss threw is aimed at before any
// zombie; while the boss throws, its stones are left alone.
TEST_F(AbilitiesTest, TheBotAimsAtTheBossStoneFirstAndNeverThroughAWall) {
  harness.Create("Gameplay")->AddComponent<Gameplay>();
  sys().player = player;
  sys().isGameStarted = true;
  const hm::Vector3 eye = player->mainCamera ? player->mainCamera->transform()->position()
                                             : player->transform()->position();
  const hm::Vector3 ahead = player->transform()->forward();
  // Lowered by 1.6, the height at which AddZombie hangs the head, so the head is level with the
  // eye and straight ahead.
  SkillZombie* hidden = AddZombie(eye + ahead * 6.0f - hm::Vector3{0, 1.6f, 0});
  // Twelve ahead and six to the side is about 13.4 away, more than double the hidden zombie's 6,
  // so nearness alone would pick the wrong one.
  SkillZombie* seen = AddZombie(eye + ahead * 12.0f + player->transform()->right() * 6.0f - hm::Vector3{0, 1.6f, 0});
  for (SkillZombie* z : {hidden, seen}) z->livingState = ZombieLivingState::ZOMBIE_LIVING;
  hm::SceneObject* wall = harness.Create("Wall");
  wall->SetLayer(14);
  wall->transform()->SetPosition(eye + ahead * 3.0f);
  wall->transform()->SetRotation(player->transform()->rotation());
  // Two wide and centred 3 ahead, the wall covers 1 to each side. The line to the hidden head runs
  // through its middle, while the line to the other passes 1.5 to the right at that depth and
  // clears it.
  wall->AddComponent<hm::BoxCollider>()->SetSize({2, 2, 0.2f});
  Step(1);

  AutoPlay bot;
  bot.isAutoPlayBattle = true;
  bot.CheckFindTarget();
  EXPECT_EQ(bot.curtargetzombie.Get(), seen) << "the nearer zombie stands behind the wall";

  // The boss (its head in sight) with one stone in flight to the other side.
  auto* boss = harness.Create("Rocky")->AddComponent<ZombieBoss1>();
  boss->transform()->SetPosition(eye + ahead * 10.0f - player->transform()->right() * 6.0f);
  boss->livingState = ZombieLivingState::ZOMBIE_LIVING;
  hm::SceneObject* head = harness.Create("Head", boss->transform());
  head->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
  auto* collider = head->AddComponent<FastCollider>();
  collider->colliderNodes.resize(1);
  collider->colliderNodes[0].Init("Head", head->transform());
  boss->headCollider = collider;
  hm::SceneObject* thrown = harness.Create("Stone");
  // Eight ahead and three to the left puts the stone about 20 degrees off the player's view, so
  // there is a turn to measure.
  thrown->transform()->SetPosition(eye + ahead * 8.0f - player->transform()->right() * 3.0f);
  boss->stones.emplace_back(thrown);
  sys().boss = boss;
  bot.CheckFindTarget();
  ASSERT_EQ(bot.stone.Get(), thrown);
  // Only a smaller angle is expected after one call, since how far it turns depends on the last
  // frame's time.
  const float before = hm::Vector3::Angle(player->transform()->forward(), thrown->transform()->position() - eye);
  bot.RotateTowardsTarget(*player);  // by the last frame's time
  EXPECT_LT(hm::Vector3::Angle(player->transform()->forward(), thrown->transform()->position() - eye), before)
      << "the stone goes first";

  thrown->SetActive(false);
  bot.CheckRemoveIfTargetDie();
  EXPECT_FALSE(bot.stone) << "a stone out of play is dropped";
  // The boss belongs to this test's scene, so the system's pointer to it is cleared before the
  // test ends.
  sys().boss = nullptr;
}

}  // namespace
}  // namespace VIrizuzu::test
