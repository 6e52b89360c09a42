// The immediate-mode overlay: controls laid out per pass, a queued click pressing the control under
// it once, sliders taking the click's point.
#include <gtest/gtest.h>

#include "engine/ui/Overlay.h"

namespace hm {
namespace {

// Both buttons share one rectangle, so a click there could press either and the order of the calls
// decides.
class Panel : public OverlayClient {
 public:
  void OnGUI() override {
    if (Overlay::Button({10, 10, 100, 30}, "Press")) ++presses;
    if (Overlay::Button({10, 10, 100, 30}, "Under")) ++under;
    Overlay::Label({10, 50, 100, 30}, "Text");
    // The slider's result is fed back as its next input, so the panel keeps the value between
    // passes.
    value = Overlay::HorizontalSlider({10, 90, 100, 10}, value, 0.0f, 2.0f);
  }
  int presses = 0, under = 0;
  float value = 0.5f;
};

TEST(OverlayTest, PassesLayOutControlsAndAClickPressesTheFirstControlUnderIt) {
  Panel panel;
  Overlay::Add(&panel);
  Overlay::RunPass();
  ASSERT_EQ(Overlay::Items().size(), 4u);
  EXPECT_EQ(Overlay::Items()[0].text, "Press");
  EXPECT_EQ(Overlay::Items()[3].kind, OverlayItem::Kind::Slider);
  // The item holds the position along the range, not the value itself: 0.5 of 0 to 2 is 0.25.
  EXPECT_FLOAT_EQ(Overlay::Items()[3].value, 0.25f);
  EXPECT_EQ(panel.presses, 0);

  Overlay::QueueClick({50, 20});
  Overlay::RunPass();
  EXPECT_EQ(panel.presses, 1);
  EXPECT_EQ(panel.under, 0) << "one click presses one control";
  Overlay::RunPass();
  EXPECT_EQ(panel.presses, 1) << "a click counts for one pass";

  // The track starts at x = 10 and is 100 wide: (85 - 10) / 100 = 0.75, and 0.75 * 2 = 1.5.
  Overlay::QueueClick({85, 95});
  Overlay::RunPass();
  EXPECT_FLOAT_EQ(panel.value, 1.5f);
  Overlay::Remove(&panel);
  Overlay::RunPass();
  EXPECT_TRUE(Overlay::Items().empty());
}

}  // namespace
}  // namespace hm
