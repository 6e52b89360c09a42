// The guide's text effects: the matrix reveal's steps and tail, the typewriter's pace and the
// real-time destroy.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/tutorial/TweenTextMatrix.h"

namespace VIrizuzu::test {
namespace {

class TextEffectsTest : public ::testing::Test {
 protected:
  // Each frame is 20 ms of game and clock time: past the reveal's 10 ms per character.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(200'000);
      harness.Step(1, 0.02f);
    }
  }

  TweenTextMatrix* Matrix(int tail) {
    hm::SceneObject* object = harness.Create("Text");
    label = object->AddComponent<hm::UILabel>();
    TweenTextMatrix* m = object->AddComponent<TweenTextMatrix>();
    m->numTextEff = tail;
    return m;
  }

  hm::ManualClock clock{hm::kUnixEpochTicks + 1'000'000'000'000'000};
  hm::ScopedClock scoped{clock};
  hm::Harness harness;
  hm::UILabel* label = nullptr;
};

TEST_F(TextEffectsTest, AThreeLetterTextShowsAPrefixAndOneRandomCharacterThenCompletes) {
  TweenTextMatrix* m = Matrix(5);
  // A pool holding none of the text's letters: a random 't' after "Ca" would end the reveal a frame early.
  m->srtRand = "#%&";
  int completions = 0;
  m->OnComplete.Subscribe([&] { ++completions; });
  m->PlayEffText(std::string("Cat"));
  EXPECT_EQ(label->text(), "");

  std::vector<std::string> shown;
  for (int i = 0; i < 6 && completions == 0; ++i) {
    Frame();
    shown.push_back(label->text());
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].substr(0, 1), "C");
  EXPECT_EQ(shown[0].size(), 2u);
  EXPECT_NE(m->srtRand.find(shown[0][1]), std::string::npos);
  EXPECT_EQ(shown[1].substr(0, 2), "Ca");
  EXPECT_EQ(shown[1].size(), 3u);
  EXPECT_EQ(shown[2], "Cat");
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(m->IsPlaying());
}

TEST_F(TextEffectsTest, WithoutATailLengthTheTailIsUnderscores) {
  TweenTextMatrix* m = Matrix(0);
  m->PlayEffText(std::string("Zombies"));
  Frame();
  EXPECT_EQ(label->text(), "Z_");
}

TEST_F(TextEffectsTest, CompletingShowsTheWholeTextAndReplayingForTheTutorialUsesTheSavedText) {
  EXPECT_EQ(TweenTextMatrix::kDefaultPool.size(), 83u);
  TweenTextMatrix* m = Matrix(5);
  int completions = 0;
  m->OnComplete.Subscribe([&] { ++completions; });
  m->PlayEffText(std::string("Find the girl"));
  Frame();
  m->CompleteEff();
  EXPECT_EQ(label->text(), "Find the girl");
  EXPECT_EQ(completions, 1);

  label->SetText("Other");
  m->PlayEffText(true);
  EXPECT_EQ(m->saveText, "Find the girl");
  label->SetText("Other");
  m->PlayEffText(false);
  EXPECT_EQ(m->saveText, "Other");
}

TEST_F(TextEffectsTest, TheTyperTypesAtMostOneCharacterAFrame) {
  hm::SceneObject* object = harness.Create("Typed");
  hm::UILabel* typed = object->AddComponent<hm::UILabel>();
  TextTyper* typer = object->AddComponent<TextTyper>();
  typer->StartTyper("", 20);
  EXPECT_FALSE(typer->isTyping);

  // 20 a second at 10 frames a second: one character a frame.
  typer->StartTyper("abcdefghijklmnopqrstuvwxyz", 20);
  for (int i = 0; i < 10; ++i) harness.Step(1, 0.1f);
  EXPECT_EQ(typed->text().size(), 10u);

  // 20 a second at 60 frames a second: 20 characters in a second.
  typer->StartTyper("abcdefghijklmnopqrstuvwxyz", 20);
  for (int i = 0; i < 60; ++i) harness.Step(1, 1.0f / 60.0f);
  EXPECT_NEAR(static_cast<double>(typed->text().size()), 20.0, 1.0);
}

TEST_F(TextEffectsTest, TheRealTimeDestroyIgnoresTheTimeScale) {
  hm::SceneObject* finger = harness.Create("Finger");
  finger->AddComponent<DestroyIgnoreTimeScale>()->SetupTime(4.0f);
  clock.AdvanceSeconds(3.9);
  harness.Step(1, 0.0f);
  EXPECT_NE(harness.Find("Finger"), nullptr);
  clock.AdvanceSeconds(0.2);
  harness.Step(2, 0.0f);
  EXPECT_EQ(harness.Find("Finger"), nullptr);
}

}  // namespace
}  // namespace VIrizuzu::test
