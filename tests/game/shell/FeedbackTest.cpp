// The feedback form (what is sent, and when), the zombie-quality screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/shell/screens/FeedbackScreens.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ShellServices.h"

namespace VIrizuzu::test {
namespace {

// Stands in for the mail service. It keeps each body and holds on to the callback, so a test
// decides when the reply arrives and with which code.
class MailStub : public ShellServices {
 public:
  void RequestSentEmail(const std::string& body, std::function<void(std::int32_t)> done) override {
    bodies.push_back(body);
    reply = std::move(done);
  }
  void ShowBattleHud() override { ++huds; }
  std::vector<std::string> bodies;
  std::function<void(std::int32_t)> reply;
  int huds = 0;
};

// Builds the form by hand with only the parts these tests touch, next to a real popup queue that
// receives the success notice.
class FeedbackTest : public ScreenFixture {
 protected:
  FeedbackTest() {
    ShellServices::Install(&mail);
    queue = harness.Create("PopupController")->AddComponent<PopupController>();
    hm::SceneObject* root = harness.Create("Feedback");
    form = root->AddComponent<GuiFeedBack>();
    form->_BaseDialog = harness.Create("Dialog", root->transform());
    form->fbInput = harness.Create("Text", root->transform())->AddComponent<hm::UILabel>();
    form->emailInput = harness.Create("Mail", root->transform())->AddComponent<hm::UILabel>();
  }
  // Detaches the stub while it still exists, since members are destroyed only after this body has
  // run.
  ~FeedbackTest() override { ShellServices::Install(nullptr); }
  MailStub mail;
  PopupController* queue = nullptr;
  GuiFeedBack* form = nullptr;
};

TEST(FeedbackText, ControlCharactersGoAndLongTextIsCutToTwoThousandCharacters) {
  // Tab, escape, newline and delete vanish, but the printable "[31m" after the escape stays. With
  // the newline gone, the false "Email:" line merges into the text before it.
  EXPECT_EQ(GuiFeedBack::CleanForSending("a\tb\x1b[31mc\nEmail: x\x7f"), "ab[31mcEmail: x")
      << "no typed line can pose as one of the body's own";
  std::string text;
  // Each of these characters takes two bytes in UTF-8, so the input is 4002 bytes and the cut must
  // leave 4000. Counting bytes would leave 2000.
  for (int i = 0; i < 2001; ++i) text += "\xc3\xa9";
  const std::string cut = GuiFeedBack::CleanForSending(text);
  EXPECT_EQ(cut.size(), 2u * GuiFeedBack::kMaxSent) << "characters, not bytes, and none split";
  EXPECT_EQ(GuiFeedBack::CleanForSending(std::string(5000, 'y')).size(), GuiFeedBack::kMaxSent);
}

TEST_F(FeedbackTest, ThePlaceholderSendsNothingAndKeepsTheFormOpen) {
  form->ShowFeedbackPopup();
  // The untouched hint text counts as no message, just like the empty string tried next.
  form->fbInput->SetText(GuiFeedBack::kPlaceholder);
  form->OnBtnYes();
  form->fbInput->SetText("");
  form->OnBtnYes();
  EXPECT_TRUE(mail.bodies.empty());
  EXPECT_TRUE(form->_BaseDialog->activeSelf());
}

TEST_F(FeedbackTest, SendClosesAtOnceAnAddressWithoutAtIsNaAndSuccessIsQueued) {
  form->ShowFeedbackPopup();
  form->fbInput->SetText("Great game");
  form->emailInput->SetText("nobody");
  form->OnBtnYes();
  ASSERT_EQ(mail.bodies.size(), 1u);
  // rfind from position 0 can match only at the start, so this checks the prefix. The parts of the
  // body are joined with '#'.
  EXPECT_EQ(mail.bodies[0].rfind("Great game#Level: ", 0), 0u);
  EXPECT_NE(mail.bodies[0].find("#" + system->GetUserId() + "#na"), std::string::npos);
  EXPECT_FALSE(form->_BaseDialog->activeSelf()) << "the form does not wait for the reply";
  // The form is already closed, yet its callback must still work. 901 stands for a failed reply
  // and queues nothing; only the later 1 does.
  mail.reply(901);
  EXPECT_FALSE(queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::UPLOADSUCCESS));
  mail.reply(1);
  EXPECT_TRUE(queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::UPLOADSUCCESS));

  form->emailInput->SetText("me@example.org");
  form->OnBtnYes();
  EXPECT_NE(mail.bodies[1].find("#me@example.org"), std::string::npos);
}

TEST_F(FeedbackTest, QualityOkWithoutAChangeReturnsToTheBattleWithOneLeavesForTheMap) {
  hm::SceneObject* root = harness.Create("Quality");
  auto* screen = root->AddComponent<GuiSpawnZombieEvent>();
  screen->cbHighPoly = harness.Create("HighPoly", root->transform())->AddComponent<hm::UIToggle>();
  screen->cbLowPoly = harness.Create("LowPoly", root->transform())->AddComponent<hm::UIToggle>();
  // The first frame lets the screen take over the current quality and set its toggles from it.
  harness.Step();
  EXPECT_EQ(screen->nextQuality, ZombieQuality::High);
  EXPECT_TRUE(screen->cbHighPoly->value());
  // A click on an unknown name must change nothing, so the OK after it still counts as unchanged.
  screen->OnClick("Elsewhere");
  screen->OnClick("BtnOK");
  EXPECT_EQ(mail.huds, 1);
  EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_ACTION_PHRASE);
  // The two boxes exclude each other: picking one has to clear the other.
  screen->OnClick("LowPoly");
  EXPECT_TRUE(screen->cbLowPoly->value());
  EXPECT_FALSE(screen->cbHighPoly->value());
  screen->OnClick("BtnOK");
  EXPECT_EQ(system->zombieQuality(), ZombieQuality::Low);
  // A changed quality leaves for the map, whereas the unchanged OK above stayed in the battle
  // state.
  EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_LOADING_MAP);
}

}  // namespace
}  // namespace VIrizuzu::test
