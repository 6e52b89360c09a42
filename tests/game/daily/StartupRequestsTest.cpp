// The start-up road: the control bundle within its 7 seconds of frame time (used, dropped, refused),
// the configuration request sent after it in every outcome, the time-zone service only when that
// request fails, nothing at all without the version asset, and the server date of either reply
// reaching the login calendar.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "game/config/MetaTables.h"
#include "game/config/TextsTables.h"
#include "game/daily/DailyBonusGui.h"
#include "game/daily/StartupRequests.h"
#include "game/events/EventStatics.h"
#include "game/framework/util/CountryUseLang.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/online/BundleUtil.h"
#include "game/online/FBEncode.h"
#include "game/online/HMKeys.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "game/startup/ShellComponents.h"
#include "game/startup/Wiring.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ProgressBar.h"
#include "support/SourceContent.h"
#include "support/TempDir.h"
#include "tests/engine/assets/TestFiles.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

// Keeps every request until the test answers it.
class HeldTransport : public hm::WebTransport {
 public:
  // Holds every request ever started, answered ones too, so that Count can look back over the run.
  // The shared ownership also lets a test answer a request after the game has given it up.
  std::vector<std::shared_ptr<hm::WebRequest>> requests;
  // Nothing is answered here and the limits are ignored, so any timeout seen in these tests comes
  // from the code above the transport.
  void Start(std::shared_ptr<hm::WebRequest> request, const hm::WebLimits&) override { requests.push_back(request); }
  void Cancel(const hm::WebRequest&) override {}
  void Poll() override {}
  // Never goes down, because finished and aborted requests stay in the list.
  std::size_t InFlight() const override { return requests.size(); }

  // The oldest request still open whose address contains `part`, or null. Answered and aborted
  // ones are skipped, so when the same file is asked for again the newer request is found.
  std::shared_ptr<hm::WebRequest> Find(const std::string& part) const {
    for (const auto& r : requests) {
      if (r->url().find(part) != std::string::npos && !r->isDone() && !r->isAborted()) return r;
    }
    return nullptr;
  }
  // Unlike Find this counts finished and aborted requests too, so it answers how often something
  // was asked in the whole test.
  int Count(const std::string& part) const {
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const auto& r) { return r->url().find(part) != std::string::npos; }));
  }
};

std::vector<std::uint8_t> Bytes(const hm::Bytes& b) { return {b.begin(), b.end()}; }

// Builds the configuration request's reply in the game's record form; an empty date leaves the
// server time out altogether.
std::vector<std::uint8_t> ConfigReply(const std::string& date) {
  FBEncode record;
  record.addInt(0, 1);
  if (!date.empty()) record.addString(HMKeys::HM_RESP_KEY_SERVERTIME, date);
  return record.toByteArray();
}

// The day number of a date, counted from the calendar's milestone, for comparing with
// dayGetRealTime. Noon keeps it well inside the day.
std::int32_t DayOf(int year, int month, int day) {
  return HUtil::GetNumberOfDayFromMilestoneFMaster(*hm::DateToTicks(year, month, day, 12));
}

class StartupRequestsTest : public ProfileFixture {
 protected:
  // The order matters: the network system and its transport are in the world, and the server names
  // are installed, before CheckInternetConnection makes the online components that use them.
  StartupRequestsTest() {
    RegisterShellComponents();
    gui = AddScreenManager(harness);
    auto owned = std::make_unique<HeldTransport>();
    // Kept as a plain pointer because the unique_ptr is moved into the NetSystem on the next line;
    // `net` owns the transport from then on.
    transport = owned.get();
    net = std::make_unique<hm::NetSystem>(std::move(owned));
    harness.world().AddSystem(net.get());
    infos.CDN_SERVER = "cdn.test/Static/";
    infos.SERVER_LOGIC_DOMAIN_FINAL = "game.test";
    infos.SERVER_LOGIC_PORT_FINAL = "8443";
    infos.DATETIME_3RDPARTY_WEBSERVICE = "time.test/v2/get-time-zone?key=ABCDEF123456&format=json&by=zone&zone=Europe/London";
    // Installed by address, so a test can still change `infos` afterwards and the game sees the
    // change.
    NetworkInfos::Install(&infos);
    sys().CheckInternetConnection();  // makes the online components
    sys().httpClient->hashKey = 77;
    // Can be found only now, since the call to CheckInternetConnection above made it.
    startup = sys().sceneObject()->GetComponent<StartupRequests>();
    // The calendar table is read after the bundle step, from wherever the look-up finds it.
    UseTable("configdailybonus", nullptr);
  }
  ~StartupRequestsTest() override {
    // The components are shut down first, while the network system and the server names they may
    // use are still there.
    for (auto* link : harness.FindAll<DataNetworkTransfer::HttpClient>(true)) link->OnDestroy();
    if (startup) startup->OnDestroy();
    // `net` is a member of this class and dies before the base fixture's world, so it has to leave
    // the world here.
    harness.world().RemoveSystem(net.get());
    // `infos` goes with the fixture, and the installed pointer would outlive it.
    NetworkInfos::Install(nullptr);
    sys().binaryController.reset();
    // The bundle slots, request flags and download states are static. Left set, a bundle served in
    // one test would supply content to the next.
    BundleUtil::firstBundle = BundleUtil::soundBundle = BundleUtil::worldOpsBundle = BundleUtil::pvpBundles = nullptr;
    BundleUtil::abBundles = nullptr;
    BundleUtil::requestLoadFromBundles = false;
    BundleUtil::requestLoadFromPvPBundles = BundleUtil::requestLoadFromPvPScene = false;
    BundleUtil::stPvPBundle = BundleUtil::stPvPScene = BundleUtil::DownloadStatus::NONE;
    RegionMapNeighbours::Install(nullptr);
  }

  // Runs n frames of 0.1 s each: 69 frames are 6.9 s, just inside the 7 s limit, and 72 are 7.2 s,
  // just past it.
  void Frames(int n, float dt = 0.1f) { harness.Step(n, dt); }
  std::int32_t CalendarDay() { return DailyBonusGuiController::Kept()->dayGetRealTime; }
  // Answers the open configuration request and runs one frame so that the reply is handled. The
  // ASSERT leaves only this helper, so a test goes on after a missing request.
  void AnswerServer(long status, std::vector<std::uint8_t> reply) {
    auto r = transport->Find("game.test");
    ASSERT_NE(r, nullptr) << "no configuration request";
    r->Finish(status, std::move(reply), "");
    Frames(1);
  }

  hm::test::SourceContent content;
  GuiManager* gui = nullptr;
  // Not owned: it points into `net` and is good only as long as that lives.
  HeldTransport* transport = nullptr;
  std::unique_ptr<hm::NetSystem> net;
  NetworkInfos infos;
  StartupRequests* startup = nullptr;
};

TEST_F(StartupRequestsTest, TheSeamIsTheStartupRoad) {
  ASSERT_NE(startup, nullptr);
  // The other tests start everything through sys().online(), so this link has to hold for them to
  // reach `startup` at all.
  EXPECT_EQ(&sys().online(), &startup->seam());
  EXPECT_FALSE(sys().online().isDefault());
}

TEST_F(StartupRequestsTest, ABundleIn69SecondsIsUsedAndItsTablesLeadTheLookup) {
  sys().online().InitSdks();
  const auto bundle = transport->Find("gameConst_v2.hmobj?t=");
  ASSERT_NE(bundle, nullptr);
  // rfind from position 0 tests for a prefix. The scheme and the 1/ folder are added to the
  // configured base, and what follows t= is left unchecked.
  EXPECT_EQ(bundle->url().rfind("https://cdn.test/Static/1/gameConst_v2.hmobj?t=", 0), 0u) << bundle->url();
  Frames(69);
  EXPECT_EQ(transport->Count("game.test"), 0);  // the configuration request waits for the bundle
  // 999 is a number the built-in table does not have for day 1, so reading it back proves that the
  // table came from the bundle.
  bundle->Finish(200, Bytes(hm::test::MakeZip({{"ConfigDailyBonus.txt", "day\ttype\ticon\tnum\n1\t1\tIcon_Gold1\t999\n"},
                                               {"eventConfigs.json", "{}"}})), "");
  Frames(1);
  EXPECT_FALSE(startup->timedOut);
  ASSERT_NE(sys().binaryController, nullptr);
  EXPECT_EQ(ConfigManager::instance().configDailyBonus()->GetConfigByDay(1)->num, 999);
  EXPECT_EQ(transport->Count("game.test"), 1);
}

TEST_F(StartupRequestsTest, ABundleLaterThan7SecondsIsDroppedAndTheServerIsAskedAnyway) {
  sys().online().InitSdks();
  const auto bundle = transport->Find("gameConst_v2");
  ASSERT_NE(bundle, nullptr);
  // 7.2 s without an answer, so the wait is over before the reply below arrives.
  Frames(72);
  EXPECT_TRUE(startup->timedOut);
  // A good bundle that comes too late must change nothing, so it is answered through the pointer
  // taken before the wait.
  bundle->Finish(200, Bytes(hm::test::MakeZip({{"ConfigDailyBonus.txt", "day\ttype\ticon\tnum\n1\t1\tx\t999\n"}})), "");
  Frames(1);
  EXPECT_EQ(sys().binaryController, nullptr);
  EXPECT_NE(ConfigManager::instance().configDailyBonus()->GetConfigByDay(1)->num, 999);
  // Exactly one: the timeout sends the configuration request, and the late reply must not send a
  // second.
  EXPECT_EQ(transport->Count("game.test"), 1);
}

TEST_F(StartupRequestsTest, AReplyThatIsNoBundleLeavesTheBuiltInTables) {
  sys().online().InitSdks();
  // The status is 200, so it is the content that gets refused here, not the request.
  transport->Find("gameConst_v2")->Finish(200, {'n', 'o', 't', ' ', 'z', 'i', 'p'}, "");
  Frames(1);
  EXPECT_EQ(sys().binaryController, nullptr);
  EXPECT_EQ(transport->Count("game.test"), 1);
}

TEST_F(StartupRequestsTest, TheConfigurationReplysDateReachesTheCalendar) {
  sys().online().InitSdks();
  // A bundle that is refused by the server ends the step at once, and the configuration request
  // goes out without the 7 s wait.
  transport->Find("gameConst_v2")->Finish(404, {}, "");
  Frames(1);
  AnswerServer(200, ConfigReply("2026-12-30 08:15:00"));
  EXPECT_EQ(CalendarDay(), DayOf(2026, 12, 30));
  EXPECT_TRUE(DailyBonusGuiController::Kept()->isConnectingSV);
  EXPECT_EQ(transport->Count("time.test"), 0);
  // Only once a run.
  sys().online().InitSdks();
  // Count includes answered requests, so 1 means that the second InitSdks asked for nothing.
  EXPECT_EQ(transport->Count("gameConst_v2"), 1);
}

TEST_F(StartupRequestsTest, TheTimeZoneServiceStandsInOnlyForAFailedRequest) {
  sys().online().InitSdks();
  transport->Find("gameConst_v2")->Finish(404, {}, "");
  Frames(1);
  AnswerServer(500, {});
  Frames(1);
  // Asked for only after the configuration request has come back with an error.
  const auto zone = transport->Find("time.test");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->url().rfind("https://time.test/v2/get-time-zone?key=ABCDEF123456", 0), 0u);
  // The date is taken from the `formatted` field, in the same form as the server's own.
  const std::string body = R"({"status":"OK","formatted":"2027-01-02 09:00:00"})";
  zone->Finish(200, {body.begin(), body.end()}, "");
  Frames(1);
  EXPECT_EQ(CalendarDay(), DayOf(2027, 1, 2));
}

TEST_F(StartupRequestsTest, ARepliedRequestWithoutADateLeavesTheCalendarAsleep) {
  sys().online().InitSdks();
  transport->Find("gameConst_v2")->Finish(404, {}, "");
  Frames(1);
  // The request itself succeeded, so the time-zone service is not asked although the date cannot
  // be read.
  AnswerServer(200, ConfigReply("not a date"));
  EXPECT_FALSE(DailyBonusGuiController::Kept()->isConnectingSV);
  EXPECT_EQ(transport->Count("time.test"), 0);
}

TEST_F(StartupRequestsTest, NoTimeZoneKeyNoRequest) {
  infos.DATETIME_3RDPARTY_WEBSERVICE = "time.test/v2/get-time-zone?key=&format=json";
  sys().online().InitSdks();
  transport->Find("gameConst_v2")->Finish(404, {}, "");
  Frames(1);
  AnswerServer(500, {});
  // One frame more than the test above needs to see the time-zone request, so a count of 0 is not
  // just a matter of looking too early.
  Frames(2);
  EXPECT_EQ(transport->Count("time.test"), 0);
}

TEST_F(StartupRequestsTest, WithoutTheVersionAssetNothingIsAsked) {
  hm::test::TempDir empty("no-version");
  hm::Resources::SetContentRoot(empty.Path());
  // Drops what was already loaded, so the version asset cannot be answered from memory after the
  // content root has moved to an empty folder.
  hm::Resources::UnloadAll();
  sys().online().InitSdks();
  // 8 s, longer than the bundle wait, so the timeout does not send the configuration request
  // either.
  Frames(80);
  EXPECT_TRUE(transport->requests.empty());
  EXPECT_FALSE(startup->askedServer);
}

TEST(ServerDate, ReadsTheServersFormsAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> ticks;
  };
  // Two forms are read: year first on a 24-hour clock, and month first with AM or PM, where 8:15
  // PM is hour 20 and 12:00 AM is hour 0. Spaces around the text, a T, a fraction and a Z are
  // accepted, and the fraction is dropped. Month 13, 30 February, hour 13 with PM, a missing time,
  // trailing text and a year too long for an int all give no date.
  const Case cases[] = {
      {"2026-12-30 08:15:00", hm::DateToTicks(2026, 12, 30, 8, 15, 0)},
      {" 2026-12-30T08:15:00.123Z\n", hm::DateToTicks(2026, 12, 30, 8, 15, 0)},
      {"12/30/2026 8:15:00 PM", hm::DateToTicks(2026, 12, 30, 20, 15, 0)},
      {"1/2/2027 12:00:00 AM", hm::DateToTicks(2027, 1, 2, 0, 0, 0)},
      {"", std::nullopt},
      {"2026-13-01 00:00:00", std::nullopt},
      {"2026-02-30 00:00:00", std::nullopt},
      {"2026-12-30", std::nullopt},
      {"2026-12-30 08:15:00 junk", std::nullopt},
      {"99999999999-01-01 00:00:00", std::nullopt},
      {"13/30/2026 8:15:00 PM", std::nullopt},
      {"12/30/2026 13:15:00 PM", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StartupRequests::ParseServerDate(c.text), c.ticks);
  }
}

// The title's download state: its tips and view once the first wait is over, and its end only after
// the control bundle step and the pack list have both ended, whatever they brought.
TEST_F(StartupRequestsTest, TheDownloadStateEndsOnceTheStartupDownloadsHave) {
  hm::SceneObject* view = harness.Create("DownloadBar");
  view->SetActive(false);
  auto* panel = view->AddComponent<UILoadingController>();
  panel->isManualProcess = true;
  panel->progress = hm::Ref<hm::UIProgressBar>(harness.Create("Slider")->AddComponent<hm::UIProgressBar>());
  sys().loadingCDNController = hm::Ref<UILoadingController>(panel);
  sys().goSuperMenu = hm::Ref<hm::SceneObject>(harness.Create("SuperMenu"));
  hm::SceneObject* play = harness.Create("Play");
  // Four slots, of which this test fills the first with the start button and the third with the
  // download view. The state swaps them: the view shows while it runs, the button afterwards.
  sys().splashScreenControlButtons = {hm::Ref<hm::SceneObject>(play), {}, hm::Ref<hm::SceneObject>(view), {}};
  sys().had_init_system = true;
  sys().isGameLogoShowing = false;
  ASSERT_TRUE(sys().isNetworkAvailable());

  sys().online().InitSdks();
  // The check state moves on to the download state by itself within the two frames below.
  sys().gameNextState = GameState::GAME_STATE_CHECK_REQUIREMENT;
  Frames(2);
  ASSERT_EQ(sys().gameCurState(), GameState::GAME_STATE_DOWNLOAD_CDN) << "a content server is set";
  // 57 frames in all since InitSdks, or 5.7 s: past the first wait but short of the 7 s at which
  // the control bundle would be dropped.
  Frames(55);  // past the 5 s first wait
  EXPECT_EQ(startup->staticLoadingCDNTextLocalize.size(), 5u);
  EXPECT_TRUE(view->activeSelf());
  EXPECT_FALSE(play->activeSelf());

  // The control bundle's step is over, though without a bundle; the pack list alone now holds the
  // state.
  transport->Find("gameConst_v2")->Finish(404, {}, "not found");
  Frames(5);
  EXPECT_EQ(sys().gameCurState(), GameState::GAME_STATE_DOWNLOAD_CDN) << "the pack list is still out";
  const auto list = transport->Find("Packs/data.txt");
  ASSERT_NE(list, nullptr);
  list->Finish(200, Bytes(hm::Bytes{'C', 'D', 'N', '@', 'X', '\t', '1'}), "");
  Frames(5);
  EXPECT_EQ(sys().gameCurState(), GameState::GAME_STATE_DOWNLOAD_CDN) << "the content bundles are still out";
  // The event bundle's name has no suffix here because the profile has none set. All four fail on
  // purpose: the state waits for each to end, not to succeed.
  for (const char* file : {"FirstBundle.hmobj", "SoundBundle.hmobj", "WorldOpsBundle.hmobj", "EventBundles.hmobj"}) {
    ASSERT_NE(transport->Find(file), nullptr) << file;
    transport->Find(file)->Finish(404, {}, "not found");
  }
  Frames(5);
  EXPECT_EQ(sys().gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME);
  EXPECT_FALSE(view->activeSelf());
  EXPECT_TRUE(play->activeSelf()) << "the start buttons again";
}

// The download view's tips are shown in the player's language: each has its row of translations.
TEST_F(StartupRequestsTest, EveryLoadingTipIsTranslatedIntoEveryLanguage) {
  const auto table = ConfigManager::instance().configLocalizeStatic();
  for (const std::string_view tip : EventStatics::staticTextLoadings) {
    const auto row = table->GetConfigByTextE(tip);
    // A missing row stops the test, as there is nothing to read from; a missing translation is
    // only noted, so one run lists them all.
    ASSERT_NE(row, nullptr) << tip;
    for (std::int32_t lang = 2; lang <= 15; ++lang) {
      const std::string text = row->TextOf(static_cast<Country_Use_Lang>(lang));
      // A text equal to the tip itself counts as untranslated, the same as an empty one.
      EXPECT_FALSE(text.empty() || text == tip) << tip << " in " << CountryUseLangName(lang);
    }
  }
}

// After the control bundle, the first, sound and world-ops bundles come from the content server's
// base: what answers with a bundle fills its slot, an error, garbage or silence past 7 s leaves it
// empty for the built-in content.
TEST_F(StartupRequestsTest, TheContentBundlesFillOnlyTheSlotsTheServerAnswersWithABundle) {
  sys().online().InitSdks();
  transport->Find("gameConst_v2")->Finish(404, {}, "not found");
  Frames(2);
  const auto first = transport->Find("FirstBundle.hmobj");
  ASSERT_NE(first, nullptr);
  // Straight under the base, without the 1/ folder and the t= query of the control bundle.
  EXPECT_EQ(first->url(), "https://cdn.test/Static/FirstBundle.hmobj");
  ASSERT_NE(transport->Find("WorldOpsBundle.hmobj"), nullptr);
  first->Finish(200, Bytes(hm::test::MakeZip({{"pvpbots.txt", "served"}})), "");
  // Answered with status 200 but no bundle inside, so this slot has to stay empty.
  transport->Find("WorldOpsBundle.hmobj")->Finish(200, {'n', 'o', 't', ' ', 'z', 'i', 'p'}, "");
  Frames(1);
  ASSERT_NE(BundleUtil::firstBundle, nullptr);
  EXPECT_EQ(BundleUtil::firstBundle->LoadText("pvpbots").value_or(""), "served");
  EXPECT_EQ(BundleUtil::worldOpsBundle, nullptr);
  // Taken before the wait because Find passes over aborted requests and would return null
  // afterwards.
  const auto sound = transport->Find("SoundBundle.hmobj");
  ASSERT_NE(sound, nullptr);
  Frames(72);
  EXPECT_TRUE(sound->isAborted()) << "the silent one is given up";
  // The request was given up, so even a proper bundle arriving now must not fill the slot.
  sound->Finish(200, Bytes(hm::test::MakeZip({{"late.txt", "late"}})), "");
  Frames(1);
  EXPECT_EQ(BundleUtil::soundBundle, nullptr);
}

// The download state's event step asks for the live event's bundle under the profile's suffix; it
// is used once it arrives, and a failed one leaves the built-in event content.
TEST_F(StartupRequestsTest, TheEventStepUsesTheServedEventBundleOnlyWhenOneArrives) {
  // Goes between the name and the extension: EventBundles becomes EventBundles_b.hmobj.
  sys().userData.lazyEventCDNSuffix = "_b";
  startup->StartDownloadState();
  Frames(1);
  const auto bundle = transport->Find("EventBundles_b.hmobj");
  ASSERT_NE(bundle, nullptr);
  // The step stays open until the reply comes; merely sending the request does not end it.
  EXPECT_FALSE(startup->eventBundleStepDone);
  bundle->Finish(200, Bytes(hm::test::MakeZip({{"note.txt", "event"}})), "");
  Frames(1);
  EXPECT_TRUE(startup->eventBundleStepDone);
  EXPECT_TRUE(BundleUtil::IsLoadFromBundle());

  // Empties the slot so that the second run cannot pass on the bundle of the first. Find then
  // returns the new request, as the old one is done.
  BundleUtil::abBundles = nullptr;
  startup->StartDownloadState();
  Frames(1);
  transport->Find("EventBundles_b.hmobj")->Finish(404, {}, "not found");
  Frames(1);
  EXPECT_FALSE(BundleUtil::requestLoadFromBundles);
}

// The region map's PvP icon takes the content server's PvP bundle, else the shipped one; either way
// the icon's download ends, so it moves on to play.
TEST_F(StartupRequestsTest, ThePvPIconsDownloadTakesTheServedBundleElseTheShippedOne) {
  // Has to come before Current(), which would otherwise not give the neighbours that do the
  // download.
  WireRegionMap();
  RegionMapNeighbours& n = RegionMapNeighbours::Current();
  n.DownloadPVPData();
  Frames(1);
  EXPECT_EQ(n.PvPBundleStatus(), DownloadStatus::ONDOWNLOADING);
  EXPECT_FALSE(n.PvPContentRequested());
  // ServedGear is the marker of the served bundle, as BattlePlayerUI below is of the shipped one,
  // so the two sources can be told apart.
  transport->Find("PVP_Bundles.hmobj")->Finish(200, Bytes(hm::test::MakeZip({{"ServedGear.json", "{}"}})), "");
  Frames(1);
  EXPECT_TRUE(n.PvPContentRequested());
  EXPECT_EQ(n.PvPBundleStatus(), DownloadStatus::DOWNLOADED);
  EXPECT_TRUE(BundleUtil::pvpBundles->Contains("ServedGear"));

  // Without this the served bundle would still be in the slot when the failed download is checked.
  BundleUtil::pvpBundles = nullptr;
  n.DownloadPVPData();
  Frames(1);
  transport->Find("PVP_Bundles.hmobj")->Finish(500, {}, "server error");
  Frames(1);
  EXPECT_TRUE(n.PvPContentRequested());
  EXPECT_TRUE(BundleUtil::pvpBundles->Contains("BattlePlayerUI")) << "the shipped bundle";
}

}  // namespace
}  // namespace VIrizuzu::test
