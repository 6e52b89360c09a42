/*
 * Checks that a simulated tap goes through the real input and camera path, and is refused with a
 * reason when it would not land on its target. Buttons count their clicks through listeners, and
 * the harness is stepped after a tap before the counts are read.
 */
#include "engine/ui/Tap.h"

#include <map>

#include "UiFixture.h"

namespace hm::test {
namespace {

class TapTest : public UiFixture {
 protected:
  void CountClicks(SceneObject* o) {
    // Map entries keep their address when others are inserted, so the captured pointer stays good
    // while more buttons are added.
    int* count = &clicks_[o];
    UIEventListener::Get(o)->onClick = [count](SceneObject*) { ++*count; };
  }
  std::map<SceneObject*, int> clicks_;
};

TEST_F(TapTest, ATapReachesTheButtonThroughTheCameraAndOnlyWhenItWouldLandOnIt) {
  SceneObject* buy = Button("Buy", 100, 50, 120, 60, 1);
  // Same centre as Buy but at depth 5 against 1, so it takes a tap aimed at Buy.
  SceneObject* cover = Button("Cover", 100, 50, 40, 40, 5);
  // 900 is beyond the 640 pixels from the centre to the screen's edge.
  SceneObject* off = Button("Off", 900, 0, 60, 60, 1);
  SceneObject* edgeOn = Button("EdgeOn", -300, 0, 60, 60, 1);
  edgeOn->GetComponent<UIBoxCollider>()->SetEnabled(false);
  for (SceneObject* o : {buy, cover, off, edgeOn}) CountClicks(o);
  UITapper tapper(h.world());
  ASSERT_EQ(InputSystem::Current(), &feed.system()) << "the run's own input is used";

  struct Case {
    SceneObject* target;
    const char* why;  // empty: the tap lands
  };
  for (const Case c : {Case{buy, "Buy is covered by UI Root/Cover"}, Case{off, "Off is off the screen"},
                       Case{edgeOn, "EdgeOn takes no touch"}, Case{cover, ""}}) {
    std::string why;
    EXPECT_EQ(tapper.Tap(*c.target, &why), std::string(c.why).empty()) << c.target->name();
    EXPECT_EQ(why, c.why);
  }
  for (int i = 0; i < 2; ++i) h.Step();
  EXPECT_EQ(clicks_[cover], 1);
  cover->SetActive(false);
  EXPECT_TRUE(tapper.Tap(*buy));
  for (int i = 0; i < 6; ++i) h.Step();
  EXPECT_EQ(clicks_[buy], 1);
  EXPECT_EQ(clicks_[cover], 1);
  EXPECT_EQ(clicks_[off] + clicks_[edgeOn], 0);
}

// A headless run has no input: the tapper brings one and takes it away.
TEST(TapInputTest, WithoutAnInputTheTapperInstallsOneForItsLife) {
  Harness h;
  ASSERT_EQ(InputSystem::Current(), nullptr);
  {
    UITapper tapper(h.world());
    EXPECT_NE(InputSystem::Current(), nullptr);
  }
  EXPECT_EQ(InputSystem::Current(), nullptr);
}

}  // namespace
}  // namespace hm::test
