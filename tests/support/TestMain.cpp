#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests provoke errors on purpose; keep stderr for warnings and worse.
  hm::SetStderrLevel(hm::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
