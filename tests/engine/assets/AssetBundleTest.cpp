/*
 * Covers bundles, which are ZIP archives whose entries are asked for by bare file name. In-memory
 * archives are built entry by entry, opened, and then queried; opening refuses a broken archive,
 * while a single damaged entry fails when it is loaded. Asset kinds registered with Resources also
 * load from bundles. The last group tests LookupText, which asks a list of bundles in order and
 * falls back to the built-in content, so its fixture switches the shared content root and puts it
 * back.
 */
#include "BuildPaths.h"
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "TestFiles.h"
#include "engine/assets/Resources.h"

namespace hm {
namespace {

using test::LogCapture;
using test::MakeZip;

// The check is an EXPECT because gtest's ASSERT macros return without a value and cannot be used
// in a function that returns one. The name appears in log messages, which some tests compare.
std::shared_ptr<AssetBundle> Bundle(const std::vector<test::ZipEntry>& entries, std::string name = "test.bundle") {
  auto bundle = AssetBundle::OpenBytes(MakeZip(entries), std::move(name));
  EXPECT_NE(bundle, nullptr);
  return bundle;
}

// The name is the last path part minus its last extension, so "Data/v1.2.json" answers to "v1.2"
// and not to "v1". Queries are not trimmed in the same way: one with a folder or an extension
// finds nothing. AssetNames keeps the spelling of the archive.
TEST(AssetBundleNames, AnEntryAnswersToItsFileNameWithoutFoldersOrExtensionInAnyCase) {
  const auto bundle = Bundle({{"Config/Weapon/ConfigWeapon.txt", "weapons"}, {"Data/v1.2.json", "{}"}});
  struct Case {
    std::string query;
    bool found;
  };
  for (const Case& c : std::vector<Case>{{"ConfigWeapon", true},
                                         {"configweapon", true},
                                         {"CONFIGWEAPON", true},
                                         {"v1.2", true},
                                         {"ConfigWeapon.txt", false},
                                         {"Config/Weapon/ConfigWeapon", false},
                                         {"Weapon", false},
                                         {"", false}}) {
    EXPECT_EQ(bundle->Contains(c.query), c.found) << c.query;
    EXPECT_EQ(bundle->LoadText(c.query).has_value(), c.found) << c.query;
  }
  EXPECT_EQ(bundle->LoadText("configWEAPON"), "weapons");
  EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"ConfigWeapon", "v1.2"}));
}

// Two entries may share a name. Text loading looks on for a text kind, byte loading takes the
// first entry whatever it is, and the name is listed once. Shield shows that Contains can be true
// while LoadText has nothing to give.
TEST(AssetBundleNames, TextLoadsSkipOtherKindsOfTheSameName) {
  const auto bundle = Bundle({{"Icons/Sword.png", "PNG"}, {"Config/Sword.txt", "sword table"}, {"Icons/Shield.png", "PNG2"}});
  EXPECT_EQ(bundle->LoadText("Sword"), "sword table");
  EXPECT_EQ(bundle->LoadBytes("Sword"), (Bytes{'P', 'N', 'G'}));  // the first entry of the name
  EXPECT_TRUE(bundle->Contains("Shield"));
  EXPECT_EQ(bundle->LoadText("Shield"), std::nullopt);
  EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Sword", "Shield"}));
}

TEST(AssetBundleNames, EntriesThatWouldLeaveAFolderAreSkippedWithAWarning) {
  // Has to exist before the bundle is opened, because entries are skipped and reported at that
  // point.
  LogCapture log;
  const auto bundle = Bundle({{"../evil.txt", "x"},
                              {"/abs.txt", "x"},
                              {"a/../../deep.txt", "x"},
                              {"..\\win.txt", "x"},
                              {"C:/drive.txt", "x"},
                              {"ok/keep..me.txt", "kept"},
                              {"folder/", ""}});
  for (const char* name : {"evil", "abs", "deep", "win", "drive"}) EXPECT_FALSE(bundle->Contains(name)) << name;
  EXPECT_EQ(bundle->LoadText("keep..me"), "kept");
  EXPECT_EQ(bundle->AssetNames(), std::vector<std::string>{"keep..me"});
  // Five entries are skipped: a leading "..", an absolute path, a path that climbs out after
  // entering "a", a backslash variant and a drive letter. Two dots inside a file name are no step
  // upward, and the folder entry is left out without a warning.
  EXPECT_EQ(log.Count(LogLevel::Warning), 5);
  EXPECT_TRUE(log.Contains("test.bundle: skipped entry \"../evil.txt\""));
}

// A ZIP keeps its directory at the end, so both cuts hit it: half the file lacks it altogether,
// and five missing bytes damage the closing record. Dropping the first four bytes leaves the
// directory whole but shifts the data away from the recorded offsets.
TEST(AssetBundleOpen, DamagedArchivesAreNoneWithAnError) {
  const Bytes valid = MakeZip({{"Config/A.txt", "hello"}, {"Config/B.txt", "world"}}, true);
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"empty", {}},
      {"garbage", Bytes(300, 0x5a)},
      {"truncated", Bytes(valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2))},
      {"tail cut", Bytes(valid.begin(), valid.end() - 5)},
      {"no header", Bytes(valid.begin() + 4, valid.end())},
  };
  for (const auto& [name, bytes] : cases) {
    LogCapture log;
    EXPECT_EQ(AssetBundle::OpenBytes(bytes, name), nullptr) << name;
    EXPECT_TRUE(log.Contains("AssetBundle " + name + ": damaged archive")) << name;
  }
}

TEST(AssetBundleOpen, AnEntryWithDamagedDataIsNoneWithAnError) {
  Bytes bytes = MakeZip({{"Config/Good.txt", "intact"}, {"Config/Bad.txt", "original text"}});
  const std::string needle = "original text";
  // Finding the text in the raw bytes works because this archive stores it uncompressed. The
  // ASSERT guards the write that follows, which needs a valid position.
  const auto at = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
  ASSERT_NE(at, bytes.end());
  *at = 'O';  // the checksum no longer matches
  // Opening succeeds, since the directory is intact; the checksum is compared when the entry is
  // read. The other entry stays readable.
  const auto bundle = AssetBundle::OpenBytes(bytes, "crc.bundle");
  ASSERT_NE(bundle, nullptr);
  LogCapture log;
  EXPECT_EQ(bundle->LoadText("Bad"), std::nullopt);
  EXPECT_TRUE(log.Contains("crc.bundle: Config/Bad.txt: "));
  EXPECT_EQ(bundle->LoadText("Good"), "intact");
}

TEST(AssetBundleOpen, FromAFile) {
  const auto dir = test::FreshDir("bundle");
  // The lambda is called on the spot and turns the archive bytes into the string that WriteFile
  // takes. Building it from a pair of iterators keeps zero bytes, which a C string would cut at.
  test::WriteFile(dir / "events.hmobj", [] {
    const Bytes b = MakeZip({{"eventConfigs.json", R"({"id": 3})"}}, true);
    return std::string(b.begin(), b.end());
  }());
  const auto bundle = AssetBundle::OpenFile(dir / "events.hmobj");
  ASSERT_NE(bundle, nullptr);
  // The name comes from the file name alone, without the folder but with its extension.
  EXPECT_EQ(bundle->Name(), "events.hmobj");
  const auto json = bundle->LoadJson("eventConfigs");
  ASSERT_NE(json, nullptr);
  EXPECT_EQ((*json)["id"], 3);

  LogCapture log;
  EXPECT_EQ(AssetBundle::OpenFile(dir / "missing.hmobj"), nullptr);
  EXPECT_EQ(log.Errors(), 1);
}

TEST(AssetBundleLoad, MalformedJsonNamesTheBundleAndEntry) {
  const auto bundle = Bundle({{"cfg/Broken.json", "{nope"}});
  LogCapture log;
  EXPECT_EQ(bundle->LoadJson("Broken"), nullptr);
  EXPECT_TRUE(log.Contains("test.bundle: cfg/Broken.json: malformed JSON"));
}

// A kind a later module registers; bundles parse it the same way as the built-in resources.
class Shape final : public Asset {
 public:
  // Keeps the entry's bytes as they are, so a test can tell from sides which entry was parsed.
  explicit Shape(std::string s) : sides(std::move(s)) {}
  std::string sides;
};

// Both entries answer to "square", and the text one comes first, yet asking for a Shape must pick
// the entry with the registered extension. The second query differs in case and returns the same
// object without another parse, so the cache ignores case too.
TEST(AssetBundleLoad, RegisteredKindsLoadFromBundlesAndAreCached) {
  int parses = 0;
  Resources::RegisterKind<Shape>(
      {"shape", {".shape"}, [&parses](std::span<const std::uint8_t> b, const std::string&) -> std::shared_ptr<const Asset> {
         ++parses;
         return std::make_shared<Shape>(std::string(b.begin(), b.end()));
       }});
  const auto bundle = Bundle({{"Shapes/Square.txt", "text"}, {"Shapes/Square.shape", "4"}});
  const auto square = bundle->Load<Shape>("square");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->sides, "4");
  EXPECT_EQ(bundle->Load<Shape>("SQUARE"), square);
  EXPECT_EQ(parses, 1);
}

// "Mat_Gun.cut.json" answers to "Mat_Gun", because ".cut.json" is registered as one extension, and
// to "Mat_Gun.cut" by the ordinary rule. "Table_5.3.txt" loses just ".txt", as ".3.txt" belongs to
// no kind. AssetNames lists the ordinary form.
TEST(AssetBundleLoad, KindsWithATwoPartExtensionAnswerToTheNameBeforeBoth) {
  Resources::RegisterKind<Shape>(
      {"cut shape", {".cut.json"}, [](std::span<const std::uint8_t> b, const std::string&) -> std::shared_ptr<const Asset> {
         return std::make_shared<Shape>(std::string(b.begin(), b.end()));
       }});
  const auto bundle = Bundle({{"Mats/Mat_Gun.cut.json", "3"}, {"Config/Table_5.3.txt", "t"}});
  const auto gun = bundle->Load<Shape>("Mat_Gun");
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->sides, "3");
  EXPECT_TRUE(bundle->Contains("mat_gun.cut")) << "the one-part name still answers";
  EXPECT_EQ(bundle->LoadText("Table_5.3"), "t");
  EXPECT_FALSE(bundle->Contains("Table_5")) << "a number is no extension";
  EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Mat_Gun.cut", "Table_5.3"}));
}

// --- the look-up that table readers use ---

class LookupTextTest : public testing::Test {
 protected:
  // Builds a content folder with one known table, so "built-in" in a result proves that the
  // look-up went past the bundles.
  void SetUp() override {
    const auto root = test::FreshDir("lookup");
    test::WriteFile(root / "Config/Zombie/ConfigZombie.txt", "built-in");
    Resources::SetContentRoot(root);
  }
  // The content root is shared by the whole process, so it must be set back or later tests would
  // read from this temporary folder.
  void TearDown() override { Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR); }
};

// Bundles are matched by the last part of the path, so the folder inside a bundle does not matter:
// "Tables/Zombie/ConfigZombie.txt" answers as well as an entry at the top. Null pointers and
// bundles without the name are passed over. The built-in file is reached only when no bundle holds
// the name.
TEST_F(LookupTextTest, TheFirstBundleHoldingTheNameDecides) {
  const auto control = Bundle({{"ConfigZombie.txt", "control"}}, "control");
  const auto first = Bundle({{"Tables/Zombie/ConfigZombie.txt", "first"}}, "first");
  const auto picture = Bundle({{"Art/ConfigZombie.png", "PNG"}}, "picture");
  const auto other = Bundle({{"ConfigGun.txt", "guns"}}, "other");
  const std::string path = "Config/Zombie/ConfigZombie";
  struct Case {
    std::vector<AssetBundle*> bundles;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {{control.get(), first.get()}, "control"},
      {{nullptr, first.get(), control.get()}, "first"},
      {{other.get(), first.get()}, "first"},
      {{other.get(), nullptr}, "built-in"},
      {{}, "built-in"},
      // Holding the name as something that is no text asset still decides: no fall-through.
      {{picture.get(), control.get()}, std::nullopt},
      {{other.get(), picture.get()}, std::nullopt},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(LookupText(std::span<AssetBundle* const>(cases[i].bundles), path), cases[i].expected) << "case " << i;
  }
}

// Holding the name is enough to decide, even if reading fails. The result is empty although a
// built-in table of that name exists, so a broken override does not quietly turn into old data.
TEST_F(LookupTextTest, ABundleEntryThatFailsToReadDecidesToo) {
  Bytes bytes = MakeZip({{"ConfigZombie.txt", "zombie rows"}});
  const std::string needle = "zombie rows";
  *std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end()) = 'Z';
  const auto damaged = AssetBundle::OpenBytes(bytes, "damaged");
  ASSERT_NE(damaged, nullptr);
  LogCapture log;
  EXPECT_EQ(LookupText({damaged.get()}, "Config/Zombie/ConfigZombie"), std::nullopt);
  EXPECT_GE(log.Errors(), 1);
}

// A bundle is asked for the part after the last slash, but the built-in content needs the folders
// as well, so the bare name finds nothing there. A path ending in a slash has an empty asset name.
TEST_F(LookupTextTest, BuiltInResourcesNeedTheFullPath) {
  const auto other = Bundle({{"ConfigGun.txt", "guns"}}, "other");
  EXPECT_EQ(LookupText({other.get()}, "ConfigZombie"), std::nullopt);
  EXPECT_EQ(LookupText({other.get()}, "Config/Zombie/ConfigZombie"), "built-in");
  EXPECT_EQ(AssetNameOf("Config/Zombie/ConfigZombie"), "ConfigZombie");
  EXPECT_EQ(AssetNameOf("ConfigZombie"), "ConfigZombie");
  EXPECT_EQ(AssetNameOf("Config/"), "");
}

}  // namespace
}  // namespace hm
