// The options screen's two faces: switches, slider, damage mode, Accept / Close, and the account
// deletion against a stand-in game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/ShellServicesLayer.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/TutorialManager.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Plays the server's side of the talk: SendCmd notes the request and keeps its callback without
// calling it. A test looks into sent first and then calls pending itself with a status and reply
// bytes, so it decides when and how the answer comes.
class FakeServer : public ShellServicesLayer {
 public:
  bool IsTutorialPlay() const override { return tutorial; }
  bool tutorial = false;
  void SendCmd(const std::string& host, const std::string& port, std::int32_t cmd, const Bytes& payload,
               Reply done) override {
    sent.push_back({host, port, cmd, payload});
    // Only the newest callback is held; a second request overwrites the first one's, so a test
    // must answer before it sends again.
    pending = std::move(done);
  }
  // Host and port are held as strings of their own, because SendCmd gets them as references that
  // need not outlive the call.
  struct Sent {
    std::string host, port;
    std::int32_t cmd;
    Bytes payload;
  };
  std::vector<Sent> sent;
  Reply pending;
};

class OptionsTest : public ScreenFixture {
 protected:
  OptionsTest() {
    // SetCurrent hands back the store that was in use, which the destructor needs to put it back.
    // The new store starts empty for each test, since gtest builds a new fixture every time.
    previous_ = hm::Prefs::SetCurrent(&prefs);
    system->isDataLoadOK = true;
    ShellServices::Install(&server);
    screen = harness.Create("Options");
    options = screen->AddComponent<OptionController>();
    options->gameServerHost = "game.example";
    options->musicLb = Label("musicLb");
    options->musicSP = Sprite("musicSP");
    options->soundLb = Label("soundLb");
    options->autoLb = Label("autoLb");
    options->title = Label("title");
    options->userId = Label("userId");
    options->showDamageNextStt = Label("mode");
    options->sendSlider = Child("slider")->AddComponent<hm::UISlider>();
    options->showDamBtnLeft = Arrow("left");
    options->showDamBtnRight = Arrow("right");
    // Tests begin on the map, where the screen shows its settings face; those about the battle
    // switch to Hospital themselves before they open or leave the screen.
    system->curSceneID = SceneID::Map;
  }
  // A destructor's body runs before the members are destroyed, so the global pointers to server
  // and prefs are taken away while both objects still exist.
  ~OptionsTest() override {
    ShellServices::Install(nullptr);
    hm::Prefs::SetCurrent(previous_);
  }

  hm::SceneObject* Child(const std::string& name) { return harness.Create(name, screen->transform()); }
  hm::UILabel* Label(const std::string& name) { return Child(name)->AddComponent<hm::UILabel>(); }
  hm::UIButton* Arrow(const std::string& name) {
    hm::SceneObject* o = Child(name);
    o->AddComponent<hm::UIBoxCollider>();
    return o->AddComponent<hm::UIButton>();
  }
  hm::UISprite* Sprite(const std::string& name) { return Child(name)->AddComponent<hm::UISprite>(); }
  std::string Text(const hm::Ref<hm::UILabel>& l) const { return l->text(); }

  hm::MemoryPrefsStore prefs;
  FakeServer server;
  hm::SceneObject* screen = nullptr;
  OptionController* options = nullptr;

 private:
  hm::PrefsStore* previous_ = nullptr;
};

// The store is empty here, so each value checked is a default and not something read back.
TEST_F(OptionsTest, NewProfileShowsEverythingOnCriticalAndTheDefaultSlider) {
  options->ShowMe();
  EXPECT_EQ(Text(options->musicLb), "ON");
  EXPECT_EQ(Text(options->soundLb), "ON");
  EXPECT_EQ(Text(options->autoLb), "ON");
  EXPECT_EQ(options->musicSP->spriteName(), OptionController::kOn);
  EXPECT_TRUE(system->userData.isUseNotification);
  EXPECT_EQ(Text(options->showDamageNextStt), "CRITICAL");
  // The slider maps 0..1 onto a sensitivity of 0.1 to 3.0, a span of 2.9. The default sensitivity
  // of 1.0 therefore stands at 0.9 / 2.9, about 0.31.
  EXPECT_NEAR(options->sendSlider->value(), (1.0f - 0.1f) / 2.9f, 1e-6f);
  EXPECT_EQ(Text(options->title), "SETTINGS");
  EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_OPTION);
  // rfind with position 0 can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(Text(options->userId).rfind("ID: ", 0), 0u);
  EXPECT_EQ(Text(options->userId).find(" <> "), std::string::npos) << "no push id without the developer flag";
}

// During the tutorial a press and a release on the slider's thumb count one each; the step asking
// for the slider moves on from the second.
TEST_F(OptionsTest, TutorialThumbPressesMoveTheStepOnFromTheSecond) {
  server.tutorial = true;
  hm::SceneObject* thumb = Child("thumb");
  options->sendSlider->thumb = thumb->transform();
  harness.Create("Tutorial")->AddComponent<TutorialManager>();
  auto* step = options->sendSlider->sceneObject()->AddComponent<INodeUIInteractive>();
  // Thumb, manager and step are all in place before these frames run; the listener is looked up
  // only afterwards.
  harness.Step(2);
  step->isActive = true;
  hm::UIEventListener* listener = thumb->GetComponent<hm::UIEventListener>();
  ASSERT_NE(listener, nullptr) << "listening on the thumb";
  listener->OnPress(true);
  EXPECT_TRUE(step->isActive);
  hm::test::LogCapture log;  // the step belongs to no loaded story
  listener->OnPress(false);
  EXPECT_EQ(options->countPress, 2);
  EXPECT_FALSE(step->isActive) << "the second counts as the step's click";
}

TEST_F(OptionsTest, BattleFaceIsThePauseMenu) {
  // Only the scene differs from the test that expects "SETTINGS", so the scene alone picks the
  // title.
  system->curSceneID = SceneID::Hospital;
  options->ShowMe();
  EXPECT_EQ(Text(options->title), "GAME PAUSE");
}

TEST_F(OptionsTest, MusicTwiceThenAcceptSavesNothingAndASwitchSaves) {
  options->ShowMe();
  options->MusicClick();
  EXPECT_EQ(Text(options->musicLb), "OFF");
  EXPECT_EQ(options->musicSP->spriteName(), OptionController::kOff);
  // The second click brings music back to where it was when the screen opened. Accept then finds
  // no difference to save, however many clicks were made.
  options->MusicClick();
  options->OnAcceptClick();
  EXPECT_EQ(prefs.SaveCount(), 0);
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);

  // Accept hid the screen, so it is opened again; the single save counted below belongs to the
  // sound switch.
  options->ShowMe();
  options->SoundClick();
  options->OnAcceptClick();
  EXPECT_EQ(prefs.SaveCount(), 1);
  // The fallback is 1, so a key that was never written would read as on. A 0 proves that the
  // switch reached the store.
  EXPECT_EQ(prefs.GetInt("isEnableSoundEffect", 1), 0);
}

// The modes are 0 CRITICAL, 1 NEVER and 2 ALWAYS. OnShowDamageClick steps down, OnShowDamageClick2
// steps up, and neither wraps: three steps up from 0 give 1, 2, 2.
TEST_F(OptionsTest, DamageModeStopsAtBothEndsIsNotPartOfAcceptAndSurvivesClose) {
  system->curSceneID = SceneID::Hospital;
  options->ShowMe();
  EXPECT_FALSE(options->showDamBtnLeft->isEnabled());
  options->OnShowDamageClick();
  EXPECT_EQ(system->userData.showDamageType, 0);
  options->OnShowDamageClick2();
  options->OnShowDamageClick2();
  options->OnShowDamageClick2();
  EXPECT_EQ(system->userData.showDamageType, 2);
  EXPECT_EQ(Text(options->showDamageNextStt), "ALWAYS");
  EXPECT_FALSE(options->showDamBtnRight->isEnabled());
  EXPECT_TRUE(options->showDamBtnLeft->isEnabled());
  options->OnShowDamageClick();
  EXPECT_EQ(Text(options->showDamageNextStt), "NEVER");
  options->OnAcceptClick();
  EXPECT_EQ(prefs.SaveCount(), 0) << "the damage mode alone is no change";

  // The screen reopens with mode 1, as Accept left it, and one step up gives 2. Close undoes the
  // slider and the switches but not this.
  options->ShowMe();
  options->OnShowDamageClick2();
  options->OnCloseClick();
  EXPECT_EQ(system->userData.showDamageType, 2) << "Close keeps the new mode";
}

TEST_F(OptionsTest, FirstSliderReleaseIsIgnoredLaterOnesApplyAndCloseRestores) {
  options->ShowMe();
  options->sendSlider->SetValue(1.0f);
  // The first release after opening changes nothing although the slider already stands at its end.
  // The next one applies 0.1 + 1.0 * 2.9 = 3.0.
  options->SenRelease();
  EXPECT_FLOAT_EQ(system->userData.sensitivity, 1.0f);
  options->SenRelease();
  EXPECT_FLOAT_EQ(system->userData.sensitivity, 3.0f);
  options->SoundClick();
  options->OnCloseClick();
  EXPECT_NEAR(system->userData.sensitivity, 1.0f, 1e-5f);
  EXPECT_TRUE(system->userData.isEnableSoundEffect);
  EXPECT_EQ(prefs.SaveCount(), 0);
}

TEST_F(OptionsTest, DeletionSendsTheIdWipesTheStoreAndNothingSavesItBack) {
  // A value is set and saved first, so that the wipe has something to remove from both the working
  // values and the saved copy.
  prefs.SetInt("level", 7);
  prefs.Save();
  options->DeleteAccountClick();
  HMessageBox* box = HMessageBox::instance();
  ASSERT_NE(box, nullptr);
  box->OnBtnYes();
  ASSERT_EQ(server.sent.size(), 1u);
  EXPECT_EQ(server.sent[0].host, "game.example");
  EXPECT_EQ(server.sent[0].port, "8001");
  EXPECT_EQ(server.sent[0].cmd, 114);
  FBDecode payload;
  ASSERT_TRUE(payload.decode(server.sent[0].payload));
  EXPECT_EQ(payload.getString(1, ""), system->GetUserId());

  // Status 1 with a 1 in field 0 is the answer that leads to the wipe. Nothing is deleted on
  // sending alone.
  FBEncode reply;
  reply.addInt(0, 1);
  server.pending(1, reply.toByteArray());
  EXPECT_FALSE(prefs.HasKey("level"));
  EXPECT_TRUE(prefs.Saved().empty());
  // A changed profile gives the save something to write, yet SaveGameLocal must refuse even when
  // called with true.
  system->userData.level = 9;
  EXPECT_FALSE(system->SaveGameLocal(true)) << "a save before the quit would undo the deletion";
  EXPECT_TRUE(prefs.Saved().empty());

  // The notice comes after 2 real seconds, even with the clock stopped.
  hm::Time::SetTimeScale(0.0f);
  // With the time scale at 0 scaled time stands still, so only a wait on real time can end here.
  // 2.1 s is just past the 2 s wait, and the frames after it let the waiting code run on.
  harness.AdvanceRealTime(2.1);
  harness.Step(2);
  // The scale is global, so it is put back at once and not left at zero for later tests.
  hm::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_EQ(box->txtTitle->text(), "NOTICE");
}

TEST_F(OptionsTest, DeletionRefusedByTheServerOrWithoutAHostDeletesNothing) {
  prefs.SetInt("level", 7);
  prefs.Save();
  options->DeleteAccountClick();
  HMessageBox::instance()->OnBtnYes();
  // Any store change here would be wrong: the request was sent and answered, but with a status
  // other than 1 and no payload.
  server.pending(901, {});
  EXPECT_TRUE(prefs.HasKey("level"));

  options->gameServerHost.clear();
  options->DeleteAccountClick();
  HMessageBox::instance()->OnBtnYes();
  // The count of 1 is the refused request from above; the second attempt added none.
  EXPECT_EQ(server.sent.size(), 1u) << "no host, nothing sent";
  EXPECT_TRUE(prefs.HasKey("level"));
  // Saving still works, in contrast to a deletion that succeeded: only success blocks later saves.
  EXPECT_TRUE(system->SaveGameLocal(true));
}

TEST_F(OptionsTest, ExitAsksFirstAndLeavesByTheMissionKind) {
  system->curSceneID = SceneID::Hospital;
  HMessageBox* box = HMessageBox::instance();
  ASSERT_NE(box, nullptr);
  server.tutorial = true;
  options->OnExitClick();
  EXPECT_EQ(box->txtCaption->text(), "Can't exit. You must complete the tutorial first.");
  EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_NONE);
  // Turned off again, or the loop below would get the tutorial's refusal in place of the question.
  server.tutorial = false;

  struct Case {
    MissionType mission;
    GameState next;
  };
  for (const Case c : {Case{MissionType::Endless, GameState::GAME_STATE_ACTION_PHRASE},
                       Case{MissionType::AR, GameState::GAME_STATE_ACTION_PHRASE},
                       Case{MissionType::Normal, GameState::GAME_STATE_LOADING_MAP}}) {
    system->missiontype = c.mission;
    // Reset for each case. Without it the AR case would still hold ACTION_PHRASE from the Endless
    // one, and the check after No would fail.
    system->gameNextState = GameState::GAME_STATE_NONE;
    // Stands for the stopped clock of a paused battle; leaving must bring the scale back to 1,
    // which the last check of the loop reads.
    hm::Time::SetTimeScale(0.0f);
    options->OnExitClick();
    box->OnBtnNo();
    EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_NONE) << "No stays in the battle";
    options->OnExitClick();
    box->OnBtnYes();
    EXPECT_EQ(system->gameNextState, c.next) << static_cast<int>(c.mission);
    EXPECT_EQ(system->previousBattleStatus, PreviousBattleStatus::CANCEL);
    EXPECT_EQ(hm::Time::timeScale(), 1.0f);
  }
}

TEST_F(OptionsTest, SyncOfflineSaysSoAndKeepsTheFlagSyncedTurnsOff) {
  options->ShowMe();
  options->OnSyncClick();
  EXPECT_FALSE(system->userData.isSynchonized);
  EXPECT_FALSE(screen->activeSelf()) << "the screen hides after the check";
  EXPECT_EQ(HMessageBox::instance()->txtTitle->text(), "WARNING!");
  // Set by hand, as the offline click above cannot turn it on. From on, a click just clears the
  // flag and leaves the screen open.
  system->userData.isSynchonized = true;
  options->ShowMe();
  options->OnSyncClick();
  EXPECT_FALSE(system->userData.isSynchonized);
  EXPECT_TRUE(screen->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
