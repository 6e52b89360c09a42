/*
 * Checks that a capture records info and error lines while in scope and that logging still works
 * after it is destroyed.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"

TEST(Log, SinksSeeEveryLevelAndStopAfterRemoval) {
  int seen = 0;
  {
    hm::test::LogCapture capture;
    hm::LogInfo("one");
    hm::LogError("two");
    seen = static_cast<int>(capture.Lines().size());
    EXPECT_EQ(capture.Errors(), 1);
    EXPECT_TRUE(capture.Contains("two"));
  }
  EXPECT_EQ(seen, 2);
  hm::LogInfo("after");  // no dangling sink
}
