#pragma once
// The repository's own content as the resource root while this lives; the previous root comes back
// when it goes. Loaded resources are dropped both ways so no test sees files of another root.
//
//   class ScreenTest : public testing::Test { hm::test::SourceContent content_; ... };
#include "BuildPaths.h"

#include <filesystem>

#include "engine/assets/Resources.h"

namespace hm::test {

class SourceContent {
 public:
  SourceContent() : previous_(Resources::ContentRoot()) {
    Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
    Resources::UnloadAll();
  }
  ~SourceContent() {
    Resources::SetContentRoot(previous_);
    Resources::UnloadAll();
  }
  SourceContent(const SourceContent&) = delete;
  SourceContent& operator=(const SourceContent&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace hm::test
