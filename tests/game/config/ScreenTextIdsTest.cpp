// Every text id a screen template gives its labels has a worded row in the text table, so no screen
// shows an "E:nnnn" stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "game/config/TextsTables.h"

namespace VIrizuzu {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that line ends stay as they are in the file. A file that cannot be
// opened gives an empty string, which the screen walk then reports as not JSON.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct TextUse {
  std::string where;
  int id = -1;
};

// Walks the tree depth first and appends to out, so one list can gather the ids of many files.
void CollectTextKeys(const nlohmann::json& node, const std::string& where, std::vector<TextUse>& out) {
  if (node.is_array()) {
    // An array adds no piece to the path; its elements carry the path of the node that holds it.
    for (const auto& child : node) CollectTextKeys(child, where, out);
    return;
  }
  if (!node.is_object()) return;
  // An object without a name, such as a component, keeps its parent's path, so a label is reported
  // under the node it sits on, as in "s.json/Root/A".
  const std::string path = node.contains("name") && node["name"].is_string() ? where + "/" + node["name"].get<std::string>() : where;
  const auto key = node.find("textKey");
  // A negative key means that no text is set. The end check must come first, because the iterator
  // may not be read when the key is absent.
  if (key != node.end() && key->is_number_integer() && key->get<int>() >= 0) out.push_back({path, key->get<int>()});
  for (const auto& [name, value] : node.items()) {
    if (value.is_structured()) CollectTextKeys(value, path, out);
  }
}

std::vector<TextUse> ScreenTextIds(const fs::path& screens) {
  std::vector<TextUse> uses;
  for (const auto& entry : fs::recursive_directory_iterator(screens)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // The last argument turns exceptions off: a broken file fails the test under its own name and
    // the walk goes on. The discarded result is neither array nor object, so nothing is collected
    // from it.
    const auto document = nlohmann::json::parse(ReadAll(entry.path()), nullptr, false);
    EXPECT_FALSE(document.is_discarded()) << entry.path() << " is not JSON";
    CollectTextKeys(document, fs::relative(entry.path(), screens).string(), uses);
  }
  return uses;
}

TEST(ScreenTextIds, EveryLabelsTextIdHasAWordedRow) {
  const fs::path content = HM_SOURCE_CONTENT_DIR;
  ConfigResourceString texts;
  texts.LoadFromString(ReadAll(content / "Config" / "ConfigResourceString.txt"));
  ASSERT_FALSE(texts.isEmpty());
  const auto uses = ScreenTextIds(content / "Prefab" / "UI");
  // Without this check an empty walk would skip the loop below and the test would pass having
  // compared nothing.
  ASSERT_FALSE(uses.empty()) << "no screen names a text id: the walk found nothing to check";
  for (const TextUse& use : uses) {
    // A missing row and a row with an empty English cell both count as failures; the null test
    // comes first because the row may be absent.
    const auto row = texts.GetConfigByID(use.id);
    EXPECT_TRUE(row && !row->English.empty()) << use.where << " asks for text " << use.id;
  }
}

// The walk itself: ids are found at any depth, with the path of the node that holds them.
TEST(ScreenTextIds, TheWalkFindsNestedLabelsAndSkipsUnsetKeys) {
  const auto screen = nlohmann::json::parse(R"({"name": "Root", "children": [
      {"name": "A", "components": [{"type": "UILabel", "textKey": 12}]},
      {"name": "B", "components": [{"type": "UILabel", "textKey": -1}],
       "children": [{"name": "C", "components": [{"type": "UILabel", "textKey": 7}]}]}]})");
  std::vector<TextUse> uses;
  CollectTextKeys(screen, "s.json", uses);
  // B's key of -1 is skipped, but its child C is still visited, which leaves 12 and 7. The assert
  // ends the test before the indexing below if the count is wrong.
  ASSERT_EQ(uses.size(), 2u);
  EXPECT_EQ(uses[0].id, 12);
  EXPECT_EQ(uses[1].where, "s.json/Root/B/C");
}

}  // namespace
}  // namespace VIrizuzu
