// Every text id that the built-in tables or the code name must have a text: a missing one shows
// "E:<id>" to the player. One id must also mean one thing: a gun name and a message-box title
// sharing an id would show the wrong words in one of the two places.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/ConfigBattle.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigRegion.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigTutorial.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigZombie.h"
#include "game/config/LevelTables.h"
#include "game/config/MetaTables.h"
#include "game/config/QuestTables.h"
#include "game/config/TextsTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "BuildPaths.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu {
namespace {

// Serves both as the argument of configBattleRegion and as the mission type that the registry's
// context reports while the world-ops victim table is read.
constexpr int kMissionWorldOps = 4;

// One text-id column of one table. `meaning` groups the columns that may share ids.
struct Column {
  // Used in failure messages, to tell which table and column to mend.
  std::string name;
  // Compared as plain text, so two columns may share an id only if this string is exactly the same
  // in both.
  std::string meaning;
  // Runs when the test reaches the column, not when the list is built, and reads from whatever
  // registry it is given.
  std::function<std::vector<int64_t>(ConfigManager&)> ids;
};

// The ids of `field` over the rows of the table that `get` reads; the table must have rows.
template <class Get, class Field>
Column Ids(std::string name, std::string meaning, Get get, Field field) {
  // The name is copied into the column, not moved, because the lambda beside it captures the same
  // string for its messages; a move would leave those messages without a name.
  return {name, std::move(meaning), [get, field, name](ConfigManager& registry) {
            std::vector<int64_t> ids;
            const auto table = get(registry);
            // An ASSERT cannot be used in a function that returns a value, so the failure is
            // recorded here and a null table returns early below.
            EXPECT_TRUE(table && table->count() > 0) << name << ": no rows";
            if (!table) return ids;
            for (const auto& row : table->records()) {
              const auto& value = (*row).*field;
              // The choice is made at compile time since some columns hold the id as text and
              // others as a number; the branch for the other type would not compile.
              if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                int64_t id = 0;
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
                // The number must fill the whole cell: "12x" is read as 12 but reported, as the
                // parse stops before its end. An empty cell is reported too and leaves 0, which
                // the test later skips.
                EXPECT_TRUE(error == std::errc() && end == value.data() + value.size())
                    << name << ": \"" << value << "\" is not a text id";
                ids.push_back(id);
              } else {
                ids.push_back(static_cast<int64_t>(value));
              }
            }
            return ids;
          }};
}

// The text ids inside the "colour:textId[:code];..." bonus lines of skins and gloves.
template <class Get>
Column DetailIds(std::string name, std::string meaning, Get get) {
  // Gives the same kind of column as Ids, but one row can add several ids, one for each piece of
  // its detail text.
  return {name, std::move(meaning), [get](ConfigManager& registry) {
            std::vector<int64_t> ids;
            for (const auto& row : get(registry)->records()) {
              std::string_view rest = row->detailID;
              while (!rest.empty()) {
                const std::string_view piece = rest.substr(0, rest.find(';'));
                // The extra 1 steps over the semicolon. The last piece has none after it, and the
                // minimum keeps the cut within the text, as removing more than is left is
                // undefined.
                rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
                const size_t colon = piece.find(':');
                // Covers empty pieces, such as those of ";;", and a piece that has a colour only.
                if (colon == std::string_view::npos) continue;
                // Takes the second field. In "FFD700:5001:DB" the colons are at 6 and 11, so four
                // characters from 7 give 5001. Without a second colon the length becomes huge and
                // substr stops at the end of the piece.
                const std::string_view field = piece.substr(colon + 1, piece.find(':', colon + 1) - colon - 1);
                // A field that is no number leaves this 0, which the test skips as naming no text.
                int64_t id = 0;
                std::from_chars(field.data(), field.data() + field.size(), id);
                ids.push_back(id);
              }
            }
            return ids;
          }};
}

// A macro, because the accessor is pasted in as a call with its arguments, for example
// configBattleRegion(0). The lambda calls it only when the column is read.
#define HM_GET(accessor) [](ConfigManager& m) { return m.accessor; }

// Lists the columns to check; a text id column that is not added here is not looked at. Reuse a
// meaning when the same words may rightly serve both columns, as the normal and the new-player
// guns do with "gun name". Give a new one otherwise, or a clash goes unnoticed.
std::vector<Column> TextColumns() {
  // The reload has to come before configItem is asked for, so that the table returned is the one
  // left by the reload. It changes the registry passed in.
  const auto nru = [](ConfigManager& m) {
    m.ReloadNRUSpecialConfig();
    return m.configItem();
  };
  // Binds the difficulty by value and returns the actual getter, so that the loop below can make
  // one for each number.
  const auto dailyQuest = [](int difficulty) { return [difficulty](ConfigManager& m) { return m.configDailyQuest()[difficulty]; }; };
  std::vector<Column> columns = {
      Ids("achievement nameId", "achievement name", HM_GET(configAchievement()), &AchievementRecord::nameId),
      Ids("achievement descId", "goal format", HM_GET(configAchievement()), &AchievementRecord::descId),
      Ids("achievement IdObjectName", "object name", HM_GET(configAchievement()), &AchievementRecord::IdObjectName),
      Ids("quest descId", "goal format", HM_GET(configQuest()), &QuestRecord::descId),
      Ids("quest idObjectName", "object name", HM_GET(configQuest()), &QuestRecord::idObjectName),
      Ids("daily quest NRU descId", "goal format", HM_GET(configDailyQuest_NRU()), &DailyQuestRecord::descId),
      Ids("event quest descId", "goal format", HM_GET(configEventQuest()), &EventQuestRecord::descId),
      Ids("daily notification title", "notification", HM_GET(configDailyNotification()), &NotificationRecord::title),
      Ids("recall notification title", "notification", HM_GET(configRecallNotification()), &NotificationRecord::title),
      Ids("level idNameRank", "rank name", HM_GET(configLevelUp()), &LevelUpConfig::idNameRank),
      Ids("gun idName", "gun name", HM_GET(configItem()), &ItemConfig::idName),
      Ids("gun idDes", "gun description", HM_GET(configItem()), &ItemConfig::idDes),
      Ids("new-player gun idName", "gun name", nru, &ItemConfig::idName),
      Ids("new-player gun idDes", "gun description", nru, &ItemConfig::idDes),
      Ids("sniper gun idName", "gun name", HM_GET(configItemSniper()), &ItemConfigSniper::idName),
      Ids("sniper gun idDes", "gun description", HM_GET(configItemSniper()), &ItemConfigSniper::idDes),
      Ids("gun skin nameID", "skin name", HM_GET(configItemSkin()), &WeaponSkinRecord::nameID),
      Ids("gun skin hintID", "skin hint", HM_GET(configItemSkin()), &WeaponSkinRecord::hintID),
      DetailIds("gun skin detailID", "bonus line", HM_GET(configItemSkin())),
      Ids("glove nameID", "skin name", HM_GET(configHandSkin()), &HandSkinRecord::nameID),
      Ids("glove hintID", "skin hint", HM_GET(configHandSkin()), &HandSkinRecord::hintID),
      DetailIds("glove detailID", "bonus line", HM_GET(configHandSkin())),
      Ids("mod NameId", "mod name", HM_GET(configMod()), &ModRecord::NameId),
      Ids("mod DesId", "mod description", HM_GET(configMod()), &ModRecord::DesId),
      Ids("gear nameId", "gear name", HM_GET(configGear()), &GearRecord::nameId),
      Ids("basic pack idText", "pack name", HM_GET(configBasicGamePack()), &PackConfig::idText),
      Ids("position nameIDAtPos", "place name", HM_GET(configPosition()), &PositionConfig::nameIDAtPos),
      Ids("default icon nameMapID", "map icon name", HM_GET(configDefaultIcon()), &DefaultIconConfig::nameMapID),
      Ids("region mission DesId", "mission description", HM_GET(configRegionMission()), &RegionMissionConfig::DesId),
      Ids("CDN region downloadingDesID", "download text", HM_GET(configCDNRegion()),
          &RegionCDNConfigItem::downloadingDesID),
      Ids("CDN region requestDownloadDesID", "download text", HM_GET(configCDNRegion()),
          &RegionCDNConfigItem::requestDownloadDesID),
      Ids("spec ops DesId", "mission description", HM_GET(configSpecOpsDetail()), &SpecOpsDetailConfig::DesId),
      Ids("spec ops NameId", "operation name", HM_GET(configSpecOpsDetail()), &SpecOpsDetailConfig::NameId),
      Ids("zombie card IdString", "zombie card", HM_GET(configInfoZB()), &InfoZBConfig::IdString),
      Ids("victim NameDisplayId", "victim name", HM_GET(configVictim()), &ConfigVictimRecord::NameDisplayId),
      Ids("story stringTipId", "tutorial tip", HM_GET(configStoryLine()), &StoryLineConfig::stringTipId),
  };
  // Difficulties 0 to 3 index the list that configDailyQuest returns. The number goes into the
  // column name, so a failure tells the four tables apart.
  for (int difficulty = 0; difficulty < 4; ++difficulty) {
    columns.push_back(Ids("daily quest " + std::to_string(difficulty) + " descId", "goal format",
                          dailyQuest(difficulty), &DailyQuestRecord::descId));
  }
  // One function type for all the getters lets the loop below add the same two columns for each
  // battle table.
  const std::vector<std::pair<std::string, std::function<std::shared_ptr<BattleTable>(ConfigManager&)>>> battles = {
      {"battle", HM_GET(configBattle())},
      {"battle B", HM_GET(configBattleCaseB())},
      {"sniper battle", HM_GET(configBattleSniper())},
      {"challenge battle", HM_GET(configBattleChallengeMode())},
      {"PvP battle", HM_GET(configBattlePvP())},
      {"gun trial battle", HM_GET(configGunTrainBattle())},
      {"crossbow target battle", HM_GET(configBattleCrossbowTrialTarget())},
      {"crossbow zombie battle", HM_GET(configBattleCrossbowTrialZombie())},
      {"crossbow bullseye battle", HM_GET(configBattleCrossbowTrialBullseye())},
      {"region battle", HM_GET(configBattleRegion(0))},
      {"world-ops battle", HM_GET(configBattleRegion(kMissionWorldOps))},
  };
  for (const auto& [name, get] : battles) {
    columns.push_back(Ids(name + " desID", "battle description", get, &BattleConfig::desID));
    columns.push_back(Ids(name + " id_NameIconMap", "map icon name", get, &BattleConfig::id_NameIconMap));
  }
  // Wraps a getter so that the mission type is set before the table is asked for. The plain victim
  // column above reads the same accessor without this setting, and both use the meaning "victim
  // name", so they may share ids.
  const auto worldOps = [](auto get) {
    return [get](ConfigManager& m) {
      m.context.curMissionType = [] { return kMissionWorldOps; };
      return get(m);
    };
  };
  columns.push_back(Ids("world-ops victim NameDisplayId", "victim name", worldOps(HM_GET(configVictim())),
                        &ConfigVictimRecord::NameDisplayId));
  return columns;
}

// The ids that the code asks for by number, with the number of values their format takes.
struct CodeText {
  int32_t id;
  // Zero is not the same as -1: a text with 0 is still put through the format check, with no
  // values, while a negative number leaves it out.
  int formatArgs;  // -1: shown as it is, never formatted
};
// Kept by hand, so a new fixed text or a changed number of values in a caller has to be entered
// here too. For example {5322, 2} makes the format test pass two values to text 5322. Each id also
// claims a meaning of its own, so no table column may use it.
const CodeText kCodeTexts[] = {
    {1013, -1},  // a zombie kind without a name of its own
    {2101, 1},  {5317, -1}, {5318, 1}, {5322, 2}, {5328, -1}, {5329, -1},
    {5500, 1},  {5501, 1},  {5604, -1},  // battle objectives
    {3005, -1}, {3007, -1}, {3009, -1}, {3010, -1}, {3011, -1}, {3013, -1},  // armour boxes
    {5262, -1}, {3012, -1},  // the shortfall box: ammunition, revives, the PvP respawn
    {5340, -1},  // the rating box's thank-you line
    {5178, -1}, {5562, -1},  // cloud and download boxes of the title screen
    {3003, -1}, {3004, -1},  // the exit question
    {5076, -1}, {5077, -1}, {5099, -1}, {5219, 1}, {5222, -1}, {5324, -1}, {5327, -1},
    {5339, -1},  // update prompt, rating, feedback mail, liked page, achievements, rank
    {5233, -1}, {5239, -1}, {5502, -1}, {5503, 1}, {5613, -1}, {5614, -1}, {100062, -1}, {100127, -1},
    {5491, -1}, {5492, -1}, {5493, -1}, {5494, -1}, {5495, -1}, {5496, -1},  // battle result and its screens
    {10196, -1}, {5634, -1}, {10265, 1}, {10266, 1}, {5171, -1}, {5525, -1},  // region map and its icons
    {5746, -1}, {10313, -1},  // special-operations titles and the end-of-region dialog
    {10282, 1},  // the shop's unlock line
    {5090, -1}, {5091, -1}, {5092, 1}, {5093, 1}, {5098, 1}, {5304, 2}, {10199, -1}, {10200, -1},  // gift codes
    {5063, -1}, {5064, -1}, {5065, -1},  // the lucky spin's video line
    {5162, 1}, {5175, -1}, {5176, -1}, {100007, -1}, {5248, 1}, {5249, -1},  // the quest screen's tabs
    {1, -1}, {2, -1},  // the quest and achievement toasts' titles
    {5555, -1}, {5567, -1}, {5568, -1}, {5569, -1}, {5570, -1}, {5571, -1}, {5572, -1}, {5573, -1},  // the AR guide
    {10629, -1}, {10630, -1}, {10624, -1}, {5769, -1}, {10625, 1},  // PvP matching, lobby and respawn
    {10217, 1}, {10261, 1}, {10267, 1}, {10328, -1}, {10329, -1}, {10627, -1}, {10628, -1},  // season rankings and rewards
};

// A text counts as missing if it is empty or if it is the placeholder, "E:2101" for id 2101.
bool HasEnglish(int64_t id) {
  const std::string text = HUtil::GetLogString(static_cast<int32_t>(id));
  return !text.empty() && text != "E:" + std::to_string(id);
}

TEST(TextCoverage, EveryTextIdOfTheBuiltInTablesHasAnEnglishText) {
  // Collects for each id the distinct meanings it is used with; more than one is a clash.
  std::map<int64_t, std::set<std::string>> meanings;
  std::map<int64_t, std::string> firstColumn;
  for (const Column& column : TextColumns()) {
    // A fresh registry for each column, because some getters change the one they get, by a reload
    // or by setting the mission type.
    ConfigManager registry;
    for (const int64_t id : column.ids(registry)) {
      if (id <= 0) continue;  // 0 and -1 name no text
      EXPECT_TRUE(HasEnglish(id)) << column.name << " names text " << id << ", which has no English text";
      meanings[id].insert(column.meaning);
      // emplace leaves an existing entry alone, so the name of the first column to use the id
      // stays for the message.
      firstColumn.emplace(id, column.name);
    }
  }
  for (const CodeText& text : kCodeTexts) {
    EXPECT_TRUE(HasEnglish(text.id)) << "the code names text " << text.id << ", which has no English text";
    // The number is part of the meaning, so two entries of the list can never clash with each
    // other, but an entry clashes with a table column that uses the same id.
    meanings[text.id].insert("fixed text " + std::to_string(text.id));
    firstColumn.emplace(text.id, "the code");
  }
  for (const auto& [id, kinds] : meanings) {
    // If a gun were named by text 5090, the set would hold two meanings and the message would show
    // "[fixed text 5090] [gun name]".
    std::string all;
    for (const auto& kind : kinds) all += " [" + kind + "]";
    EXPECT_EQ(kinds.size(), 1u) << "text " << id << " is used as" << all << " (first by " << firstColumn[id] << ")";
  }
}

// Plain scanners (std::regex trips a false maybe-uninitialized warning in the sanitizer build).
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// May return the length of the text, so callers check the position before they read a character
// there.
size_t SkipSpace(const std::string& text, size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// Returns the start itself when no word begins there; TextCallArguments uses that to see that a
// name has ended.
size_t WordEnd(const std::string& text, size_t at) {
  while (at < text.size() && IsWordChar(text[at])) ++at;
  return at;
}

// Every `kName = 123` of a source text.
std::vector<std::pair<std::string, int64_t>> NamedConstants(const std::string& text) {
  // A list and not a map, as one text may define a name more than once.
  std::vector<std::pair<std::string, int64_t>> found;
  // Stops one short of the end because the character after the k is read as well.
  for (size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != 'k' || !std::isupper(static_cast<unsigned char>(text[at + 1]))) continue;
    // Skips a k inside a longer word, such as the one in "blockSize".
    if (at > 0 && IsWordChar(text[at - 1])) continue;
    const size_t nameEnd = WordEnd(text, at);
    size_t next = SkipSpace(text, nameEnd);
    // A second equals sign makes it a comparison, not a definition, so "kMax == 3" is passed over.
    if (next >= text.size() || text[next] != '=' || (next + 1 < text.size() && text[next + 1] == '=')) {
      // Goes back by one since the loop adds one, and the scan continues right after the name.
      at = nameEnd - 1;
      continue;
    }
    next = SkipSpace(text, next + 1);
    size_t digitsEnd = next;
    while (digitsEnd < text.size() && std::isdigit(static_cast<unsigned char>(text[digitsEnd]))) ++digitsEnd;
    // At least one digit is needed, and no letter or underscore may follow: "0x1F" stops at the x
    // after its 0 and is left out, as is "12u".
    if (digitsEnd > next && (digitsEnd == text.size() || !IsWordChar(text[digitsEnd]))) {
      found.emplace_back(text.substr(at, nameEnd - at), std::stoll(text.substr(next, digitsEnd - next)));
    }
    at = nameEnd - 1;
  }
  return found;
}

// The last name (or number) of each HUtil::GetString / ParseString call's first argument.
std::vector<std::string> TextCallArguments(const std::string& text) {
  std::vector<std::string> found;
  for (const std::string call : {"HUtil::GetString(", "HUtil::ParseString("}) {
    // The search goes on one character further, not behind the whole call, so a call nested in the
    // arguments of another is found too.
    for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
      size_t cursor = SkipSpace(text, at + call.size());
      std::string last;
      // Walks through a qualified name and keeps the last part: "text::kTitle" first gives "text",
      // then "kTitle". A literal such as 5001 is read the same way, because digits are word
      // characters.
      while (true) {
        const size_t end = WordEnd(text, cursor);
        if (end == cursor) break;
        last = text.substr(cursor, end - cursor);
        cursor = end;
        if (text.compare(cursor, 2, "::") != 0) break;
        cursor += 2;
      }
      cursor = SkipSpace(text, cursor);
      // Only a plain name or number followed by a comma or a closing bracket counts. "kBase + 1"
      // and "row->id" stop at another character and are dropped, since their value can't be read
      // from the text.
      if (!last.empty() && cursor < text.size() && (text[cursor] == ',' || text[cursor] == ')')) found.push_back(last);
    }
  }
  return found;
}

// The numbers the code hands HUtil::GetString and ParseString, read from the sources: a literal, or
// a kName constant of the same file, of its header, or (one value only) of any other file.
std::map<int64_t, std::string> TextIdsOfTheCode() {
  // The sources are found from the content folder: game lies next to it.
  const std::filesystem::path root = std::filesystem::path(HM_SOURCE_CONTENT_DIR) / ".." / "game";
  // All texts are read before the scan, because a constant may be defined in a file that comes
  // after the one using it.
  std::map<std::filesystem::path, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".inc")) continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    files.emplace(entry.path(), text.str());
  }
  // Name, then file, then value. Keeping the file allows the same name to have different values in
  // different places; within one file the last definition stays.
  std::map<std::string, std::map<std::filesystem::path, int64_t>> constants;
  for (const auto& [path, text] : files) {
    for (const auto& [name, value] : NamedConstants(text)) constants[name][path] = value;
  }
  std::map<int64_t, std::string> ids;
  for (const auto& [path, text] : files) {
    for (const std::string& arg : TextCallArguments(text)) {
      const std::string where = std::filesystem::relative(path, root).string();
      // Reading the first character is fine here, as TextCallArguments never returns an empty
      // string.
      if (std::isdigit(static_cast<unsigned char>(arg[0]))) {
        ids.emplace(std::stoll(arg), where);
        continue;
      }
      const auto named = constants.find(arg);
      if (named == constants.end()) continue;  // a variable: its value is read elsewhere
      // Works on a copy, as replace_extension changes the path in place: a .cpp file leads to the
      // .h of the same name in the same folder.
      std::filesystem::path header = path;
      header.replace_extension(".h");
      // The nearest definition wins: the file itself, then its header. A name defined in several
      // other files is dropped, as it is unclear which one is meant. If two files each define
      // kTitle and a third uses it without a definition of its own, that use is not checked.
      if (const auto own = named->second.find(path); own != named->second.end()) ids.emplace(own->second, where);
      else if (const auto h = named->second.find(header); h != named->second.end()) ids.emplace(h->second, where);
      else if (named->second.size() == 1) ids.emplace(named->second.begin()->second, where);
    }
  }
  return ids;
}

TEST(TextCoverage, EveryTextIdTheCodeAsksForIsARowOfTheTextTable) {
  const auto texts = ConfigManager::instance().configResourceString();
  // Stops here on an empty table, since otherwise every id found would be reported as missing.
  ASSERT_TRUE(texts && texts->count() > 0);
  std::set<int64_t> rows;
  for (const auto& row : texts->records()) rows.insert(row->id);
  const auto ids = TextIdsOfTheCode();
  // Without this floor, a scan that matched nothing would give an empty map, and the loop below
  // would pass without a check.
  EXPECT_GT(ids.size(), 100u) << "the scan found the sources";
  for (const auto& [id, where] : ids) {
    EXPECT_TRUE(rows.contains(id)) << where << " asks for text " << id << ", which the text table lacks";
  }
}

TEST(TextCoverage, TheBuiltInTextTableHasEachIdOnce) {
  ConfigManager registry;
  const auto texts = registry.configResourceString();
  ASSERT_TRUE(texts && texts->count() > 0);
  std::set<int32_t> seen;
  for (const auto& row : texts->records()) {
    // insert reports false in its second part when the id is already in the set.
    EXPECT_TRUE(seen.insert(row->id).second) << "text " << row->id << " appears twice; only the first is shown";
    EXPECT_FALSE(row->English.empty()) << "text " << row->id;
  }
}

// A format text naming a value that its caller does not pass shows the bare placeholder (and logs
// a warning); check every language column of the texts that the code formats and of the goal texts (count, object name).
TEST(TextCoverage, FormatTextsTakeTheValuesTheirCallersPass) {
  // ParseString takes no registry, so the language is switched on the shared instance and not on a
  // local one.
  auto& registry = ConfigManager::instance();
  std::vector<CodeText> formats;
  for (const CodeText& text : kCodeTexts) {
    if (text.formatArgs >= 0) formats.push_back(text);
  }
  for (const auto& row : registry.configAchievement()->records()) formats.push_back({row->descId, 2});
  for (const auto& row : registry.configQuest()->records()) formats.push_back({row->descId, 2});
  // The shared instance outlives this test, so the hook is put back at the end; otherwise later
  // tests would run in language 15. The loop uses EXPECT, which goes on after a failure, so that
  // the restoring line is reached.
  const auto saved = registry.context.langUseByCountry;
  for (int lang = 1; lang <= 15; ++lang) {
    registry.context.langUseByCountry = [lang] { return lang; };
    for (const CodeText& text : formats) {
      // Only the number of values matters here, so each is 7. The filter above has dropped the
      // negative counts, which the cast would turn into a huge size.
      const std::vector<HUtil::FormatArg> args(static_cast<size_t>(text.formatArgs), HUtil::FormatArg{int64_t{7}});
      // A new capture for each text and language, so that the count below belongs to this one
      // call.
      hm::test::LogCapture log;
      const std::string shown = HUtil::ParseString(text.id, args);
      EXPECT_EQ(log.Count(hm::LogLevel::Warning), 0) << "text " << text.id << " in language " << lang << ": " << shown;
    }
  }
  registry.context.langUseByCountry = saved;
}

}  // namespace
}  // namespace VIrizuzu
