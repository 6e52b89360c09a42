/*
 * Exercises the static asset loader, which maps a path without extension to a file under the
 * content root and parses it as the requested kind. A kind brings its own list of extensions and a
 * parser, and parsed assets are cached and shared through shared pointers. Because the root and
 * the cache are static, the fixture points the loader at a fresh folder and puts the source
 * content folder back afterwards. A test that rewrites a file must therefore unload it before it
 * can expect the new content.
 */
#include "BuildPaths.h"
#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "TestFiles.h"

namespace hm {
namespace {

using test::LogCapture;
using test::WriteFile;

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test::FreshDir("resources") / "content";
    Resources::SetContentRoot(root_);
  }
  // The root outlives the test object; left alone, later tests in the same process would look in
  // this test's folder.
  void TearDown() override { Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR); }
  void Write(const std::string& relative, const std::string& content) { WriteFile(root_ / relative, content); }

  std::filesystem::path root_;
};

TEST_F(ResourcesTest, FolderProbeAnswersFoldersOnlyAndRefusesUnsafePaths) {
  Write("Zombies/ZombieAsset/Homeless/ZM.json", "{}");
  LogCapture log;
  EXPECT_TRUE(Resources::FolderExists("Zombies/ZombieAsset/Homeless"));
  EXPECT_FALSE(Resources::FolderExists("Zombies/ZombieAsset/Homeless_M"));
  EXPECT_FALSE(Resources::FolderExists("Zombies/ZombieAsset/Homeless/ZM.json")) << "a file is no folder";
  // This would resolve to a folder that exists, so the refusal comes from the ".." itself.
  EXPECT_FALSE(Resources::FolderExists("Zombies/../Zombies"));
  EXPECT_FALSE(Resources::FolderExists("/tmp"));
}

TEST_F(ResourcesTest, TextAssetTakesTheFirstExtensionThatExists) {
  struct Case {
    std::vector<std::string> files;
    std::string expected;
  };
  // Each file holds its own name, so the loaded text tells which one was picked. The pairs fix the
  // order: .txt wins over .json and .bytes over .xml, while .png is passed over because it is no
  // text extension.
  const std::vector<Case> cases = {
      {{"T.csv"}, "T.csv"},
      {{"T.xml", "T.bytes"}, "T.bytes"},
      {{"T.json", "T.txt"}, "T.txt"},
      {{"T.png", "T.xml"}, "T.xml"},
      {{"T.txt/", "T.bytes"}, "T.bytes"},  // a folder of the asset's name is passed over
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(root_);
    // Every case asks for Config/T, so a cached asset from the previous case would answer in place
    // of the new files.
    Resources::UnloadAll();
    for (const auto& f : c.files) {
      if (f.ends_with('/')) std::filesystem::create_directories(root_ / "Config" / f);
      else Write("Config/" + f, f);
    }
    EXPECT_EQ(Resources::LoadText("Config/T"), c.expected);
  }
}

TEST_F(ResourcesTest, MissingAssetIsNoneAndQuiet) {
  Write("Config/Only.png", "not text");
  LogCapture log;
  EXPECT_EQ(Resources::LoadText("Config/Missing"), std::nullopt);
  // The file exists, but its extension does not belong to text, which counts as missing and not as
  // a fault.
  EXPECT_EQ(Resources::LoadText("Config/Only"), std::nullopt);
  EXPECT_EQ(Resources::LoadJson("Config/Missing"), nullptr);
  EXPECT_FALSE(Resources::Exists("Config/Missing"));
  // Absence is an ordinary answer: callers may probe for optional assets without filling the log.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheContentFolderAreRefused) {
  // A real file waits outside the root, so a path that got through would load "secret" and fail
  // the test, not merely find nothing.
  WriteFile(root_.parent_path() / "secret.txt", "secret");
  // Written without .txt, since the loader adds the extension itself.
  const std::string absolute = (root_.parent_path() / "secret").string();
  for (const std::string path : {"", "../secret", "Config/../../secret", absolute.c_str(), "..",
                                 "Config\\..\\..\\secret"}) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    EXPECT_FALSE(Resources::Exists(path)) << path;
    EXPECT_TRUE(log.Contains("refused asset path")) << path;
  }
  // Two dots only matter as a whole path segment.
  Write("Config/a..b.txt", "dots inside a name are fine");
  EXPECT_TRUE(Resources::LoadText("Config/a..b"));
}

TEST_F(ResourcesTest, MalformedJsonIsNoneWithALineNamingTheFile) {
  // The array and the object are both left unclosed.
  Write("Config/Bad.json", "{\"a\": [1, 2");
  LogCapture log;
  EXPECT_EQ(Resources::LoadJson("Config/Bad"), nullptr);
  ASSERT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("Config/Bad.json: malformed JSON"));
  // The same file is still readable as text: a table reader decides what it means.
  EXPECT_EQ(Resources::LoadText("Config/Bad"), "{\"a\": [1, 2");
}

TEST_F(ResourcesTest, JsonIsParsedOnceAndShared) {
  Write("Prefab/UI/Notice.json", R"({"name": "Notice", "children": []})");
  const auto first = Resources::LoadJson("Prefab/UI/Notice");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ((*first)["name"], "Notice");
  // The file changes while the first result is still held; getting the same pointer back shows
  // that it was neither read nor parsed again.
  Write("Prefab/UI/Notice.json", R"({"name": "Changed"})");
  EXPECT_EQ(Resources::LoadJson("Prefab/UI/Notice"), first);
}

TEST_F(ResourcesTest, BytesKeepEveryByte) {
  // The length must be given: the literal starts with a zero byte, and without the 6 the string
  // would come out empty. The \r\n pair would expose a read or write in text mode.
  const std::string raw("\x00\xff\x01\r\n\x00", 6);
  Write("Data/Blob.bytes", raw);
  EXPECT_EQ(Resources::LoadBytes("Data/Blob"), Bytes(raw.begin(), raw.end()));
}

TEST_F(ResourcesTest, UnloadingDropsOnlyWhatNobodyHolds) {
  Write("A.txt", "a1");
  Write("B.txt", "b1");
  const auto held = Resources::Load<TextAsset>("A");
  // The handle is dropped at once, so from here only the cache holds B, while A is also held by
  // the test.
  ASSERT_TRUE(Resources::Load<TextAsset>("B"));
  Write("A.txt", "a2");
  Write("B.txt", "b2");

  Resources::UnloadUnusedAssets();
  // A is still held, so the cache returns the same object with the old text; B was dropped and is
  // read afresh as "b2".
  EXPECT_EQ(Resources::Load<TextAsset>("A"), held);
  EXPECT_EQ(Resources::LoadText("B"), "b2");

  // Unloading by name drops the cache entry even while somebody holds the asset, so the next load
  // reads "a2".
  Resources::Unload("A");
  EXPECT_EQ(held->Text(), "a1");  // a holder keeps its copy
  EXPECT_EQ(Resources::LoadText("A"), "a2");
}

// A kind registered by a later module: a file holding one decimal number.
class NumberAsset final : public Asset {
 public:
  explicit NumberAsset(int v) : value(v) {}
  int value;
};

TEST_F(ResourcesTest, RegisteredKindsUseTheSameLoader) {
  Resources::RegisterKind<NumberAsset>(
      {"number", {".num"}, [](std::span<const std::uint8_t> bytes, const std::string&) -> std::shared_ptr<const Asset> {
         // std::stoi throws on "seven". The loader has to catch that and turn it into a null
         // result and a log line built from the kind's name, "number".
         return std::make_shared<NumberAsset>(std::stoi(std::string(bytes.begin(), bytes.end())));
       }});
  Write("Numbers/Seven.num", "7");
  Write("Numbers/Junk.num", "seven");

  const auto seven = Resources::Load<NumberAsset>("Numbers/Seven");
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->value, 7);
  EXPECT_TRUE(Resources::Exists("Numbers/Seven"));
  EXPECT_EQ(Resources::LoadText("Numbers/Seven"), std::nullopt);  // not a text extension

  LogCapture log;
  EXPECT_EQ(Resources::Load<NumberAsset>("Numbers/Junk"), nullptr);
  EXPECT_TRUE(log.Contains("Numbers/Junk.num: malformed number"));
}

TEST_F(ResourcesTest, UnregisteredKindIsNoneWithAnError) {
  // Local to the test and never registered, so the loader has no extensions or parser for it.
  class Unknown final : public Asset {};
  LogCapture log;
  EXPECT_EQ(Resources::Load<Unknown>("Anything"), nullptr);
  EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace hm
