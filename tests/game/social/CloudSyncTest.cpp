// The cloud copy of the profile through a scripted game server: the reminders and their shared
// block, the summary reply, the sync screen's states and time-out, the save's queued result boxes,
// the end-of-tutorial question, a profile without a cloud id that sends nothing, and the older
// save/load screen that sends its own request.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/NetSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/online/CloudSummary.h"
#include "game/social/CloudSync.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMCmd.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "game/social/SyncScreens.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/PopupController.h"
#include "game/tutorial/HTutorialManager.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
// The constructor's domain and port settings have to add up to this address, because scripted
// replies are stored under it. If the two drift apart, the replies set here no longer belong to
// the server the link calls.
constexpr const char* kServer = "https://game.test:9001";

// Builds a server reply. An argument left out leaves its key out of the record, which is not the
// same as an empty string: Record(1, 12, "", "") carries keys 9 and 10 with no text, while
// Record(1) carries key 0 alone.
Bytes Record(std::optional<std::int32_t> key0, std::optional<std::int32_t> level = std::nullopt,
             std::optional<std::string> gold = std::nullopt, std::optional<std::string> cash = std::nullopt) {
  FBEncode r;
  if (key0) r.addInt(0, *key0);
  if (level) r.addInt(2, *level);
  if (gold) r.addString(9, *gold);
  if (cash) r.addString(10, *cash);
  return r.toByteArray();
}

// Puts HSystem on a fake transport, so a test scripts the reply first, triggers the action, and
// then steps the harness until the answer and its box have come through. Buttons are pressed by
// calling the box's or screen's handlers directly.
class CloudSyncTest : public ProfileFixture {
 protected:
  // The order matters: the server settings and the net system are in place before
  // CheckInternetConnection builds the link, and the link must exist before its hash key is set
  // and before CloudSync is fetched.
  CloudSyncTest() : net(std::make_unique<hm::FakeTransport>()) {
    infos.SERVER_LOGIC_DOMAIN_FINAL = "game.test";
    infos.SERVER_LOGIC_PORT_FINAL = "9001";
    NetworkInfos::Install(&infos);
    harness.world().AddSystem(&net);
    SyncDataGui::Register();
    gui = AddScreenManager(harness);
    queue = harness.Create("PopupController")->AddComponent<PopupController>();
    sys().CheckInternetConnection();  // the game-server link and the profile commands
    sys().httpClient->hashKey = 77;
    cloud = CloudSync::Of(sys());
    sys().had_init_system = true;  // no start-up of the whole game
    hm::Time::SetTimeScale(1.0f);
  }
  // The harness belongs to the base class and outlives the members here, so the world must let go
  // of net, and NetworkInfos of infos, before both are destroyed. The links are shut down first,
  // while the net system is still registered. The tutorial flag is static and would otherwise leak
  // into the next test.
  ~CloudSyncTest() override {
    HTutorialManager::callLoadGameFromTutorial = false;
    for (auto* link : harness.FindAll<DataNetworkTransfer::HttpClient>(true)) link->OnDestroy();
    harness.world().RemoveSystem(&net);
    NetworkInfos::Install(nullptr);
  }
  hm::FakeTransport& fake() { return static_cast<hm::FakeTransport&>(net.transport()); }
  HMessageBox& box() { return *HMessageBox::instance(); }
  // The instance is tested first because a test may ask before any message box has been created;
  // box() itself dereferences it without a check.
  bool BoxShowing() { return HMessageBox::instance() && box().isMessageBoxShowing; }
  std::size_t Commands() { return fake().requests().size(); }
  // The profile's own commands: entering the game also asks for the seasons.
  std::size_t ProfileCommands() {
    // The first four bytes of a body are the command id, highest byte first, so 0, 0, 1, 2 reads
    // as 258. Shorter bodies have no id and are skipped. The comparison yields 0 or 1, which is
    // what gets added to the count.
    std::size_t n = 0;
    for (const auto& r : fake().requests()) {
      if (r.body.size() < 4) continue;
      const std::int32_t id = static_cast<std::int32_t>(r.body[0] << 24 | r.body[1] << 16 | r.body[2] << 8 | r.body[3]);
      n += id != HMCmd::PVP_CMD_UPDATE_CONFIG_AND_TIME && id != HMCmd::WO_CMD_UPDATE_CONFIG_AND_TIME;
    }
    return n;
  }

  hm::NetSystem net;
  NetworkInfos infos;
  GuiManager* gui = nullptr;
  PopupController* queue = nullptr;
  CloudSync* cloud = nullptr;
};

// The counter is read before it goes up, and a battle that shows the box is counted too. Battles
// 0, 5 and 10 find it at 0, 5 and 10; battle 10 leaves it at 11, and the third refusal keeps
// battle 11 from raising it.
TEST_F(CloudSyncTest, TheBattleReminderShowsOnEveryFifthCountedBattleUntilThreeRefusals) {
  sys().userData.setGgid("player-1");
  std::vector<int> shownAt;
  for (int battle = 0; battle <= 11; ++battle) {
    cloud->QuickRemindSyncDataWhenCompleteBattle();
    if (BoxShowing()) {
      shownAt.push_back(battle);
      box().OnBtnNo();
      cloud->timeBlockPopupRemindSyncData = -1;  // as once the 300 s have passed
    }
  }
  EXPECT_EQ(shownAt, (std::vector<int>{0, 5, 10}));
  EXPECT_EQ(prefs.GetInt("completeBattleCounter"), 11) << "the third refusal stops the counting";
  EXPECT_EQ(prefs.GetInt("syncCancelCounter"), 3);
  // 15 is a multiple of five and the loop has cleared the time block, so the stored refusals are
  // the one thing left that can keep the box away.
  prefs.SetInt("completeBattleCounter", 15);
  cloud->QuickRemindSyncDataWhenCompleteBattle();
  EXPECT_FALSE(BoxShowing()) << "after three refusals never again";
  EXPECT_EQ(prefs.GetInt("completeBattleCounter"), 15);

  // The shopping reminder keeps its own refusals.
  cloud->QuickRemindSyncDataWhenShoppingSuccessful();
  ASSERT_TRUE(BoxShowing());
  box().OnBtnNo();
  EXPECT_EQ(prefs.GetInt("syncShopCancelCounter"), 1);
}

// The block is a point in game time, with -1 meaning none. Either reminder honours it, whichever
// one set it, and it is checked before the battle is counted.
TEST_F(CloudSyncTest, BothRemindersShareTheBlockAndASynchronisedProfileCountsNothing) {
  sys().userData.setGgid("player-1");
  cloud->QuickRemindSyncDataWhenShoppingSuccessful();
  ASSERT_TRUE(BoxShowing());
  EXPECT_FLOAT_EQ(cloud->timeBlockPopupRemindSyncData, hm::Time::time() + 300.0f);
  box().OnBtnNo();
  cloud->QuickRemindSyncDataWhenCompleteBattle();
  EXPECT_FALSE(BoxShowing()) << "blocked by the shopping reminder";
  EXPECT_FALSE(prefs.HasKey("completeBattleCounter")) << "a blocked battle is not counted";
  // Puts the end of the block just behind the current time instead of stepping through 300
  // seconds. The query does the clean-up itself: it answers false and writes -1 back.
  cloud->timeBlockPopupRemindSyncData = hm::Time::time() - 0.01f;
  EXPECT_FALSE(cloud->isTempBlockRemindSyncData());
  EXPECT_EQ(cloud->timeBlockPopupRemindSyncData, -1.0f) << "a block that ran out resets";

  // With the block cleared just above, the silence that follows can come from the synchronised
  // flag alone.
  sys().userData.isSynchonized = true;
  cloud->QuickRemindSyncDataWhenCompleteBattle();
  cloud->QuickRemindSyncDataWhenShoppingSuccessful();
  EXPECT_FALSE(BoxShowing());
  EXPECT_FALSE(prefs.HasKey("completeBattleCounter"));

  // A spend only waits: nothing shows.
  sys().userData.isSynchonized = false;
  // Emptied first so that the check after InstallCloudServices proves the call filled it, not an
  // earlier set-up.
  sys().walletServices = nullptr;
  InstallCloudServices(sys());
  ASSERT_NE(sys().walletServices, nullptr);
  sys().walletServices->StartSyncReminder(0.5f);
  harness.Step(40);
  EXPECT_FALSE(BoxShowing());
}

// Yes would have nothing to ask the server for: the reminders neither show nor count.
TEST_F(CloudSyncTest, WithoutACloudIdTheRemindersStayQuiet) {
  // The tests that need a cloud id set one themselves; here the fixture's profile must start
  // without one, or the quiet below would prove nothing.
  ASSERT_TRUE(sys().userData.IsGGIDNull());
  cloud->QuickRemindSyncDataWhenCompleteBattle();
  cloud->QuickRemindSyncDataWhenShoppingSuccessful();
  EXPECT_FALSE(BoxShowing());
  EXPECT_FALSE(prefs.HasKey("completeBattleCounter"));
  // No box was shown, so no block may have started either; otherwise a profile that gets its id a
  // moment later would still be held back.
  EXPECT_EQ(cloud->timeBlockPopupRemindSyncData, -1.0f);
  EXPECT_EQ(Commands(), 0u);
}

// A reply with another command's code is ignored and leaves the asked flag down. Once the code
// matches, the flag goes up even when the result is a refusal or the record is broken, so the
// question is not repeated.
TEST_F(CloudSyncTest, TheSummaryReplyKeepsWhatItKnowsAndMinusOneForTheRest) {
  struct Case {
    std::int32_t code;
    Bytes reply;
    CloudSummary want;
    bool asked;
  };
  // Each amount is judged alone: "500" is kept while "x7" beside it gives -1. A negative amount
  // becomes 0, and 2147483648, one above the largest 32-bit signed value, counts as unknown.
  const std::vector<Case> cases = {
      {902, Record(1, 12, "5", "6"), {}, false},
      {1, Record(0, 12, "5", "6"), {}, true},
      {1, Record(1, 12, "", ""), {12, -1, -1}, true},
      {1, Record(1, std::nullopt, "500", "x7"), {-1, 500, -1}, true},
      {1, Record(1, 3, "-4", "2147483648"), {3, 0, -1}, true},
      {1, Bytes{0xee, 0x01, 0xff}, {}, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A new component for each row, so that neither amounts nor the asked flag carry over from the
    // row before.
    CloudSync& fresh = *harness.Create("Cloud")->AddComponent<CloudSync>();
    FBDecode record;
    // The outcome of decoding is not looked at here, so the row with broken bytes still reaches
    // the handler, which has to cope with whatever the record holds.
    record.decode(cases[i].reply);
    fresh.HandleResponseAskUserData(cases[i].code, record);
    EXPECT_EQ((CloudSummary{fresh.crtLevelOnCloud, fresh.crtGoldOnCloud, fresh.crtCashOnCloud}), cases[i].want) << i;
    EXPECT_EQ(fresh.isAlreadyAskUserDataOnCloud, cases[i].asked) << i;
  }
}

TEST_F(CloudSyncTest, TheSyncScreenShowsTheSummaryAsksOnceAndTimesOutAfter17Seconds) {
  sys().userData.setGgid("player-1");
  // Level -1 and an empty cash text leave gold as the one known value. That is enough to show the
  // cloud group; the unknown cash appears as question marks.
  fake().SetReply(kServer, {200, Record(1, -1, "500", ""), {}, 1, false});
  cloud->QuickRemindUserSyncData(nullptr);
  harness.Step(3);
  ASSERT_EQ(Commands(), 1u);
  SyncDataGui* screen = SyncDataGui::Open(*gui);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->sceneObject()->activeSelf());
  EXPECT_TRUE(screen->cloudGroupInfo->activeSelf());
  EXPECT_FALSE(screen->cloudNoDataInfo->activeSelf());
  EXPECT_EQ(screen->cloudGolds->text(), "500");
  EXPECT_EQ(screen->cloudCashes->text(), "???");
  EXPECT_EQ(screen->localGolds->text(), std::to_string(sys().payMoney()));

  // Upload confirmed: busy, the other side ignored, then closed by the time-out.
  fake().SetReply(kServer, {200, {}, {}, 0, true});
  screen->OnUploadDataToCloud_Click();
  ASSERT_TRUE(BoxShowing());
  box().OnBtnYes();
  EXPECT_EQ(screen->currentSyncType, SyncDataGui::SyncType::Upload);
  EXPECT_FALSE(screen->localAction->activeSelf());
  EXPECT_TRUE(screen->localWaiting->activeSelf());
  EXPECT_FALSE(screen->buttonCancel->isEnabled());
  screen->OnDownloadDataFromCloud_Click();
  EXPECT_FALSE(BoxShowing()) << "a second action while busy is ignored";
  // 960 frames of 1/60 s make 16 seconds, just short of the limit; the 120 frames after them reach
  // 18 and pass it. The explicit frame length keeps this sum independent of the harness's default
  // step.
  harness.Step(16 * 60, 1.0f / 60);
  EXPECT_TRUE(screen->sceneObject()->activeSelf());
  harness.Step(2 * 60, 1.0f / 60);
  EXPECT_FALSE(screen->sceneObject()->activeSelf()) << "17 s without an answer";

  // The summary is not asked again; the screen opens idle.
  cloud->QuickRemindUserSyncData(nullptr);
  // The first request was the summary and the second the upload, so reopening the screen has added
  // none.
  EXPECT_EQ(Commands(), 2u) << "only the save went out";
  EXPECT_TRUE(screen->sceneObject()->activeSelf());
  EXPECT_EQ(screen->currentSyncType, SyncDataGui::SyncType::None);
  EXPECT_TRUE(screen->localButton->isEnabled() && screen->cloudButton->isEnabled());

  // Nothing known of a cloud copy: the no-data group.
  cloud->crtLevelOnCloud = cloud->crtGoldOnCloud = cloud->crtCashOnCloud = -1;
  screen->ShowMe();
  EXPECT_FALSE(screen->cloudGroupInfo->activeSelf());
  EXPECT_TRUE(screen->cloudNoDataInfo->activeSelf());
}

TEST_F(CloudSyncTest, AnAcceptedSaveQueuesItsBoxAndMarksTheProfileAFailedLoadClosesTheScreen) {
  sys().userData.setGgid("player-1");
  // Pretends the summary has already been fetched, so the screen opens at once and the save is the
  // first request that needs a scripted reply.
  cloud->isAlreadyAskUserDataOnCloud = true;
  cloud->QuickRemindUserSyncData(nullptr);
  SyncDataGui* screen = SyncDataGui::Open(*gui);
  ASSERT_TRUE(screen && screen->sceneObject()->activeSelf());
  fake().SetReply(kServer, {200, Record(1), {}, 1, false});
  hm::test::LogCapture log;
  screen->OnUploadDataToCloud_Click();
  box().OnBtnYes();
  // Gives the reply time to arrive and the popup queue time to open the box, since the result is
  // queued and not shown straight from the reply.
  harness.Step(4);
  EXPECT_TRUE(sys().userData.isSynchonized);
  EXPECT_TRUE(log.Contains("cloud: Game successfully saved.")) << "opened from the queue";
  ASSERT_TRUE(BoxShowing());
  box().OnBtnOK();
  EXPECT_FALSE(screen->sceneObject()->activeSelf());
  cloud->QuickRemindUserSyncData(nullptr);
  EXPECT_FALSE(screen->sceneObject()->activeSelf()) << "a synchronised profile is not offered the screen";

  // A refused save waits in the world map's list with its failure text.
  fake().SetReply(kServer, {200, Record(2), {}, 1, false});
  // The display type decides where the result may appear. With WORLDMAP the popup stays in that
  // list until the map takes it, so the test looks in the queue and not for an open box.
  cloud->QuickSaveGameOnCloud(static_cast<std::int32_t>(PopupController::DISPLAY_TYPE::WORLDMAP), nullptr);
  harness.Step(3);
  EXPECT_TRUE(queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::LOGINFAIL));

  // Loading is switched off: the failure box, then the screen closes.
  sys().userData.isSynchonized = false;
  cloud->QuickRemindUserSyncData(nullptr);
  screen->OnDownloadDataFromCloud_Click();
  // No harness step follows: the failure box is already there when the confirmation returns,
  // because loading ends without a trip to the server.
  box().OnBtnYes();
  ASSERT_TRUE(BoxShowing());
  EXPECT_TRUE(log.Contains("cloud: " + HUtil::GetString(5228)));
  box().OnBtnOK();
  EXPECT_FALSE(screen->sceneObject()->activeSelf());
}

// Here the link's own wait runs out, unlike the sync screen's 17 seconds. The save then ends with
// code -3 and the profile stays unsynchronised.
TEST_F(CloudSyncTest, ASaveTheServerNeverAnswersEndsInTheFailureBox) {
  sys().userData.setGgid("player-1");
  // Shortened so that the ten frames stepped below are enough to outlast it.
  sys().httpClient->waitTime = 0.05f;
  fake().SetReply(kServer, {200, Record(1), {}, 0, true});
  std::optional<std::int32_t> saved;
  cloud->QuickSaveGameOnCloud(static_cast<std::int32_t>(PopupController::DISPLAY_TYPE::ANYWHERE),
                              [&](std::int32_t code) { saved = code; });
  hm::test::LogCapture log;
  harness.Step(10);
  EXPECT_TRUE(log.Contains("Timeout!"));
  ASSERT_TRUE(BoxShowing());
  // A fatal check, because the next line reads the caption through this reference.
  ASSERT_NE(box().txtCaption.Get(), nullptr);
  EXPECT_EQ(box().txtCaption->text(), HUtil::GetString(5227));
  box().OnBtnOK();
  // An empty optional is unequal to -3, so this also proves that the callback has run.
  EXPECT_EQ(saved, -3);
  EXPECT_FALSE(sys().userData.isSynchonized);
}

// The screen request reports failure through its callback before it returns. The save goes through
// the popup queue instead, which is why it needs a few frames, and it ends with the same -3 as an
// unanswered one.
TEST_F(CloudSyncTest, WithoutACloudIdNothingIsSentAndTheFailuresAreShown) {
  bool failed = false;
  cloud->QuickRemindUserSyncData([&] { failed = true; });
  EXPECT_TRUE(failed);
  std::optional<std::int32_t> saved;
  cloud->QuickSaveGameOnCloud(static_cast<std::int32_t>(PopupController::DISPLAY_TYPE::ANYWHERE),
                              [&](std::int32_t code) { saved = code; });
  harness.Step(3);
  ASSERT_TRUE(BoxShowing());
  box().OnBtnOK();
  EXPECT_EQ(saved, -3);
  EXPECT_EQ(Commands(), 0u) << "an empty cloud id would share one record";
  EXPECT_FALSE(sys().userData.isSynchonized);
}

TEST_F(CloudSyncTest, AFailedLoadAfterTheEndOfTutorialQuestionLetsTheMapOpenItsPopupsAgain) {
  // The map has to exist first: its waitForPopupLoadData flag holds back its own popups while the
  // question is open, and each way out of the question must lower it again.
  ControlMap2D* map = ControlMap2D::Create(harness.world());
  ASSERT_NE(map, nullptr);
  cloud->AskSyncDataAtTutorial();
  harness.Step(40);
  EXPECT_FALSE(BoxShowing()) << "not asked unless the scene asks for it";

  cloud->askLoadDataWhenDoneTutorial = true;
  cloud->AskSyncDataAtTutorial();
  harness.Step(40);
  ASSERT_TRUE(BoxShowing());
  EXPECT_TRUE(map->waitForPopupLoadData);
  EXPECT_FALSE(cloud->askLoadDataWhenDoneTutorial);
  box().OnBtnYes();
  ASSERT_TRUE(BoxShowing()) << "the load failed";
  box().OnBtnOK();
  EXPECT_FALSE(map->waitForPopupLoadData);
  EXPECT_FALSE(HTutorialManager::callLoadGameFromTutorial);

  // Asking used up the request flag, so it is raised again for the second round. Refusing stores
  // SynDataAsk as 1 and frees the map at once, with no further box.
  cloud->askLoadDataWhenDoneTutorial = true;
  cloud->AskSyncDataAtTutorial();
  harness.Step(40);
  box().OnBtnNo();
  EXPECT_EQ(prefs.GetInt("SynDataAsk"), 1);
  EXPECT_FALSE(map->waitForPopupLoadData);
}

// First the whole save from the title screen, then the completion handler alone with each result
// code. Results 1 and 3 lead into the map; 0 and 4 leave the state where it was.
TEST_F(CloudSyncTest, TheTitleRoadSavesThroughTheServerAndItsEndsEnterTheGame) {
  sys().userData.setGgid("player-1");
  fake().SetReply(kServer, {200, Record(1), {}, 0, false});
  sys().gameNextState = GameState::GAME_STATE_CHECK_SAVEGAME;
  harness.Step();
  hm::test::LogCapture log;
  // False selects saving and true loading. The sub-state on the next line is what sets the chosen
  // transfer going in the following frames.
  sys().isConfirmedLoadData = false;
  sys().checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOADDATA;
  harness.Step(4);
  EXPECT_TRUE(log.Contains("Save data to cloud successful."));
  EXPECT_TRUE(sys().userData.isSynchonized);
  ASSERT_TRUE(BoxShowing());
  box().OnBtnOK();
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);

  struct Case {
    std::int32_t result;
    bool box;
  };
  for (const Case& c : {Case{0, false}, Case{4, false}, Case{1, false}, Case{3, true}}) {
    // Reset for each row, because a row that entered the game has moved the state on and would
    // make the next one appear to enter as well.
    sys().gameNextState = GameState::GAME_STATE_CHECK_SAVEGAME;
    sys().isConfirmedLoadData = true;
    cloud->OnCheckSaveGameComplete(c.result);
    EXPECT_EQ(BoxShowing(), c.box) << c.result;
    // Result 3 tells the player about the cancelled load first; the state is checked after OK has
    // been pressed.
    if (c.box) {
      EXPECT_TRUE(log.Contains("cloud: Load data was canceled."));
      box().OnBtnOK();
    }
    const bool enters = c.result == 1 || c.result == 3;
    EXPECT_EQ(sys().gameNextState == GameState::GAME_STATE_LOADING_MAP, enters) << c.result;
  }
}

// Adds the older screen to the cloud fixture, opened through its controller. Its first parameter
// is 1 to save or 2 to load, the second says whether the title screen opened it; with none given
// it saves.
class SaveLoadScreenTest : public CloudSyncTest {
 protected:
  using Type = GuiSyncDataEvent_Obsolete::SaveLoadType;
  SaveLoadScreenTest() {
    GuiSyncDataEvent_Obsolete::Register();
    controller = KeptController<GuiSyncDataController_Obsolete>(*gui, "GuiSyncDataController_Obsolete");
    sys().userData.setGgid("player-1");
    sys().SetNetworkAvailable(true);
    sys().gameNextState = GameState::GAME_STATE_CHECK_SAVEGAME;
  }
  GuiSyncDataEvent_Obsolete* Open(const ScreenParams& params) {
    gui->Show(*controller, params);
    return controller->guiEvent.Get();
  }
  // Gives an empty text when the box has no caption, but a box must already have been created,
  // since box() dereferences the instance.
  std::string BoxText() { return box().txtCaption ? box().txtCaption->text() : std::string(); }
  bool Entered() { return sys().gameNextState == GameState::GAME_STATE_LOADING_MAP; }

  GuiSyncDataController_Obsolete* controller = nullptr;
};

TEST_F(SaveLoadScreenTest, WaitsForItsRowsAndWithoutACloudProfileShowsZeroesInWhite) {
  GuiSyncDataEvent_Obsolete* screen = Open({std::int32_t{2}});
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->dataCloud.size(), CloudRowsScreen::kRows);
  EXPECT_TRUE(screen->sceneObject()->activeSelf());
  EXPECT_TRUE(screen->labelWait->activeSelf());
  EXPECT_FALSE(screen->dataLines->activeSelf() || screen->btnGroup->activeSelf());
  EXPECT_EQ(screen->labelSaveLoad->text(), "Load");
  EXPECT_FALSE(screen->isMainMenuCalled);

  sys().userData.gameMoney = 1234567;
  // True means loading, and a null node means there is no cloud profile: the cloud column then
  // shows zeroes and nothing is coloured, even though the local cash differs.
  screen->SetData(true, nullptr);
  EXPECT_FALSE(screen->labelWait->activeSelf());
  EXPECT_TRUE(screen->dataLines->activeSelf() && screen->btnGroup->activeSelf());
  EXPECT_EQ(screen->labelSaveLoad->text(), "Load") << "the rows leave the caption alone";
  EXPECT_EQ(screen->dataLocal[1]->text(), "1,234,567");
  for (std::size_t i = 0; i < CloudRowsScreen::kRows; ++i) {
    EXPECT_EQ(screen->dataCloud[i]->text(), "0") << i;
    for (const hm::Color c : {screen->dataCloud[i]->color(), screen->dataLocal[i]->color()}) {
      EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1) << i;
    }
  }
  // An empty object is still a profile, unlike null, and is filled with a new profile's values.
  // Its cash of 2,500 is below the local 1,234,567, so loading would lose money and the cell turns
  // red.
  const nlohmann::json node = nlohmann::json::object();
  screen->SetData(true, &node);
  EXPECT_EQ(screen->dataCloud[1]->text(), "2,500");
  EXPECT_EQ(screen->dataCloud[1]->color().g, 0.0f) << "a cloud profile is compared as on the comparison screen";

  screen->Hide();
  EXPECT_FALSE(screen->sceneObject()->activeSelf());
  EXPECT_FALSE(screen->isInitialData || screen->cloudDataNode);
  // Hiding dropped the rows and the node, so the reopened screen waits again, and without
  // parameters it falls back to saving.
  screen = Open({});
  EXPECT_EQ(screen->saveLoadType, Type::SaveData);
  EXPECT_EQ(screen->labelSaveLoad->text(), "Save");
  EXPECT_TRUE(screen->labelWait->activeSelf());
}

TEST_F(SaveLoadScreenTest, TheButtonSendsTheRequestItselfAndItsAnswerEndsTheTitleRoad) {
  struct Case {
    const char* what;
    std::int32_t type;
    bool fromTitle, online;
    std::optional<std::int32_t> serverCode;  // none: nothing may go out
    std::string text;
  };
  const std::vector<Case> cases{
      {"saved", 1, true, true, 1, "Game successfully saved."},
      {"save refused", 1, true, true, 2, "Failed to save game."},
      {"saved in play", 1, false, true, 1, "Game successfully saved."},
      {"load is switched off", 2, true, true, std::nullopt, "Failed to load game."},
      {"offline", 1, true, false, std::nullopt, HUtil::GetString(5230)},
  };
  for (const Case& c : cases) {
    sys().gameNextState = GameState::GAME_STATE_CHECK_SAVEGAME;
    sys().userData.isSynchonized = false;
    sys().SetNetworkAvailable(c.online);
    // The transport keeps the requests of all rows, so each row measures the difference. Season
    // requests made on entering the game are left out by ProfileCommands and cannot upset it.
    const std::size_t before = ProfileCommands();
    if (c.serverCode) fake().SetReply(kServer, {200, Record(*c.serverCode), {}, 1, false});
    GuiSyncDataEvent_Obsolete* screen = Open({c.type, c.fromTitle});
    screen->OnBtnSaveLoadClick();
    screen->OnBtnSaveLoadClick();
    harness.Step(4);
    EXPECT_EQ(ProfileCommands() - before, c.serverCode ? 1u : 0u) << c.what << ": one request, however often tapped";
    ASSERT_TRUE(BoxShowing()) << c.what;
    EXPECT_EQ(BoxText(), c.text) << c.what;
    // An optional without a value compares unequal to 1, so the rows that send nothing expect an
    // unsynchronised profile here.
    EXPECT_EQ(sys().userData.isSynchonized, c.serverCode == 1) << c.what;
    box().OnBtnOK();
    EXPECT_FALSE(screen->sceneObject()->activeSelf()) << c.what;
    EXPECT_FALSE(screen->isMainMenuCalled);
    EXPECT_EQ(screen->saveLoadType, Type::SaveData);
    EXPECT_EQ(Entered(), c.fromTitle) << c.what << ": the title screen's road goes on into the game";
  }
}

TEST_F(SaveLoadScreenTest, ALoadedCopyKeepsTheTitleScreenOpenOrAnnouncesTheRestartInPlay) {
  hm::test::LogCapture log;
  GuiSyncDataEvent_Obsolete* screen = Open({std::int32_t{2}, true});
  // The reply handler is called directly because the button cannot get this far while loading is
  // switched off.
  screen->OnLoadReply(1);
  EXPECT_TRUE(screen->sceneObject()->activeSelf());
  EXPECT_TRUE(Entered());
  EXPECT_FALSE(BoxShowing());

  sys().gameNextState = GameState::GAME_STATE_CHECK_SAVEGAME;
  screen = Open({std::int32_t{2}, false});
  screen->OnLoadReply(1);
  EXPECT_FALSE(screen->sceneObject()->activeSelf());
  EXPECT_FALSE(Entered());
  ASSERT_TRUE(BoxShowing());
  EXPECT_EQ(BoxText(), HUtil::GetString(5210));
  screen->OnLoadReply(0);
  EXPECT_EQ(BoxText(), HUtil::GetString(5210)) << "other answers do nothing";
}

TEST_F(SaveLoadScreenTest, CancelEndsTheTitleRoadOrTheTutorialThatOpenedIt) {
  sys().isConfirmedLoadData = false;  // the road's direction
  GuiSyncDataEvent_Obsolete* screen = Open({std::int32_t{1}, true});
  screen->OnBtnCancelClick();
  EXPECT_FALSE(screen->sceneObject()->activeSelf());
  ASSERT_TRUE(BoxShowing());
  EXPECT_EQ(BoxText(), "Save data was canceled.");
  box().OnBtnOK();
  EXPECT_TRUE(Entered());

  ControlMap2D* map = ControlMap2D::Create(harness.world());
  ASSERT_NE(map, nullptr);
  // Sets up by hand what the tutorial leaves behind when it opens this screen: the map held back
  // and the static flag raised. Cancel must undo both, and it records the question as answered.
  map->waitForPopupLoadData = true;
  HTutorialManager::callLoadGameFromTutorial = true;
  screen = Open({std::int32_t{2}});
  screen->OnBtnCancelClick();
  EXPECT_FALSE(screen->sceneObject()->activeSelf());
  EXPECT_FALSE(map->waitForPopupLoadData) << "the map opens its popups again";
  EXPECT_EQ(prefs.GetInt("SynDataAsk"), 1);
  EXPECT_FALSE(HTutorialManager::callLoadGameFromTutorial) << "a later opening from the title screen reports again";
}

// The first argument is the value on the moving side, the second the one it would replace: 5 over
// 3 is a gain, 3 over 5 a loss.
TEST(CompareData, CellsAreGreenRedOrWhiteOnTheSideThatIsMoving) {
  EXPECT_EQ(CompareDataEvent::CellColour(5, 3).g, 1.0f);
  EXPECT_EQ(CompareDataEvent::CellColour(3, 5).r, 1.0f);
  EXPECT_EQ(CompareDataEvent::CellColour(3, 5).g, 0.0f);
  const hm::Color same = CompareDataEvent::CellColour(4, 4);
  EXPECT_TRUE(same.r == 1 && same.g == 1 && same.b == 1);
}

class CompareDataTest : public ProfileFixture {};

TEST_F(CompareDataTest, TheCloudColumnShowsNewProfileValuesColouredForTheDirection) {
  CompareDataEvent::Register();
  GuiManager* gui = AddScreenManager(harness);
  CompareDataEvent* screen = CompareDataEvent::Open(*gui);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->dataLocal.size(), CompareDataEvent::kRows);
  screen->ShowMe();
  EXPECT_FALSE(screen->dataLines->activeSelf()) << "empty until filled";
  sys().userData.gameMoney = 1234567;
  // Matches the new profile's gold, so row 2 covers the case of equal values while row 1 covers a
  // loss.
  sys().userData.payMoney = 15;
  const nlohmann::json node = nlohmann::json::object();
  screen->SetData(true, &node);
  EXPECT_TRUE(screen->dataLines->activeSelf());
  EXPECT_EQ(screen->dataLocal[1]->text(), "1,234,567");
  EXPECT_EQ(screen->dataCloud[1]->text(), "2,500");
  EXPECT_EQ(screen->dataCloud[1]->color().r, 1.0f);
  EXPECT_EQ(screen->dataCloud[1]->color().g, 0.0f) << "the cloud's cash is smaller: red";
  EXPECT_EQ(screen->dataCloud[2]->color().b, 1.0f) << "equal gold stays white";
  EXPECT_EQ(screen->labelSaveLoad->text(), "Load");
  // Saving moves the local column, so the colours change sides: local cash of 1,234,567 over 2,500
  // is a gain, and the cloud cell goes back to white.
  screen->SetData(false, &node);
  EXPECT_EQ(screen->dataLocal[1]->color().g, 1.0f);
  EXPECT_EQ(screen->dataLocal[1]->color().r, 0.0f) << "saving more cash: green";
  EXPECT_EQ(screen->dataCloud[1]->color().b, 1.0f);
  // Unlike the older save/load screen, this button sends nothing itself: it sets the sub-state
  // that the title road acts on, then closes and drops its rows.
  screen->BtnSaveLoadClick();
  EXPECT_EQ(sys().checkingLoadDataState, SubCheckLoadDataState::CHECKLOADDATA_STATE_LOADDATA);
  EXPECT_FALSE(screen->sceneObject()->activeSelf());
  EXPECT_FALSE(screen->isInitialData);
}

}  // namespace
}  // namespace VIrizuzu::test
