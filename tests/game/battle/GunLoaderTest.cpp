// Loading a weapon's clips and model, and the end events that drive the hand states.
#include <gtest/gtest.h>

#include "game/battle/gun/GunLoader.h"
#include "game/config/ConfigWeapon.h"
#include "game/online/BundleUtil.h"
#include "GunFixture.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using I = GunAnimIdx;

// Checks when a hand clip's end event fires, and what a loader builds from a weapon id and a
// fire-speed boost flag. The first two tests feed plain slot numbers to free functions, while the
// fixture tests construct loaders on the built-in content and inspect the clip maps and the parked
// model. The slot number links the two halves: it picks the clip's name, its wrap mode and its
// event time, and it travels in the event as the integer parameter. Loaders share a static model
// cache but hold their own clips.
struct EventCase {
  I slot;
  float length;
  bool boost;
  float expected;
};

// The expected values show several rules. A 0.5 s shoot start ends 0.2 s early at 0.3, and boosted
// at 0.7 * 0.5 - 0.2 = 0.15. A 0.15 s clip gives up just 0.1. Boosted 0.25 s would give 0.175 -
// 0.2, below zero, so 0 is expected. The idle slot ignores the boost: 2.0 still gives 1.8.
TEST(GunEndEventTime, FollowsTheSlotRules) {
  const EventCase cases[] = {
      {I::HandShootStart, 0.5f, true, 0.15f},  {I::HandShootStart, 0.5f, false, 0.3f},
      {I::HandShootIdle, 0.2f, true, 0.04f},   {I::HandShootStart, 0.15f, false, 0.05f},
      {I::HandReload, 1.5f, false, 1.3f},      {I::HandSniperZoomIn, 0.4f, false, 0.2f},
      {I::HandThrowGrenadeEnd, 1.0f, false, 0.49f}, {I::HandChangeGunDown, 0.5f, true, 0.245f},
      {I::HandChangeGunUp, 0.2f, false, 0.15f}, {I::HandIdle, 2.0f, true, 1.8f},
      {I::HandShootEnd, 0.4f, false, 0.2f},    {I::HandShootStart, 0.25f, true, 0.0f},
  };
  for (const EventCase& c : cases) {
    EXPECT_NEAR(HandEndEventTime(static_cast<int32_t>(c.slot), c.length, c.boost), c.expected, 1e-5f)
        << GunAnimIdxName(static_cast<int32_t>(c.slot)) << " " << c.length << (c.boost ? " boost" : "");
  }
}

TEST(GunAnimIdx, NamesAndWrapModes) {
  EXPECT_EQ(GunAnimIdxName(0), "HandIdle");
  EXPECT_EQ(GunAnimIdxName(25), "ThrowGrenadeEnd");
  // An index without a name yields an empty string rather than failing, and the gap lies inside
  // the range, since 29 has a name again.
  EXPECT_EQ(GunAnimIdxName(26), "");
  EXPECT_EQ(GunAnimIdxName(29), "AnimCamShotEnd");
  EXPECT_EQ(GunAnimWrapMode(0), hm::WrapMode::Loop);
  EXPECT_EQ(GunAnimWrapMode(15), hm::WrapMode::Loop);
  EXPECT_EQ(GunAnimWrapMode(1), hm::WrapMode::Once);
  EXPECT_EQ(GunAnimWrapMode(5), hm::WrapMode::Default);
  EXPECT_EQ(GunAnimWrapMode(23), hm::WrapMode::Once);
  EXPECT_EQ(GunAnimWrapMode(28), hm::WrapMode::Default);
}

class GunLoaderTest : public GunFixture {};

TEST_F(GunLoaderTest, OneStepAndThreeStepWeaponsFromTheBuiltInContent) {
  // Capturing starts before the loaders are built, so the warning count at the end covers their
  // whole construction.
  hm::test::LogCapture log;
  const GunLoader pistol(1, false);  // one-step: no shoot loop or end, no camera loop or end
  const GunLoader grinder(4, false);  // three-step
  ASSERT_TRUE(pistol.configAnim && grinder.configAnim);
  EXPECT_FALSE(pistol.isShoot3Steps);
  EXPECT_TRUE(grinder.isShoot3Steps);
  EXPECT_FALSE(pistol.handAnim->contains("HandShootIdle"));
  EXPECT_FALSE(pistol.camAnim->contains("AnimCamShot"));
  EXPECT_TRUE(pistol.camAnim->contains("AnimCamShotStart"));
  EXPECT_TRUE(grinder.camAnim->contains("AnimCamShot"));
  EXPECT_TRUE(grinder.gunAnim->contains("GunShootIdle"));
  EXPECT_EQ(grinder.grenadeAnim->size(), 3u);
  // Every hand clip carries exactly one end event naming its slot.
  for (const auto& [name, data] : *grinder.handAnim) {
    ASSERT_TRUE(data.clip) << name;
    ASSERT_EQ(data.clip->events().size(), 1u) << name;
    EXPECT_EQ(data.clip->events()[0].functionName, "EndHandAnimationEvt");
    // The event's parameter must map back to the clip's own key, because the receiver learns from
    // that number which slot has ended.
    EXPECT_EQ(GunAnimIdxName(data.clip->events()[0].intParameter), name);
    EXPECT_EQ(data.eventCount, 1);
  }
  // Gun clips carry no events; the hand clips alone report an ending.
  EXPECT_TRUE(grinder.gunAnim->at("GunIdle").clip->events().empty());
  EXPECT_EQ(grinder.handAnim->at("HandIdle").clip->wrapMode(), hm::WrapMode::Loop);
  EXPECT_EQ(pistol.FlashEffect, "ef1");
  ASSERT_TRUE(pistol.gunModel.Get());
  EXPECT_FALSE(pistol.gunModel->activeSelf());  // parked until loaded into the hands
  EXPECT_EQ(log.Count(hm::LogLevel::Warning), 0) << (log.Lines().empty() ? "" : log.Lines()[0].text);
}

TEST_F(GunLoaderTest, ModelTemplatesAreCachedAndClipsInstancedPerLoader) {
  // The cache is static and outlives each test, so without clearing it models loaded earlier could
  // be counted in the size below.
  BundleUtil::gunAnimDataCache.clear();
  const GunLoader a(2, false);
  const GunLoader b(8, true);  // the same animation set, another model, with the fire-speed boost
  ASSERT_TRUE(BundleUtil::gunAnimDataCache.contains("Hand_Rifle"));
  EXPECT_EQ(BundleUtil::gunAnimDataCache.at("Hand_Rifle").size(), 2u);
  const auto& clipA = a.handAnim->at("HandShootStart").clip;
  const auto& clipB = b.handAnim->at("HandShootStart").clip;
  // The event is stored in the clip, and its time depends on the loader's boost. A shared clip
  // would let one loader's timing overwrite the other's.
  EXPECT_NE(clipA.get(), clipB.get());
  EXPECT_NEAR(clipA->events()[0].time, clipA->length() - 0.2f, 1e-5f);
  EXPECT_NEAR(clipB->events()[0].time, 0.7f * clipB->length() - 0.2f, 1e-5f);  // boosted
}

TEST_F(GunLoaderTest, AMissingClipWarnsAndLeavesAnEmptyRecord) {
  hm::test::LogCapture log;
  const GunLoader loader(1, false);
  // The name in the record comes from slot 4, not from the path, so the warning can tell which
  // slot lacks its clip.
  const GunAnimData data = loader.LoadAnimData("Hand_Pistol", "Guns/Hand_Pistol/NoSuchClip", 4, false);
  EXPECT_EQ(data.name, "HandReload");
  EXPECT_FALSE(data.clip);
  EXPECT_TRUE(log.Contains("HandReload is null. Guns/Hand_Pistol/NoSuchClip"));
}

TEST_F(GunLoaderTest, AWeaponWithoutAnimationRowLoadsNothing) {
  const GunLoader loader(99, false);
  // Without the row the clip map pointer itself is null, not an empty map, so it has to be tested
  // before use.
  EXPECT_FALSE(loader.configAnim);
  EXPECT_FALSE(loader.handAnim);
  EXPECT_FALSE(loader.gunModel.Get());
}

}  // namespace
}  // namespace VIrizuzu::test
