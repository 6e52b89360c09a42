// Shot tests, part damage and reactions, death, whole-body damage, armour, equipment and status
// effects of the zombie base.
#include "ZombieFixtures.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/core/Transform.h"
#include "game/battle/BattleScene.h"
#include "game/battle/abilities/SkillEffects.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ShotCasts.h"
#include "game/zombies/ZombieProgressSeams.h"
#include "game/config/ConfigSkill.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "engine/render/Mesh.h"
#include "game/zombies/MeshDynamicCutting.h"
#include "game/zombies/RagdollEffect.h"
#include "game/zombies/ZombieCrawlStateManager.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieProtection.h"
#include "game/zombies/ZombieRagdoll.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/zombies/ZombieSbApEffControl.h"
#include "game/zombies/ZombieDissolve.h"
#include "game/zombies/ZombieEffect.h"
#include "game/zombies/ZombieModelData.h"
#include "game/world/EffectPoolManager.h"
#include "game/battle/effects/Arrow.h"
#include "game/world/effects/HitEffects.h"
#include "game/battle/hud/HudBars.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieWalkStateManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu::test {
namespace {

using hm::Vector3;

// The column order here is the order of the values in the rows that SetUp appends; a column added
// or moved must be changed in both. The reader takes tabs between columns and semicolons inside
// the scale.
constexpr const char* kZombieHeader =
    "zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\tattackSpeed\t"
    "hatId\tshieldId\tstrLocalScale\tgiftPercent\tmoveSpeed\tarmor\tspeedRegenArmor\trightAimBoss\n";

// Plays the battle's side of the zombie code. Tests set the gun, damage, player and rage values
// the zombie asks for, and read back what it reported. Its fields are public so that a test can
// change an answer between two hits.
class BattleDouble : public ZombieServices {
 public:
  // Holds the sum of the reported values, not the number of reports, so one head kill can read 10.
  // Reading a tally that was never reported inserts and answers 0, which lets tests expect 0
  // directly.
  std::map<ZombieTally, int32_t> tallies;
  int reallyDead = 0;
  int rewards = 0;
  int32_t damage = 0;
  bool crit = false;
  std::shared_ptr<UpgradeWeaponRecord> gun;
  hm::SceneObject* player = nullptr;

  void Tally(ZombieTally what, int32_t value) override { tallies[what] += value; }
  void ReallyDead(ZombieBase&) override { ++reallyDead; }
  void KillRewards(ZombieBase&) override { ++rewards; }
  // The damage of a shot that goes through a part's detector comes from here, because the
  // detector's own BeHit takes no amount. Tests that use a detector set damage first.
  int32_t GunDamage(bool& isCrit) override {
    isCrit = crit;
    return damage;
  }
  // Null until a test gives a gun, so by default hits are those of no particular weapon.
  std::shared_ptr<const UpgradeWeaponRecord> CurrentGun() const override { return gun; }
  hm::SceneObject* PlayerObject() const override { return player; }
  // A slowed corpse lies longer by the first minus the second, so 5 and 3 add 2 seconds.
  float rageTime = 0.0f, rageSpent = 0.0f;
  bool keepCorpses = false;
  bool KeepCorpse(ZombieBase&) override { return keepCorpses; }
  float RageTime() const override { return rageTime; }
  float RageTimeSpent() const override { return rageSpent; }
  // The numbers in the order they were shown. The crit flag and the place are dropped, as the
  // tests compare amounts.
  std::vector<int32_t> shown;
  void ShowDamage(int32_t number, bool, const Vector3&) override { shown.push_back(number); }
};

// A zombie that records the whole-body hits it takes.
class BlastZombie : public TestZombie {
 public:
  std::vector<std::pair<int32_t, bool>> skillHits;  // damage, ragdoll
  // Notes the hit and then passes it on unchanged, so the zombie still takes the damage and a test
  // can look at both the call and its result.
  void BeHitSkill(ZombiePart part, AnimSkill skill, int32_t damage, const Vector3& point, const Vector3& direction,
                  Skill_Type type, bool ragdoll, const std::shared_ptr<SkillHitSource>& wave,
                  const std::shared_ptr<SkillHitSource>& flame, bool arrow, bool freeze) override {
    skillHits.emplace_back(damage, ragdoll);
    TestZombie::BeHitSkill(part, skill, damage, point, direction, type, ragdoll, wave, flame, arrow, freeze);
  }
};

// A battle scene with two kinds of row. Row 1, with 100 HP, is for tests where parts break and
// zombies die; row 2, with 500, is for those that must survive several hits and still show exact
// totals.
class ZombieHitTest : public ZombieScene {
 protected:
  // The base set-up creates the system that the services are hung on, so it comes first. The
  // config replaces the registry's table; the base tear-down clears the registry again, which
  // keeps these rows out of other tests.
  void SetUp() override {
    ZombieScene::SetUp();
    ConfigManager::instance().configZombie(std::make_shared<ConfigZombie>());
    ConfigManager::instance().configZombie()->LoadFromString(
        std::string(kZombieHeader) +
        "1\t1\tShambler\t100\t50\t80\t40\t40\t40\t40\t8\t2\t0\t0\t1;1;1\t5\t1.2\t0\t0\t0\n"
        "2\t1\tTank\t500\t500\t500\t40\t40\t40\t40\t8\t2\t0\t0\t1;1;1\t5\t1.2\t0\t0\t0\n");
    battle = std::make_shared<BattleDouble>();
    system->zombieServices = battle;
    system->_gamecurstate = GameState::GAME_STATE_ACTION_PHRASE;
  }

  // Makes a zombie that can be hit at once, of any class derived from the base. The state manager
  // is cached before Init, init is stepped up to INIT_STEP_SUB_1, and the last states are then set
  // by hand, so no start action or appearance runs. The world owns the object; the pointer is good
  // until the object is destroyed.
  template <class T = TestZombie>
  T* Living(int32_t id = 1, const std::string& name = "Zombie") {
    hm::SceneObject* object = HumanSkeleton().Instantiate(harness.world());
    object->SetName(name);
    T* zombie = object->AddComponent<T>();
    zombie->CacheStateManager();
    zombie->Init(id, 1.0f);
    while (zombie->initZombieState != InitState::INIT_STEP_SUB_1) zombie->UpdateInit();
    zombie->initZombieState = InitState::INIT_END;
    zombie->livingState = ZombieLivingState::ZOMBIE_LIVING;
    return zombie;
  }

  // A capsule along y of half-length 0.2 at `at`, marked with `part`.
  FastCollider* Capsule(ZombieBase& zombie, ZombiePart part, Vector3 at, float radius = 0.1f) {
    // The position is a world position and the ends lie 0.2 above and below it: a head at height
    // 1.7 spans 1.5 to 1.9, plus the radius. The node is copied into the collider, so it has to be
    // filled in before the push. The capsule is also added to the zombie's list, in call order,
    // which lets a test find it by index.
    hm::SceneObject* object = harness.Create("Capsule");
    object->transform()->SetParent(zombie.transform(), false);
    object->transform()->SetPosition(at);
    auto* collider = object->AddComponent<FastCollider>();
    FastColliderNode node;
    node.Init("node", object->transform());
    node.firstPt = {0, 0.2f, 0};
    node.lastPt = {0, -0.2f, 0};
    node.radius = radius;
    collider->colliderNodes.push_back(node);
    object->AddComponent<ZombiePartDetectOnHit>()->part = part;
    zombie.fastColliders.emplace_back(collider);
    return collider;
  }

  // Gives the zombie a holder whose Head is the zombie's own transform, then puts a hat on it. The
  // bonus damage of 5 and attack speed of 3 are set before Wear, which adds the hat's stats to the
  // zombie. The hit points are written after Wear so that the test's value is the one that stands.
  Equipment* WearHat(ZombieBase& zombie, int32_t hp) {
    auto* holder = zombie.sceneObject()->AddComponent<ZombieEquipment>();
    holder->zombieRoot = &zombie;
    zombie.zombieEquipment = holder;
    holder->Head = zombie.transform();
    hm::SceneObject* piece = harness.Create("Hat");
    piece->SetLayer(kLayerEquipment);
    auto* hat = piece->AddComponent<Equipment>();
    hat->damage = 5;
    hat->attackSpeed = 3;
    holder->Wear(piece, EquipType::Hat, 0);
    hat->curHP = hat->totalHp = hp;
    return hat;
  }

  std::shared_ptr<BattleDouble> battle;
};

// ---- shot tests ----

TEST_F(ZombieHitTest, ShotListsHatAheadOfHeadAndStopsAtEquipmentUnlessPiercing) {
  TestZombie* zombie = Living();
  zombie->headCollider = Capsule(*zombie, ZombiePart::Head, {0, 1.7f, 0});
  Capsule(*zombie, ZombiePart::BodyUpper, {0.5f, 1.7f, 0});
  WearHat(*zombie, 50);
  // The line runs along x at head height, so it passes through the head at x 0 and the body
  // capsule at x 0.5, with the hat on the same zombie.
  const Vector3 from{-5, 1.7f, 0}, to{5, 1.7f, 0};

  std::vector<BulletHit> hits;
  int32_t count = 0;
  EXPECT_TRUE(zombie->IsBulletHit(from, to, 0.0f, hits, 5, false, count));
  ASSERT_EQ(hits.size(), 1u);  // the hat stopped it; head and body were cut off
  EXPECT_EQ(hits[0].hitObject->sceneObject()->name(), "Hat");
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(zombie->isHeadshot);

  // The call appends to the list and adds to the count it is given, so both are reset before a new
  // shot. With piercing on, the hat no longer ends the shot, and head and body follow it.
  hits.clear();
  count = 0;
  EXPECT_TRUE(zombie->IsBulletHit(from, to, 0.0f, hits, 5, true, count));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].hitObject->sceneObject()->name(), "Hat");
  EXPECT_EQ(hits[1].hitObject.Get(), zombie->headCollider->transform());
  EXPECT_EQ(count, 3);

  // A limit of 2 cuts the three possible hits down to hat and head. The next call keeps the count
  // at 2 on purpose: with the limit already reached it must answer false and add nothing.
  hits.clear();
  count = 0;
  EXPECT_TRUE(zombie->IsBulletHit(from, to, 0.0f, hits, 2, true, count));
  EXPECT_EQ(hits.size(), 2u);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(zombie->IsBulletHit(from, to, 0.0f, hits, 2, true, count));  // already at its limit
  EXPECT_EQ(hits.size(), 2u);
}

// Two capsules on a bent, unevenly scaled limb of the zombie.
std::vector<FastCollider*> BentLimb(hm::Harness& harness, ZombieBase& zombie) {
  // Builds the limb as upper and lower bone with one capsule each, returned in that order, which
  // the tests index as 0 and 1. The capsules are not entered in the zombie's fastColliders and
  // carry no part marker; a test that wants the limb listed does that itself.
  hm::Transform* upper = harness.Create("Upper")->transform();
  upper->SetParent(zombie.transform(), false);
  upper->SetLocalPosition({0.3f, 1.2f, 0.1f});
  upper->SetLocalRotation(hm::Quaternion::Euler(20, 35, -10));
  // An uneven scale above a turned child shears the child's space. That makes the limb a hard
  // case: combining positions, turns and scales bone by bone without the full transform would put
  // the lower capsule in the wrong place.
  upper->SetLocalScale({1.0f, 2.0f, 0.5f});
  hm::Transform* lower = harness.Create("Lower")->transform();
  lower->SetParent(upper, false);
  lower->SetLocalPosition({0.0f, -0.25f, 0.1f});
  lower->SetLocalRotation(hm::Quaternion::Euler(-40, 0, 15));
  lower->SetLocalScale({1.5f, 1.0f, 1.0f});
  std::vector<FastCollider*> capsules;
  for (hm::Transform* bone : {upper, lower}) {
    auto* collider = bone->sceneObject()->AddComponent<FastCollider>();
    FastColliderNode node;
    node.Init("node", bone);
    node.firstPt = {0, 0.1f, 0};
    node.lastPt = {0, -0.1f, 0};
    node.radius = 0.06f;
    collider->colliderNodes.push_back(node);
    capsules.push_back(collider);
  }
  return capsules;
}

// One pose memo shared by the capsules of a bent, unevenly scaled limb answers what each capsule's
// own walk up its bones answers, for lines that hit, graze and miss.
TEST_F(ZombieHitTest, SharedBonePosesAnswerAsEachCapsulesOwnWalk) {
  TestZombie* zombie = Living();
  const std::vector<FastCollider*> capsules = BentLimb(harness, *zombie);
  int hits = 0, misses = 0;
  // The grid is 21 by 21 lines, starting from x -0.2 to 0.8 and from height 0.6 to 1.6, all
  // crossing the zombie from front to back. It is centred on the limb, so there are clear hits,
  // near misses and wide misses.
  for (int i = 0; i < 21; ++i) {
    const float x = -0.2f + 0.05f * static_cast<float>(i);
    for (int j = 0; j < 21; ++j) {
      const Vector3 start{x, 0.6f + 0.05f * static_cast<float>(j), -3.0f}, end{x + 0.1f, 1.0f, 3.0f};
      // One memo per line, shared by the two capsules. The lower bone hangs below the upper one,
      // so its walk meets a pose that the first capsule's test has already stored, which is the
      // case worth checking.
      BonePoses poses;
      for (FastCollider* capsule : capsules) {
        Vector3 own, shared;
        const bool ownHit = capsule->IsLineSegmentIntersect(start, end, own);
        ASSERT_EQ(capsule->IsLineSegmentIntersect(start, end, shared, &poses), ownHit) << x << " " << j;
        EXPECT_LT(Vector3::Distance(own, shared), 1e-4f);
        (ownHit ? hits : misses)++;
      }
    }
  }
  // The loops compare answers with answers and would also pass if no line met anything. These two
  // counts make sure that both outcomes took place.
  EXPECT_GT(hits, 10);
  EXPECT_GT(misses, 10);
}

// A zombie's nearest part, for lines from touching to far off, on a scaled and turned zombie: a
// line is only passed over when none of its capsules could meet it.
TEST_F(ZombieHitTest, NearestPartFindsEveryCapsuleALineMeets) {
  TestZombie* zombie = Living();
  // Three different scales and a turn on the zombie itself mean that a reach taken from bone
  // lengths without the zombie's own scale would be too short in some direction.
  zombie->transform()->SetLocalScale({1.3f, 0.9f, 1.1f});
  zombie->transform()->SetLocalRotation(hm::Quaternion::Euler(0, 70, 5));
  BentLimb(harness, *zombie);
  const std::vector<FastCollider*> capsules = zombie->sceneObject()->GetComponentsInChildren<FastCollider>();
  int hits = 0, misses = 0;
  // 81 by 41 lines, starting 6 m to the left and ending 6 m to the right of the origin. The far
  // ones should be dismissed by the reach alone, the near ones tested capsule by capsule, and the
  // answer must be the same as asking every capsule.
  for (int i = 0; i < 81; ++i) {
    const float x = -6.0f + 0.15f * static_cast<float>(i);
    for (int j = 0; j < 41; ++j) {
      const Vector3 start{x, 0.2f + 0.05f * static_cast<float>(j), -4.0f}, end{x + 0.2f, 1.4f, 4.0f};
      bool own = false;
      for (FastCollider* capsule : capsules) {
        Vector3 point;
        // The capsule is asked first and the earlier answer joined after it, so each capsule is
        // tested even when one has already been met.
        own = capsule->IsLineSegmentIntersect(start, end, point) || own;
      }
      ShotHit nearest;
      // Checks both directions: a meeting the quick test passed over, and a hit reported where no
      // capsule is met, would each stop the test.
      ASSERT_EQ(NearestPartHit(*zombie, start, end, 0.0f, nearest), own) << x << " " << j;
      (own ? hits : misses)++;
    }
  }
  EXPECT_GT(hits, 10);
  EXPECT_GT(misses, 100);
}

// The screen's reach and the bones' poses are kept from shot to shot: after each change a pose can
// make (an offset, a turn, a scale, another parent, the zombie moved, a capsule grown), the next
// shot answers bit for bit what a fresh walk of the bones answers, hits a line only the change
// brought into reach included.
TEST_F(ZombieHitTest, NearestPartSeesEveryBoneChangeBetweenShots) {
  TestZombie* zombie = Living();
  const std::vector<FastCollider*> capsules = BentLimb(harness, *zombie);
  hm::Transform* upper = capsules[0]->transform();
  hm::Transform* lower = capsules[1]->transform();
  hm::Transform* elsewhere = harness.Create("Elsewhere")->transform();
  elsewhere->SetParent(zombie->transform(), false);
  elsewhere->SetLocalPosition({2.0f, 0.5f, 0.0f});
  // The edits are applied one after another and not undone, so each starts from the pose the one
  // before left. The lower bone, for example, is turned and stretched before it moves under the
  // other parent.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"as made", [] {}},
      {"offset", [&] { upper->SetLocalPosition({1.4f, 1.2f, 0.1f}); }},
      {"turn", [&] { lower->SetLocalRotation(hm::Quaternion::Euler(70, 10, 0)); }},
      {"scale", [&] { lower->SetLocalScale({1.0f, 4.0f, 1.0f}); }},
      {"parent", [&] { lower->SetParent(elsewhere, false); }},
      {"zombie moved", [&] { zombie->transform()->SetLocalPosition({-0.8f, 0.0f, 0.4f}); }},
      {"capsule grown", [&] { capsules[1]->colliderNodes[0].lastPt = {0.0f, -0.6f, 0.0f}; }},
  };
  for (const auto& [name, edit] : edits) {
    edit();
    int hits = 0;
    for (int i = 0; i < 41; ++i) {
      const float x = -2.0f + 0.1f * static_cast<float>(i);
      for (int j = 0; j < 25; ++j) {
        const Vector3 start{x, 0.2f + 0.1f * static_cast<float>(j), -3.0f}, end{x + 0.1f, 1.0f, 3.0f};
        // The comparison poses are built anew for each line, so nothing kept from before the edit
        // can slip into the expected answer.
        BonePoses fresh;
        bool freshHit = false;
        float nearest = std::numeric_limits<float>::max();
        for (FastCollider* capsule : capsules) {
          Vector3 point;
          if (!capsule->IsLineSegmentIntersect(start, end, point, &fresh)) continue;
          freshHit = true;
          // NearestPartHit reports one hit, the closest to the start of the line, so the expected
          // distance is the smallest over the capsules that were met.
          nearest = std::min(nearest, Vector3::Distance(start, point));
        }
        ShotHit kept;
        ASSERT_EQ(NearestPartHit(*zombie, start, end, 0.0f, kept), freshHit) << name << " " << x << " " << j;
        if (!freshHit) continue;
        // An exact comparison of floats. It holds as long as kept and fresh poses are worked out
        // by the same arithmetic; reordering one of the two can break it by a last digit.
        EXPECT_EQ(kept.distance, nearest) << name;
        ++hits;
      }
    }
    // Each edit must leave the limb inside the grid, or its comparison would be made of misses
    // alone.
    EXPECT_GT(hits, 5) << name;
  }
}

// The bones a shot kept are read again only while none of them can have gone: once a capsule's
// bone is destroyed, a later shot (after some other transform moved) works from the bones that
// stand and still meets the capsule left, and never reads the one gone (ASan sees such a read).
TEST_F(ZombieHitTest, NearestPartForgetsTheKeptBonesOnceOneIsDestroyed) {
  TestZombie* zombie = Living();
  const std::vector<FastCollider*> capsules = BentLimb(harness, *zombie);
  zombie->fastColliders.assign(capsules.begin(), capsules.end());  // the limb alone
  // A 6 m line along z through the middle of a capsule, from where the bone stands at the time of
  // the call.
  const auto through = [](const FastCollider& capsule) {
    const Vector3 at = capsule.colliderNodes[0].GetWorldCenter();
    return std::pair{at - Vector3{0, 0, 3}, at + Vector3{0, 0, 3}};
  };
  ShotHit hit;
  const auto [lowStart, lowEnd] = through(*capsules[1]);
  ASSERT_TRUE(NearestPartHit(*zombie, lowStart, lowEnd, 0.0f, hit));  // keeps both bones
  // The upper capsule's line is worked out before the destruction. Destroying the lower bone
  // leaves the upper one standing, since the lower is its child and not its parent.
  const auto [upStart, upEnd] = through(*capsules[0]);
  // Destroyed at once, without waiting for the end of a frame, so the next shot comes while the
  // kept bones still include the one that is gone. The object moved after it makes some transform
  // change in between, as the comment above asks for.
  harness.world().DestroyImmediate(capsules[1]->sceneObject());
  harness.Create("Elsewhere")->transform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
  ASSERT_TRUE(NearestPartHit(*zombie, upStart, upEnd, 0.0f, hit));
  EXPECT_EQ(hit.collider.Get(), capsules[0]);
}

// The limb's lower capsule listed before the upper one, as a model may list them.
FastCollider* ListedLowerFirst(ZombieBase& zombie, const std::vector<FastCollider*>& limb) {
  // Clearing first leaves the limb as the zombie's whole list, with the lower capsule at its head.
  // The lower one is returned because it is the one the edits then carry away.
  zombie.fastColliders.clear();
  for (FastCollider* capsule : {limb[1], limb[0]}) zombie.fastColliders.emplace_back(capsule);
  return limb[1];
}

// The reach a shot worked out is taken again by the next only while nothing it rests on changed:
// after each change that carries a capsule far out (an offset, a scale, another parent in or out
// of the zombie, a capsule grown, none of which another shot saw), a bare line through the
// capsule's far end meets it.
TEST_F(ZombieHitTest, NearestPartReachFollowsWhatCarriesACapsuleFarOut) {
  // Each edit carries one capsule 40 m out and says which.
  using Edit = std::function<FastCollider*(TestZombie&, const std::vector<FastCollider*>&, hm::Transform& far)>;
  // Hangs the capsule's bone under the far transform, keeping its local offset, and then gives the
  // far transform its new parent. With a null parent the bone ends up outside the zombie's
  // hierarchy while the zombie still owns the capsule.
  const auto outside = [](FastCollider* moved, hm::Transform& far, hm::Transform* farParent) {
    moved->transform()->SetParent(&far, false);
    far.SetParent(farParent);
    return moved;
  };
  const std::vector<std::pair<const char*, Edit>> edits = {
      {"offset",
       [](TestZombie&, const auto& c, hm::Transform&) {
         c[0]->transform()->SetLocalPosition({40.0f, 1.2f, 0.1f});
         return c[0];
       }},
      {"scale",
       [](TestZombie&, const auto& c, hm::Transform&) {
         // The capsule's end is 0.1 along y, so a scale of 400 carries it 40 m out from its bone,
         // before the upper bone's own scale is counted.
         c[1]->transform()->SetLocalScale({1.0f, 400.0f, 1.0f});
         return c[1];
       }},
      {"parent",
       [](TestZombie&, const auto& c, hm::Transform& far) {
         c[1]->transform()->SetParent(&far, false);
         return c[1];
       }},
      {"outside the zombie", [&](TestZombie&, const auto& c, hm::Transform& far) { return outside(c[1], far, nullptr); }},
      // The climb to the pivot starts at the first listed capsule's bone.
      {"first listed outside the zombie",
       [&](TestZombie& z, const auto& c, hm::Transform& far) { return outside(ListedLowerFirst(z, c), far, nullptr); }},
      {"first listed beside the zombie",
       [&](TestZombie& z, const auto& c, hm::Transform& far) {
         // Zombie and far transform become children of the same parent. The climb from the
         // capsule's bone then meets an ancestor of the zombie without ever passing the zombie
         // itself, which differs from ending at a root.
         hm::Transform* pool = harness.Create("Pool")->transform();
         z.transform()->SetParent(pool, false);
         return outside(ListedLowerFirst(z, c), far, pool);
       }},
      {"capsule grown",
       [](TestZombie&, const auto& c, hm::Transform&) {
         c[1]->colliderNodes[0].firstPt = {0, 40.0f, 0};
         return c[1];
       }},
  };
  // Unlike the test of successive changes above, every edit gets a new zombie, limb and far
  // transform, so an edit is judged against a reach that has seen no other change.
  for (const auto& [name, edit] : edits) {
    TestZombie* zombie = Living();
    const std::vector<FastCollider*> capsules = BentLimb(harness, *zombie);
    hm::Transform* far = harness.Create("Far")->transform();
    far->SetParent(zombie->transform(), false);
    far->SetLocalPosition({40.0f, 0.0f, 0.0f});
    ShotHit hit;
    // A shot 500 m above the zombie that must miss. Its purpose is to make the zombie work out and
    // keep its reach; without it the shot after the edit would have nothing old to rely on and
    // would prove nothing.
    const Vector3 nowhere{0.0f, 500.0f, 0.0f};
    EXPECT_FALSE(NearestPartHit(*zombie, nowhere, nowhere + Vector3{0, 0, 1}, 0.0f, hit)) << name;
    const FastCollider* moved = edit(*zombie, capsules, *far);
    const Vector3 end = moved->colliderNodes[0].GetWorldFirstPt();
    // Makes sure the edit did carry the capsule away. If it stayed near the zombie, the old reach
    // would cover it and the last check would pass for the wrong reason.
    ASSERT_GT(Vector3::Distance(end, zombie->transform()->position()), 30.0f) << name;
    EXPECT_TRUE(NearestPartHit(*zombie, end - Vector3{0, 0, 3}, end + Vector3{0, 0, 3}, 0.0f, hit)) << name;
  }
}

// The reach is centred on the bone all capsules hang below, wherever its parents carried it: a
// limb swung round on a shoulder 1.5 m out is met where it went, by a bare line and a widened one,
// shot after shot.
TEST_F(ZombieHitTest, NearestPartFollowsALimbSwungRoundAboveItsCapsules) {
  TestZombie* zombie = Living();
  const std::vector<FastCollider*> capsules = BentLimb(harness, *zombie);
  zombie->fastColliders.assign(capsules.begin(), capsules.end());  // the limb alone
  // The shoulder is put in between the zombie and the upper bone, above both capsules. Turning it
  // changes no local value of the capsules' own bones, so the change must be seen further up the
  // chain.
  hm::Transform* shoulder = harness.Create("Shoulder")->transform();
  shoulder->SetParent(zombie->transform(), false);
  shoulder->SetLocalPosition({0.0f, 1.5f, 0.0f});
  capsules[0]->transform()->SetParent(shoulder, false);
  // With the bone 1.5 m out along z, a yaw of 180 degrees takes it from z 1.5 to z -1.5. A reach
  // still centred on its first place would be 3 m off.
  capsules[0]->transform()->SetLocalPosition({0.0f, 0.0f, 1.5f});
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f, 45.0f}) {
    shoulder->SetLocalRotation(hm::Quaternion::Euler(0, yaw, 0));
    // A widened cast keeps the poses of its frame, so the frame has to move on before the turned
    // shoulder can be seen by the widened shot.
    harness.Step(1);
    for (const FastCollider* capsule : capsules) {
      const Vector3 at = capsule->colliderNodes[0].GetWorldCenter();
      const Vector3 start = at + Vector3{0, 0, -4}, end = at + Vector3{0, 0, 4};
      ShotHit bare, widened;
      EXPECT_TRUE(NearestPartHit(*zombie, start, end, 0.0f, bare)) << yaw;
      EXPECT_TRUE(NearestPartHit(*zombie, start, end, 0.3f, widened)) << yaw;
      EXPECT_FALSE(NearestPartHit(*zombie, start + Vector3{3, 0, 0}, end + Vector3{3, 0, 0}, 0.0f, bare)) << yaw;
    }
  }
}

// A widened cast keeps each capsule's pose of the frame as the bones stood at its first test: one
// that passed the zombie by out of reach leaves the bones as they stood then, so a later widened
// cast of the same frame, after the limb moved, meets the capsule where it stood, bit for bit; the
// next frame meets it where it went.
TEST_F(ZombieHitTest, WidenedCastsOfAFrameSeeTheBonesAsAtTheFirstEvenPassedBy) {
  constexpr float kRadius = 0.3f;
  TestZombie* zombie = Living();
  const std::vector<FastCollider*> capsules = BentLimb(harness, *zombie);
  std::vector<FastCollider*> all = zombie->sceneObject()->GetComponentsInChildren<FastCollider>();
  // The limb's capsules as they stand, worked out apart from the zombie's own.
  std::vector<FastColliderNode> asMade;
  // Copies of the nodes, so that testing them stores nothing in the zombie's own capsules. The
  // zombie's first test of the frame must be the one made further down.
  for (FastCollider* c : capsules) asMade.push_back(c->colliderNodes[0]);
  const Vector3 start{0.3f, 1.2f, -3.0f}, end{0.35f, 1.15f, 3.0f};
  BonePoses fresh;
  float nearest = std::numeric_limits<float>::max();
  for (FastColliderNode& node : asMade) {
    Vector3 point, onCapsule;
    // The expected distance is worked out on the limb's first pose. The later cast is compared
    // with it exactly, so it must give this value although the limb has moved in the meantime.
    if (node.IsCylindricalIntersect(start, end, kRadius, point, onCapsule, &fresh)) {
      nearest = std::min(nearest, Vector3::Distance(start, point));
    }
  }
  // The line must meet the limb as it was made; otherwise there is no distance to compare with.
  ASSERT_LT(nearest, std::numeric_limits<float>::max());
  for (FastCollider* c : all) {
    // Capsules that came with the skeleton are switched off, so a hit can come from the limb's two
    // alone.
    if (std::ranges::find(capsules, c) == capsules.end()) c->isActive = false;  // the limb alone
  }

  ShotHit hit;
  // The line is 40 m to the side and is dismissed without meeting a capsule, yet it counts as the
  // frame's first widened cast and fixes the poses.
  EXPECT_FALSE(NearestPartHit(*zombie, {40, 1, -3}, {40, 1, 3}, kRadius, hit));  // passes it by
  capsules[0]->transform()->SetLocalPosition({0.3f, 6.2f, 0.1f});                 // the limb goes up 5 m
  ASSERT_TRUE(NearestPartHit(*zombie, start, end, kRadius, hit));
  EXPECT_EQ(hit.distance, nearest);
  // In the new frame the poses are taken again. The limb is now 5 m higher, so the same line finds
  // nothing.
  harness.Step(1);
  EXPECT_FALSE(NearestPartHit(*zombie, start, end, kRadius, hit));
}

// A straight limb reaches exactly as far as its bones' lengths and scales say: a line grazing the
// scaled capsule at its far end is met, one just past it is not.
TEST_F(ZombieHitTest, NearestPartMeetsALineGrazingTheFarEndOfAScaledLimb) {
  TestZombie* zombie = Living();
  zombie->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  zombie->transform()->SetLocalRotation(hm::Quaternion::Identity());
  hm::Transform* upper = harness.Create("Upper")->transform();
  upper->SetParent(zombie->transform(), false);
  // Traced from the zombie with its scale of 1.5: the upper bone is 1.5 out, the scale below it is
  // 3, the lower bone adds 0.5 times 3 to reach 3.0, and the capsule's end adds 0.2 times 3. With
  // the radius the limb ends at 3.9.
  upper->SetLocalPosition({1.0f, 0, 0});
  upper->SetLocalScale({2, 2, 2});
  hm::Transform* lower = harness.Create("Lower")->transform();
  lower->SetParent(upper, false);
  lower->SetLocalPosition({0.5f, 0, 0});
  auto* collider = lower->sceneObject()->AddComponent<FastCollider>();
  FastColliderNode node;
  node.Init("node", lower);
  node.firstPt = {0.2f, 0, 0};
  node.lastPt = {0, 0, 0};
  node.radius = 0.1f;
  collider->colliderNodes.push_back(node);
  // The far end is 3.6 out with a radius of 0.3.
  const Vector3 root = zombie->transform()->position();
  ShotHit nearest;
  // 3.85 is just inside the limb's end at 3.9 and 3.95 just outside. A reach worked out a little
  // short fails the first line, and a capsule tested with too large a radius fails the second.
  EXPECT_TRUE(NearestPartHit(*zombie, root + Vector3{3.85f, 0, -5}, root + Vector3{3.85f, 0, 5}, 0.0f, nearest));
  EXPECT_FALSE(NearestPartHit(*zombie, root + Vector3{3.95f, 0, -5}, root + Vector3{3.95f, 0, 5}, 0.0f, nearest));
}

TEST_F(ZombieHitTest, ShotWithoutHeadColliderFindsTheHeadPartAndMissesResetTheHeadshot) {
  TestZombie* zombie = Living();
  FastCollider* body = Capsule(*zombie, ZombiePart::BodyUpper, {-0.5f, 1.7f, 0});
  Capsule(*zombie, ZombiePart::Head, {0, 1.7f, 0});
  // Set to true beforehand, so the test can tell a flag left alone from one that was cleared.
  zombie->isHeadshot = true;
  std::vector<BulletHit> hits;
  int32_t count = 0;
  // Piercing is off and still both parts are listed: a body part does not end the shot, as a piece
  // of equipment does.
  EXPECT_TRUE(zombie->IsBulletHit({-5, 1.7f, 0}, {5, 1.7f, 0}, 0.0f, hits, 5, false, count));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].hitObject.Get(), body->transform());  // nearer: sorted first
  EXPECT_TRUE(zombie->isHeadshot);                       // untouched without a head collider
  EXPECT_EQ(battle->tallies[ZombieTally::ShotHeadHit], 0);

  // Capsule fills the list in call order, so index 1 is the head. With a head collider known, a
  // shot that misses at height 9 clears the flag.
  zombie->headCollider = zombie->fastColliders[1];
  hits.clear();
  count = 0;
  EXPECT_FALSE(zombie->IsBulletHit({-5, 9, 0}, {5, 9, 0}, 0.0f, hits, 5, false, count));
  EXPECT_FALSE(zombie->isHeadshot);
}

// ---- part damage ----

TEST_F(ZombieHitTest, PartDamageByPart) {
  struct Case {
    ZombiePart part;
    int32_t damage;
    bool forced;
    int32_t total;
    int32_t partHP;  // head, body or left arm by part
  };
  // Every case starts from 100 total, 50 head, 80 body and 40 arm. The head loses 40 while the
  // total loses 60. The arm shows that the total takes the full 50 although the arm had 40 to
  // give.
  const Case cases[] = {
      {ZombiePart::Head, 40, false, 40, 10},        // the head costs one and a half
      {ZombiePart::BodyUpper, 30, false, 70, 50},
      {ZombiePart::LeftArmBelow, 50, false, 50, 0}, // the arm is gone
      {ZombiePart::LeftArmUpper, 10, true, 0, 0},   // an instant kill is the whole total
      {ZombiePart::Shield, 30, false, 100, 40},     // no shield: nothing
  };
  for (const Case& c : cases) {
    TestZombie* zombie = Living();
    zombie->BeHit(c.damage, c.part, {}, {0, 0, 1}, false, c.forced, false, false);
    EXPECT_EQ(zombie->curTotalHP(), c.total) << static_cast<int>(c.part);
    // Anything other than head and upper body reads the left arm, so the shield case checks an arm
    // that must still have its 40.
    const int32_t hp = c.part == ZombiePart::Head        ? zombie->curHeadHP
                       : c.part == ZombiePart::BodyUpper ? zombie->curBodyHP
                                                         : zombie->curLArmHP;
    EXPECT_EQ(hp, c.partHP) << static_cast<int>(c.part);
  }
}

TEST_F(ZombieHitTest, SpecialStatesAndBoltsKeepALimbAtOne) {
  TestZombie* climbing = Living();
  // An appearing zombie must not lose a limb. The arm goes from 40 to 1 instead of 0, while the
  // total still pays the full 60 and ends at 40.
  climbing->stateManager()->currentState = ZombieState::Appear;
  climbing->BeHit(60, ZombiePart::RightArmUpper, {}, {}, false, false, false, false);
  EXPECT_EQ(climbing->curRArmHP, 1);
  EXPECT_EQ(climbing->curTotalHP(), 40);

  TestZombie* bolted = Living();
  // The gun is set after the first zombie was hit, so the two cases stay apart: the state protects
  // the arm there, the crossbow the body here. The body's 80 would be gone after 90, but it stops
  // at 1 and no part counts as dead.
  battle->gun = std::make_shared<UpgradeWeaponRecord>();
  battle->gun->gunType = static_cast<uint8_t>(GunType::Crossbow);
  bolted->BeHit(90, ZombiePart::BodyBelow, {}, {}, false, false, false, false);
  EXPECT_EQ(bolted->curBodyHP, 1);
  EXPECT_EQ(bolted->numOfDeadPart, 0);
}

TEST_F(ZombieHitTest, ThreeLimbsLostKillAndLimbsHeldAtOneDoNot) {
  TestZombie* zombie = Living();
  // The limbs' hit points are not what kills: three limbs at 1 leave the zombie alive. The count
  // of dead parts does, and at 3 it kills although the total is still full.
  zombie->curRArmHP = zombie->curLArmHP = zombie->curRLegHP = 1;  // held, not torn off
  EXPECT_FALSE(zombie->isDead());
  zombie->numOfDeadPart = 2;
  EXPECT_FALSE(zombie->isDead());
  zombie->numOfDeadPart = 3;
  EXPECT_TRUE(zombie->isDead());
}

TEST_F(ZombieHitTest, WeakPointsComeBeforeTheShieldAndTheShieldBreaksOnce) {
  TestZombie* zombie = Living(2);
  // The order shows in the numbers. Doubled first, the hit of 50 becomes 100 and breaks a shield
  // of 100. If the shield came first it would lose 50 and hold.
  zombie->weakpoints->SetWeakPoints(2.0f, {ZombiePart::BodyUpper});
  zombie->protector = std::make_unique<ZombieBase::Protector>(zombie, 100.0f, 5.0f, true);
  zombie->BeHit(50, ZombiePart::BodyUpper, {}, {}, false, false, false, false);  // 100: swallowed, broken
  EXPECT_EQ(zombie->curTotalHP(), 500);
  EXPECT_TRUE(zombie->protector->IsBroken());
  // The shield is broken by now, so the hit goes through in full: 500 minus 7.
  zombie->BeHit(7, ZombiePart::LeftLegUpper, {}, {}, false, false, false, false);
  EXPECT_EQ(zombie->curTotalHP(), 493);
  // The leg becomes a weak point with a factor of 1.5. The hit of 7 is then worth 10.5 and is
  // taken as 10, the fraction dropped.
  zombie->weakpoints->SetWeakPoints(1.5f, {ZombiePart::LeftLegUpper});
  zombie->BeHit(7, ZombiePart::LeftLegUpper, {}, {}, false, false, false, false);
  EXPECT_EQ(zombie->curTotalHP(), 483);  // 10
  EXPECT_TRUE(zombie->_beHitPart.size() == 2u);
}

TEST_F(ZombieHitTest, ArmourShieldPhases) {
  // The shield is tested with no owner, so a zombie is not needed for taking damage, breaking or
  // recovering.
  ZombieBase::Protector shield(nullptr, 300.0f, 2.0f, true);
  EXPECT_EQ(shield.Take(120, ZombiePart::BodyUpper), 0.0f);
  EXPECT_EQ(shield.Take(120, ZombiePart::BodyUpper), 0.0f);
  EXPECT_FLOAT_EQ(shield.curHp, 60.0f);
  // With 60 left, the third hit of 120 breaks the shield and still answers 0. The 60 too many are
  // swallowed and do not reach the zombie; the hit after it passes through whole.
  EXPECT_EQ(shield.Take(120, ZombiePart::BodyUpper), 0.0f);
  EXPECT_TRUE(shield.IsBroken());
  EXPECT_EQ(shield.Take(120, ZombiePart::BodyUpper), 120.0f);
  shield.Update(0.1f);  // one update broken, then the cool-down
  EXPECT_EQ(shield.State(), ZombieBase::Protector::STATE_REGEN);
  EXPECT_FLOAT_EQ(shield.getKooldownPercent(), 1.0f);
  // The update covers the whole cool-down of 2 seconds, after which the shield is back with its
  // full 300.
  shield.Update(2.0f);
  EXPECT_TRUE(shield.IsProtected());
  EXPECT_FLOAT_EQ(shield.curHp, 300.0f);

  // A new maximum keeps the share that is left: 100 of 300 is a third, and a third of 600 is 200.
  shield.curHp = 100.0f;
  shield.setMaxArmor(600.0f);
  EXPECT_FLOAT_EQ(shield.curHp, 200.0f);
  // With a maximum of 0 that share would be 0 divided by 0, which is not a number and would spread
  // through later sums. The values must stay finite.
  ZombieBase::Protector empty(nullptr, 0.0f, 0.0f, false);
  empty.setMaxArmor(600.0f);
  EXPECT_TRUE(std::isfinite(empty.curHp));
  EXPECT_TRUE(std::isfinite(empty.getHpPercent()) && std::isfinite(empty.getKooldownPercent()));
}

// ---- reactions and death ----

TEST_F(ZombieHitTest, AKillingHitDiesInTheNextReactionOnceWithItsCounters) {
  TestZombie* zombie = Living();
  // A hit takes the hit points at once, but the death waits for UpdateHitReaction. In between the
  // zombie counts as dead, so the second hit is ignored and adds nothing to the counters.
  zombie->BeHit(100, ZombiePart::BodyUpper, {}, {0, 0, 1}, false, false, false, false);
  EXPECT_FALSE(zombie->isDeadAlready);
  zombie->BeHit(100, ZombiePart::BodyUpper, {}, {0, 0, 1}, false, false, false, false);  // dead: ignored
  zombie->UpdateHitReaction();
  EXPECT_TRUE(zombie->isDeadAlready);
  EXPECT_EQ(zombie->livingState, ZombieLivingState::ZOMBIE_DYING);
  // A direct call to Dead after the death has been handled must change none of the counters
  // checked below.
  zombie->Dead(ZombiePart::BodyUpper, AnimSkill::None, AnimStrength::Normal);
  EXPECT_EQ(battle->reallyDead, 1);
  EXPECT_EQ(battle->rewards, 1);
  EXPECT_EQ(battle->tallies[ZombieTally::Killed], 1);
  EXPECT_EQ(battle->tallies[ZombieTally::KillByBody], 1);
  EXPECT_EQ(battle->tallies[ZombieTally::OneShotKill], 1);

  TestZombie* headless = Living();
  // The small hit and its reaction come first so that the later kill is no longer the first hit
  // taken, which keeps the one-shot tally at 1.
  headless->BeHit(10, ZombiePart::BodyUpper, {}, {}, false, false, false, false);
  headless->UpdateHitReaction();
  // The head has 50, so this destroys it. The total would still have 15 left, 100 less 10 and less
  // one and a half times 50, so the death is owed to the head.
  headless->BeHit(50, ZombiePart::Head, {}, {}, false, false, false, false);
  headless->UpdateHitReaction();
  EXPECT_EQ(battle->tallies[ZombieTally::KillByBody], 1);  // a head kill is not a body kill
  EXPECT_EQ(battle->tallies[ZombieTally::HeadKill], 10);
  EXPECT_EQ(battle->tallies[ZombieTally::OneShotKill], 1);  // it had taken an earlier hit
}

TEST_F(ZombieHitTest, ABurstBodyIsReportedOnce) {
  TestZombie* zombie = Living();
  // The hit equals the body's 80, which bursts it while the total still has 20.
  zombie->BeHit(80, ZombiePart::BodyUpper, {}, {}, false, false, false, false);
  zombie->DeadImmediate({1, 2, 3}, ZombiePart::BodyUpper);
  zombie->DeadImmediate({1, 2, 3}, ZombiePart::BodyUpper);
  EXPECT_EQ(battle->reallyDead, 1);
  // The reaction runs after the burst has already been reported. It must still finish the death
  // and count the kill, without reporting the zombie a second time.
  zombie->UpdateHitReaction();
  EXPECT_TRUE(zombie->isDeadAlready);
  EXPECT_EQ(battle->reallyDead, 1);
  EXPECT_EQ(battle->tallies[ZombieTally::Killed], 1);
}

TEST_F(ZombieHitTest, ShotgunPushFallsBackToTheNormalPushOutOfRange) {
  battle->player = harness.Create("Player");
  battle->gun = std::make_shared<UpgradeWeaponRecord>();
  battle->gun->gunType = static_cast<uint8_t>(GunType::ShotGun);
  // At 100 percent the shotgun's chance cannot fail, so the distance alone decides between its own
  // push and the normal one.
  battle->gun->ragdollPercent = 100;
  battle->gun->ragdollDistance = 4;
  battle->gun->ragdollForce = 500;
  TestZombie* zombie = Living();
  zombie->myRagdollState = RagdollState::All;
  zombie->transform()->SetPosition({0, 0, 5});
  // At 5 m the zombie is beyond the gun's 4 m and gets the normal 3000. The direction has length 2
  // and must be normalised, or the force would be doubled.
  auto push = zombie->ChooseRagdollPush({0, 1, 5}, {0, 0, 2});
  ASSERT_TRUE(push);
  EXPECT_NEAR(push->force.z, 3000.0f * 0.7f, 0.01f);
  zombie->transform()->SetPosition({0, 0, 3});
  // At 3 m the gun's own force of 500 applies. The direction is zero and cannot be normalised, so
  // it is taken from the player's place to the zombie's, which is along z.
  push = zombie->ChooseRagdollPush({0, 1, 3}, {});  // no direction: away from the player
  EXPECT_NEAR(push->force.z, 500.0f * 0.7f, 0.01f);
  zombie->myRagdollState = RagdollState::None;
  EXPECT_FALSE(zombie->ChooseRagdollPush({}, {0, 0, 1}));
}

// ---- hit parts ----

TEST_F(ZombieHitTest, MissingPartsPickTheirModel) {
  // The numbers are sums of part bits: 33 is 32 and 1, a hand and the head, and 273 is 256, 16 and
  // 1. Combinations without a model of their own, such as 24, which is 8 and 16, answer Full.
  const std::pair<int32_t, ModelStatus> cases[] = {
      {1, ModelStatus::Head},      {16, ModelStatus::LeftHand},          {33, ModelStatus::RightHand_Head},
      {72, ModelStatus::Hands},    {273, ModelStatus::LeftLeg_LeftHand_Head}, {1104, ModelStatus::RightLeg_Hands},
      {768, ModelStatus::Legs},    {1344, ModelStatus::Legs_RightHand},  {0, ModelStatus::Full},
      {24, ModelStatus::Full},     {2, ModelStatus::Full},               {1665, ModelStatus::Full},
      {1353, ModelStatus::Full},   {105, ModelStatus::Full},
  };
  for (const auto& [bits, status] : cases) {
    EXPECT_EQ(ZombiePartDetectOnHit::ModelStatusFor(static_cast<ZombiePart>(bits)), status) << bits;
  }
  auto* head = harness.Create("Head")->AddComponent<ZombiePartDetectOnHit>();
  head->part = ZombiePart::Head;
  // A lost arm does not concern the head, which goes on taking hits, but a shin goes with the
  // upper leg it hangs on.
  EXPECT_TRUE(head->NeedDetectWithMissPart(ZombiePart::LeftArmUpper));
  auto* shin = harness.Create("Shin")->AddComponent<ZombiePartDetectOnHit>();
  shin->part = ZombiePart::LeftLegBelow;
  EXPECT_FALSE(shin->NeedDetectWithMissPart(ZombiePart::LeftLegUpper));
}

TEST_F(ZombieHitTest, TwoHitsOnALimbInOneFrameLoseItOnce) {
  TestZombie* zombie = Living();
  FastCollider* upper = Capsule(*zombie, ZombiePart::LeftArmUpper, {0, 1.4f, 0});
  FastCollider* lower = Capsule(*zombie, ZombiePart::LeftArmBelow, {0, 1.1f, 0});
  auto* a = upper->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
  auto* b = lower->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
  // Start is called by hand because this test runs no frames.
  a->Start();
  b->Start();
  // Two hits of 25 against an arm of 40: the first leaves 15 and the second ends it. Upper and
  // lower arm draw on the same hit points, so either half can finish the limb.
  battle->damage = 25;
  EXPECT_TRUE(a->BeHit({}, {0, 0, 1}, false));
  EXPECT_TRUE(b->BeHit({}, {0, 0, 1}, false));
  EXPECT_EQ(zombie->curLArmHP, 0);
  // Both halves were hit in the frame and both handle their part. The first to do so takes the arm
  // off, and the second must see that it is gone and not count it again.
  a->DoSomethingWithMyPart({0, 0, 1});
  b->DoSomethingWithMyPart({0, 0, 1});
  EXPECT_EQ(battle->tallies[ZombieTally::ArmLost], 1);
  EXPECT_EQ(static_cast<int32_t>(zombie->misspart), 8);
  EXPECT_FALSE(upper->isActive);  // both halves stop detecting
  EXPECT_FALSE(lower->isActive);
  // The zombie's init event switches the detection back on, so a zombie used again can be hit in
  // the limb it lost before.
  zombie->OnZombieInit.Invoke();
  EXPECT_TRUE(upper->isActive);
}

TEST_F(ZombieHitTest, ImmuneLivingZombiesRefuseHits) {
  class Immune : public TestZombie {
   public:
    bool isImmune() const override { return true; }
  };
  Immune* zombie = Living<Immune>();
  auto* detector = Capsule(*zombie, ZombiePart::BodyUpper, {})->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
  battle->damage = 30;
  // False tells the caller that the shot did nothing, and the gun's 30 damage does not reach the
  // total.
  EXPECT_FALSE(detector->BeHit({}, {}, false));
  EXPECT_EQ(zombie->curTotalHP(), 100);
}

TEST_F(ZombieHitTest, LostLimbsFlyAtAFiniteSpeed) {
  // With either argument at 0 the speed is 0, so a lost limb gets no infinite or undefined
  // velocity.
  EXPECT_EQ(ZombieBase::DropPartSpeed(0, 5.0f), 0.0f);
  EXPECT_EQ(ZombieBase::DropPartSpeed(50, 0.0f), 0.0f);
  EXPECT_NEAR(ZombieBase::DropPartSpeed(10, 10.0f), 20.0f, 1e-4f);
  // A burst body throws off what the zombie still has. Bits 1 and 16 are already missing, so their
  // pieces are left out and three remain. A lost lower leg drops one piece, and a shield none.
  const auto burst = ZombieBase::PiecesToDrop(ZombiePart::BodyUpper, static_cast<ZombiePart>(1 | 16));
  EXPECT_EQ(burst, (std::vector<int32_t>{3, 4, 5}));  // HandR, LegL, LegR
  EXPECT_EQ(ZombieBase::PiecesToDrop(ZombiePart::RightLegBelow, ZombiePart::None), std::vector<int32_t>{5});
  EXPECT_TRUE(ZombieBase::PiecesToDrop(ZombiePart::Shield, ZombiePart::None).empty());
}

// ---- whole-body damage ----

TEST_F(ZombieHitTest, FlameHitsOnlyBodyAndTotalAbilitiesHitEverything) {
  TestZombie* burnt = Living();
  auto flame = std::make_shared<SkillHitSource>();
  // The flame takes its 30 from body and total and leaves head and legs alone. It also sets the
  // zombie on fire, with a tick of 12.
  burnt->BeHitSkill(ZombiePart::None, AnimSkill::Fire, 30, {}, {}, Skill_Type::FireEnvir, false, nullptr, flame, false,
                    false);
  EXPECT_EQ(burnt->curHeadHP, 50);
  EXPECT_EQ(burnt->curLLegHP, 40);
  EXPECT_EQ(burnt->curBodyHP, 50);
  EXPECT_EQ(burnt->curTotalHP(), 70);
  EXPECT_TRUE(burnt->beingFire);
  EXPECT_EQ(burnt->onFireDamage, 12);

  TestZombie* blasted = Living();
  // This ability takes 100 from every part at once, so the head and the four limbs go to 0. The
  // death is complete when the call returns, without a separate reaction step as after a shot.
  blasted->BeHitSkill(ZombiePart::None, AnimSkill::Ice, 100, {}, {0, 0, 1}, Skill_Type::Ice, false, nullptr, nullptr,
                      false, false);
  EXPECT_EQ(blasted->curHeadHP, 0);
  EXPECT_EQ(blasted->numOfDeadPart, 4);
  EXPECT_TRUE(blasted->isDeadAlready);
  // The zombie is already a corpse here. The flame must neither earn a reward nor be credited with
  // a kill.
  blasted->BeHitSkill(ZombiePart::None, AnimSkill::Fire, 100, {}, {}, Skill_Type::Fire, false, nullptr, flame, false,
                      false);
  EXPECT_EQ(battle->rewards, 1);  // only the killing hit rewards
  EXPECT_EQ(flame->kills, 0);     // the flame did not kill it
  EXPECT_EQ(battle->tallies[ZombieTally::Killed], 1);
}

// Ground fire burns a survivor for 5 s: every tick shows its number and takes it, and at the end
// the flames on its body go out with the flag.
TEST_F(ZombieHitTest, ABurnThatEndsPutsItsFlamesOut) {
  class Burning : public TestZombie {
   public:
    // The test zombie's own Update drives the animation and nothing else. The burn is timed in the
    // common step, so this class runs that one.
    void Update() override { UpdateCommon(); }
  };
  Burning* zombie = Living<Burning>(2);
  auto* holder = harness.Create("Knee")->AddComponent<EffectSkillOnPart>();
  holder->transform()->SetParent(zombie->transform());
  holder->isCanEffIce = true;
  hm::SceneObject* flames = harness.Create("FireBurn");
  // The flames are entered in the holder's own table beforehand, so the test can follow this one
  // object from the body to the place where unused effects are parked.
  holder->dicGOEff[Skill_Type::FireEnvir] = flames;
  zombie->BeHitSkill(ZombiePart::None, AnimSkill::Fire, 30, {}, {}, Skill_Type::FireEnvir, false, nullptr, nullptr,
                     false, false);
  ASSERT_TRUE(zombie->beingFire);
  EXPECT_EQ(flames->transform()->parent(), holder->transform()) << "the flames show on the body";
  // Cleared so that the list holds the ticks alone, without a number from the first hit of 30.
  battle->shown.clear();
  harness.Step(30, 1.0f / 30.0f);
  EXPECT_GE(battle->shown.size(), 4u);
  EXPECT_EQ(std::vector<int32_t>(battle->shown.size(), 12), battle->shown) << "each tick shows the burn";
  // The first hit left 470 of 500, and each number shown must have cost 12: after four ticks, for
  // example, 422. Shown and taken damage are thus tied together, whatever the exact count of
  // ticks.
  EXPECT_EQ(zombie->curTotalHP(), 470 - 12 * static_cast<int32_t>(battle->shown.size()));
  // Five more seconds make six in all, which is past the end of the burn.
  harness.Step(150, 1.0f / 30.0f);
  EXPECT_FALSE(zombie->beingFire);
  EXPECT_FALSE(zombie->isDead());
  EXPECT_EQ(flames->transform()->position().x, EffectSkillOnPart::kParked) << "the flames went out";
  EXPECT_EQ(zombie->zombieSbApEffControl->shownKinds & (1 << static_cast<int32_t>(Skill_Type::FireEnvir)), 0);
}

TEST_F(ZombieHitTest, AnAbilityTickSpendsItselfOnTheHat) {
  TestZombie* zombie = Living();
  Equipment* hat = WearHat(*zombie, 50);
  // One tick of 20 goes to the body, 80 to 60, and to the hat, 50 to 30. The head keeps its 50 as
  // long as the hat is there to take its share.
  zombie->ReduceHPBySkill(AnimSkill::Fire, 20);
  EXPECT_EQ(zombie->curHeadHP, 50);
  EXPECT_EQ(hat->curHP, 30);
  EXPECT_EQ(zombie->curBodyHP, 60);
}

// Without the battle's pool the shots read every zombie made: a destroyed one, one whose object is
// switched off and a dead one are left out, and the order is the order they came in.
TEST_F(ZombieHitTest, WithoutAPoolTheLivingZombiesAreTheActiveLivingOnesOfTheWorld) {
  ASSERT_EQ(system->zombilePool.Get(), nullptr);
  TestZombie* first = Living(1, "First");
  TestZombie* destroyed = Living(1, "Destroyed");
  TestZombie* hidden = Living(1, "Hidden");
  TestZombie* dead = Living(1, "Dead");
  TestZombie* last = Living(1, "Last");
  // Destroy takes effect in the step that follows, so the object has to be stepped out of the
  // world before the list is asked for.
  harness.world().Destroy(destroyed->sceneObject());
  harness.Step();
  hidden->sceneObject()->SetActive(false);
  dead->livingState = ZombieLivingState::ZOMBIE_DYING;
  EXPECT_EQ(LivingZombies(), (std::vector<ZombieBase*>{first, last}));
}

TEST_F(ZombieHitTest, BlastReachesLivingZombiesStrictlyInsideItsRadius) {
  auto* pool = harness.Create("Pool")->AddComponent<ZombiePoolManager>();
  system->zombilePool = pool;
  TestZombie* corpse = Living(1, "Corpse");
  std::vector<BlastZombie*> near;
  // The radius of the blast is 3, so the last zombie stands exactly on its edge and must be left
  // out.
  const float distances[] = {1.0f, 2.0f, 2.5f, 2.9f, 3.0f};
  for (const float d : distances) {
    // These use the row with 500 HP, so the hit of 50 does not kill them.
    BlastZombie* zombie = Living<BlastZombie>(2, "Near");
    zombie->transform()->SetPosition({d, 0, 0});
    // With a pool set, the blast finds its targets among the pool's spawned zombies. The corpse
    // itself is not put there.
    pool->zombiesSpawned.emplace_back(zombie);
    near.push_back(zombie);
  }
  corpse->ExploseAfterDead(10.0f, 3.0f);
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(near[static_cast<std::size_t>(i)]->skillHits.size(), 1u) << i;
    EXPECT_EQ(near[static_cast<std::size_t>(i)]->skillHits[0].first, 50);
    // The three nearest, up to 2.5 m, are thrown as ragdolls; the one at 2.9 m is hurt but stays
    // on its feet.
    EXPECT_EQ(near[static_cast<std::size_t>(i)]->skillHits[0].second, i < 3);
  }
  EXPECT_TRUE(near[4]->skillHits.empty());
}

// ---- crawl and shield managers ----

TEST_F(ZombieHitTest, AShieldShotOffBringsBackTheWalkerAndALostLegTheCrawler) {
  TestZombie* zombie = Living();
  zombie->SetStateManager<ZombieShieldStateManager>();
  ZombieStateManager* shield = zombie->stateManager();
  shield->BeHit(ZombiePart::Shield, AnimSkill::None, false);
  EXPECT_EQ(shield->nextStateManager, StateManagerID::None);  // a hit on the shield alone plays nothing
  EXPECT_FALSE(shield->IsLock(AnimLock::BeHitting));
  // The last argument says that the part was lost. That makes the manager ask for the walker and
  // lock itself until the change has played; the manager is not replaced yet.
  shield->BeHit(ZombiePart::Shield, AnimSkill::Fire, true);
  EXPECT_EQ(shield->nextStateManager, StateManagerID::Normal);
  EXPECT_TRUE(shield->IsLock(AnimLock::ChangingState));
  AnimationInfo before, after;
  after.stateName = "BringShield.NormalIde";
  // The replacement happens when the animation reports the state that belongs to the change, so
  // the name given here has to match the one the manager waits for.
  shield->OnStateChanged(before, after);
  EXPECT_TRUE(dynamic_cast<ZombieWalkStateManager*>(zombie->stateManager()));

  zombie->SetStateManager<ZombieShieldStateManager>();
  // The earlier pointer belonged to a manager that has since been replaced, so it is fetched again
  // before use.
  shield = zombie->stateManager();
  // A dying zombie must not begin a change of manager, as the change would cut into its death.
  shield->SetLock(AnimLock::BeingDead);
  shield->BeHit(ZombiePart::Shield, AnimSkill::Fire, true);
  EXPECT_EQ(shield->nextStateManager, StateManagerID::None);  // refused while dying
  shield->UnLockAll();
  shield->BeHit(ZombiePart::LeftLegUpper, AnimSkill::None, true);
  EXPECT_EQ(shield->nextStateManager, StateManagerID::Crawl);
  after.stateName = "BringShield.CrawlIde";
  shield->OnStateChanged(before, after);
  EXPECT_TRUE(dynamic_cast<ZombieCrawlStateManager*>(zombie->stateManager()));
}

// ---- body-part meshes ----

TEST_F(ZombieHitTest, VariantsKeepTheTrianglesOfTheirPartsAndEveryVertex) {
  hm::Mesh full;
  std::vector<Vector3> vertices;
  std::vector<hm::Vector2> uv;
  // Eight vertices, and six parts of one triangle each, where part p uses vertices p, p + 1 and p
  // + 2. Neighbouring parts share vertices, so a cut that dropped or renumbered them would show in
  // the indices.
  for (int i = 0; i < 8; ++i) {
    vertices.push_back({static_cast<float>(i), static_cast<float>(i % 2), 0});
    uv.push_back({0.5f, 0.5f});  // a degenerate mapping
  }
  full.SetVertices(vertices);
  full.SetUV(uv);
  full.SetNormals(std::vector<Vector3>(8, Vector3{0, 0, 1}));
  full.SetSubMeshCount(6);
  for (int part = 0; part < 6; ++part) {
    const auto p = static_cast<std::uint32_t>(part);
    full.SetTriangles({p, p + 1, p + 2}, part);
  }
  // The status names what is missing: without the head the triangle of part 3 is gone and the
  // other five keep their order and their indices. All eight vertices stay.
  const auto headless = MeshDynamicCutting::CutMesh(full, ModelStatus::Head);
  EXPECT_EQ(headless->vertexCount(), 8u);
  EXPECT_EQ(headless->GetTriangles(0),
            (std::vector<std::uint32_t>{0, 1, 2, 1, 2, 3, 2, 3, 4, 4, 5, 6, 5, 6, 7}));  // 0, 1, 2, 4, 5
  EXPECT_EQ(MeshDynamicCutting::PartsOf(ModelStatus::Full), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(MeshDynamicCutting::PartsOf(ModelStatus::Legs_RightHand), (std::vector<int>{1, 3, 5}));
  // The number in the mesh's name is replaced and the ending for the detail level is kept.
  EXPECT_EQ(MeshDynamicCutting::VariantName("ZM_Cutoff_0000_H", ModelStatus::Head), "ZM_Cutoff_0014_H");
  // All texture coordinates are equal, so the usual tangent formula would divide by zero. The
  // tangents must still be finite numbers.
  for (const hm::Vector4& t : headless->tangents()) {
    EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y) && std::isfinite(t.z) && std::isfinite(t.w));
  }
  hm::Mesh quad;
  quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  quad.SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  quad.SetNormals(std::vector<Vector3>(4, Vector3{0, 0, 1}));
  // The triangle leaves out vertex 3. The texture's u grows along x, so the used vertices get a
  // tangent along x.
  quad.SetTriangles({0, 1, 2});
  const auto tangents = MeshDynamicCutting::Solve(quad);  // the unused vertex gets none
  EXPECT_NEAR(tangents[0].x, 1.0f, 1e-5f);
  EXPECT_EQ(tangents[3].x, 0.0f);
}

// ---- ragdoll ----

TEST_F(ZombieHitTest, AHumanRagdollHasItsBonesJointsShapesAndMassAndGoesCleanly) {
  TestZombie* zombie = Living();
  ZombieRagdoll ragdoll(*zombie, RagdollBoneType::HumanBone);
  ASSERT_TRUE(ragdoll.complete()) << ragdoll.missingBone();
  ragdoll.CreateRagdoll();
  // Fifteen bones need fourteen joints, because the root hangs on nothing.
  EXPECT_EQ(ragdoll.bones.size(), 15u);
  EXPECT_EQ(ragdoll.JointCount(), 14);
  int capsules = 0;
  float mass = 0.0f;
  for (const auto& bone : ragdoll.bones) {
    capsules += bone->colliders ? 1 : 0;
    // The mass is shared out over the bones, so the sum is checked and not the single values.
    if (auto* body = bone->anchor->sceneObject()->GetComponent<hm::Rigidbody>()) mass += body->mass();
  }
  EXPECT_EQ(capsules, 8);
  EXPECT_NEAR(mass, 20.0f, 1e-3f);
  const ZombieRagdoll::BoneInfo* knee = ragdoll.FindBone("Left Knee");
  ASSERT_TRUE(knee && knee->colliders);
  const float kneeToFoot = hm::Vector3::Distance(ragdoll.leftKnee->position(), ragdoll.leftFoot->position());
  // The capsule is 1.3 times as long as the way from knee to foot, so it follows the skeleton's
  // size and is not a fixed length.
  EXPECT_NEAR(knee->colliders->height(), kneeToFoot * 1.3f, 1e-3f);
  EXPECT_TRUE(ragdoll.head->sceneObject()->GetComponent<hm::SphereCollider>());
  EXPECT_TRUE(ragdoll.root->sceneObject()->GetComponent<hm::BoxCollider>());
  EXPECT_EQ(ragdoll.leftKnee->sceneObject()->layer(), kLayerBip);

  // Cleanup leaves the list of bones in place, which lets the test walk it and see that bodies,
  // joints and colliders are gone. The layer goes back too, so the bones belong to the zombie
  // again.
  ragdoll.Cleanup();
  for (const auto& bone : ragdoll.bones) {
    EXPECT_FALSE(bone->anchor->sceneObject()->GetComponent<hm::Rigidbody>()) << bone->name;
    EXPECT_FALSE(bone->anchor->sceneObject()->GetComponent<hm::CharacterJoint>()) << bone->name;
  }
  EXPECT_EQ(ragdoll.leftKnee->sceneObject()->layer(), kLayerZombie);
  EXPECT_FALSE(ragdoll.head->sceneObject()->GetComponent<hm::Collider>());

  hm::SceneObject* bare = harness.Create("Bare");
  // An object without any bones has nothing to build a ragdoll from. The call must return quietly
  // and leave myRagdoll empty.
  auto* boneless = bare->AddComponent<TestZombie>();
  boneless->myRagdollEff = std::make_shared<RagdollEffect>();
  boneless->ApplyRagdoll(RagdollBoneType::HumanBone);  // no skeleton: dies without one
  EXPECT_FALSE(boneless->myRagdoll);
}

// ---- status effects ----

TEST_F(ZombieHitTest, StatusEffectTicksAfterMoreThanASecondAndLightningGivesSpeedBack) {
  TestZombie* zombie = Living(2);
  auto* control = zombie->sceneObject()->AddComponent<ZombieSbApEffControl>();
  control->Bind(*zombie);
  SkillSpAbConfig lightning;
  // The total damage of 10 is taken at once, when the effect starts. The damage per second comes
  // on top with the ticks.
  lightning.totalDam = 10;
  lightning.damPerSecond = 5;
  lightning.timeAlive = 2;
  lightning.specialEff = 50;
  control->InitializeSpAb(lightning, {}, Skill_Type::Lightning, true, 0);
  EXPECT_EQ(zombie->curTotalHP(), 490);
  control->Step(1.0f);
  EXPECT_EQ(zombie->curTotalHP(), 490);  // not yet more than a second
  // The time adds up to 1.01 and passes the second, so the first 5 are taken. The next step brings
  // the second tick and takes the running time to 2.02, past the effect's 2 seconds, which ends
  // it.
  control->Step(0.01f);
  EXPECT_EQ(zombie->curTotalHP(), 485);
  control->Step(1.01f);
  EXPECT_EQ(zombie->curTotalHP(), 480);
  EXPECT_FALSE(control->IsUpdateSpab);

  SkillSpAbConfig ice;
  ice.timeAlive = 3;
  control->InitializeSpAb(lightning, {}, Skill_Type::Lightning, true, 0);
  // There is one effect at a time: the ice takes the place of the lightning that is still running.
  // Ending it must thaw the zombie.
  control->InitializeSpAb(ice, {}, Skill_Type::Ice, true, 0);  // replaces the slow
  EXPECT_TRUE(zombie->beingFrozen);
  control->DeActiveEffect();
  EXPECT_FALSE(zombie->beingFrozen);
}

TEST_F(ZombieHitTest, RotateTowardsTurnsByTheStepItIsGivenAndOnlyItsYaw) {
  TestZombie* zombie = Living();
  zombie->transform()->SetRotation(hm::Quaternion::Identity());
  zombie->RotateTowards({1, 0, 0}, 5.0f, 10.0f, 0.1f);  // half the way
  EXPECT_NEAR(zombie->transform()->rotation().EulerAngles().y, 45.0f, 0.01f);
  // The direction points upwards as well. Its yaw is 45 degrees, where the zombie already faces,
  // and the height must not tilt it.
  zombie->RotateTowards({1, 0.5f, 1}, 5.0f, 10.0f, 0.1f);  // within the minimum angle of its yaw
  EXPECT_NEAR(zombie->transform()->rotation().EulerAngles().y, 45.0f, 0.01f);
  EXPECT_NEAR(zombie->transform()->rotation().EulerAngles().x, 0.0f, 0.01f);
}

// A corpse in slow motion floats: its ragdoll falls with a hundredth of gravity, a plain one freely.
TEST_F(ZombieHitTest, ASlowedRagdollBalancesItsGravity) {
  class Falling : public TestZombie {
   public:
    // The ragdoll's gravity is balanced in the common fixed step, which this class has to run for
    // the slowed case to differ.
    void FixedUpdate() override { FixedUpdateCommon(); }
  };
  float fall[2] = {};
  for (const bool slowed : {false, true}) {
    Falling* zombie = Living<Falling>(1, slowed ? "Slowed" : "Plain");
    // The two stand 20 m apart so that their ragdolls cannot touch, and 50 m up, where half a
    // second of falling meets no obstacle.
    zombie->transform()->SetPosition({slowed ? 10.0f : -10.0f, 50.0f, 0.0f});
    zombie->beingSlow = slowed;
    zombie->myRagdollEff = std::make_shared<RagdollEffect>();
    zombie->ApplyRagdoll(RagdollBoneType::HumanBone);
    ASSERT_TRUE(zombie->myRagdoll);
    const float start = zombie->myRagdoll->root->position().y;
    harness.Step(30);
    fall[slowed ? 1 : 0] = start - zombie->myRagdoll->root->position().y;
  }
  EXPECT_GT(fall[0], 0.5f) << "half a second of free fall";
  // A hundredth of gravity should give about a hundredth of the fall; the limit of a twentieth
  // leaves room for the physics step.
  EXPECT_LT(fall[1], fall[0] * 0.05f);
}

// A corpse that falls as a ragdoll lies 4 s, whatever its death clip's shorter timer said; a corpse
// slowed by rage lies the rage time left on top.
TEST_F(ZombieHitTest, ARagdollLiesFourSecondsPlusTheRageLeft) {
  constexpr float kDt = 0.05f;
  const struct {
    bool slowed;
    float lies;
  } cases[] = {{false, 4.0f}, {true, 6.0f}};
  // Two of the five seconds of rage are left, so the slowed corpse lies 4 and 2 seconds.
  battle->rageTime = 5.0f;
  battle->rageSpent = 3.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slowed ? "slowed" : "plain");
    TestZombie* zombie = Living(1, c.slowed ? "Slowed" : "Plain");
    zombie->Dead(ZombiePart::BodyUpper, AnimSkill::None, AnimStrength::Normal);
    ASSERT_EQ(zombie->livingState, ZombieLivingState::ZOMBIE_DYING);
    // The base's version is named because the test zombie overrides DeadDone to record the call
    // and starts no timer.
    zombie->ZombieBase::DeadDone(0.5f);  // the clip's own timer: 1.3 s
    zombie->beingSlow = c.slowed;
    zombie->myRagdollEff = std::make_shared<RagdollEffect>();
    zombie->ApplyRagdoll(RagdollBoneType::HumanBone);
    ASSERT_TRUE(zombie->myRagdoll);
    // Stops 0.2 seconds before the expected end, and the next steps go 0.2 seconds past it. The
    // quotient is rounded because 3.8 divided by 0.05 may come out just below 76 and would then be
    // cut to 75.
    harness.Step(static_cast<int>(std::lround((c.lies - 0.2f) / kDt)), kDt);
    EXPECT_FALSE(zombie->isDespawned) << "still lying";
    harness.Step(static_cast<int>(std::lround(0.4f / kDt)), kDt);
    EXPECT_TRUE(zombie->isDespawned);
  }
}

// A boss counts one boss kill when its body leaves the battle at the end of its removal wait, never
// again when it is despawned once more, and none while the battle keeps it as a corpse.
TEST_F(ZombieHitTest, ABossKillIsCountedOnceWhenTheBodyLeaves) {
  struct Reports : ZombieQuestReports {
    int bossKills = 0;
    void CountBossKill() override { ++bossKills; }
  } reports;
  // The reports are reached through one installed pointer. The object is local to this test, so
  // the pointer must be taken out again at the end, or later kills would go to an object that no
  // longer exists.
  ZombieQuestReports::Install(&reports);
  constexpr float kDt = 0.05f;
  for (const bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "kept as a corpse" : "removed");
    reports.bossKills = 0;
    battle->keepCorpses = kept;
    TestBoss* boss = Living<TestBoss>(2, kept ? "Kept" : "Removed");
    boss->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
    boss->ZombieBase::DeadDone(1.0f);  // the removal waits 1.8 s
    // 1.6 seconds is before the end of the wait of 1.8, and the 0.4 that follow go beyond it.
    harness.Step(static_cast<int>(std::lround(1.6f / kDt)), kDt);
    EXPECT_EQ(reports.bossKills, 0) << "still lying";
    harness.Step(static_cast<int>(std::lround(0.4f / kDt)), kDt);
    EXPECT_TRUE(boss->isDespawned);
    // The body has already left the battle. Despawning it again must not raise the count.
    boss->Despawn(true);
    EXPECT_EQ(reports.bossKills, kept ? 0 : 1);
  }
  ZombieQuestReports::Install(nullptr);
}

// A pooled zombie comes back through Init: an effect of its last life must end with that life,
// however many lives the control has seen.
TEST_F(ZombieHitTest, AnEffectOfAnEarlierLifeNeverTicksIntoTheNext) {
  TestZombie* zombie = Living(2);
  ZombieSbApEffControl* control = zombie->zombieSbApEffControl.Get();
  ASSERT_NE(control, nullptr);
  SkillSpAbConfig burn;
  burn.damPerSecond = 5;
  burn.timeAlive = 10;
  for (int life = 1; life <= 3; ++life) {
    SCOPED_TRACE("life " + std::to_string(life));
    // The effect would last 10 seconds, so it is still running when the zombie is despawned.
    control->InitializeSpAb(burn, {}, Skill_Type::Lightning, false, 0);
    zombie->Despawn(true);
    EXPECT_FALSE(control->IsUpdateSpab);
    // The same object goes through init again, as a pooled zombie does, and the control it has is
    // the one from the life before. Three rounds show that nothing builds up.
    zombie->Init(2, 1.0f);
    while (zombie->initZombieState != InitState::INIT_STEP_SUB_1) zombie->UpdateInit();
    zombie->initZombieState = InitState::INIT_END;
    zombie->livingState = ZombieLivingState::ZOMBIE_INITIALIZED;  // made, waiting for its start
    // A step of 1.5 seconds is enough for a tick. An effect left over from the last life would
    // take 5 from the fresh 500.
    control->Step(1.5f);
    EXPECT_EQ(zombie->curTotalHP(), 500);
  }
}

// ---- equipment ----

TEST_F(ZombieHitTest, AHatShotOffGoesOnceWithItsStats) {
  TestZombie* zombie = Living();
  // Read before the hat is worn, so that the bonus can be seen to come and to go again.
  const int32_t damage = zombie->damage;
  Equipment* hat = WearHat(*zombie, 50);
  EXPECT_EQ(zombie->damage, damage + 5);
  int destroyed = 0;
  hat->OnDestroyed.Subscribe([&destroyed](hm::SceneObject*) { ++destroyed; });
  zombie->BeHit(30, ZombiePart::Hat, {}, {}, false, false, false, false);
  EXPECT_TRUE(zombie->zombieEquipment->hasHat);
  // The hat has 20 left after the first hit, so this one ends it. The 10 too many do not pass on
  // to the zombie, whose total stays at 100.
  zombie->BeHit(30, ZombiePart::Hat, {}, {}, false, false, false, false);
  hat->BeHit(30);  // already gone: no second report
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(zombie->zombieEquipment->hasHat);
  EXPECT_EQ(zombie->damage, damage);
  EXPECT_EQ(zombie->curTotalHP(), 100);
  EXPECT_EQ(battle->tallies[ZombieTally::ShotOffHat], 1);
}

TEST_F(ZombieHitTest, InitEquipmentDropsWhatALeftZombieStillWore) {
  TestZombie* zombie = Living();
  WearHat(*zombie, 50);
  // Kept as a Ref because the holder lets go of the hat at once, while the hat itself is destroyed
  // in the following step.
  hm::Ref<hm::SceneObject> old = zombie->zombieEquipment->HatObject;
  zombie->zombieEquipment->InitEquipment(0, 0, 0);
  EXPECT_FALSE(zombie->zombieEquipment->hasHat);
  EXPECT_FALSE(zombie->zombieEquipment->hasShield);
  EXPECT_FALSE(zombie->zombieEquipment->HatObject);
  harness.Step();
  EXPECT_FALSE(old);
}

// ---- the look of hits ----

// The quest counters of a freeze are the battle's (its zombie services test them).
TEST_F(ZombieHitTest, AGunSkinFreezeIsToldOnceAndAnAbilityFreezeNotAtAll) {
  TestZombie* zombie = Living(2);
  auto* control = zombie->sceneObject()->AddComponent<ZombieSbApEffControl>();
  control->Bind(*zombie);
  SkillSpAbConfig ice;
  ice.timeAlive = 8;
  // The last argument is 0 for a freeze by an ability, which is not tallied.
  control->InitializeSpAb(ice, {}, Skill_Type::Ice, true, 0);
  EXPECT_EQ(battle->tallies[ZombieTally::SkinFreeze], 0);
  // With 3 the freeze counts as the gun skin's: it is tallied once, and the 3 also takes the place
  // of the 8 seconds in the config.
  control->InitializeSpAb(ice, {}, Skill_Type::Ice, true, 3);
  EXPECT_EQ(battle->tallies[ZombieTally::SkinFreeze], 1);
  EXPECT_FLOAT_EQ(control->timeAlive, 3.0f);
}

// A walker whose frame's common step the test runs itself.
class BarZombie : public TestZombie {
 public:
  using ZombieBase::UpdateCommon;
};

// A hit queues its zombie's floating bar; the zombie's frame hands it to the effect pool, and the
// HUD's view keeps it 2 s, or 0.1 s once the zombie is empty.
TEST_F(ZombieHitTest, AHitShowsTheBarForTwoSecondsAndTheKillEmptiesItForATenth) {
  // The template below names its components by type, so those types have to be registered before
  // an object can be made from it.
  RegisterZombiePoolComponents();
  hm::ComponentRegistry::Register<HealthBar>("HealthBar");
  hm::ComponentRegistry::Register<HealthBarView>("HealthBarView");
  hm::PoolRegistry::Create(EffectPoolManager::kPoolName);
  EffectPoolManager* effects = EffectPoolManager::instance();
  // The bar's template is put straight into the manager's table under the path it looks up, so no
  // content file is needed.
  effects->poolPathResource[EffectPoolManager::kHPBarPath] = hm::Template::FromJson(
      nlohmann::json::parse(R"({"name": "HPBarZB", "components": [{"type": "HealthBar"}, {"type": "HealthBarView"}]})"),
      "bar");
  int64_t now = 10'000;
  // The view's clock is replaced by a number the test moves itself, which makes the deadlines
  // exact. The function refers to a local variable and is therefore taken out again at the end.
  HealthBarView::nowMs = [&now] { return now; };

  auto* zombie = Living<BarZombie>();
  zombie->BeHit(30, ZombiePart::BodyUpper, {}, {}, false, false, false, false);
  zombie->UpdateCommon();  // the frame's reaction queues the bar, the next frame shows it
  zombie->UpdateCommon();
  hm::Ref<hm::SceneObject> bar = effects->diczbGO.at(zombie->sceneObject());
  ASSERT_TRUE(bar);
  // 70 of 100 hit points are left.
  EXPECT_FLOAT_EQ(bar->GetComponent<HealthBar>()->value, 0.7f);
  EXPECT_EQ(bar->GetComponent<HealthBar>()->goStick.Get(), zombie->sceneObject());
  harness.Step();
  EXPECT_EQ(bar->GetComponent<HealthBarView>()->timeDestroy, now + 2000);

  // The kill comes while the first deadline is still 1.5 seconds away. It has to shorten the
  // deadline, not add to it.
  now += 500;
  zombie->BeHit(1000, ZombiePart::BodyUpper, {}, {}, false, false, false, false);
  for (int i = 0; i < 4; ++i) zombie->UpdateCommon();
  EXPECT_EQ(effects->diczbGO.at(zombie->sceneObject()).Get(), bar.Get()) << "one bar per zombie";
  EXPECT_FLOAT_EQ(bar->GetComponent<HealthBar>()->value, 0.0f);
  harness.Step();
  EXPECT_EQ(bar->GetComponent<HealthBarView>()->timeDestroy, now + 100);
  // One millisecond past the deadline of 100.
  now += 101;
  harness.Step();
  EXPECT_FALSE(bar->activeInHierarchy()) << "back in the pool after its deadline";
  HealthBarView::nowMs = nullptr;
}

// The scene's two prepared blood emitters, counting what they are told to emit.
class CountingEmitter : public EnvHitEff {
 public:
  int emitted = 0;
  void Emit() override { ++emitted; }
};

TEST_F(ZombieHitTest, BloodBelowFifteenMetresTakesTheNearEmitterAndOtherEffectsComeFromThePool) {
  battle->player = harness.Create("Player");
  auto* shared = harness.Create("ParticleEffects")->AddComponent<ParticleEffects>();
  auto* nearBlood = harness.Create("Near")->AddComponent<CountingEmitter>();
  auto* farBlood = harness.Create("Far")->AddComponent<CountingEmitter>();
  shared->effBeShot_01 = nearBlood;
  shared->effBeShot_02 = farBlood;
  ZombieEffect& effects = ZombieEffect::instance();
  const std::string blood = std::string("Effects/") + ZombieEffect::kBloodHitName;
  // Near and far alternate, so each case has to choose again and cannot pass on the choice of the
  // one before. At exactly 15 m the far emitter is taken.
  const struct {
    float distance;
    bool nearOne;
  } cases[] = {{14.9f, true}, {15.0f, false}, {0.0f, true}, {40.0f, false}};
  for (const auto& c : cases) {
    // The counts go on over the cases, so the test compares the difference and not the value.
    const int nearBefore = nearBlood->emitted, farBefore = farBlood->emitted;
    effects.PlayEffect({0, 1, c.distance}, blood);
    effects.PlayEffect({0, 1, c.distance}, blood);  // the same point: one effect
    effects.Update();
    EXPECT_EQ(nearBlood->emitted - nearBefore, c.nearOne ? 1 : 0) << c.distance;
    EXPECT_EQ(farBlood->emitted - farBefore, c.nearOne ? 0 : 1) << c.distance;
    const CountingEmitter* used = c.nearOne ? nearBlood : farBlood;
    EXPECT_EQ(used->transform()->position(), (Vector3{0, 1, c.distance}));
  }

  RegisterZombiePoolComponents();
  hm::PoolRegistry::Create(EffectPoolManager::kPoolName);
  EffectPoolManager::instance()->poolPathResource["Effects/Burst"] = hm::Template::FromJson(
      nlohmann::json::parse(R"({"name": "Burst", "components": [{"type": "AutoDespawn", "timeAlive": 0.5}]})"), "burst");
  effects.PlayEffect({2, 0, 3}, "Effects/Burst");
  effects.Update();
  ASSERT_TRUE(effects.eff);
  hm::Ref<hm::SceneObject> burst = effects.eff;
  EXPECT_EQ(burst->transform()->position(), (Vector3{2, 0, 3}));
  ASSERT_TRUE(burst->GetComponent<AutoDespawn>());
  EXPECT_EQ(burst->GetComponent<AutoDespawn>()->currentState, AutoDespawn::state::Alive);
  // One second, twice the burst's life of half a second.
  harness.Step(20, 0.05f);
  EXPECT_EQ(burst->GetComponent<AutoDespawn>()->currentState, AutoDespawn::state::None);
  EXPECT_FALSE(burst->activeInHierarchy()) << "a pooled burst goes back once played";
}

TEST_F(ZombieHitTest, ADissolveFadesTheMeshesItHasAndDespawnsAfterOnePointSevenFiveSeconds) {
  // The list of detail levels is shared by the whole program, so it is saved here and put back at
  // the end.
  const auto levels = HSystem::supportedLODs;
  HSystem::supportedLODs = {ModelLOD::Hi, ModelLOD::Med, ModelLOD::Lo};
  TestZombie* zombie = Living();
  for (const char* name : {"MeshH", "MeshM"}) {  // one level short of the device's three
    hm::SceneObject* mesh = harness.Create(name, zombie->transform());
    mesh->AddComponent<hm::SkinnedMeshRenderer>();
    zombie->skinnedMesh.emplace_back(mesh);
  }
  auto* fade = zombie->sceneObject()->AddComponent<ZombieDissolve>();
  fade->Dissolve();
  // There is one slot per level of the device, not per mesh found. The slot for the missing mesh
  // stays empty, and the steps must pass over it.
  ASSERT_EQ(fade->m_Mat.size(), 3u);
  ASSERT_TRUE(fade->m_Mat[0] && fade->m_Mat[1]);
  EXPECT_FALSE(fade->m_Mat[2]);
  EXPECT_NE(fade->m_Mat[0], fade->m_Mat[1]) << "each renderer fades its own copy";
  fade->Step(1.0f);
  for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(fade->m_Mat[static_cast<std::size_t>(i)]->GetFloat("_Amount"), 0.4f);
  // The time stands at 1.74, just short of the end. The next step takes it to 1.76, which despawns
  // the zombie and resets the fade for another use.
  fade->Step(0.74f);
  EXPECT_FALSE(zombie->isDespawned);
  fade->Step(0.02f);
  EXPECT_TRUE(zombie->isDespawned);
  EXPECT_FALSE(fade->isNeedUpdate);
  EXPECT_FLOAT_EQ(fade->m_fTime, 0.0f);
  HSystem::supportedLODs = levels;
}

TEST_F(ZombieHitTest, ASpeedControllerShowsItsCompanionWhileTheClipPlaysAndHidesItForThePause) {
  hm::SceneObject* effect = harness.Create("Effect");
  auto clip = std::make_shared<hm::AnimationClip>();
  clip->SetName("Glow");
  clip->SetLength(2.0f);
  auto* player = effect->AddComponent<hm::ClipPlayer>();
  // The clip does not start by itself, so the speed controller is what plays it.
  player->playAutomatically = false;
  player->AddClip(clip);
  player->SetClip(clip);
  hm::SceneObject* companion = harness.Create("Companion");
  auto* speed = effect->AddComponent<speedController>();
  speed->AnimSpeed = 1.0f;
  speed->isDelay = true;
  speed->timeDelay = 3.0f;
  speed->IsScale = true;
  speed->ScaleX = 2.0f;
  speed->objReference = companion;
  std::string shown;
  for (int tenth = 0; tenth < 110; ++tenth) {  // 11 s
    harness.Step(1, 0.1f);
    // Sampled in the middle of the half seconds, away from the moments of change at 2, 5, 7 and 10
    // seconds, where rounding of the summed steps could tip the result.
    if (tenth % 5 == 2) shown += companion->activeSelf() ? 'x' : '.';
  }
  // Samples every half second from 0.3 s: shown 2 s, hidden 3 s, over again.
  EXPECT_EQ(shown, "xxxx......xxxx......xx");
  EXPECT_FLOAT_EQ(effect->transform()->localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(player->GetState("Glow")->speed(), 1.0f);
}

TEST_F(ZombieHitTest, BoltsStuckInALimbGoWithTheWholeLimbAndAllOfThemAtDespawn) {
  RegisterZombiePoolComponents();
  hm::ComponentRegistry::Register<ArrowInEnv>("ArrowInEnv");
  hm::PoolRegistry::Create(EffectPoolManager::kPoolName);
  EffectPoolManager* effects = EffectPoolManager::instance();
  effects->poolPathResource["Effects/Arrow"] = hm::Template::FromJson(
      nlohmann::json::parse(R"({"name": "Arrow", "components": [{"type": "ArrowInEnv"}]})"), "arrow");
  TestZombie* zombie = Living();
  std::map<ZombiePart, hm::Ref<hm::SceneObject>> bolts;
  for (const ZombiePart part : {ZombiePart::LeftArmUpper, ZombiePart::LeftArmBelow, ZombiePart::RightArmUpper,
                                ZombiePart::BodyUpper, ZombiePart::BodyBelow}) {
    // Gives the limb a collider marked with its part, which is how the bolts below it can be told
    // apart by limb.
    FastCollider* collider = Capsule(*zombie, part, {});
    hm::SceneObject* bolt = effects->SpawnEff("Effects/Arrow");
    bolt->transform()->SetParent(collider->transform(), true);
    bolts[part] = bolt;
  }
  // Asked for the lower arm, the cleanup also takes the bolt out of the upper arm, because an arm
  // is lost as a whole.
  zombie->RemoveAllArrowOnPart(ZombiePart::LeftArmBelow);
  EXPECT_FALSE(bolts[ZombiePart::LeftArmUpper]->activeInHierarchy());
  EXPECT_FALSE(bolts[ZombiePart::LeftArmBelow]->activeInHierarchy());
  EXPECT_TRUE(bolts[ZombiePart::RightArmUpper]->activeInHierarchy());
  zombie->RemoveAllArrowOnPart(ZombiePart::BodyUpper);
  EXPECT_FALSE(bolts[ZombiePart::BodyUpper]->activeInHierarchy());
  EXPECT_TRUE(bolts[ZombiePart::BodyBelow]->activeInHierarchy()) << "the body's halves go one by one";
  // Two bolts are still stuck, in the right arm and the lower body. They belong to the pool and
  // must not stay behind on a zombie that will be used again.
  zombie->Despawn(true);
  EXPECT_FALSE(bolts[ZombiePart::RightArmUpper]->activeInHierarchy());
  EXPECT_FALSE(bolts[ZombiePart::BodyBelow]->activeInHierarchy());
  EXPECT_FALSE(bolts[ZombiePart::BodyBelow]->transform()->IsChildOf(*zombie->transform())) << "back under the pool";
}

// The return to the map takes every stuck arrow back, wherever in the scenery it stuck.
TEST_F(ZombieHitTest, TheArrowCleanupTakesBackArrowsStuckInTheScenery) {
  hm::ComponentRegistry::Register<ArrowInEnv>("ArrowInEnv");
  hm::ObjectPool* pool = hm::PoolRegistry::Create(EffectPoolManager::kPoolName);
  EffectPoolManager* effects = EffectPoolManager::instance();
  effects->poolPathResource["Effects/Arrow"] = hm::Template::FromJson(
      nlohmann::json::parse(R"({"name": "Arrow", "components": [{"type": "ArrowInEnv"}]})"), "arrow");
  hm::SceneObject* wall = harness.Create("Wall");
  // The crate hangs below the wall, so one arrow sticks deeper in the hierarchy than the other.
  hm::SceneObject* crate = harness.Create("Crate", wall->transform());
  std::vector<hm::Ref<hm::SceneObject>> arrows;
  for (hm::SceneObject* target : {wall, crate}) {
    hm::SceneObject* arrow = effects->SpawnEff("Effects/Arrow");
    arrow->transform()->SetParent(target->transform(), true);
    arrows.emplace_back(arrow);
  }
  effects->DeSpawnAllArrow();
  for (const auto& arrow : arrows) {
    // The arrow still exists: it was given back for another use and not destroyed.
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->activeInHierarchy());
    EXPECT_EQ(arrow->transform()->parent(), pool->transform()) << "back under the pool";
  }
}

}  // namespace
}  // namespace VIrizuzu::test
