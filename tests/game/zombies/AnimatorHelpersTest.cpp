/*
 * Checks two animator helpers: a layer that turns parallel lists of hashes and names into lookup
 * tables, and a component that moves its object up and down on a sine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "game/zombies/AnimatorHelpers.h"

namespace VIrizuzu {
namespace {

TEST(AnimatorEventLayer, FirstNameOfARepeatedHashWins) {
  AnimatorEventLayer layer;
  layer._stateKeys = {7, 9, 7};
  layer._stateNames = {"Idle", "Run", "Later"};
  layer._transitionKeys = {1};
  layer._transitionNames = {"Idle -> Run"};
  layer.MakeDictionaries();
  EXPECT_TRUE(layer.isListening);
  // Key 7 stands at positions 0 and 2; "Idle" came first, so "Later" is dropped.
  EXPECT_EQ(layer.GetStateName(7), "Idle");
  EXPECT_EQ(layer.GetStateName(9), "Run");
  EXPECT_EQ(layer.GetTransitionName(1), "Idle -> Run");
  EXPECT_TRUE(layer._stateKeys.empty());
  EXPECT_TRUE(layer._transitionNames.empty());
  EXPECT_THROW(layer.GetStateName(8), std::out_of_range);
}

TEST(YAnimator, BobsAroundWhereItStarted) {
  hm::Harness harness;
  auto* object = harness.Create("Bat");
  object->transform()->SetPosition({1, 2, 3});
  auto* bob = object->AddComponent<YAnimator>();
  bob->speed = 2.0f;
  bob->yOffset = 0.5f;
  harness.Step(30, 0.05f);
  // 30 steps of 0.05 s at speed 2 give 3.0: passedTime already holds the speed, so the sine takes
  // it unscaled.
  EXPECT_NEAR(bob->passedTime, 3.0f, 1e-4f);
  const auto p = object->transform()->position();
  EXPECT_NEAR(p.y, 2.0f + 0.5f * std::sin(bob->passedTime), 1e-4f);
  EXPECT_FLOAT_EQ(p.x, 1.0f);
}

}  // namespace
}  // namespace VIrizuzu
