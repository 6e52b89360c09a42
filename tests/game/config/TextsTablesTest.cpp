// The loading-tip choice, and the built-in text content: complete English and every text id the
// built-in achievement and quest tables name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/config/ConfigBattle.h"
#include "game/config/QuestTables.h"
#include "game/config/TextsTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/ProfileView.h"
#include "support/LogCapture.h"
#include "tests/game/config/TableFixtures.h"

namespace {

using VIrizuzu::ConfigLoadingTip;
using VIrizuzu::ConfigManager;

// Builds a tip table from text alone, without the registry, so each test picks its own weights and
// gun ids and starts with a fresh first pass.
std::shared_ptr<ConfigLoadingTip> Tips(const std::string& rows) {
  auto table = std::make_shared<ConfigLoadingTip>();
  table->LoadFromString("ID\tPercent\tGunId\n" + rows);
  return table;
}

// Gun-trial battles as the shipped table spells them; only the id and the suggested gun matter here.
const std::string kTrialHeader =
    "battleInfoID\tdifficultInfo\tdifficultByLevel\tsuggestGun\tsuggestGunLevel\tidPosition\t"
    "gamemoney\tpaymoney\ttype\tdesID\tid_NameIconMap\tbossID\tstrSetZombie\tmissionID\t"
    "timeRelaxPerWave\tgiftInWave\tnumberGiftInWave\tpowDamageReceived\tnumberEnvironment\t"
    "biasReward\tbiasHealthZombie\tlightmap\tminbattleonmap\tHealthStone\tFuelDamage\t"
    "PlayerMoveId\tPlayerPos\tSpawnV2\tPhysicObjects\tChallengeId\n";
// The cells follow the header's thirty columns by position, and the numberEnvironment cell is
// deliberately blank. Inserting a column in the header without a cell here would shift all later
// values.
std::string TrialRow(int id, int gun) {
  return std::to_string(id) + "\t1\t1\t" + std::to_string(gun) +
         "\t3\t1\t400\t0\tT\t0\t0\t0\t1|2\t1\t3.5\t2\t1\t10\t\t1\t1.0\t0\t0\t500\t50\t0\t1\t0\t0\t1\n";
}

// The tips read the mission being prepared and the trial battle from the profile's view, and the
// trial battle's suggested gun from the gun-training battles.
class LoadingTips : public testing::Test, public VIrizuzu::ProfileView {
 protected:
  // Makes the fixture itself the current profile and puts the trial battles under the registry's
  // key for that table. Battle 701 suggests gun 3 and battle 702 gun 9.
  void SetUp() override {
    VIrizuzu::ProfileView::SetCurrent(this);
    auto trials = std::make_shared<VIrizuzu::ConfigGunTrainBattle>();
    trials->LoadFromString(kTrialHeader + TrialRow(701, 3) + TrialRow(702, 9));
    ConfigManager::instance().gameConfigs["configbattleguntrial"] = trials;
  }
  // The current profile is a plain pointer to this fixture, so it must be cleared before the
  // fixture is destroyed. Erasing the key keeps the two made-up battles out of later tests.
  void TearDown() override {
    VIrizuzu::ProfileView::SetCurrent(nullptr);
    ConfigManager::instance().gameConfigs.erase("configbattleguntrial");
  }
  int32_t MissionType() const override { return missionType; }
  int32_t MissionTrialId() const override { return trialBattle; }
  int missionType = 0;
  int trialBattle = 0;
};

// Tips 2 and 3 come first because they have a weight. Tip 1 weighs 0 and is skipped in that pass,
// but can still be drawn afterwards.
TEST_F(LoadingTips, EachWeightedTipOnceInOrderThenDrawsAgainstRunningSums) {
  const auto tips = Tips("1\t0\t0\n2\t50\t0\n3\t50\t0\n");
  EXPECT_EQ(tips->GetRecord()->ID, 2);
  EXPECT_EQ(tips->GetRecord()->ID, 3);
  hm::Random::Engine().InitState(1234);
  for (int i = 0; i < 40; ++i) {
    // Copying the generator lets the test see the coming draw without using it up. GetRecord then
    // draws from the real engine in the same state, so both numbers agree.
    hm::Random shadow = hm::Random::Engine();
    const int draw = shadow.Range(0, 100);
    // The running sums are 0, 50 and 100, and the first sum not below the draw wins. A draw of 0
    // therefore gives tip 1, 50 still gives tip 2, and 51 gives tip 3.
    const int expected = draw == 0 ? 1 : draw <= 50 ? 2 : 3;
    EXPECT_EQ(tips->GetRecord()->ID, expected) << "draw " << draw;
  }
  // Both weighted tips were already shown, so without a restart of the first pass this call would
  // be a random draw. Getting tip 2 shows that loading starts the pass again.
  tips->LoadFromString("ID\tPercent\tGunId\n1\t0\t0\n2\t50\t0\n3\t50\t0\n");  // a reload forgets
  EXPECT_EQ(tips->GetRecord()->ID, 2);
}

TEST_F(LoadingTips, TipSixteenOnlyInARMissionsAndGunTipsInTrials) {
  std::string rows;
  // Only tip 16 has a weight, 90. The gun id is the tip id modulo 4, so tips 3, 7, 11 and 15
  // belong to gun 3 and no tip belongs to gun 9.
  for (int id = 1; id <= 16; ++id) rows += std::to_string(id) + "\t" + (id < 16 ? "0" : "90") + "\t" + std::to_string(id % 4) + "\n";
  const auto tips = Tips(rows);
  missionType = ConfigLoadingTip::kMissionAR;
  // Asked twice because an AR mission must repeat the same tip, unlike the first pass, which shows
  // each tip once.
  EXPECT_EQ(tips->GetRecord()->ID, 16);
  EXPECT_EQ(tips->GetRecord()->ID, 16);
  missionType = 0;
  EXPECT_NE(tips->GetRecord(), nullptr);
  EXPECT_TRUE(tips->view.empty());  // 16 never enters the first pass, the rest weigh 0
  missionType = ConfigLoadingTip::kMissionTrial;
  trialBattle = 701;  // suggests gun 3
  // Four tips match gun 3 and the first in table order is taken. When none matches, as with gun 9,
  // the table's first tip is the answer.
  EXPECT_EQ(tips->GetRecord()->ID, 3);
  trialBattle = 702;  // suggests gun 9: no tip for that gun
  EXPECT_EQ(tips->GetRecord()->ID, 1);
}

// Covers a table without rows and a one-row table asked for the AR tip, which sits at sixteen.
// Each call has to return null and log exactly one error, hence two in total.
TEST_F(LoadingTips, ATableTooShortAnswersNoneWithAnError) {
  hm::test::LogCapture log;
  ConfigLoadingTip empty;
  EXPECT_EQ(empty.GetRecord(), nullptr);
  missionType = ConfigLoadingTip::kMissionAR;
  EXPECT_EQ(Tips("1\t10\t0\n")->GetRecord(), nullptr);
  EXPECT_EQ(log.Errors(), 2);
}

// The shipped tables, read through the registry from the repository's content.
class BuiltInTexts : public VIrizuzu::test::BuiltInTablesTest {};

// The tables are read on request, so the capture must exist before the first one is asked for. The
// downloaded table is requested only so that its load errors count as well.
TEST_F(BuiltInTexts, LoadCleanlyWithEnglishForEveryRow) {
  hm::test::LogCapture log;
  const auto texts = registry.configResourceString();
  const auto statics = registry.configLocalizeStatic();
  registry.configResourceString_CDN();
  EXPECT_EQ(registry.configLoadingTip()->count(), 16);
  EXPECT_EQ(log.Errors(), 0);
  ASSERT_FALSE(texts->isEmpty());
  ASSERT_FALSE(statics->isEmpty());
  // One set serves both tables, so an id used once in each fails just like an id repeated within
  // one. The cast to the common base lets a single loop walk both.
  std::set<int> ids;
  for (const auto& table : {std::static_pointer_cast<VIrizuzu::ResourceStringTable>(texts),
                            std::static_pointer_cast<VIrizuzu::ResourceStringTable>(statics)}) {
    for (const auto& row : *table) {
      EXPECT_FALSE(row->English.empty()) << row->id;
      EXPECT_TRUE(ids.insert(row->id).second) << "id " << row->id << " twice";
    }
  }
  // These wordings are looked up by their English text rather than by id, so rewording a row in
  // the static table would silently lose its translation. This list catches that.
  for (const char* wording : {"Remain Time", "Unlock at Rank {0}", "received", "Downloading extra data",
                              "Infos", "You need install facebook app. Go to store?"}) {
    EXPECT_NE(statics->GetConfigByTextE(wording), nullptr) << wording;
  }
}

// Collects the ids first and checks them once at the end, so a text shared by many quests is
// reported a single time if it is absent.
TEST_F(BuiltInTexts, EveryTextIdOfTheAchievementAndQuestTablesExists) {
  hm::test::LogCapture log;
  const auto texts = registry.configResourceString();
  std::set<int> wanted;
  for (const auto& a : *registry.configAchievement()) {
    wanted.insert({a->nameId, a->descId});
    // Zero means the row names no object, so it must not be demanded as a text id. Quests follow
    // the same rule below.
    if (a->IdObjectName) wanted.insert(a->IdObjectName);
  }
  for (const auto& q : *registry.configQuest()) {
    wanted.insert(q->descId);
    if (q->idObjectName) wanted.insert(q->idObjectName);
  }
  for (const auto& table : registry.configDailyQuest()) {
    for (const auto& q : *table) wanted.insert(q->descId);
  }
  for (const auto& q : *registry.configDailyQuest_NRU()) wanted.insert(q->descId);
  for (const auto& q : *registry.configEventQuest()) wanted.insert(q->descId);
  EXPECT_EQ(log.Errors(), 0);
  // Guards against an empty pass: if the tables had no rows, the loop below would check nothing
  // and the test would still succeed.
  EXPECT_GT(wanted.size(), 10u);
  for (int id : wanted) EXPECT_NE(texts->GetConfigByID(id), nullptr) << "text id " << id;
}

}  // namespace
