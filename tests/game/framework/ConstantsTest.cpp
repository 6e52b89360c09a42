// The constants and facades whose values other code relies on.
#include <gtest/gtest.h>

#include "game/framework/CDebug.h"
#include "game/framework/GlobalLayersMask.h"
#include "game/framework/HDefine.h"
#include "game/framework/LogWrapper.h"
#include "support/LogCapture.h"

namespace {

using VIrizuzu::GlobalLayersMask;
using VIrizuzu::HDefine;

// Pins constants and logging switches to literal values, so that a change to one of them fails
// here before it shows in code that relies on it. The cases share no state and can run in any
// order.
TEST(Constants, LayerMasksAreOneBitPerLayerWithFencesOnTheObstacleLayer) {
  EXPECT_EQ(GlobalLayersMask::Fence, GlobalLayersMask::ObstacleMask);
  // 4096 is 1 << 12, a single bit.
  EXPECT_EQ(GlobalLayersMask::ZombieMask, 4096);
  // Bit 31 is the sign bit of a 32-bit int, so the mask is compared as unsigned.
  EXPECT_EQ(static_cast<uint32_t>(GlobalLayersMask::UILoadingMask), 1u << 31);
}

TEST(Constants, StartUpValuesBeforeTheRankingTableIsRead) {
  // The largest 32-bit int, so no level is above the limit until another value is set.
  EXPECT_EQ(HDefine::MAX_GUN_LEVEL, 2147483647);
  EXPECT_EQ(HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION, 6);
  EXPECT_EQ(HDefine::MAX_DAILY_MISSION_SHOW, 4);
  EXPECT_EQ(HDefine::LEVEL_UNLOCK_CHALLENGE_MODE, 5);
  EXPECT_TRUE(HDefine::PATH_OF_GLORY_1.empty());  // a setting, never a built-in id
}

TEST(Constants, DiagnosticsFacadeWritesNothing) {
  hm::test::LogCapture log;
  GFramework::CDebug::Log(42, "prefix");
  GFramework::CDebug::LogR("red", "p");
  GFramework::CDebug::LogWarning(1.5);
  GFramework::CDebug::LogError("error");
  EXPECT_TRUE(log.Lines().empty());

  using GFramework::LogWrapper;
  // ALL passes both filters, while the name of another dashboard is refused by each.
  EXPECT_TRUE(LogWrapper::IsLogFB(LogWrapper::LogDashboard::ALL));
  EXPECT_FALSE(LogWrapper::IsLogFB(LogWrapper::LogDashboard::DELTADNA));
  EXPECT_TRUE(LogWrapper::IsLogDeltaDNA(LogWrapper::LogDashboard::ALL));
  EXPECT_FALSE(LogWrapper::IsLogDeltaDNA(LogWrapper::LogDashboard::APPSFLYER));
}

}  // namespace
