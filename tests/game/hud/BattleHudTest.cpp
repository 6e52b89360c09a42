// The HUD's pieces over a live battle driver and root object: the shot pop-up queues, the digit
// drawer, the floating health bar's deadlines, the AR score count, and the endless wave bonus.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/battle/hud/HudBars.h"
#include "game/battle/hud/ShotPopup.h"
#include "game/battle/hud/WavePanels.h"
#include "game/config/ConfigEndless.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/screens/UIWidgets.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ZombieModelData.h"
#include "support/LogCapture.h"
#include "tests/game/result/ResultFixture.h"

namespace VIrizuzu {
namespace {

// Adds nothing of its own: the harness, sys() and the gameplay object used below come from
// ResultFixture, and the class gives these tests their suite name.
class BattleHudTest : public test::ResultFixture {};

TEST_F(BattleHudTest, TenHeadHitsInAFrameShowFiveOneEvery40Ms) {
  auto* panel = harness.Create("ShotPopup")->AddComponent<ShotPopup>();
  panel->Init();
  for (int i = 0; i < 10; ++i) panel->CreateShotEffect(ePopup::HeadShort10, {}, 0);
  panel->CreateShotEffect(ePopup::BodyShot, {}, 0);
  // Read before any step, so nothing has been shown yet: of the ten requests made in one frame,
  // five are kept waiting and the rest are dropped.
  EXPECT_EQ(panel->Waiting(ePopup::HeadShort10), 5u);
  // 10 ms frames: the first shows once 40 ms have gathered, then one every 50 ms (5 frames).
  std::vector<int> shownAt;
  // Forty frames are 400 ms, while five pop-ups with four gaps of 50 ms need about 250 ms, so a
  // sixth would have time to appear and fail the count.
  for (int frame = 1; frame <= 40; ++frame) {
    const int before = panel->shownCount[0];
    harness.Step(1, 0.01f);
    if (panel->shownCount[0] > before) shownAt.push_back(frame);
  }
  EXPECT_EQ(panel->shownCount[0], 5);
  ASSERT_EQ(shownAt.size(), 5u);
  // Checks the distance between showings, not the frame numbers themselves, so only the steady
  // rhythm is fixed here.
  for (std::size_t i = 1; i < shownAt.size(); ++i) EXPECT_EQ(shownAt[i] - shownAt[i - 1], 5);
  // Kinds run on their own timers.
  EXPECT_EQ(panel->shownCount[static_cast<int>(ePopup::BodyShot)], 1);
}

TEST_F(BattleHudTest, APopupKindPastTheQueuesIsIgnoredAndLogged) {
  auto* panel = harness.Create("ShotPopup")->AddComponent<ShotPopup>();
  panel->Init();
  hm::test::LogCapture log;
  // One kind lies past the last queue and the other below zero; each must be turned away before it
  // is used as an index, and each logs one error.
  panel->CreateShotEffect(static_cast<ePopup>(22), {}, 1);
  panel->CreateShotEffect(static_cast<ePopup>(-1), {}, 1);
  EXPECT_EQ(log.Errors(), 2);
  // Half a second of frames is long enough for a pop-up queued by mistake to be shown and counted.
  harness.Step(10, 0.05f);
  for (int n : panel->shownCount) EXPECT_EQ(n, 0);
}

// A floating pop-up fades every widget under it, one put there after it began fading too, and is
// gone at the end of its time.
TEST_F(BattleHudTest, FloatingPopupsFadeEveryWidgetTheyHold) {
  auto* popup = harness.Create("Popup");
  auto* title = popup->AddComponent<hm::UILabel>();
  auto* fade = popup->AddComponent<HudFloat>();
  fade->duration = 1.0f;
  // Each step is a quarter of the one-second life, so alpha falls 1, 0.75, 0.5, 0.25 and the
  // fourth quarter ends the pop-up.
  harness.Step(1, 0.25f);
  harness.Step(1, 0.25f);
  EXPECT_FLOAT_EQ(title->color().a, 0.5f);
  // Created at half time: it must take the pop-up's current alpha on the next frame, not start a
  // fade of its own from 1, so the widgets have to be looked up again while fading.
  auto* figure = harness.Create("Figure", popup->transform())->AddComponent<hm::UILabel>();
  harness.Step(1, 0.25f);
  EXPECT_FLOAT_EQ(title->color().a, 0.25f);
  EXPECT_FLOAT_EQ(figure->color().a, 0.25f) << "a widget added while fading";
  // The reference turns false once the object is destroyed, which the raw popup pointer could not
  // show.
  const hm::Ref<hm::SceneObject> held = popup;
  harness.Step(1, 0.25f);
  harness.Step();
  EXPECT_FALSE(held) << "gone at the end of its time";
}

TEST_F(BattleHudTest, MultiKillShowsItsHeadlineAndFourDigits) {
  auto* numbers = harness.Create("ParNum")->AddComponent<ParNumControler>();
  numbers->Space = 30.0f;
  // Ten is drawn as 0010, always four digits, and the headline goes first with digit -1, which
  // makes five entries.
  numbers->Play(ePopup::MultiKill, 10);
  ASSERT_EQ(numbers->lastEmitted.size(), 5u);
  EXPECT_EQ(numbers->lastEmitted[0].digit, -1);
  EXPECT_FLOAT_EQ(numbers->lastEmitted[0].size, 10.0f);
  // Units first: 0 at the fourth place, 1, 0, 0.
  EXPECT_EQ(numbers->lastEmitted[1].digit, 0);
  // Digits are laid out from the left at multiples of Space, so the units stand at 3 * 30 = 90
  // although they are emitted before the others.
  EXPECT_FLOAT_EQ(numbers->lastEmitted[1].pos.x, 90.0f);
  EXPECT_EQ(numbers->lastEmitted[2].digit, 1);
  EXPECT_EQ(numbers->lastEmitted[3].digit, 0);
  EXPECT_EQ(numbers->lastEmitted[4].digit, 0);
  // The list is replaced on each Play, not added to: 0007 without a headline leaves four entries.
  numbers->Play(ePopup::HeadKill, 7);
  EXPECT_EQ(numbers->lastEmitted.size(), 4u);  // no headline
}

TEST_F(BattleHudTest, HealthBarDeadlinesByKindAndValue) {
  // A bar with health left stays 2000 ms and an empty one 100 ms; a victim's bar stays 5000 and
  // 1000. A value below zero counts as empty.
  const struct {
    float value;
    bool victim;
    int64_t after;
  } cases[] = {{0.5f, false, 2000}, {0.0f, false, 100}, {-0.1f, false, 100}, {0.5f, true, 5000}, {0.0f, true, 1000}};
  for (const auto& c : cases) EXPECT_EQ(HealthBarView::DeadlineAfter(1000, c.value, c.victim), 1000 + c.after);

  int64_t now = 50'000;
  // The hook is static and refers to the local variable now, so it has to be cleared before this
  // test returns, or a later bar would read a variable that no longer exists.
  HealthBarView::nowMs = [&now] { return now; };
  auto* barObject = harness.Create("Bar");
  auto* model = barObject->AddComponent<HealthBar>();
  auto* view = barObject->AddComponent<HealthBarView>();
  // The request takes effect on the next step: an empty bar at 50,000 ms gets the deadline 50,100.
  model->SetHPZB(0.0f);
  harness.Step();
  EXPECT_EQ(view->timeDestroy, now + 100);
  // Time moves on but stays inside the first deadline: at 50,050 ms the new request gives 52,050,
  // counted from now and not from the old deadline.
  now += 50;
  model->SetHPHat(0.6f);  // every request moves the deadline
  harness.Step();
  EXPECT_EQ(view->timeDestroy, now + 2000);
  HealthBarView::nowMs = nullptr;
}

// A request that repeats the last one leaves the bars as they stand; another value or another kind
// is drawn, and every request still moves the deadline.
TEST_F(BattleHudTest, HealthBarsRedrawOnANewValueOrKindOnly) {
  int64_t now = 10'000;
  HealthBarView::nowMs = [&now] { return now; };
  auto* barObject = harness.Create("Bar");
  auto* model = barObject->AddComponent<HealthBar>();
  auto* view = barObject->AddComponent<HealthBarView>();
  // Builds the least a bar needs: a Fore child whose x scale is the filled share, which fill reads
  // back below.
  const auto progress = [&](const char* name) {
    auto* bar = harness.Create(name, barObject->transform())->AddComponent<MyProgressBar>();
    bar->fore = harness.Create("Fore", bar->transform())->transform();
    return bar;
  };
  view->zombieHP = progress("Zombie");
  view->hatHP = progress("Hat");
  view->shieldHP = progress("Shield");
  const auto fill = [](const hm::Ref<MyProgressBar>& bar) { return bar->fore->localScale().x; };
  const auto shows = [](const hm::Ref<MyProgressBar>& bar) { return bar->sceneObject()->activeSelf(); };
  // Each step changes one thing at a time: nothing, then the value, then the kind at the same
  // 0.25, then back again. The hat step fails if only values are compared, since 0.25 was also the
  // last value drawn.
  const struct {
    float value;
    ShowHPType kind;
    const char* what;
  } steps[] = {{0.5f, ShowHPType::Total, "first"},  {0.5f, ShowHPType::Total, "repeated"},
               {0.25f, ShowHPType::Total, "lower"}, {0.25f, ShowHPType::Hat, "hat"},
               {0.25f, ShowHPType::Total, "back"},  {0.75f, ShowHPType::Shield, "shield"}};
  for (const auto& s : steps) {
    // The clock moves before every request, so the repeated one also has a new deadline to show
    // even though its bar is not redrawn.
    now += 100;
    switch (s.kind) {
      case ShowHPType::Hat: model->SetHPHat(s.value); break;
      case ShowHPType::Shield: model->SetHPShield(s.value); break;
      default: model->SetHPZB(s.value); break;
    }
    harness.Step();
    const hm::Ref<MyProgressBar>& drawn = s.kind == ShowHPType::Hat      ? view->hatHP
                                          : s.kind == ShowHPType::Shield ? view->shieldHP
                                                                         : view->zombieHP;
    EXPECT_FLOAT_EQ(fill(drawn), s.value) << s.what;
    // Exactly one of the three bars may be visible, so drawing one kind has to hide the bar of the
    // kind before it.
    for (const auto* bar : {&view->zombieHP, &view->hatHP, &view->shieldHP}) {
      EXPECT_EQ(shows(*bar), bar == &drawn) << s.what;
    }
    EXPECT_EQ(view->timeDestroy, now + 2000) << s.what;
  }
  HealthBarView::nowMs = nullptr;
}

// The bars of a frame share one read of the clock: each frame's requests still take that frame's
// time, and a clock put in between frames is the one read next.
TEST_F(BattleHudTest, HealthBarsReadTheClockOfTheirFrame) {
  // No nowMs hook is set in this test, so the views take their time from the installed clock.
  hm::ManualClock clock(hm::UnixSecondsToTicks(1'700'000'000));
  const hm::ScopedClock installed(clock);
  std::vector<std::pair<HealthBar*, HealthBarView*>> bars;
  // Two bars ask in the same frame, so both the one that reads the clock and the one that shares
  // the reading are checked.
  for (const char* name : {"A", "B"}) {
    auto* o = harness.Create(name);
    bars.emplace_back(o->AddComponent<HealthBar>(), o->AddComponent<HealthBarView>());
  }
  for (int frame = 0; frame < 3; ++frame) {
    for (auto& [model, view] : bars) model->SetHPZB(0.5f);
    harness.Step();
    // Taken after the step but before the clock advances: a manual clock stands still in between,
    // so this is the very time the bars used.
    const int64_t now = HUtil::GetNumberOfMiliSecondsFromMilestone();
    for (auto& [model, view] : bars) EXPECT_EQ(view->timeDestroy, now + 2000) << "frame " << frame;
    clock.Advance(250 * hm::kTicksPerMillisecond);
  }
  hm::ManualClock later(hm::UnixSecondsToTicks(1'800'000'000));
  // Installed over the first clock within the same scope; locals are destroyed in reverse order,
  // so this one is taken out before the one beneath it.
  const hm::ScopedClock swapped(later);
  // A reading kept from the earlier clock would give a deadline years too early here.
  bars[0].first->SetHPZB(0.5f);
  harness.Step();
  EXPECT_EQ(bars[0].second->timeDestroy, HUtil::GetNumberOfMiliSecondsFromMilestone() + 2000);
}

// A bar stands over its zombie's head-top bone, found once; a bone taken off the zombie is not
// followed any more: the bar stands where a bar new that frame does.
TEST_F(BattleHudTest, HealthBarsLetGoOfAHeadTopTakenOffTheZombie) {
  auto* eye = harness.Create("Eye");
  eye->SetTag("MainCamera");
  eye->AddComponent<hm::Camera>();
  auto* stick = harness.Create("Zombie");
  stick->transform()->SetPosition({0.0f, 0.0f, 10.0f});
  hm::Transform* at = stick->transform();
  const std::string& path = ZombieBone::GetNameByBonePartName(BonePartName::HeadTop);
  // Makes one nested object per part of the bone's path, so the path can be found from the zombie.
  // For "a/b" the first turn makes a and moves start to 2; the second finds no slash, takes the
  // length 3 as the end, makes b and sets start to 4, which ends the loop.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    at = harness.Create(path.substr(start, slash - start), at)->transform();
    start = slash + 1;
  }
  // The bone is set off from its parent, so a bar over the bone does not stand where one placed by
  // the zombie's own position would.
  at->SetLocalPosition({1.0f, 2.0f, 0.0f});
  const auto bar = [&](const char* name) {
    auto* o = harness.Create(name);
    auto* model = o->AddComponent<HealthBar>();
    o->AddComponent<HealthBarView>();
    // The zombie is given before the first request, so the first frame that draws the bar already
    // has something to stand over.
    model->goStick = stick;
    model->SetHPZB(0.5f);
    return o->transform();
  };
  hm::Transform* kept = bar("Kept");
  harness.Step();
  const hm::Vector3 overTop = kept->localPosition();
  // Makes sure the bar was placed at all; two bars that never moved would also pass the equality
  // check at the end.
  EXPECT_NE(overTop, hm::Vector3{});
  auto* elsewhere = harness.Create("Elsewhere");
  elsewhere->transform()->SetPosition({5.0f, 0.0f, 10.0f});
  at->SetParent(elsewhere->transform(), false);
  // This bar is made after the bone has left, so it can only be placed without it. The kept bar
  // must land on the same spot, which shows that it dropped the bone it had found and did not
  // follow it to Elsewhere.
  hm::Transform* fresh = bar("Fresh");
  harness.Step();
  EXPECT_EQ(kept->localPosition(), fresh->localPosition());
  EXPECT_NE(kept->localPosition(), overTop);
}

TEST_F(BattleHudTest, ArScoreCountsUpByATenthEverySecondFrame) {
  auto* ar = harness.Create("AR")->AddComponent<ARScoreUI>();
  // The multiplier never drops below 1, so a score is not wiped out by a zero.
  ar->SetMulti(0);
  EXPECT_EQ(ar->multi_current, 1);
  ar->SetMulti(3);
  ar->SetAppendScore(25);
  // 25 * 3 = 75 is waiting to be added, and a tenth of it in whole numbers, 7, is added at a time.
  EXPECT_EQ(ar->score_append, 75);
  EXPECT_EQ(ar->append_score_per_frame, 7);
  std::vector<int> steps;
  int last = 0;
  // The upper bound only keeps a count that never finishes from hanging the test; eleven additions
  // on every second frame end well before it.
  for (int64_t frame = 2; frame < 40 && ar->score_append > 0; ++frame) {
    ar->Step(frame);
    // Frames that add nothing are left out, so steps holds ten sevens and the last 5, which is
    // what remains of 75 after 70 and must not overshoot.
    if (ar->score_current != last) steps.push_back(ar->score_current - last);
    last = ar->score_current;
  }
  EXPECT_EQ(ar->GetCurrentScore(), 75);
  ASSERT_EQ(steps.size(), 11u);
  EXPECT_EQ(steps.back(), 5);
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], 7);
}

// Builds one slot option. Option and IdItem are stored in a byte, so arguments must stay within 0
// to 255; the rate is the same for all, as the tests choose the draw themselves.
std::shared_ptr<const ConfigEndlessRewardRandomRecord> Option(int option, int item, int number) {
  auto r = std::make_shared<ConfigEndlessRewardRandomRecord>();
  r->Option = static_cast<uint8_t>(option);
  r->IdItem = static_cast<uint8_t>(item);
  r->Number = number;
  r->Rate = 50;
  return r;
}

TEST_F(BattleHudTest, WaveBonusRecordsByKindWithSixteenBitAmountsAndDoubledCash) {
  // Doubling touches type 0 only: 100 becomes 200 while type 1 keeps its 5. Amounts are cut to
  // sixteen bits, so 65537 becomes 1 and -1 becomes 65535.
  const struct {
    int type, number;
    bool doubleGold;
    eTypeLuckyGift gift;
    int value, paid;
  } cases[] = {{0, 100, false, eTypeLuckyGift::GameMoney, 0, 100}, {0, 100, true, eTypeLuckyGift::GameMoney, 0, 200},
               {1, 5, true, eTypeLuckyGift::PayMoney, 0, 5},       {2, 2, false, eTypeLuckyGift::Consumable, 0, 2},
               {3, 1, false, eTypeLuckyGift::Consumable, 1, 1},    {5, 1, false, eTypeLuckyGift::Boost, 4, 1},
               {6, 1, false, eTypeLuckyGift::Boost, 3, 1},         {9, 1, false, eTypeLuckyGift::Boost, 2, 1},
               {1, 65537, false, eTypeLuckyGift::PayMoney, 0, 1},  {1, -1, false, eTypeLuckyGift::PayMoney, 0, 65535}};
  for (const auto& c : cases) {
    const auto r = WaveBonusDialog::RewardRecord(c.type, c.number, c.doubleGold);
    ASSERT_TRUE(r) << c.type;
    EXPECT_EQ(r->typeGift, c.gift) << c.type;
    EXPECT_EQ(r->value, c.value) << c.type;
    EXPECT_EQ(r->number, c.paid) << c.type << " " << c.number;
  }
  // Type 4 has no reward, and the caller gets an empty pointer, which must be checked before use.
  EXPECT_FALSE(WaveBonusDialog::RewardRecord(4, 1, false));
}

TEST_F(BattleHudTest, WaveBonusPaysTheBattleAndACopyToTheWave) {
  auto* dialog = harness.Create("WaveBonus")->AddComponent<WaveBonusDialog>();
  // The boost is switched on before the bonus is shown, because the amounts are fixed at that
  // moment: the 100 cash is paid as 200 and the 3 gold stay 3.
  sys().curBoostItemUsed[static_cast<std::size_t>(BoostItems::DoubleGold)] = true;
  dialog->ShowWaveBonus(5, true, 3, 100);
  // Both lists are reached through pointers that may be empty, so they are checked before the
  // loops below read them.
  ASSERT_TRUE(gameplay->totalReward && gameplay->waveRewards);
  int cash = 0, gold = 0;
  for (const auto& r : *gameplay->totalReward) {
    if (r->typeGift == eTypeLuckyGift::GameMoney) cash += r->number;
    if (r->typeGift == eTypeLuckyGift::PayMoney) gold += r->number;
  }
  EXPECT_EQ(cash, 200);
  EXPECT_EQ(gold, 3);
  EXPECT_EQ(gameplay->waveRewards->size(), 2u);
  // The wave's lines are copies, not the battle's own.
  EXPECT_NE(gameplay->waveRewards->front().get(), gameplay->totalReward->front().get());
}

TEST_F(BattleHudTest, SlotMachineSwapsAHeldLastingBoostAndKeepsAOneOptionDraw) {
  auto* dialog = harness.Create("WaveBonus")->AddComponent<WaveBonusDialog>();
  // The plus turns the lambda into a plain function pointer, the form the draw hook takes; such a
  // lambda cannot capture anything.
  const auto drawFirst = +[](const WaveBonusDialog::Options& o) { return o.front(); };
  WaveBonusDialog::drawOption = drawFirst;
  sys().userData.inventoryBoostItem[static_cast<int32_t>(BoostItems::NeverReload)] = 1;
  // The first draw lands on item 6, the lasting boost the player already holds, so it is swapped
  // for another option: number 2, whose item 0 pays 40 cash.
  dialog->RandomReward({Option(1, 6, 1), Option(2, 0, 40), Option(3, 1, 2)});
  ASSERT_TRUE(dialog->curReward);
  EXPECT_EQ(dialog->curReward->Option, 2);
  EXPECT_EQ(gameplay->totalReward->back()->typeGift, eTypeLuckyGift::GameMoney);
  EXPECT_EQ(gameplay->totalReward->back()->number, 40);

  // A single option has nothing to swap to: the draw stays.
  dialog->RandomReward({Option(1, 6, 1)});
  EXPECT_EQ(dialog->curReward->IdItem, 6);

  // No options: nothing is drawn or paid.
  const std::size_t lines = gameplay->totalReward->size();
  hm::test::LogCapture log;
  // The earlier draws have already added lines, so the count taken just before this call is what
  // must not change.
  dialog->RandomReward({});
  EXPECT_FALSE(dialog->curReward);
  EXPECT_EQ(gameplay->totalReward->size(), lines);
  WaveBonusDialog::drawOption = nullptr;
}

TEST_F(BattleHudTest, SlotSpinEndsOnTheOptionTaken) {
  auto* dialog = harness.Create("WaveBonus")->AddComponent<WaveBonusDialog>();
  // One cell per option, in the same order, so the third option belongs to the cell at index 2.
  for (int i = 0; i < 3; ++i) dialog->RewardRandomItems.push_back(harness.Create("Cell" + std::to_string(i)));
  WaveBonusDialog::drawOption = +[](const WaveBonusDialog::Options& o) { return o[2]; };
  dialog->RandomReward({Option(1, 0, 10), Option(2, 0, 20), Option(3, 2, 1)});
  // The option is settled inside RandomReward and the spin only shows it, so the hook can be
  // cleared before the frames run.
  WaveBonusDialog::drawOption = nullptr;
  int frames = 0;
  // Thirty frames of 20 ms are 0.6 s, just past the starting delay, so the machine must be turning
  // by now.
  harness.Step(30, 0.02f);  // the spin starts half a second after the draw
  EXPECT_NE(dialog->CurState, WaveBonusDialog::SlotState::Stop);
  // Ends at the stop or after 2000 frames, 40 s of game time, so a spin that never stops fails the
  // check below instead of hanging.
  while (dialog->CurState != WaveBonusDialog::SlotState::Stop && frames < 2000) {
    harness.Step(1, 0.02f);
    ++frames;
  }
  EXPECT_LT(frames, 2000);
  EXPECT_GT(frames, 50);  // it spun for more than a second
  EXPECT_LT(dialog->RewardRandomItems[2]->transform()->localPosition().y, 0.0f);
}

}  // namespace
}  // namespace VIrizuzu
