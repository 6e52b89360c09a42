// The toast board (queue, three-second showing, slot reuse, loading, taps), the notification
// switches page and the support mail link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/assets/Template.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/online/CustomerSupport.h"
#include "game/online/HNofitication.h"
#include "game/online/OnlineShellServices.h"
#include "game/config/util/HUtilText.h"
#include "game/online/PlatformServices.h"
#include "engine/device/GamesService.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Harness.h"
#include "support/TempDir.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/OptionController.h"
#include "game/map/MapScreens.h"

namespace VIrizuzu::test {
namespace {

// A quarter is exact in binary floating point, so twelve of them add up to exactly 3 s and
// rounding cannot give a toast a thirteenth frame.
constexpr float kFrame = 0.25f;  // twelve frames a toast

// Counts openings of the daily tab and ignores requests for other tabs.
class CountingScreens : public MapScreens {
 public:
  void OpenQuest(std::int32_t tab) override {
    if (tab == kQuestDaily) ++dailyQuestScreens;
  }
  int dailyQuestScreens = 0;
};

// Builds the toast by hand: the component sits on the root and the visible part is a child board.
// The "In" and "Out" markers give the board's two resting heights, 290 and 460.
class ToastTest : public ScreenFixture {
 protected:
  ToastTest() {
    SetState(GameState::GAME_STATE_MAP);
    hm::SceneObject* root = harness.Create("Toast");
    hm::SceneObject* board = harness.Create("Board", root->transform());
    board->AddComponent<hm::UIPanel>();
    board->AddComponent<hm::UIBoxCollider>();
    toast = root->AddComponent<HNofitication>();
    toast->group = board->transform();
    toast->positionIn = harness.Create("In", root->transform())->transform();
    toast->positionOut = harness.Create("Out", root->transform())->transform();
    toast->positionIn->SetLocalPosition({0, 290, 0});
    toast->positionOut->SetLocalPosition({0, 460, 0});
    toast->lblTitle = harness.Create("Title", board->transform())->AddComponent<hm::UILabel>();
    toast->lblCaption = harness.Create("Caption", board->transform())->AddComponent<hm::UILabel>();
    // Hides just the board. The root stays active, so the component keeps updating and can turn
    // the board on when a toast is due.
    board->SetActive(false);
    MapScreens::Install(&neighbours);
  }
  ~ToastTest() override { MapScreens::Install(nullptr); }

  // Writes the current and the next state together, so no state change is pending that would run
  // during the following step.
  void SetState(GameState state) { system->_gamecurstate = system->gameNextState = state; }

  // A hidden toast reads as "-", so text left in the label cannot pass for a toast on screen.
  std::string Caption() const { return toast->isShow ? toast->lblCaption->text() : std::string("-"); }
  // The caption on screen at each of `frames` frames.
  std::vector<std::string> Watch(int frames) {
    // Steps before it reads, so the first entry is the caption after one frame, not the caption at
    // the time of the call.
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      harness.Step(1, kFrame);
      seen.push_back(Caption());
    }
    return seen;
  }

  HNofitication* toast = nullptr;
  CountingScreens neighbours;
};

// Texts are matched by title. The second "Quest" text overwrites the one still waiting and keeps
// its place, so it is shown before the achievement that was queued in between.
TEST_F(ToastTest, ToastsShowOneAtATimeForThreeSecondsAndALaterTextReplacesAWaitingOne) {
  EXPECT_EQ(HNofitication::instance(), toast);
  toast->ShowQuest("Quest", "first");
  toast->ShowAchi("Achievement", "second");
  toast->ShowQuest("Quest", "first, updated");
  EXPECT_FALSE(toast->isShow) << "nothing shows at once";
  const std::vector<std::string> seen = Watch(30);
  // Thirty frames in all: 12 with the first toast, 1 empty, 12 with the second, then 5 empty
  // because the queue has run out.
  std::vector<std::string> expected(12, "first, updated");
  expected.push_back("-");  // gone for a frame, then the next one
  expected.insert(expected.end(), 12, "second");
  expected.insert(expected.end(), 5, "-");
  EXPECT_EQ(seen, expected);
}

// A new title takes the first free slot, and slots are shown in slot order, not in order of
// arrival. C lands in the slot A has left, ahead of B, and is shown before it.
TEST_F(ToastTest, ANewTitleTakesTheSlotTheShownToastFreed) {
  toast->ShowQuest("A", "a");
  toast->ShowQuest("B", "b");
  harness.Step(1, kFrame);  // A shows, its slot is free
  toast->ShowQuest("C", "c");
  std::vector<std::string> order;
  // Drops the gaps and folds repeated captions into one. Forty frames are enough for all three: 11
  // left of A, a gap, 12 of C, a gap and 12 of B make 37.
  for (const std::string& caption : Watch(40)) {
    if (caption != "-" && (order.empty() || order.back() != caption)) order.push_back(caption);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b"}));
}

// The loading state is set before the toast is queued, yet the toast still appears for one frame:
// the state sends away a toast that is showing and does not stop one from starting.
TEST_F(ToastTest, TheTitleTakesItsColourAndABattleLoadingSendsTheToastAwayNextFrame) {
  SetState(GameState::GAME_STATE_LOADING_SENCE);
  toast->ShowEventQuest("Event task", "done");
  harness.Step(1, kFrame);
  EXPECT_TRUE(toast->isShow);
  EXPECT_EQ(toast->lblTitle->text(), "Event task");
  const hm::Color c = toast->lblTitle->color();
  // The title colour is E7701E in hex, so the channels are 231, 112 and 30 out of 255.
  EXPECT_NEAR(c.r, 0xE7 / 255.0f, 1e-4);
  EXPECT_NEAR(c.g, 0x70 / 255.0f, 1e-4);
  EXPECT_NEAR(c.b, 0x1E / 255.0f, 1e-4);
  EXPECT_TRUE(toast->group->sceneObject()->activeSelf());
  harness.Step(1, kFrame);
  EXPECT_FALSE(toast->isShow);
  EXPECT_FALSE(toast->group->sceneObject()->activeSelf());
}

// The three cases share one toast, so each must end with it hidden before the next case queues its
// own.
TEST_F(ToastTest, ATapHidesTheToastAndOnlyADailyTaskOnTheMapOpensTheQuests) {
  struct Case {
    const char* name;
    bool daily;
    GameState state;
    int screens;
  };
  for (const Case& c : {Case{"achievement", false, GameState::GAME_STATE_MAP, 0},
                        Case{"daily task on the map", true, GameState::GAME_STATE_MAP, 1},
                        Case{"daily task in battle", true, GameState::GAME_STATE_ACTION_PHRASE, 0}}) {
    SCOPED_TRACE(c.name);
    neighbours.dailyQuestScreens = 0;
    SetState(c.state);
    c.daily ? toast->ShowDailyQuest("Daily quest", "x") : toast->ShowAchi("Achievement", "x");
    harness.Step(1, kFrame);
    ASSERT_TRUE(toast->isShow);
    // In battle the board's collider is off, so a tap on screen would not reach the toast.
    // NotificationClick is called directly to show that the handler checks the state as well.
    EXPECT_EQ(toast->boardCollider->enabled(), c.state != GameState::GAME_STATE_ACTION_PHRASE);
    toast->NotificationClick();
    EXPECT_EQ(neighbours.dailyQuestScreens, c.screens);
    // The quest screen opens inside the click itself, while the toast goes away on the next frame.
    harness.Step(1, kFrame);
    EXPECT_FALSE(toast->isShow);
  }
}

class NotificationPageTest : public ScreenFixture {
 protected:
  NotificationPageTest() {
    page = harness.Create("notiGuiEvent")->AddComponent<NotificationGuiEvent>();
    // The loop goes over the addresses of the fields so that the assignment reaches the page's own
    // members and not copies of them.
    for (auto* f : {&page->lbDaily, &page->lbDailyQuest, &page->lbEvent, &page->lbGunRepaired, &page->lbPromoPack})
      *f = harness.Create("lb", page->transform())->AddComponent<hm::UILabel>();
    for (auto* f : {&page->spDaily, &page->spDailyQuest, &page->spEvent, &page->spGunRepaired, &page->spPromoPack})
      *f = harness.Create("sp", page->transform())->AddComponent<hm::UISprite>();
  }
  NotificationGuiEvent* page = nullptr;
};

TEST_F(NotificationPageTest, BackUndoesTheSwitchesAndSaveKeepsThem) {
  auto& u = system->userData;
  // One switch starts off and the others on, so the clicks below cover both directions.
  u.isNotifyEvent = false;
  page->Show();
  EXPECT_EQ(page->lbEvent->text(), "OFF");
  EXPECT_EQ(page->lbDaily->text(), "ON");
  page->NotifyDailyClick();
  page->NotifyEventClick();
  EXPECT_EQ(page->lbDaily->text(), "OFF");
  // Blue marks a switch that is on: the event switch was off and has just been clicked.
  EXPECT_EQ(page->spEvent->color(), page->blue);
  // Clicks write straight into the user data, so Back has to restore the values the page had when
  // it was shown. Without that the daily switch would stay off.
  page->Back();
  EXPECT_TRUE(u.isNotifyDaily);
  EXPECT_FALSE(u.isNotifyEvent);
  EXPECT_FALSE(page->sceneObject()->activeSelf());

  page->Show();
  page->NotifyPromoPackClick();
  // Save keeps what the click has already written.
  page->Save();
  EXPECT_FALSE(u.isNotifyPromoPack);
}

// The URL opener is shared by the whole process. It is cleared here so that a link opened by an
// earlier test cannot satisfy a check in this one.
class SupportMailTest : public ScreenFixture {
 protected:
  SupportMailTest() {
    form = harness.Create("CustomerSupport")->AddComponent<CustomerSupport>();
    hm::UrlOpener::instance().Clear();
  }
  CustomerSupport* form = nullptr;
};

// Records the box the form asks for.
class BoxRecorder final : public OnlineShellServices {
 public:
  std::vector<std::string> captions;
  bool HasMessageBox() const override { return true; }
  // Keeps the caption and drops both callbacks, so no answer to the box is ever given.
  void ShowMessageBox(HMessageType, const std::string&, const std::string& caption, std::function<void()>,
                      std::function<void()>) override {
    captions.push_back(caption);
  }
};

TEST_F(SupportMailTest, WithoutAnAddressEachTopicSaysSoAndOpensNothing) {
  BoxRecorder boxes;
  OnlineShellServices::Install(&boxes);
  form->DataErrorOnclick();
  form->ImproveGameClick();
  // Uninstalled before the checks, because the recorder is a local and the global pointer must not
  // outlive it.
  OnlineShellServices::Install(nullptr);
  EXPECT_EQ(boxes.captions, (std::vector<std::string>(2, HUtil::GetString(39300))));
  // Both captions would also be equal if the text table had no such entry, so the wording itself
  // is checked too.
  EXPECT_NE(HUtil::GetString(39300).find("support address"), std::string::npos) << HUtil::GetString(39300);
  EXPECT_EQ(hm::UrlOpener::instance().lastOpenedUrl(), "");
}

// The first call, made without an address, returns before the body is built. That is why the
// country set afterwards still gets into the body.
TEST_F(SupportMailTest, TheLinkEscapesSubjectAndBodyAndNeedsAnAddress) {
  EXPECT_EQ(form->MailLink(CustomerSupport::subject_dataerror), "") << "no address set";
  system->supportMailAddress = "help@example.com";
  system->countryAutoDetect = "FR";
  const std::string link = form->MailLink(CustomerSupport::subject_dataerror);
  // Percent codes stand for the reserved characters: %5B and %5D are the brackets, %20 a space and
  // %0D%0A a line break.
  EXPECT_TRUE(link.starts_with("mailto:help@example.com?subject=%5BPALE%20HORDE%5D%20Data%20error&body="
                               "%0D%0A%0D%0A%0D%0A---------------------------------%0D%0AId%20%3A"))
      << link;
  EXPECT_NE(link.find("Country%20%3AFR%0D%0A"), std::string::npos);
  EXPECT_TRUE(link.ends_with("----------DO%20NOT%20DELETE----------%0D%0A"));
  // A plus sign means a space in web forms but not in a mailto link, where it would show up as a
  // plus.
  EXPECT_EQ(link.find('+'), std::string::npos);

  system->countryAutoDetect = "DE";  // the body is built once a run
  // The subject changes with the topic while the body still says FR, which shows that just the
  // body is kept between calls.
  EXPECT_NE(form->MailLink(CustomerSupport::subject_otherbug).find("Country%20%3AFR"), std::string::npos);
  form->BugOnclick();
  EXPECT_TRUE(hm::UrlOpener::instance().lastOpenedUrl().starts_with(
      "mailto:help@example.com?subject=%5BPALE%20HORDE%5D%20Other%20bug&body="));
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

// The options template's notification button opens the switches page, and its support button the
// support form made from its own template.
TEST_F(SupportMailTest, TheOptionsScreenOpensTheSwitchesPageAndTheSupportForm) {
  // Comes before the template is loaded, so that the component types it needs are registered when
  // it is instantiated.
  RegisterShellComponents();
  const auto options = hm::Template::Load("Prefab/UI/OptionController");
  ASSERT_NE(options, nullptr);
  auto* screen = options->Instantiate(harness.world(), gui->screenParent())->GetComponent<OptionController>();
  ASSERT_NE(screen, nullptr);
  screen->ShowMe();
  ASSERT_TRUE(screen->btnOpenNotify);
  EXPECT_TRUE(screen->btnOpenNotify->activeSelf());
  // The click goes through the message system as a tap would, so the template's wiring is tested
  // along with the handler.
  hm::SendMessage(screen->btnOpenNotify.Get(), "OnClick");
  ASSERT_TRUE(screen->notiGuiEvent);
  EXPECT_TRUE(screen->notiGuiEvent->activeInHierarchy());
  auto* page = screen->notiGuiEvent->GetComponent<NotificationGuiEvent>();
  ASSERT_NE(page, nullptr);
  hm::SendMessage(page->spDaily->sceneObject(), "OnClick");
  // The switch changes the user data at once, before any Save.
  EXPECT_FALSE(system->userData.isNotifyDaily);
  EXPECT_EQ(page->lbDaily->text(), "OFF");

  // Needed before the payment click: without an address the link is empty and nothing would be
  // opened.
  system->supportMailAddress = "help@example.com";
  // The node path is part of what is tested, so renaming a node in the template means changing it
  // here too.
  hm::SendMessage(screen->transform()->Find("Content/grid/goCustomerSupport/btnSupport")->sceneObject(), "OnClick");
  CustomerSupport* support = gui->customerSupport();
  ASSERT_NE(support, nullptr);
  ASSERT_TRUE(support->form);
  EXPECT_TRUE(support->form->activeInHierarchy());
  hm::SendMessage(support->transform()->Find("form/btnPaymentErrorClick")->sceneObject(), "OnClick");
  EXPECT_NE(hm::UrlOpener::instance().lastOpenedUrl().find("Payment%20error"), std::string::npos);
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

// The temporary folder is declared before the harness, so it is destroyed after it and still
// exists while the components go away.
TEST(GamesServiceManagerTest, ReportsOnlyWhenSignedInWithWholeScoresAndCappedProgress) {
  const hm::test::TempDir data("games");
  hm::AppPaths::Configure(data.Path(), {});
  hm::Harness harness;
  auto* games = harness.Create("System")->AddComponent<GamesServiceManager>();
  games->leaderboardId = "main";
  EXPECT_EQ(games->GetAchievementProgress("hm_ach_collector"), -1.0f) << "not signed in";
  games->UpdateScore(50);
  games->isManualCallLogin = true;
  bool heard = false;
  // The callback is expected to run inside Init, which is why its result is checked with no step
  // in between. Init also clears the manual login flag.
  games->Init([&heard](bool ok) { heard = ok; });
  ASSERT_TRUE(heard);
  EXPECT_FALSE(games->isManualCallLogin);
  // A negative best score means that none is recorded.
  EXPECT_LT(games->service().BestScore("main"), 0) << "the score before sign-in was dropped";
  // The fraction is cut off, not rounded: 1234.9 is stored as 1234.
  games->ReportScore(1234.9, "main");
  EXPECT_EQ(games->service().BestScore("main"), 1234);
  // Progress above 100 is stored as 100, while -1 is the answer when not signed in.
  games->SubmitAchievement(150, "hm_ach_collector");
  EXPECT_EQ(games->GetAchievementProgress("hm_ach_collector"), 100.0f);
  EXPECT_EQ(GamesServiceManager::StringBuilderReplace("a-b-c", "-"), "abc");
  EXPECT_EQ(GamesServiceManager::StringBuilderReplace("abc", "x"), "abc");
  // The paths are global, so they are reset before the folder they point to is deleted.
  hm::AppPaths::Configure({}, {});
}

}  // namespace
}  // namespace VIrizuzu::test
