// The scripted effect sequences (delays, the boss form's shrink and clip-name rule, the placement
// of copies) and the per-position hide switch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/world/effects/EffectScripts.h"
#include "support/MathExpect.h"

namespace VIrizuzu {
namespace {

// Runs the scripted sequences and the per-position rule step by step in a harness and reads the
// outcome from the scene: copies of an effect appear as children of a holder transform, the shrink
// as the body's local scale, hiding as activeSelf. A test fills in the fields, takes one step,
// then raises batAanim to ask for a run. The delays count from there in steps of kDelta, 0.02 s,
// so step counts stand for times.
constexpr float kDelta = 1.0f / 50;

std::shared_ptr<const hm::Template> Spark() {
  return hm::Template::FromJson(nlohmann::json{{"name", "Spark"}}, "test");
}

TEST(EffectSequenceTest, TheBossFormShrinksItsBodyAndPlacesTheEffectAfterItsDelay) {
  hm::Harness h;
  auto* body = h.Create("Boss");
  auto* seq = body->AddComponent<BossDeathSequence>();
  auto* holder = h.Create("Holder");
  holder->transform()->SetPosition({3, 0, 0});
  auto* gone = h.Create("Gone");
  seq->Effect1 = Spark();
  seq->PosEffect1 = holder->transform();
  seq->DelayEffect1 = 0.5f;
  seq->DoiTuongDeactive = gone;
  seq->DelayDeactive = 0.2f;
  seq->TenAnimation = "x";  // too short for the boss form: no clip (and no player needed)
  h.Step();
  seq->batAanim = true;
  h.Step(1, kDelta);
  EXPECT_FALSE(seq->batAanim);
  // With the step before, 13 x 0.02 = 0.26 s have passed: beyond the 0.2 s of DelayDeactive, short
  // of the 0.5 s of DelayEffect1.
  h.Step(12, kDelta);
  EXPECT_FALSE(gone->activeSelf());
  EXPECT_EQ(holder->transform()->childCount(), 0);
  // Now 28 steps, 0.56 s, so the effect's delay has run out too.
  h.Step(15, kDelta);
  ASSERT_EQ(holder->transform()->childCount(), 1);
  hm::test::ExpectNear(holder->transform()->GetChild(0)->position(), {3, 0, 0});  // no random range
  hm::test::ExpectNear(body->transform()->localScale(), {0.0001f, 0.0001f, 0.0001f});
  seq->batAanim = true;  // again: a new copy
  h.Step(30, kDelta);
  EXPECT_EQ(holder->transform()->childCount(), 2);
}

TEST(EffectSequenceTest, TheSceneFormKeepsItsScaleAndPlacesWithinTheRandomRange) {
  hm::Harness h;
  auto* object = h.Create("Deco");
  auto* seq = object->AddComponent<SC_EF_LoadEF_01>();
  auto* holder = h.Create("Holder");
  seq->Effect1 = Spark();
  seq->PosEffect1 = holder->transform();
  // Each number bounds its axis on both sides, so the zero for y must give exactly 0.
  seq->RandomPosEf = {1, 0, 2};
  seq->Effect2 = Spark();
  seq->PosEffect2 = holder->transform();
  h.Step();
  seq->batAanim = true;
  h.Step(3, kDelta);
  ASSERT_EQ(holder->transform()->childCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const hm::Vector3 p = holder->transform()->GetChild(i)->localPosition();
    EXPECT_LE(std::abs(p.x), 1.0f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_LE(std::abs(p.z), 2.0f);
  }
  hm::test::ExpectNear(object->transform()->localScale(), {1, 1, 1});
}

TEST(CustomByPlayerPosTest, WithoutABattleItWaitsAndWithoutAListItNeverHides) {
  hm::Harness h;
  auto* object = h.Create("Prop");
  auto* rule = object->AddComponent<CustomByPlayerPos>();
  h.Step(3);
  EXPECT_TRUE(rule->enabled());  // no battle configuration yet
  // Called by hand, the rule finds no list to go by: it leaves the object shown and switches
  // itself off.
  rule->Aplly();
  EXPECT_TRUE(object->activeSelf());
  EXPECT_FALSE(rule->enabled());
}

}  // namespace
}  // namespace VIrizuzu
