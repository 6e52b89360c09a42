#include "game/framework/util/TextSplit.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using Parts = std::vector<std::string_view>;

struct SplitCase {
  std::string_view text;
  Parts keeping;
  Parts dropping;
};

TEST(TextSplit, KeepsOrDropsEmptyParts) {
  const SplitCase cases[] = {
      {"", {""}, {}},
      {"a", {"a"}, {"a"}},
      {";", {"", ""}, {}},
      {"a;b", {"a", "b"}, {"a", "b"}},
      {";a;;b;", {"", "a", "", "b", ""}, {"a", "b"}},
      {" a ; b", {" a ", " b"}, {" a ", " b"}},  // no trimming
      {"a|b", {"a|b"}, {"a|b"}},                 // only the given separator counts
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(GFramework::SplitKeepingEmpty(c.text, ';'), c.keeping) << '"' << c.text << '"';
    EXPECT_EQ(GFramework::SplitDroppingEmpty(c.text, ';'), c.dropping) << '"' << c.text << '"';
  }
}

TEST(TextSplit, PartsPointIntoTheText) {
  const std::string_view text = "ab:cd";
  const Parts parts = GFramework::SplitKeepingEmpty(text, ':');
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[1].data(), text.data() + 3);
}

}  // namespace
