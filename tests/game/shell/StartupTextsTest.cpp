// The start-up's outside texts: the update signal, the tracking switch, the common configuration
// record and the loading tip's turn.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/StartupTexts.h"

namespace VIrizuzu::test {
namespace {

using namespace StartupTexts;

// The text must be two whole numbers with one semicolon between them. A missing or extra part, a
// letter, a space or a number too large for the type gives no result instead of a partly filled
// one.
TEST(StartupTexts, UpdateSignal) {
  const auto ok = ParseUpdateSignal("500;1");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->newest, 500);
  EXPECT_EQ(ok->action, 1);
  for (const char* bad : {"500", "500;", ";1", "a;1", "500;1;1", "500 ;1", "99999999999999999999;1", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseUpdateSignal(bad));
  }
}

// Exactly two parts around one semicolon are needed. The country list is split at commas and keeps
// empty entries, so "VN,,US" counts three.
TEST(StartupTexts, TrackingSwitch) {
  const auto on = ParseTrackingSwitch("VN,US;enable");
  ASSERT_TRUE(on && on->countries);
  EXPECT_EQ(*on->countries, (std::vector<std::string>{"VN", "US"}));
  EXPECT_TRUE(on->enable);
  const auto off = ParseTrackingSwitch("VN,,US;disable");
  ASSERT_TRUE(off && off->countries);
  EXPECT_EQ(off->countries->size(), 3u);  // empty entries kept
  EXPECT_FALSE(off->enable);
  EXPECT_FALSE(ParseTrackingSwitch("VN,US"));
  EXPECT_FALSE(ParseTrackingSwitch("a;b;c"));
  EXPECT_FALSE(ParseTrackingSwitch(""));
}

// The second argument picks the entry in each array and is 0 when left out. With index 1 the
// version is 521, but imageurl has one entry, so it falls back to empty.
TEST(StartupTexts, CommonConfigByPlatform) {
  const std::string record =
      R"( {"admob": [1], "version": [520, 521], "popup": [true, false], "imageurl": ["https://a/p.png"],
           "desturl": ["https://a/go"]} )";
  const auto first = ParseCommonConfig(record);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->serverVersion, 520);
  EXPECT_TRUE(first->isHasPopup);
  EXPECT_EQ(first->imageURL, "https://a/p.png");
  const auto second = ParseCommonConfig(record, 1);  // short arrays give the defaults
  ASSERT_TRUE(second);
  EXPECT_EQ(second->serverVersion, 521);
  EXPECT_EQ(second->imageURL, "");
  // Entries of the wrong type are not converted: the text "520" gives version 0, yet the record as
  // a whole still parses.
  const auto wrong = ParseCommonConfig(R"({"version": ["520"], "popup": [1], "imageurl": [5]})");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->serverVersion, 0);
  EXPECT_FALSE(wrong->isHasPopup);
  EXPECT_FALSE(ParseCommonConfig(""));
  EXPECT_FALSE(ParseCommonConfig("[1,2]"));
  EXPECT_FALSE(ParseCommonConfig("{broken"));
}

// The index is the number of full three-second spans modulo the count: 15 s is span 5, and 5 % 5
// is 0. Negative times and a count of 0 give 0, which avoids a division by zero.
TEST(StartupTexts, ATipEveryThreeSecondsInTurn) {
  EXPECT_EQ(LoadingTipIndex(0.0f, 5), 0u);
  EXPECT_EQ(LoadingTipIndex(2.99f, 5), 0u);
  EXPECT_EQ(LoadingTipIndex(3.0f, 5), 1u);
  EXPECT_EQ(LoadingTipIndex(15.0f, 5), 0u);
  EXPECT_EQ(LoadingTipIndex(-1.0f, 5), 0u);
  // Compared with itself, since the value for so large a time is left open; the call only has to
  // return the same index twice.
  EXPECT_EQ(LoadingTipIndex(1e30f, 5), LoadingTipIndex(1e30f, 5));
  EXPECT_EQ(LoadingTipIndex(4.0f, 0), 0u);
}

}  // namespace
}  // namespace VIrizuzu::test
