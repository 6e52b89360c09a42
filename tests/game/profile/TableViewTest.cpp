// What the tables ask of the running game, answered by the system object once it is awake: the
// registry's hooks and the profile's view.
#include <gtest/gtest.h>

#include "game/config/registry/ConfigManager.h"
#include "game/events/EventStatics.h"
#include "game/framework/ProfileView.h"
#include "game/framework/util/Utils.h"
#include "game/map/RegionManager.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

class TableViewTest : public ProfileFixture {
 protected:
  ~TableViewTest() override { EventStatics::ResetToDefaults(); }
};

TEST_F(TableViewTest, TheRegistryAsksThePlayerOfTheSystem) {
  ConfigManager& registry = ConfigManager::instance();
  ASSERT_EQ(HSystem::instance(), &sys());
  HSystem::WireRegistryToSystem(registry.context);  // as the system object's Awake does
  EXPECT_TRUE(registry.HasSystem());
  sys().level(7);
  EXPECT_EQ(registry.PlayerLevel(), 7);
  struct Case {
    int userType;
    bool developer;
    bool paidTables;
  };
  for (const Case c : {Case{0, false, false}, Case{1, false, true}, Case{1, true, false}, Case{3, false, true}}) {
    sys().userData.userType = c.userType;
    sys().isAccountAllowCheat = c.developer;
    EXPECT_EQ(registry.UsePaidUserTables(), c.paidTables) << c.userType << " " << c.developer;
  }
}

TEST_F(TableViewTest, TheProfileViewAnswersFromTheProfileTheRegionAndTheEvent) {
  const ProfileView& view = ProfileView::Current();
  EXPECT_FALSE(ProfileView::IsDefault());
  EXPECT_TRUE(view.HasSystem());
  EXPECT_EQ(view.ActiveRegionCashScale(), 100);  // region 1 of the built-in regions
  sys().regionManager().curActiveRegion = 2;
  EXPECT_EQ(view.ActiveRegionCashScale(), 120);
  sys().regionManager().curActiveRegion = 99;  // no row: the packs' own amounts
  EXPECT_EQ(view.ActiveRegionCashScale(), 100);

  sys().userData.setCurPromoRepeat(2);
  sys().isUseCheat = true;
  sys().countryAutoDetect = "KR";
  sys().userData.MissionTrialId = 704;
  EXPECT_EQ(view.CurPromoRepeat(), 2);
  EXPECT_TRUE(view.IsUseCheat());
  EXPECT_TRUE(GFramework::Utils::is_JP_KR());
  EXPECT_EQ(view.MissionTrialId(), 704);

  EventStatics::KILL_BOSS_TOKEN = 35;
  EventStatics::KILL_ZOMBIE_TOKEN_DROP_RATE = std::vector<std::int32_t>{50, 2};
  EXPECT_EQ(view.KillBossToken(), 35);
  ASSERT_NE(view.KillZombieTokenDropRate(), nullptr);
  EXPECT_EQ(*view.KillZombieTokenDropRate(), (std::vector<std::int32_t>{50, 2}));
}

}  // namespace
}  // namespace VIrizuzu::test
