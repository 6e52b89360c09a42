// The wallet: spend-or-ask with its dialog and events, saturation at the limits, the success flags,
// the silent operations, the sync reminder, mini-event credits and gift codes.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// The two limits are not symmetric: negating kMin gives 2147483648, one more than an int32 can
// hold.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// One recorded dialog request. The defaulted comparison lets whole vectors of them be checked with
// EXPECT_EQ.
struct Dialog {
  eTypeMoney kind;
  std::int32_t amount;
  std::int32_t from;
  friend bool operator==(const Dialog&, const Dialog&) = default;
};

// Records what the wallet asks of the screens and managers.
class RecordingServices : public WalletServices {
 public:
  bool IsShortfallDialogShowing() const override { return dialogShowing; }
  void ShowShortfallDialog(eTypeMoney kind, std::int32_t amount, std::int32_t from) override {
    dialogs.push_back({kind, amount, from});
    // By default the dialog counts as closed at once, so each refusal may open another. Tests of
    // the already-open case set keepDialogOpen first.
    if (keepDialogOpen) dialogShowing = true;
  }
  void CountQuestGameMoney(std::int32_t amount) override { questCash.push_back(amount); }
  void CountDailyMakeGold(std::int32_t amount) override { dailyGold.push_back(amount); }
  void MonitorMoney(std::int32_t balance) override { monitored.push_back(balance); }
  void StartSyncReminder(float delay) override { reminders.push_back(delay); }

  bool keepDialogOpen = false;
  bool dialogShowing = false;
  std::vector<Dialog> dialogs;
  std::vector<std::int32_t> questCash, dailyGold, monitored;
  std::vector<float> reminders;
};

// Connects the recording services to the wallet for one test and undoes the global state that the
// mini-event tests change.
class WalletTest : public ProfileFixture {
 protected:
  WalletTest() { sys().walletServices = &services; }
  ~WalletTest() override {
    // The services are destroyed with this object, before the base fixture's part, so the system
    // must not keep the pointer. The gate and the week list are static and would otherwise carry
    // over into the next test.
    sys().walletServices = nullptr;
    LazyEventController::openGateForTests = false;
    EventStatics::miniEventInfos.clear();
  }

  RecordingServices services;
};

enum class Currency { Cash, Gold, Medal };

// Returns a reference to the stored field, so a test can set a balance directly without raising
// the change event as the setters do.
std::int32_t& Balance(HSystem& s, Currency c) {
  switch (c) {
    case Currency::Cash: return s.userData.gameMoney;
    case Currency::Gold: return s.userData.payMoney;
    case Currency::Medal: return s.userData.pvpMedal;
  }
  // Reached only for a value outside the enumerators; it gives the function a return on every
  // path.
  return s.userData.gameMoney;
}

ProfileEvent& Changed(HSystem& s, Currency c) {
  switch (c) {
    case Currency::Cash: return s.GamemoneyChange;
    case Currency::Gold: return s.PaymoneyChange;
    case Currency::Medal: return s.PvPMedalChange;
  }
  return s.GamemoneyChange;
}

// Cash takes a source argument, and -1 is passed so that its shortfall dialog matches the ones for
// gold and medals, which take no source.
bool Add(HSystem& s, Currency c, std::int32_t value) {
  switch (c) {
    case Currency::Cash: return s.AddGameMoney(value, -1);
    case Currency::Gold: return s.AddPayMoney(value);
    case Currency::Medal: return s.AddPvPMedal(value);
  }
  return false;
}

eTypeMoney Kind(Currency c) {
  switch (c) {
    case Currency::Cash: return eTypeMoney::GameMoney;
    case Currency::Gold: return eTypeMoney::PayMoney;
    case Currency::Medal: return eTypeMoney::PvPMedal;
  }
  return eTypeMoney::GameMoney;
}

// Runs one table against all three currencies, so that the limits, the dialog, the event and the
// changed flag behave alike for each of them.
TEST_F(WalletTest, SpendOrAskAtTheLimitsForEveryCurrency) {
  struct Case {
    std::int32_t balance;
    std::int32_t value;
    std::int32_t after;
    bool ok;
    std::optional<std::int32_t> asked;  // the amount the shortfall dialog is opened with
  };
  // A spend succeeds in full or changes nothing: 500 - 501 is refused, and the dialog asks for the
  // whole 501, not the missing 1. For kMin the amount 2147483648 does not fit, so kMax is asked
  // for. At the top, kMax - 1000 + 1001 would pass the limit by one and stops at kMax.
  const Case cases[] = {
      {500, -500, 0, true, {}},           // spending everything is allowed
      {500, -501, 500, false, 501},       // one short: refused as a whole
      {0, -1, 0, false, 1},
      {10, kMin, 10, false, kMax},        // the largest spend asks for the largest amount
      {kMax - 1000, 1001, kMax, true, {}},  // a gain saturates
      {kMax, kMax, kMax, true, {}},
      {kMax, -kMax, 0, true, {}},
      {500, 0, 500, false, {}},           // nothing to do
  };
  for (const Currency c : {Currency::Cash, Currency::Gold, Currency::Medal}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << "currency " << static_cast<int>(c) << ", " << k.balance << " + " << k.value);
      // The balance, the flag and the recorded dialogs are reset for each case, so no result can
      // come from the case before.
      Balance(sys(), c) = k.balance;
      sys().isGameResourceChanged = false;
      services.dialogs.clear();
      int events = 0;
      const auto token = Changed(sys(), c).Subscribe([&] { ++events; });

      EXPECT_EQ(Add(sys(), c, k.value), k.ok);
      EXPECT_EQ(Balance(sys(), c), k.after);
      // A success raises the event exactly once; a refusal or a zero amount raises none and leaves
      // the changed flag unset.
      EXPECT_EQ(events, k.ok ? 1 : 0);
      EXPECT_EQ(sys().isGameResourceChanged, k.ok);
      if (k.asked) {
        EXPECT_EQ(services.dialogs, (std::vector<Dialog>{{Kind(c), *k.asked, -1}}));
      } else {
        EXPECT_TRUE(services.dialogs.empty());
      }
      // The handler holds a reference to this round's events counter, so it must be removed before
      // the counter goes out of scope and the next round raises the event again.
      Changed(sys(), c).Unsubscribe(token);
    }
  }
}

TEST_F(WalletTest, SuccessFlagsFollowEveryCall) {
  // Gold runs 10, 6, 6, 11, 11: a spend of 4, a zero call, a gain of 5, then a refused spend of
  // 100. The flag reports the latest call, gains included.
  sys().userData.payMoney = 10;
  sys().userData.pvpMedal = 10;
  EXPECT_TRUE(sys().AddPayMoney(-4));
  EXPECT_TRUE(sys().isSpentGoldSuccess);
  EXPECT_FALSE(sys().AddPayMoney(0));
  EXPECT_FALSE(sys().isSpentGoldSuccess);  // no stale success from the spend before
  EXPECT_TRUE(sys().AddPayMoney(5));
  EXPECT_TRUE(sys().isSpentGoldSuccess);
  EXPECT_FALSE(sys().AddPayMoney(-100));
  EXPECT_FALSE(sys().isSpentGoldSuccess);

  EXPECT_TRUE(sys().AddPvPMedal(-10));
  EXPECT_TRUE(sys().isSpentPVPMedalSuccess);
  EXPECT_FALSE(sys().AddPvPMedal(0));
  EXPECT_FALSE(sys().isSpentPVPMedalSuccess);
}

TEST_F(WalletTest, SecondRefusalWhileTheDialogShowsOpensNoSecondDialog) {
  services.keepDialogOpen = true;
  sys().userData.payMoney = 10;
  // The flag starts out true so that the first refusal has to clear it. The second refusal must
  // fail just the same, although the open dialog keeps it from asking again.
  sys().isSpentGoldSuccess = true;
  EXPECT_FALSE(sys().AddPayMoney(-11));
  EXPECT_FALSE(sys().isSpentGoldSuccess);
  EXPECT_FALSE(sys().AddPayMoney(-11));
  EXPECT_FALSE(sys().isSpentGoldSuccess);
  EXPECT_EQ(services.dialogs.size(), 1u);
  EXPECT_EQ(sys().payMoney(), 10);
}

TEST_F(WalletTest, CashShortfallCarriesTheCallersSource) {
  sys().userData.gameMoney = 500;
  // The 7 is passed through to the dialog unchanged, next to the full amount of the refused spend.
  EXPECT_FALSE(sys().AddGameMoney(-501, 7));
  EXPECT_EQ(services.dialogs, (std::vector<Dialog>{{eTypeMoney::GameMoney, 501, 7}}));
}

TEST_F(WalletTest, FloatingAmountIsWrittenBeforeTheEventAndAlsoForRefusals) {
  sys().userData.gameMoney = 100;
  std::int32_t seen = 0;
  // The handler copies the floating amount while the event is being raised, so it would see a
  // stale value if the wallet wrote it afterwards.
  sys().GamemoneyChange.Subscribe([&] { seen = sys().textChangeAmounts.gamemoney; });
  sys().AddGameMoney(25);
  EXPECT_EQ(seen, 25);
  EXPECT_EQ(sys().gameMoney(), 125);  // listeners read the new balance
  // The spend is refused at a balance of 125, yet the floating amount still becomes -1000. It
  // shows what was attempted, not what changed.
  sys().AddGameMoney(-1000);
  EXPECT_EQ(sys().textChangeAmounts.gamemoney, -1000);
  sys().AddPayMoney(-3);
  EXPECT_EQ(sys().textChangeAmounts.paymoney, -3);
}

TEST_F(WalletTest, GainsFeedTheCountersAndTheMoneyMonitor) {
  // The gain of 10 brings the balance to exactly 1,000,000, which is the one value the monitor
  // receives. The spends of 5 cash and 1 gold reach none of the counters.
  sys().userData.gameMoney = 999'990;
  sys().AddGameMoney(10);
  sys().AddGameMoney(-5);
  sys().AddPayMoney(3);
  sys().AddPayMoney(-1);
  EXPECT_EQ(services.questCash, (std::vector<std::int32_t>{10}));
  EXPECT_EQ(services.monitored, (std::vector<std::int32_t>{1'000'000}));
  EXPECT_EQ(services.dailyGold, (std::vector<std::int32_t>{3}));
}

// Three conditions must hold together: a spend of at least 9000 cash or 9 gold, the map scene, and
// gun 9 in the inventory. The rows on either side of each limit, or with one condition missing,
// show that none is enough alone.
TEST_F(WalletTest, LargeSpendOnTheMapByAShotgunOwnerStartsTheSyncReminder) {
  struct Case {
    Currency currency;
    std::int32_t spend;
    SceneID scene;
    bool ownsGun9;
    bool reminder;
  };
  const Case cases[] = {
      {Currency::Cash, 8999, SceneID::Map, true, false},
      {Currency::Cash, 9000, SceneID::Map, true, true},
      {Currency::Cash, 9000, SceneID::Hospital, true, false},
      {Currency::Cash, 9000, SceneID::Map, false, false},
      {Currency::Gold, 8, SceneID::Map, true, false},
      {Currency::Gold, 9, SceneID::Map, true, true},
      {Currency::Medal, 50, SceneID::Map, true, false},  // medals never remind
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "spend " << k.spend << " of currency " << static_cast<int>(k.currency));
    services.reminders.clear();
    // The inventory is emptied for each case, since gun 9 from an earlier row would otherwise
    // still count as owned.
    sys().userData.inventory.clear();
    if (k.ownsGun9) sys().userData.inventory[9] = 1;
    sys().curSceneID = k.scene;
    // 10,000 covers the largest spend in the table, so a missing reminder cannot be the result of
    // a refused spend.
    Balance(sys(), k.currency) = 10'000;
    ASSERT_TRUE(Add(sys(), k.currency, -k.spend));
    EXPECT_EQ(services.reminders, k.reminder ? std::vector<float>{0.2f} : std::vector<float>{});
  }
}

TEST_F(WalletTest, TokensAreRefusedSilentlyAndShowOnlyVisibleGains) {
  int events = 0;
  sys().LazyEventTokensChange.Subscribe([&] { ++events; });
  sys().userData.lazyEventTokens = 5;
  // Six tokens from a balance of five are refused without a dialog, an event or a change to the
  // balance, unlike the three currencies above.
  EXPECT_FALSE(sys().AddLazyEventTokens(-6, false));
  EXPECT_EQ(sys().lazyEventTokens(), 5);
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(services.dialogs.empty());

  // With true as the second argument the gain is booked and the event raised, but the floating
  // amount stays 0. The balance then runs 9, 12, 0, with one event for each of the three
  // successful calls.
  EXPECT_TRUE(sys().AddLazyEventTokens(4, true));
  EXPECT_EQ(sys().textChangeAmounts.tokenamount, 0);
  EXPECT_TRUE(sys().AddLazyEventTokens(3, false));
  EXPECT_EQ(sys().textChangeAmounts.tokenamount, 3);
  EXPECT_TRUE(sys().AddLazyEventTokens(-12, false));
  EXPECT_EQ(sys().lazyEventTokens(), 0);
  EXPECT_EQ(sys().textChangeAmounts.tokenamount, 3);  // spends show nothing
  EXPECT_EQ(events, 3);
}

// The silent operations have events of their own. They still save, count and saturate like the
// visible ones, but leave the floating amount untouched.
TEST_F(WalletTest, SilentChangesRaiseOnlyTheirSilentEvent) {
  int visible = 0;
  int silent = 0;
  sys().GamemoneyChange.Subscribe([&] { ++visible; });
  sys().PaymoneyChange.Subscribe([&] { ++visible; });
  sys().PvPMedalChange.Subscribe([&] { ++visible; });
  sys().GamemoneyChangeInvi.Subscribe([&] { ++silent; });
  sys().PaymoneyChangeInvi.Subscribe([&] { ++silent; });
  sys().PvPMedalChangeInvi.Subscribe([&] { ++silent; });

  // Only 1 more cash fits below the limit, so the balance stops at kMax, while the quest counter
  // is still given the full 50.
  sys().userData.gameMoney = kMax - 1;
  EXPECT_TRUE(sys().AddGameMoneyInvi(50));
  EXPECT_EQ(sys().gameMoney(), kMax);
  EXPECT_TRUE(sys().AddPayMoneyInvi(7));
  EXPECT_TRUE(sys().AddPvPMedalInvi(2));
  EXPECT_EQ(sys().payMoney(), 7);
  EXPECT_EQ(sys().pvpMedal(), 2);
  EXPECT_EQ(silent, 3);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(sys().textChangeAmounts.gamemoney, 0);
  EXPECT_TRUE(sys().isGameResourceChanged);
  EXPECT_EQ(services.questCash, (std::vector<std::int32_t>{50}));
  EXPECT_EQ(services.dailyGold, (std::vector<std::int32_t>{7}));

  // The capture starts only now, so the message found below comes from the refused spend and not
  // from the gains before it.
  hm::test::LogCapture log;
  EXPECT_FALSE(sys().AddPayMoneyInvi(-8));  // more than the balance: nothing, and said so
  EXPECT_EQ(sys().payMoney(), 7);
  EXPECT_EQ(silent, 3);
  EXPECT_TRUE(log.Contains("silent gold spend of 8 refused"));
  EXPECT_TRUE(services.dialogs.empty());
}

// The setters skip the checks of the Add methods: a negative balance is stored as given, the event
// is raised even when the value stays the same, and the changed flag is not set.
TEST_F(WalletTest, SettersStoreAnyValueAndRaiseEveryTime) {
  int events = 0;
  sys().GamemoneyChange.Subscribe([&] { ++events; });
  sys().gameMoney(-3);
  sys().gameMoney(-3);
  EXPECT_EQ(sys().gameMoney(), -3);
  EXPECT_EQ(events, 2);
  sys().tapjoyMoney(40);
  EXPECT_EQ(sys().userData.tapjoyMoney, 40);
  EXPECT_FALSE(sys().isGameResourceChanged);
}

// The weeks of the event definition, all active while the gate is open.
void MiniWeeks(std::initializer_list<std::pair<int, int>> weeks) {
  // The list is cleared first so that weeks from an earlier call do not add up, and the gate is
  // opened last, once the list is complete.
  EventStatics::miniEventInfos.clear();
  for (const auto& [week, form] : weeks)
    EventStatics::miniEventInfos.emplace_back(static_cast<MiniEventWeek>(week), static_cast<MiniEventForm>(form),
                                              MiniEventGameplay::ShotTarget, 0, 0, 0, 0);
  LazyEventController::openGateForTests = true;
}

TEST_F(WalletTest, MiniEventCreditsGoToActiveEntriesOfTheirForm) {
  // Weeks 1 and 3 have form 1, week 2 has form 3 and week 4 has form 2. The first week belongs to
  // entry 0 of the profile list, the second to entry 1, and so on.
  MiniWeeks({{1, 1}, {2, 3}, {3, 1}, {4, 2}});
  // MiniWeeks opens the gate, so it has to be closed again here to try a credit while no week is
  // active.
  LazyEventController::openGateForTests = false;
  sys().userData.crossbowminieventdata.resize(4);
  const auto& entries = sys().userData.crossbowminieventdata;
  sys().AddMonkeyEventTiketsFromIAP(2, false);
  EXPECT_EQ(entries[0].ticket, 0) << "no week is active while the gate is closed";
  LazyEventController::openGateForTests = true;

  // Each kind of credit picks its entries by form. Purchased tokens reach the two form 1 entries,
  // battle kills add 11 tokens to the form 3 entry, and the gacha tickets raise only the form 2
  // entry, which ends at 7.
  sys().AddMonkeyEventTiketsFromIAP(2, false);
  sys().AddMonkeyEventGachaTicketFromIAP(5, 2);
  sys().AddMonkeyEventTokensFromIAP(7, false);
  sys().AddMonkeyEventZombieKillFromBattle(11);
  EXPECT_EQ(entries[0].ticket, 2);
  EXPECT_EQ(entries[1].ticket, 2);
  EXPECT_EQ(entries[2].ticket, 2);
  EXPECT_EQ(entries[3].ticket, 7);
  EXPECT_EQ(entries[0].token, 7);
  EXPECT_EQ(entries[1].token, 11);
  EXPECT_EQ(entries[2].token, 7);
  EXPECT_FALSE(sys().isGameResourceChanged);  // the purchase road saves after granting
}

TEST_F(WalletTest, MiniEventCreditsNeverReachPastTheProfileList) {
  // Three weeks are active but the profile has a single entry. The credits for weeks 2 and 3 are
  // dropped; the list is neither grown nor written past its end.
  MiniWeeks({{1, 1}, {2, 1}, {3, 1}});
  sys().userData.crossbowminieventdata.resize(1);
  sys().AddMonkeyEventTokensFromIAP(4, false);
  ASSERT_EQ(sys().userData.crossbowminieventdata.size(), 1u);
  EXPECT_EQ(sys().userData.crossbowminieventdata[0].token, 4);

  // Without a gun-trial screen no week was opened: battle tokens have nowhere to go.
  hm::test::LogCapture log;
  sys().AddMonkeyEventTokensFromBattle(9, false);
  EXPECT_TRUE(log.Contains("week 0"));
  EXPECT_FALSE(sys().isGameResourceChanged);
}

TEST_F(WalletTest, GiftCodesKeepTheLastHundredAndCompareExactly) {
  // The 101st code pushes out the oldest, so CODE1 no longer counts as used while CODE2 has moved
  // to the front.
  for (int i = 1; i <= 101; ++i) sys().AddUsedGiftCode("CODE" + std::to_string(i));
  const auto& codes = sys().userData.usedGiftCode;
  ASSERT_EQ(codes.size(), 100u);
  EXPECT_EQ(codes.front(), "CODE2");
  EXPECT_EQ(codes.back(), "CODE101");
  EXPECT_FALSE(sys().CheckUsedGiftCode("CODE1"));
  EXPECT_TRUE(sys().CheckUsedGiftCode("CODE50"));
  EXPECT_FALSE(sys().CheckUsedGiftCode("code50"));

  // Adding does not look for an existing copy, so CODE50 is now stored twice. The size stays at
  // 100 because another old code makes room for it.
  sys().AddUsedGiftCode("CODE50");
  EXPECT_EQ(std::ranges::count(codes, "CODE50"), 2);
  EXPECT_EQ(codes.size(), 100u);
}

}  // namespace
}  // namespace VIrizuzu::test
