// The live-event and gun-trial screens on their templates with the event gate open: a week's ranks,
// tickets and plays; gacha boxes and crates granted and saved when paid (also across a restart in
// the middle of the show); the rank and boss-challenge claims; the notice, the pack tile, the map
// button and the item exchange; and the callers that reach the gun-trial screen directly.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimModule.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/dialogs/BattleDialogSeam.h"
#include "game/battle/dialogs/BuyArrowUI.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/lootbox/OpenBoxScreen.h"
#include "game/config/ConfigBattle.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventNotiPopup.h"
#include "game/events/EventStatics.h"
#include "game/events/FrankensteinEvent.h"
#include "engine/input/InputFeed.h"
#include "game/events/HalloweenEvent.h"
#include "game/events/HalloweenEventButton.h"
#include "game/events/ItemExchangeEvent.h"
#include "game/events/LazyEventController.h"
#include "game/events/StPatrickEvent.h"
#include "game/map/MapScreens.h"
#include "game/startup/ShellComponents.h"
#include "game/startup/Wiring.h"
#include "game/shell/screens/TextEffects.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using OpenType = GachaRules::OpenType;

// Week n is at index n - 1. Week 3 has no tickets and counts kills instead, and week 4 gets ten a
// day that cannot be bought. Tests change the copy in EventStatics, not this list.
const std::vector<MiniEventInfo> kWeeks = {
    {MiniEventWeek::Week1, MiniEventForm::Form1, MiniEventGameplay::ShotTarget, 5, 2, 20, 3},
    {MiniEventWeek::Week2, MiniEventForm::Form2, MiniEventGameplay::KillBalloon, 5, 2, 20, 3},
    {MiniEventWeek::Week3, MiniEventForm::Form3, MiniEventGameplay::KillZombie, 0, 0, 0, 0},
    {MiniEventWeek::Week4, MiniEventForm::Form4, MiniEventGameplay::ShotBullEye, 10, 0, 0, 0}};

// Brings up the screens on the profile fixture with the event gate open. Much of the event state
// is static, so whatever the constructor sets there the destructor must put back, or the next test
// would start with it.
class EventScreensTest : public ProfileFixture {
 protected:
  // The component types are registered first, before the screen manager is added and the screens
  // are built from their templates.
  EventScreensTest() {
    RegisterShellComponents();
    hm::RegisterAnimationModule();
    RegisterLootBoxComponents();
    EventGunTrial::Register();
    HalloweenEvent::Register();
    StPatrickEvent::Register();
    FrankensteinEvent::Register();
    HalloweenEventButton::Register();
    RegisterItemExchangeComponents();
    RegisterEventNoticeComponents();
    gui = AddScreenManager(harness);
    LazyEventController::openGateForTests = true;
    EventStatics::miniEventInfos = kWeeks;
    // The events draw from the fixture's own generator, seeded with 5, so results repeat. Only a
    // pointer is handed over, so the generator must live as long as the draws.
    events().random = &rng;
    AllowSaving();
  }
  ~EventScreensTest() override {
    // Restart may have made the fresh store the current one. That store dies with this class,
    // before the base fixture, so the base's store is made current again first.
    hm::Prefs::SetCurrent(&prefs);
    LazyEventController::openGateForTests = false;
    EventStatics::ResetToDefaults();
    EventGunTrial::HAS_INSTANCE = false;
  }
  LazyEventController& events() { return sys().lazyEventController(); }
  // Looks at what was saved, not at values merely set. Strings come back as they are and integers
  // as decimal text; a missing key or a float gives an empty string.
  std::string Saved(const std::string& key) const {
    const auto& saved = prefs.Saved();
    const auto it = saved.find(key);
    if (it == saved.end()) return "";
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    if (const auto* i = std::get_if<std::int32_t>(&it->second)) return std::to_string(*i);
    return "";
  }
  // Opens the screen and picks a week the way a player does, with weeks counted from 1. This also
  // makes that week the one later token and ticket calls refer to.
  EventGunTrial& GunTrial(int week) {
    EventGunTrial* screen = gui->eventGunTrial();
    EXPECT_NE(screen, nullptr);
    screen->ShowEvent();
    screen->MiniGameClick(week);
    return *screen;
  }
  // The stored weeks start at index 0. The entries exist once the event has been set up, and at()
  // throws if a test asks too early.
  MiniEventStoreData& Entry(int week) { return sys().userData.crossbowminieventdata.at(static_cast<std::size_t>(week - 1)); }
  // What reached the disk read back into a fresh profile, as a new run would.
  void Restart() {
    // Copies only what was saved, so a value that was set but not saved is lost here, as it would
    // be when the game is closed.
    auto next = std::make_unique<hm::MemoryPrefsStore>();
    for (const auto& [key, value] : prefs.Saved()) {
      // The name is copied into k because a C++17 lambda cannot capture a structured binding.
      std::visit([&, k = key](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Each value keeps its type, so that the loader finds an integer where it asks for one.
        if constexpr (std::is_same_v<T, std::int32_t>) next->SetInt(k, v);
        else if constexpr (std::is_same_v<T, float>) next->SetFloat(k, v);
        else next->SetString(k, v);
      }, value);
    }
    next->Save();
    fresh = std::move(next);
    hm::Prefs::SetCurrent(fresh.get());
    // The profile in memory is wiped and given its defaults before loading. Otherwise a value that
    // had not been saved would still be there and the test would pass wrongly.
    sys().userData = DataNetworkTransfer::UserData{};
    sys().InitDataPlayerDefault();
    // ASSERT needs a function returning void, and on failure it leaves only Restart, not the
    // calling test.
    ASSERT_TRUE(sys().LoadGameLocal());
  }

  hm::test::SourceContent content;
  GuiManager* gui = nullptr;
  hm::Random rng{5};
  // Prefs holds a plain pointer to this store, so it is a member and not a local of Restart.
  std::unique_ptr<hm::MemoryPrefsStore> fresh;
};

// ---------------------------------------------------------------- gun trial

TEST_F(EventScreensTest, AWeekOpensWithItsRanksClaimsOnceAndSaves) {
  EventGunTrial& screen = GunTrial(1);
  EXPECT_TRUE(EventGunTrial::HAS_INSTANCE);
  ASSERT_EQ(sys().userData.crossbowminieventdata.size(), 4u);
  EXPECT_EQ(Entry(1).ticket, 5);  // a fresh week holds its day's tickets
  ASSERT_EQ(screen.lsEventGunTrialItem[0].size(), 3u);  // ranks 1 to 3; 100 and 101 are form 2's
  // The last row in the list holds rank 1; the next line makes sure of it.
  EventGunTrialItem& first = *screen.lsEventGunTrialItem[0].back().Get();
  ASSERT_EQ(first.RankRecord->RandId, 1);
  EXPECT_FALSE(first.btnClaim->activeSelf());
  EXPECT_TRUE(first.btnClaimDisabled->activeSelf());

  // Changing the tokens directly does not redraw the row, so the button is updated by hand. Twenty
  // tokens are enough for rank 1.
  Entry(1).token = 20;
  first.UpdateBtnClaim();
  EXPECT_TRUE(first.btnClaim->activeSelf());
  const int cash = sys().gameMoney(), grenades = sys().userData.grenadesCount;
  first.OnClaimClick();
  EXPECT_EQ(sys().gameMoney(), cash + 3000);
  EXPECT_EQ(sys().userData.grenadesCount, grenades + 2);
  // The claim is stored as the rank's id, which is what blocks a second one.
  EXPECT_EQ(*Entry(1).rankclaimed, (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(first.claimedMark->activeSelf());
  // Nothing here asks for a save, so the claim itself must have written the entry. The key is the
  // event's code number followed by a fixed name.
  EXPECT_FALSE(Saved(std::to_string(EventStatics::currentMonkeyEventCodeNumer) + "crossbowminieventstoredata").empty());
  // Tries the button and then the claim behind it, since both paths must check that the rank is
  // already claimed.
  first.OnClaimClick();
  first.ClaimReward();
  EXPECT_EQ(sys().gameMoney(), cash + 3000);  // never twice
}

TEST_F(EventScreensTest, TicketButtonsFollowTheTicketStateAndGoldBuysMore) {
  EventGunTrial& screen = GunTrial(1);
  EXPECT_TRUE(screen.btnStart->activeSelf());  // full
  // The count is set behind the screen's back, so the buttons change only after
  // UpdateTicketButton.
  Entry(1).ticket = 0;
  screen.UpdateTicketButton();
  EXPECT_TRUE(screen.btnGetTicket->activeSelf());
  EXPECT_FALSE(screen.btnStart->activeSelf());

  // One gold short of the price of 20.
  sys().userData.payMoney = 19;
  screen.BuyTicket(20, 3);
  EXPECT_EQ(Entry(1).ticket, 0);  // short of gold: nothing bought
  // Two purchases cost 40 of the 45 gold and give 2 * 3 = 6 tickets, so buying may pass the day's
  // five.
  sys().userData.payMoney = 45;
  screen.BuyTicket(20, 3);
  screen.BuyTicket(20, 3);
  EXPECT_EQ(Entry(1).ticket, 6);
  EXPECT_EQ(sys().payMoney(), 5);
  // The count is 0 again, but the two purchases now stored turn the offer to buy into the note.
  Entry(1).ticket = 0;
  screen.UpdateTicketButton();
  EXPECT_TRUE(screen.outOfTicketNote->activeSelf());  // both purchases of the day used
}

TEST_F(EventScreensTest, APlayNeedsATicketAndABattle) {
  // Week 2 plays the balloons, which have no battles: the ticket stays.
  EventGunTrial& balloons = GunTrial(2);
  EXPECT_FALSE(balloons.StartGame());
  EXPECT_EQ(Entry(2).ticket, 5);

  EventGunTrial& targets = GunTrial(1);
  constexpr const char* kTargets = "configbattlecrossbowtrialtarget";
  // Puts an empty table in place of the built-in one; the later erase removes it again.
  UseTable(kTargets, std::make_shared<ConfigBattle>());
  EXPECT_FALSE(targets.StartGame());  // an empty table draws nothing
  EXPECT_EQ(Entry(1).ticket, 5);

  ConfigManager::instance().gameConfigs.erase(kTargets);  // the built-in table
  const auto table = ConfigManager::instance().configBattleCrossbowTrialTarget();
  ASSERT_TRUE(table && !table->records().empty());
  // The ticket is taken only once a battle has been found, which is why the two failed starts
  // above left five.
  EXPECT_TRUE(targets.StartGame());
  EXPECT_EQ(Entry(1).ticket, 4);
  EXPECT_EQ(sys().missiontype, MissionType::CrossbowEventTrialTarget);
  // The battle learns its mission from these profile fields, so they must be set by the time
  // StartGame returns.
  EXPECT_EQ(sys().curBattleCrossbowTrial1, table->records().front()->battleInfoID);
  EXPECT_EQ(targets._stateEvent, EventGunTrial::stateEvent::None);
}

TEST_F(EventScreensTest, AForm2PlayClaimsEveryReachedRankOnceAndStartsAfresh) {
  // Week 2 normally plays balloons, which cannot start. Giving it the target game lets a form-2
  // week reach StartGame.
  EventStatics::miniEventInfos[1].gameplay = MiniEventGameplay::ShotTarget;
  // Both rewards have a 100 percent chance, so the draw is certain: 5 gold for rank 100 and 700
  // cash for rank 101.
  UseTableText<ConfigEventGunTrialReward>("eventguntrialreward",
                                          "Id\tRankId\tRewardId\tNumber\tpercent\n1\t100\t1\t5\t100\n2\t101\t0\t700\t100\n");
  EventGunTrial& screen = GunTrial(2);
  ASSERT_EQ(screen.lsEventGunTrialItem[1].size(), 2u);
  Entry(2).token = 45;
  const int gold = sys().payMoney(), cash = sys().gameMoney();
  // Starting pays the reached ranks first and only then clears the tokens and the claims. In the
  // other order the 45 tokens would be gone before anything was paid.
  ASSERT_TRUE(screen.StartGame());
  EXPECT_EQ(Entry(2).token, 0);
  EXPECT_TRUE(Entry(2).rankclaimed->empty());  // leaving for the battle: each play earns the ranks again
  EXPECT_EQ(sys().payMoney(), gold + 5);
  EXPECT_EQ(sys().gameMoney(), cash + 700);
  EXPECT_FALSE(screen.isInitReward[1]);
}

TEST_F(EventScreensTest, TheWalletAndTheArrowPanelReachTheOpenWeek) {
  // Battle tokens go to the week last opened.
  GunTrial(1);
  // The call names no week; the tokens go to the one GunTrial(1) opened.
  sys().AddMonkeyEventTokensFromBattle(9, false);
  EXPECT_EQ(Entry(1).token, 9);
  // 9 + 11 = 20, and the score label must show it without the screen being opened again.
  sys().AddMonkeyEventTokensFromIAP(11, false);  // form-1 weeks get tokens and the screen refreshes
  EXPECT_EQ(Entry(1).token, 20);
  EXPECT_NE(gui->eventGunTrial()->lblScore->text().find("20"), std::string::npos);

  // The bullseye week's tickets buy arrows.
  struct Arrows : BattleDialogSeam {
    int given = 0;
    void GiveOneArrow() override { ++given; }
    bool IsDefault() const override { return false; }
  } arrows;
  // Install keeps a pointer to a local object, so the seam must be emptied before the test
  // returns.
  BattleDialogSeam::Install(&arrows);
  WireBattle(sys());  // the panel reads the week's tickets through the start-up's wiring
  // Opening week 4 switches the panel to that week's tickets; week 1 was the last one opened until
  // here.
  GunTrial(4);
  Entry(4).ticket = 1;
  BuyArrowUI* panel = harness.Create("Arrow")->AddComponent<BuyArrowUI>();
  panel->Show();
  EXPECT_EQ(panel->ticket, 1);
  // One click exchanges one ticket for one arrow, and the ticket is taken from the stored entry,
  // not just from the panel's own count.
  panel->BtnClick_OK();
  EXPECT_EQ(arrows.given, 1);
  EXPECT_EQ(Entry(4).ticket, 0);
  BattleDialogSeam::Install(nullptr);
}

TEST_F(EventScreensTest, TheScreenManagerReopensThePlayedWeekFiveFramesAfterTheBattle) {
  // Stands in for the cover that blocks input while the manager waits. It starts out active and
  // must be off once the screen has opened.
  hm::SceneObject* lock = harness.Create("lock", gui->transform());
  gui->lockAllControl = lock;
  EventGunTrial& screen = GunTrial(4);
  // Two calls are made to get from the open week back to None, which the assertion below confirms.
  screen.Hide();
  screen.Hide();
  ASSERT_EQ(screen._stateEvent, EventGunTrial::stateEvent::None);
  // The scene and the flag are both set before the loading ends, as they are after a return from
  // battle.
  sys().curSceneID = SceneID::Map;
  gui->autoShowMonkeyEvent = true;
  gui->OnLoadingSceneEnd();
  // The five frames are the wait itself; the two after it let the screen open.
  harness.Step(5);
  harness.Step(2);
  EXPECT_EQ(screen._stateEvent, EventGunTrial::stateEvent::EventInfo);
  // The screen remembers its week while hidden, so it reopens on 4 without being told.
  EXPECT_EQ(screen.curEventWeek, 4);
  EXPECT_FALSE(lock->activeSelf());

  // A crossbow battle the screen did not start (no week of the event list) opens nothing.
  screen.Hide();
  screen.Hide();
  EventStatics::miniEventInfos.clear();
  gui->autoShowMonkeyEvent = true;
  gui->OnLoadingSceneEnd();
  harness.Step(7);
  EXPECT_EQ(screen._stateEvent, EventGunTrial::stateEvent::None);
  // The map must not be left thinking that a sub-screen is open when none was shown.
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
}

TEST_F(EventScreensTest, EveryWeeksGameplayAndScoreFormHasItsOwnText) {
  std::set<std::string> seen;
  for (const std::int32_t gameplay : {1, 2, 3, 4}) {
    for (const std::string& text : {LazyEventController::GetMiniGameName(gameplay), LazyEventController::GetMiniGameDes(gameplay)}) {
      // rfind from position 0 can match only at the start, so this is a prefix test. A text that
      // starts with E: is one that was not found.
      EXPECT_NE(text.rfind("E:", 0), 0u) << "gameplay " << gameplay << " has no text: " << text;
      // Names and descriptions share one set, so the eight texts must all differ; insert reports
      // false for a repeat.
      EXPECT_TRUE(seen.insert(text).second) << text;
    }
  }
  EXPECT_EQ(LazyEventController::GetMiniGameName(0), LazyEventController::GetMiniGameName(1)) << "unknown reads as the first";
  for (const std::int32_t form : {1, 2, 3, 4}) {
    EXPECT_NE(LazyEventController::GetScoreDesByForm(form).rfind("E:", 0), 0u) << "form " << form;
  }
}

TEST_F(EventScreensTest, TheDailyResetTopsUpTheWeeks) {
  GunTrial(1);
  Entry(1).ticket = 1;
  Entry(1).buytime = 2;
  // This is 320401, four openings of box 3 by gold with one today. The reset must keep the four
  // and clear the one.
  Entry(3).rankclaimed = std::vector<std::int32_t>{GachaRules::EncodeCounter(3, OpenType::PriceGold, 4, 1)};
  EventGunTrial::MonkeyEventResetDaily(sys());
  EXPECT_EQ(Entry(1).ticket, 5);
  EXPECT_EQ(Entry(1).buytime, 0);
  EXPECT_EQ(*Entry(3).rankclaimed, (std::vector<std::int32_t>{320400}));
  // Week 4 adds its ten to the ten a fresh entry already held, while week 1 is only filled up to
  // five.
  EXPECT_EQ(Entry(4).ticket, 20);
}

// ---------------------------------------------------------------- gacha boxes

class GachaTest : public EventScreensTest {
 protected:
  // Two boxes cover the ways. Box 1 opens by time every 30 minutes with one opening held, or by
  // kills from 10 upwards, and has no price. Box 2 costs 25 gold. The tables are set before any
  // test opens the screen.
  GachaTest() {
    UseTableText<ConfigForm3GachaBox>(
        "configform3gachabox",
        "BoxType\tbannersprite\tboxsprite\tboxopensprite\tfreebytime\tfreebykillzombies\tpricegold\tpricetoken\tmaxfree\t"
        "zombiestepbystep\tmaxzombie\n"
        "1\tGachaBanner1\tGachaBox1\tGachaBoxOpen1\t30\t10\t0\t0\t1\t5\t18\n"
        "2\tGachaBanner2\tGachaBox2\tGachaBoxOpen2\t0\t0\t25\t2\t0\t0\t0\n");
    // Each reward has a rate of 100, so the outcome is known: 500 cash for box 1 by kills and 7
    // gold for box 2. Only the free opening varies, between 2 and 4 pieces.
    UseTableText<ConfigForm3GachaReward>("configform3gachareward",
                                         "id\tboxid\topentype\topentime\trewardid\tmin\tmax\trate\n"
                                         "1\t1\t1\t1\t0\t500\t500\t100\n"
                                         "2\t2\t2\t1\t1\t7\t7\t100\n"
                                         "3\t1\t0\t1\t400\t2\t4\t100\n");
  }
  // The index starts at 0 while box ids start at 1, so Box(screen, 1) is box 2.
  EventGunTrialGachaBox& Box(EventGunTrial& screen, int i) { return *screen.gachaBoxes[static_cast<std::size_t>(i)].Get(); }
  void FinishOpening() {
    // Runs a fixed four seconds of game time and presses claim whenever the opening screen allows
    // it. Get returns null while no such screen is up.
    for (int i = 0; i < 40; ++i) {
      if (OpenBoxScreen* s = OpenBoxScreen::Get(); s && s->claimEnabled) s->OnBtnClaim();
      harness.Step(1, 0.1f);
    }
  }
};

TEST_F(GachaTest, AGoldBoxIsGrantedCountedAndSavedWhenPaidAndARestartKeepsIt) {
  EventGunTrial& screen = GunTrial(3);
  EXPECT_EQ(Entry(3).ticket, 0);  // the first view of a form-3 week
  EventGunTrialGachaBox& gold = Box(screen, 1);
  ASSERT_EQ(gold.curopentype, OpenType::PriceGold);
  sys().userData.payMoney = 30;
  gold.OpenBoxClick();
  // Price and reward are both settled on the click: 30 - 25 + 7 = 12.
  EXPECT_EQ(sys().payMoney(), 30 - 25 + 7);
  EXPECT_EQ(screen.GetTimeOpen(2, OpenType::PriceGold), 1);
  harness.Step(3, 0.1f);  // the opening screen is still showing
  // The restart falls in the middle of the show, so it proves that payment, reward and counter
  // were saved before the show ended.
  Restart();
  EXPECT_EQ(sys().payMoney(), 12);
  ASSERT_EQ(sys().userData.crossbowminieventdata.size(), 4u);
  // The counter is 220101: box 2, way 2, one opening in total and one today.
  EXPECT_EQ(*Entry(3).rankclaimed, (std::vector<std::int32_t>{GachaRules::EncodeCounter(2, OpenType::PriceGold, 1, 1)}));
}

TEST_F(GachaTest, ThreeOpeningsByOneWayReadThreeAndShortPaymentsOpenNothing) {
  EventGunTrial& screen = GunTrial(3);
  EventGunTrialGachaBox& box = Box(screen, 1);
  sys().userData.payMoney = 80;
  for (int i = 0; i < 3; ++i) {
    // Each opening is played to its end before the next click.
    box.OpenBoxClick();
    FinishOpening();
  }
  EXPECT_EQ(screen.GetTimeOpen(2, OpenType::PriceGold), 3);
  // Three openings cost 75 and pay 21, so 26 gold is left. The reward table lists only the first
  // opening, and the later two pay the same.
  EXPECT_EQ(sys().payMoney(), 80 - 75 + 21);
  // Ten gold is short of 25, so the counter has to stay at three.
  sys().userData.payMoney = 10;
  box.OpenBoxClick();
  EXPECT_EQ(screen.GetTimeOpen(2, OpenType::PriceGold), 3);
}

TEST_F(GachaTest, KillOpeningsRecheckTheKillsAndFreeOpeningsWaitTheirTime) {
  EventGunTrial& screen = GunTrial(3);
  EventGunTrialGachaBox& box = Box(screen, 0);
  EXPECT_EQ(box.curopentype, OpenType::FreeByTime);  // never opened: its free opening is held
  box.OpenBoxClick();
  // The box holds at most one free opening, so using it leaves none and the next one lies in the
  // future.
  EXPECT_EQ(box.totalfree, 0);
  EXPECT_GT(screen.GetNextFreeByBoxId(1), hm::Clock::FileTimeUtc());
  FinishOpening();

  // Twelve kills pass the need of 10. The status must be updated for the box to notice, and the
  // kill way comes up only because the free opening is now waiting.
  Entry(3).token = 12;
  box.UpdateStatus();
  ASSERT_EQ(box.curopentype, OpenType::FreeByKillZombie);
  const int cash = sys().gameMoney();
  box.OpenBoxClick();
  // The need is subtracted, not the whole count: 12 - 10 = 2. The next kill opening today then
  // needs 10 + 5 = 15.
  EXPECT_EQ(Entry(3).token, 2);
  EXPECT_EQ(sys().gameMoney(), cash + 500);
  EXPECT_EQ(box.GetRequiredZombies(), 15);
  FinishOpening();
  // A stale button on the kill way: the kills no longer pay for it.
  box.curopentype = OpenType::FreeByKillZombie;
  // The click checks the kills again instead of trusting the button: 2 is less than 15, so nothing
  // is taken or paid.
  box.OpenBoxClick();
  EXPECT_EQ(Entry(3).token, 2);
  EXPECT_EQ(sys().gameMoney(), cash + 500);
  // The refused click also corrects the button. Box 1 has no price and its free opening is
  // waiting, so no way is left and the timer shows.
  EXPECT_EQ(box.curopentype, OpenType::None);
  EXPECT_TRUE(box.timerGroup->activeSelf());
}

// ---------------------------------------------------------------- crates

class CrateTest : public EventScreensTest {
 protected:
  CrateTest() {
    // Silver costs 10 tokens with a big win at each tenth opening, gold costs 40 with one at each
    // third.
    events().dataEventController_ = Table<ConfigLazyEventCtrler>("index\tname\ttokensNeed\tbigWinInloop\n0\tSilver\t10\t10\n1\tGold\t40\t3\n");
    // Chances are 0 or 100 so that nothing is left to luck: a normal opening gives reward 0, cash,
    // and a big win gives reward 1, gold.
    const std::string types =
        "index\trewardId\tpercentDrop_freeUser\tpercentDrop_freeUser_plus\tpercentDrop_paidUser\tpercentDrop_paidUser_plus\t"
        "percentDropBigWin_freeUser\tpercentDropBigWin_freeUser_plus\tpercentDropBigWin_paidUser\tpercentDropBigWin_paidUser_plus\n"
        "1\t0\t100\t100\t100\t100\t0\t0\t0\t0\n2\t1\t0\t0\t0\t0\t100\t100\t100\t100\n";
    // The amounts differ between normal and big win, 300 against 900 cash and 4 against 12 gold,
    // so a test can tell which column was read.
    const std::string values =
        "index\trewardId\tpctDropNormal4FreeUser\tpctDropNormal4PaidUser\tvalueDropNormal\tpctDropBigWin4FreeUser\t"
        "pctDropBigWin4PaidUser\tvalueDropBigWin\n1\t0\t100\t100\t300\t100\t100\t900\n2\t1\t100\t100\t4\t100\t100\t12\n";
    events().normalType_ = Table<ConfigLazyEventRewardTypePct>(types);
    events().epicType_ = Table<ConfigLazyEventRewardTypePct>(types);
    events().normalValue_ = Table<ConfigLazyEventRewardValuePct>(values);
    events().epicValue_ = Table<ConfigLazyEventRewardValuePct>(values);
    screen = gui->halloweenEvent();
    screen->ShowEvent();
  }
  template <class T>
  static std::shared_ptr<T> Table(const std::string& text) {
    auto table = std::make_shared<T>();
    table->LoadFromString(text);
    return table;
  }
  void RunShow() {
    // The show stops in Reiceve until the reward is claimed, so the loop claims and goes on. The
    // limit of 400 frames, 40 seconds, keeps a stuck show from hanging the test.
    for (int i = 0; i < 400 && (screen->IsPlayEffect() || screen->state == HalloweenEvent::State::Reiceve); ++i) {
      if (screen->state == HalloweenEvent::State::Reiceve) screen->OnBtnClaim();
      harness.Step(1, 0.1f);
    }
  }
  HalloweenEvent* screen = nullptr;
};

TEST_F(CrateTest, APurchaseSpendsCountsGrantsAndSavesAtOnceAndARestartMidFillKeepsIt) {
  sys().userData.lazyEventTokens = 10;
  const int cash = sys().gameMoney();
  ASSERT_TRUE(screen->BuySilverBox());
  // Tokens, counter and cash are checked before a single frame has run, so the purchase is
  // complete before its animation starts.
  EXPECT_EQ(sys().lazyEventTokens(), 0);
  EXPECT_EQ(sys().userData.SilverBoxOpened, 1);
  EXPECT_EQ(sys().gameMoney(), cash + 300);
  EXPECT_TRUE(screen->IsPlayEffect());
  EXPECT_FALSE(screen->BuyGoldenBox());  // busy
  harness.Step(5, 0.1f);                 // the bar is filling
  screen->Hide();
  EXPECT_TRUE(screen->content->activeSelf());  // closing waits for the show
  Restart();
  EXPECT_EQ(sys().lazyEventTokens(), 0);
  EXPECT_EQ(sys().userData.SilverBoxOpened, 1);
  EXPECT_EQ(sys().gameMoney(), cash + 300);
}

TEST_F(CrateTest, TheTenthOpeningIsABigWinAndTheBarDrainsAfterTheShow) {
  // With nine opened, the next purchase is the tenth and so the big win.
  sys().userData.SilverBoxOpened = 9;
  sys().userData.lazyEventTokens = 10;
  // The constructor opened the screen while the counter was still 0, so it is shown again to pick
  // up the 9.
  screen->ShowEvent();
  EXPECT_EQ(screen->barLabels[0]->text(), "9/10");
  const int gold = sys().payMoney();
  ASSERT_TRUE(screen->BuySilverBox());
  EXPECT_EQ(screen->barLabels[0]->text(), "10/10");
  EXPECT_EQ(sys().payMoney(), gold + 12);  // the big-win columns
  RunShow();
  EXPECT_EQ(screen->state, HalloweenEvent::State::ExChange);
  // The bar stays full at 10/10 during the show and falls to 0/10 only after it; the flag carries
  // that pending reset and must be cleared once it is done.
  EXPECT_FALSE(screen->willResetSilverBox);
  EXPECT_EQ(screen->barLabels[0]->text(), "0/10");
}

// The back key answers what is on top: the info overlay first, then the crates.
TEST_F(CrateTest, TheBackKeyClosesTheInfoOverlayBeforeTheCrates) {
  // The feed is given a way to step the harness, so that key presses reach frames that really run.
  hm::InputFeed feed(harness.world(), [this] { harness.Step(); });
  harness.Step();
  screen->ShowInfo();
  feed.PressKey(hm::KeyCode::Escape);
  EXPECT_FALSE(screen->infoPanel->activeSelf());
  EXPECT_TRUE(screen->content->activeSelf());
  feed.PressKey(hm::KeyCode::Escape);
  EXPECT_FALSE(screen->content->activeSelf());
}

TEST_F(CrateTest, TooFewTokensOrNoPriceSellNothing) {
  // One token short of the silver price; neither the balance nor the counter may move.
  sys().userData.lazyEventTokens = 9;
  EXPECT_FALSE(screen->BuySilverBox());
  EXPECT_EQ(sys().lazyEventTokens(), 9);
  EXPECT_EQ(sys().userData.SilverBoxOpened, 0);
  hm::test::LogCapture log;
  // A table with a heading but no rows, so the crate's price cannot be looked up.
  events().dataEventController_ = Table<ConfigLazyEventCtrler>("index\tname\ttokensNeed\tbigWinInloop\n");
  EXPECT_FALSE(screen->BuyGoldenBox());
  EXPECT_EQ(sys().lazyEventTokens(), 9);  // a price of -1 would have added one
  EXPECT_TRUE(log.Contains("no price"));
}

// ---------------------------------------------------------------- rank form

class RankTest : public EventScreensTest {
 protected:
  RankTest() {
    // Ranks 1 to 3 are the secret ones, at 500 down to 300 tokens; the open ranks 4, 5 and 6 need
    // 10, 20 and 30.
    events().rank_ = Table<ConfigLazyEvent2ItemRequired>(
        "RandId\tRandName\tItemRequired\n1\tS1\t500\n2\tS2\t400\n3\tS3\t300\n4\tR4\t10\n5\tR5\t20\n6\tR6\t30\n");
    // Rank 4 has three rewards, cash, gold and a skin, which lets the layout be checked; rank 5
    // has 3 gold.
    events().rankReward_ = Table<ConfigLazyEvent2Reward>(
        "Id\tRankId\tRewardId\tNumber\n1\t4\t0\t500\n2\t4\t1\t10\n3\t4\t10305\t1\n4\t5\t1\t3\n");
    screen = gui->stpatrickEvent();
    screen->ShowEvent();
  }
  template <class T>
  static std::shared_ptr<T> Table(const std::string& text) {
    auto table = std::make_shared<T>();
    table->LoadFromString(text);
    return table;
  }
  // Rows are stored in rank order, so rank 1 is at index 0.
  EventRankItem& Row(int rank) { return *screen->rows[static_cast<std::size_t>(rank - 1)].Get(); }
  StPatrickEvent* screen = nullptr;
};

TEST_F(RankTest, SecretRanksShowOnlyForAPayingPlayerWithRank4Claimed) {
  // The secret rows are built along with the others and merely switched off, so all six exist from
  // the start.
  ASSERT_EQ(screen->rows.size(), 6u);
  EXPECT_FALSE(Row(1).sceneObject()->activeSelf());
  sys().userData.lazyEventTokens = 1000;
  Row(4).OnClaimClick();
  EXPECT_TRUE(events().IsClaimRewardRank(4));
  EXPECT_FALSE(Row(1).sceneObject()->activeSelf());  // not a paying player

  // Rank 4 is already claimed, so the claim is cleared to let the same row be claimed again, this
  // time with the paying flag set.
  sys().userData.claimRankRewardEvent2.clear();
  sys().userData.isLazyEventPaidUser = true;
  const int gold = sys().payMoney();
  Row(4).OnClaimClick();
  EXPECT_TRUE(Row(1).sceneObject()->activeSelf());
  EXPECT_EQ(sys().payMoney(), gold + 10);
  EXPECT_EQ(sys().lazyEventTokens(), 1000);  // tokens are not spent
  // The rewards cash, gold and the farm skin lay out at 50, 152 and 284.
  EXPECT_FLOAT_EQ(Row(4).rewards[EventRankItem::REWARD_CASH]->transform()->localPosition().x, 50.0f);
  EXPECT_FLOAT_EQ(Row(4).rewards[EventRankItem::REWARD_GOLD]->transform()->localPosition().x, 152.0f);
  EXPECT_FLOAT_EQ(Row(4).rewards[EventRankItem::REWARD_P90_PATRICK]->transform()->localPosition().x, 284.0f);
}

TEST_F(RankTest, ARankBelowTheBalanceShowsBlackAndSendsToTheBank) {
  // Fifteen tokens lie between rank 4's 10 and rank 5's 20, so one button is green and the other
  // black.
  sys().userData.lazyEventTokens = 15;
  screen->UpdateBtnClaimStatus();
  EXPECT_EQ(Row(5).btnClaimSprite->spriteName(), "btn_black");
  EXPECT_EQ(Row(4).btnClaimSprite->spriteName(), "btn_green");
  // Records the tab that was asked for instead of opening a bank.
  struct Bank : MapScreens {
    std::vector<std::int32_t> tabs;
    void OpenBank(std::int32_t tab) override { tabs.push_back(tab); }
  } bank;
  MapScreens::Install(&bank);
  Row(5).OnClaimClick();
  // The seam points to a local object, so it is removed as soon as the click is done.
  MapScreens::Install(nullptr);
  EXPECT_FALSE(events().IsClaimRewardRank(5));
  EXPECT_EQ(bank.tabs, (std::vector<std::int32_t>{MapScreens::kBankPack}));
}

// ---------------------------------------------------------------- boss challenge

TEST_F(EventScreensTest, BossTilesFollowTheScoreAndAClaimIsSavedAtOnce) {
  // The reward table is replaced before the screen opens, because the tiles are built from it.
  events().bossReward_ = std::make_shared<ConfigLazyEventBossChallengeReward>();
  events().bossReward_->LoadFromString("RankId\tScore\tRewardId\tNumber\n1\t100\t1\t5\n2\t300\t0\t800\n3\t600\t1\t9\n");
  FrankensteinEvent* screen = gui->frankensteinEvent();
  ASSERT_NE(screen, nullptr);
  sys().userData.lazyEventFrankensteinScore = 200;
  screen->ShowEvent();
  ASSERT_EQ(screen->tiles.size(), 3u);
  // 200 is halfway from the first tile at 100 to the second at 300, so the bar shows 1/3 + 1/6.
  EXPECT_FLOAT_EQ(screen->progressBar->fillAmount(), 0.5f);
  // The last tile stands at 955 whether there are three tiles or five.
  EXPECT_FLOAT_EQ(screen->tiles[2]->transform()->localPosition().x, 955.0f);
  // A tile pulses when its score is reached and its reward is still open; the second needs 300.
  EXPECT_TRUE(screen->tiles[0]->pulsing);
  EXPECT_FALSE(screen->tiles[1]->pulsing);
  const int gold = sys().payMoney();
  const int saves = prefs.SaveCount();
  // Three calls but a single payment: the first tile pays 5 gold once, and the second is refused
  // for its score.
  screen->tiles[1]->ClaimReward();  // not reached
  screen->tiles[0]->ClaimReward();
  screen->tiles[0]->ClaimReward();
  EXPECT_EQ(sys().payMoney(), gold + 5);
  // The count rises although the test requests no save, so the claim wrote the profile itself.
  EXPECT_GT(prefs.SaveCount(), saves);
  EXPECT_TRUE(screen->tiles[0]->checkMark->activeSelf());
}

// ---------------------------------------------------------------- notice, pack tile, map button

TEST_F(EventScreensTest, TheNoticeStoresTheSkipChoiceAndASecondCloseIsIgnored) {
  hm::SceneObject* o = hm::Template::Load("Prefab/UI/EventNotiPopup")->Instantiate(harness.world());
  EventNotiPopup* popup = o->GetComponent<EventNotiPopup>();
  ASSERT_NE(popup, nullptr);
  popup->ToggleSkip();
  popup->Hide();
  // One short frame keeps the popup in the middle of closing when Hide is called again.
  harness.Step(1, 0.1f);
  popup->Hide();
  harness.Step(5, 0.1f);
  EXPECT_EQ(popup->pops, 1);
  EXPECT_TRUE(sys().userData.skipEventPopupToday);
  // The default of -1 tells a key that was not written from a stored 0 or 1.
  EXPECT_EQ(hm::Prefs::Current().GetInt("skipEventPopupToday", -1), 1);
  // The popup is still usable after it has closed: toggling takes the choice back, and the second
  // full close counts as one more.
  popup->ToggleSkip();
  popup->Hide();
  harness.Step(5, 0.1f);
  EXPECT_EQ(popup->pops, 2);
  EXPECT_EQ(hm::Prefs::Current().GetInt("skipEventPopupToday", -1), 0);

  // This pack tile has none of its labels or pictures, so InitPackage has to cope with missing
  // parts.
  EventPackObject* bare = harness.Create("Pack")->AddComponent<EventPackObject>();
  // The scale starts at zero so that Show has something to restore.
  bare->transform()->SetLocalScale({0, 0, 0});
  bare->InitPackage(3, 1.99f, 500, "-50%");
  bare->Show();
  EXPECT_EQ(bare->transform()->localScale().x, 1.0f);
}

TEST_F(EventScreensTest, TheLiveEventButtonDownloadsPreparesTheAtlasAndTurnsReady) {
  hm::SceneObject* root = harness.Create("Button");
  HalloweenEventButton* button = root->AddComponent<HalloweenEventButton>();
  hm::UILabel* time = harness.Create("Time", root->transform())->AddComponent<hm::UILabel>();
  // Four zeros are not a valid rotation. The button's update must set the identity, whose w is 1.
  time->transform()->SetLocalRotation({0, 0, 0, 0});
  button->timeLabel = time;
  harness.Step(3);
  EXPECT_EQ(button->state, HalloweenEventButton::EventState::NeedDownload);
  EXPECT_FALSE(button->isInit);  // not allowed: updates are ignored

  button->allowActive = true;
  harness.Step();
  EXPECT_FLOAT_EQ(time->transform()->localRotation().w, 1.0f);  // the identity, not all zeros
  // The failed probe brings the state back, so the player can press again.
  button->OnClick();  // no network here: the probe fails at once
  EXPECT_EQ(button->state, HalloweenEventButton::EventState::NeedDownload);
  button->state = HalloweenEventButton::EventState::Downloading;  // as after a good probe
  // A click during the download is ignored and does not start a second one.
  button->OnClick();
  EXPECT_EQ(button->state, HalloweenEventButton::EventState::Downloading);
  // The state is set by hand above, so these frames carry out the rest: the download, the atlas
  // and the change to Ready.
  harness.Step(8);
  EXPECT_EQ(button->state, HalloweenEventButton::EventState::Ready);
  EXPECT_NE(gui->uiAtlasEventCDN, nullptr);
  // With no suffix configured, the plain bundle name is used, and it is listed once.
  EXPECT_EQ(button->eventbundlename, (std::vector<std::string>{"EventBundles.hmobj"}));
}

TEST_F(EventScreensTest, TheTokenChangeNoteShowsTheEventTokenOnceTheEventAtlasIsLoaded) {
  hm::SceneObject* root = harness.Create("Note");
  TextChangeEff* note = root->AddComponent<TextChangeEff>();
  note->GOEff = harness.Create("Eff", root->transform());
  hm::UISprite* token = harness.Create("Token", root->transform())->AddComponent<hm::UISprite>();
  // A recognisable starting name shows whether the note touched the sprite.
  token->SetSpriteName("token-default");
  note->iconToken = token;
  note->ShowOneEff("+5", TextChangeEff::kToken, {}, 1.0f, false, {});
  // The event's picture is in an atlas that is not loaded yet, so the sprite keeps the name it
  // had.
  EXPECT_EQ(token->spriteName(), "token-default");
  gui->uiAtlasEventCDN = hm::UIAtlas::Load("Atlas/LiveEvent");
  note->ShowOneEff("+5", TextChangeEff::kToken, {}, 1.0f, false, {});
  EXPECT_EQ(token->spriteName(), "EventToken");
}

// ---------------------------------------------------------------- item exchange

TEST_F(EventScreensTest, ARequirementIsAThresholdExchangedOnce) {
  // Capturing starts before the screen is fetched, so errors while its template is built are
  // counted.
  hm::test::LogCapture log;
  EventController* screen = gui->eventController();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(log.Errors(), 0) << "the screen's template builds whole";
  // The thresholds are 10, 20 and 30 of item 7. The third reward, kind 12, lies outside the reward
  // table.
  auto data = ItemExchange::Parse(R"({"requirelist":[
    {"eventitemid":"7","eventitemamout":"10","rewarditemid":"0","rewarditemamout":"5"},
    {"eventitemid":"7","eventitemamout":"20","rewarditemid":"2","rewarditemamout":"2"},
    {"eventitemid":"7","eventitemamout":"30","rewarditemid":"12","rewarditemamout":"2"}],
    "mapicon":"https://a/m.png","eventitemicon":"https://a/i.png","startdate":"2024/01/01",
    "enddateitemdropping":"2024/01/02","enddateexchangingitem":"2024/01/03","droppingrate":"1"})");
  ASSERT_TRUE(data.has_value());
  data->isActive = true;  // the test seam: nothing opens the exchange in play
  // The definition is moved into the screen, so data must not be used after this.
  screen->SetData(std::move(data));
  screen->ShowEvent();
  // 25 items reach the first two thresholds but not the third.
  sys().userData.eventItems["7"] = 25;
  screen->UpdateRequireList();
  auto row = [&](int i) { return screen->listEventItems[static_cast<std::size_t>(i)].Get(); };
  EXPECT_TRUE(row(0)->exchangeable);
  EXPECT_TRUE(row(1)->exchangeable);
  EXPECT_FALSE(row(2)->exchangeable);
  const int gold = sys().payMoney();
  // Two clicks pay 5 gold once; the first one records the exchange.
  row(0)->BtnChangeClick();
  row(0)->BtnChangeClick();
  EXPECT_EQ(sys().payMoney(), gold + 5);
  // The reward dialog shows what was paid.
  const EventDialog& dialog = *screen->eventDialog;
  ASSERT_NE(dialog.sprite.Get(), nullptr);
  ASSERT_NE(dialog.number.Get(), nullptr);
  EXPECT_EQ(dialog.sprite->spriteName(), "Icon_Gold0");
  EXPECT_EQ(dialog.number->text(), "5");
  // The record is kept in the same map as the item counts, under the requirement's own id. Item 7
  // itself stays at 25, so the other thresholds are not affected.
  EXPECT_EQ(*sys().userData.eventItems.find("7A"), 1);
  EXPECT_EQ(*sys().userData.eventItems.find("7"), 25);  // items are not spent
  // Opening the screen again rebuilds the rows from the profile. The first stays closed because of
  // its record, and the second is still open because no items were taken.
  screen->ShowEvent();
  EXPECT_FALSE(row(0)->exchangeable);
  EXPECT_TRUE(row(1)->exchangeable);
}

}  // namespace
}  // namespace VIrizuzu::test
