// Localised texts: by id and by English wording in the player's language, the built-in then
// downloaded order, composite formatting, language codes and break marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TestFiles.h"
#include "game/config/TextsTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "support/LogCapture.h"

namespace {

using VIrizuzu::ConfigManager;
using VIrizuzu::Country_Use_Lang;
using L = Country_Use_Lang;

// Row and the hand-written rows below must keep this column order, because a cell belongs to a
// language only by its position: id, English, then fourteen translations.
const std::string kHeader =
    "id\tEnglish\tGerman\tRussian\tFrench\tItalian\tJapanese\tTChinese\tSChinese\tSpanish\tThai\t"
    "Korean\tVietnamese\tPortuguese\tTurkish\tIndonesia\n";

// A row whose cells name their language, so a test sees which column was chosen.
std::string Row(int id, const std::string& english, const std::string& tag) {
  std::string row = std::to_string(id) + "\t" + english;
  for (const char* lang : {"de", "ru", "fr", "it", "jp", "tc", "sc", "es", "th", "kr", "vn", "pt", "tr", "id"}) {
    row += "\t" + tag + "-" + lang;
  }
  return row + "\n";
}

class Texts : public testing::Test {
 protected:
  // Builds a private content directory for each test. Id 2 is written to both the built-in and the
  // downloaded table with different tags, "b" and "d", so a result shows which table answered. Ids
  // 9 and 100 each exist in one table only.
  void SetUp() override {
    previousRoot_ = hm::Resources::ContentRoot();
    hm::Resources::SetContentRoot(hm::test::FreshDir("texts"));
    hm::Resources::UnloadAll();
    // Row 3 puts a backslash followed by the letter n, not a real line break, into the Japanese
    // and Korean cells alone. Row 4 has English and no translation at all, and row 5 holds the
    // format text for ParseString.
    Write("Config/ConfigResourceString",
          kHeader + Row(1, "Built in", "b") + Row(2, "Shared", "b") +
              "3\tLine\t\t\t\t\tone\\ntwo\t\t\t\t\tone\\ntwo\t\t\t\t\n" +
              "4\tNo French\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n" + "5\tYou have {0} of {1}" + std::string(14, '\t') + "\n");
    Write("DataEvents/ConfigResourceString_CDN", kHeader + Row(2, "Shared", "d") + Row(9, "Downloaded only", "d"));
    Write("Config/LocalizeStaticText/ConfigLocalizeStatic", kHeader + Row(100, "Remain Time", "s"));
    // Has to run before the callbacks are set, since it replaces the whole context. Emptying
    // gameConfigs also makes the first lookup read the files just written instead of a table left
    // by an earlier test.
    Reset();
    // The callbacks read the fixture's fields at the time of the call, so a test changes language
    // or screen by plain assignment, without touching the registry again.
    registry().context.langUseByCountry = [this] { return static_cast<int>(lang); };
    registry().context.isClickPlay = [this] { return clickedPlay; };
    registry().context.hasSystem = [this] { return systemExists; };
  }
  // The registry is a singleton that outlives the fixture, and its callbacks hold this fixture's
  // address. Reset drops them before the object goes away.
  void TearDown() override {
    Reset();
    hm::Resources::SetContentRoot(previousRoot_);
    hm::Resources::UnloadAll();
  }
  static ConfigManager& registry() { return ConfigManager::instance(); }
  static void Reset() {
    registry().gameConfigs.clear();
    registry().context = {};
  }
  static void Write(const std::string& path, const std::string& text) {
    hm::test::WriteFile(hm::Resources::ContentRoot() / (path + ".txt"), text);
  }

  L lang = L::US;
  bool clickedPlay = true;
  bool systemExists = true;

 private:
  std::filesystem::path previousRoot_;
};

// Runs one lookup per language column and per fallback. None and the undefined value 42 both read
// English, while an id found in neither table comes back as "E:" plus the id, as 1234 does.
TEST_F(Texts, ById) {
  struct Case {
    L lang;
    int id;
    std::string expected;
  } cases[] = {
      {L::None, 1, "Built in"},      {L::US, 1, "Built in"},   {L::FR, 1, "b-fr"},
      {L::KR, 1, "b-kr"},            {L::ID, 1, "b-id"},       {L::CNT, 1, "b-tc"},
      {L::CNS, 1, "b-sc"},           {L::BRA_POR, 1, "b-pt"},  {static_cast<L>(42), 1, "Built in"},
      {L::DE, 2, "b-de"},            // in both tables: the built-in one wins
      {L::DE, 9, "d-de"},            // only downloaded
      {L::JP, 3, "one\ntwo"},        // Japanese turns \n into a line break...
      {L::KR, 3, "one\\ntwo"},       // ...no other column does
      {L::FR, 4, ""},                // an empty cell stays empty
      {L::FR, 1234, "E:1234"},
  };
  for (const Case& c : cases) {
    lang = c.lang;
    EXPECT_EQ(HUtil::GetString(c.id), c.expected) << static_cast<int>(c.lang) << " id " << c.id;
  }
  lang = L::DE;
  // Forcing reverses the choice for id 2 and also switches off the fallback: id 1 exists in the
  // built-in table, yet the forced lookup answers "E:1".
  EXPECT_EQ(HUtil::GetString(2, true), "d-de");  // forced to the downloaded table
  EXPECT_EQ(HUtil::GetString(1, true), "E:1");
  // The language is still German here, so the English result shows that log texts ignore the
  // player's language. They do reach the downloaded table, where id 9 lives.
  EXPECT_EQ(HUtil::GetLogString(9), "Downloaded only");
  EXPECT_EQ(HUtil::GetLogString(77), "E:77");
}

// A held text is read again only when what it came from changes: the language, the built-in table
// (its rows reread or the table replaced), or the downloaded one for a row found only there.
TEST_F(Texts, AHeldTextFollowsItsLanguageAndItsTables) {
  // The same two objects are kept through the whole test, because only an object that has already
  // answered once can return an outdated text.
  HUtil::HeldText builtIn(1), downloaded(9);
  lang = L::FR;
  EXPECT_EQ(builtIn.Get(), "b-fr");
  EXPECT_EQ(downloaded.Get(), "d-fr");
  lang = L::DE;
  EXPECT_EQ(builtIn.Get(), "b-de");
  EXPECT_EQ(downloaded.Get(), "d-de");

  // The table object stays the same and only its rows change, so comparing table pointers would
  // not be enough to notice this. The tag "n" marks the new rows.
  registry().configResourceString()->LoadFromString(kHeader + Row(1, "Built in", "n"));
  EXPECT_EQ(builtIn.Get(), "n-de") << "rows reread in place";
  auto replaced = std::make_shared<VIrizuzu::ConfigResourceString>();
  replaced->LoadFromString(kHeader + Row(1, "Built in", "r"));
  // Writes straight into the registry's map under the table's lower-case key, which swaps the
  // object itself. Id 9 is in neither version of the built-in table, so its held text must still
  // come from the downloaded one.
  registry().gameConfigs["configresourcestring"] = replaced;
  EXPECT_EQ(builtIn.Get(), "r-de") << "the table replaced";
  EXPECT_EQ(downloaded.Get(), "d-de");

  auto cdn = std::make_shared<VIrizuzu::ConfigResourceString>();
  cdn->LoadFromString(kHeader + Row(9, "Downloaded only", "e"));
  registry().configResourceString_CDN(cdn);
  EXPECT_EQ(downloaded.Get(), "e-de") << "the downloaded table replaced";
  EXPECT_EQ(builtIn.Get(), "r-de");
}

// Tables are read at the first lookup, and SetUp makes none, so files changed here are the ones
// that get read. One table fails on an id that is not a number, the other on a missing file, which
// covers both ways to have no rows.
TEST_F(Texts, MissingTablesGiveTheIdTextWithoutFailing) {
  Write("Config/ConfigResourceString", kHeader + "not a number\tx\n");
  std::filesystem::remove(hm::Resources::ContentRoot() / "DataEvents/ConfigResourceString_CDN.txt");
  hm::Resources::UnloadAll();
  hm::test::LogCapture log;
  EXPECT_EQ(HUtil::GetString(1), "E:1");
  EXPECT_EQ(HUtil::GetString(1), "E:1");
  EXPECT_EQ(log.Errors(), 2);  // each table reported once, then served empty from the cache
}

// Wording is searched in the static texts, then the built-in ones, then the downloaded ones, and
// the caller's own string is the last resort. Each line up to the unknown wording falls one table
// further than the previous kind.
TEST_F(Texts, ByEnglishWording) {
  lang = L::FR;
  EXPECT_EQ(HUtil::GetString("Remain Time", false), "s-fr");
  EXPECT_EQ(HUtil::GetString("REMAIN TIME", false), "s-fr");  // either side lower-cased
  EXPECT_EQ(HUtil::GetString("Built in", false), "b-fr");      // then the built-in texts
  EXPECT_EQ(HUtil::GetString("Downloaded only", false), "d-fr");  // then the downloaded ones
  EXPECT_EQ(HUtil::GetString("Nobody knows me", false), "Nobody knows me");
  lang = L::US;
  // The table spells it "Remain Time", so the lower-case result proves that English returns the
  // argument and not the English cell.
  EXPECT_EQ(HUtil::GetString("remain time", false), "remain time");  // English: the caller's own wording

  clickedPlay = false;  // the title screen: unchanged unless forced
  lang = L::FR;
  EXPECT_EQ(HUtil::GetString("Remain Time", false), "Remain Time");
  EXPECT_EQ(HUtil::GetString("Remain Time", true), "s-fr");
  // Asks the table directly with an explicit language. TUR overrides the player's French, None
  // falls back to it, and without forcing the title screen rule wins even over an explicit
  // language.
  const auto statics = registry().configLocalizeStatic();
  EXPECT_EQ(statics->GetCurLocalizeText("Remain Time", true, L::TUR), "s-tr");
  EXPECT_EQ(statics->GetCurLocalizeText("Remain Time", true, L::None), "s-fr");
  EXPECT_EQ(statics->GetCurLocalizeText("Remain Time", false, L::TUR), "Remain Time");
}

// Text 5 is "You have {0} of {1}". Values are matched by index, so a surplus third value is
// ignored, and a missing one leaves its placeholder visible and logs an error naming it.
TEST_F(Texts, ParseStringFillsPlaceholdersAndKeepsTheOnesWithoutAValue) {
  EXPECT_EQ(HUtil::ParseString(5, {int64_t{3}, std::string("ten")}), "You have 3 of ten");
  EXPECT_EQ(HUtil::ParseString(5, {1.5, int64_t{2}, std::string("unused")}), "You have 1.5 of 2");
  hm::test::LogCapture log;
  EXPECT_EQ(HUtil::ParseString(5, {int64_t{3}}), "You have 3 of {1}");
  EXPECT_TRUE(log.Contains("no value for {1}"));

  // One value, "x", is given to each format. A width of 3 pads on the left and -3 on the right,
  // doubled braces become single ones, and N0 has no effect on a string. Malformed placeholders
  // pass through unchanged instead of failing.
  struct Case {
    std::string format;
    std::string expected;
  } cases[] = {
      {"{{0}} is {0}", "{0} is x"}, {"[{0,3}]", "[  x]"}, {"[{0,-3}]", "[x  ]"},
      {"{0:N0}", "x"},              {"{ 0}", "{ 0}"},     {"{0", "{0"},
      {"}", "}"},                   {"{}", "{}"},         {"{x}", "{x}"},
  };
  for (const Case& c : cases) EXPECT_EQ(HUtil::FormatComposite(c.format, {std::string("x")}), c.expected) << c.format;
}

// Value and name come from separate lookups that accept different codes: "TUR" and "BRA_POR" get
// the right name but the US value. Matching is case-sensitive, so "th" is English in both, as is
// any code listed here that neither knows.
TEST(LanguageCodes, ValueAndNameTables) {
  struct Case {
    const char* code;
    L value;
    const char* name;
  } cases[] = {
      {"TH", L::TH, "Thai"},          {"th", L::US, "English"},        {"ES", L::ES, "Spanish"},
      {"TR", L::TUR, "Turkish"},      {"TUR", L::US, "Turkish"},       {"BR", L::BRA_POR, "Portuguese"},
      {"PT", L::BRA_POR, "Portuguese"}, {"BRA_POR", L::US, "Portuguese"}, {"KR", L::KR, "Korean"},
      {"DE", L::DE, "German"},        {"JP", L::JP, "Japanese"},       {"ID", L::ID, "Indonesian"},
      {"VN", L::VN, "Vietnamese"},    {"IT", L::IT, "Italian"},        {"RU", L::RU, "Russian"},
      {"FR", L::FR, "French"},        {"CNT", L::CNT, "Chinese (T)"},  {"CNS", L::CNS, "Chinese (S)"},
      {"CN", L::CNS, "Chinese (S)"},  {"US", L::US, "English"},        {"", L::US, "English"},
      {"GB ", L::US, "English"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HUtil::GetLangCountryByCode(c.code), c.value) << c.code;
    EXPECT_EQ(HUtil::GetNameCountryByCode(c.code), c.name) << c.code;
  }
}

// A mark goes between characters where a line may break, but not before closing punctuation such
// as the ideographic full stop. Latin letters stay attached to the character before them, so the
// mark in the mixed text comes only after "ABC".
TEST_F(Texts, BreakMarksOnlyInScriptsWithoutBlanks) {
  struct Case {
    L lang;
    bool system;
    std::string text;
    std::string marked;
  } cases[] = {
      {L::TH, true, "ABC", "ABC"},
      {L::TH, true, "\u0E01\u0E02", "\u0E01|\u0E02"},
      {L::CNS, true, "\u4F60\u597D\u3002", "\u4F60|\u597D\u3002"},
      {L::CNT, true, "\u597DABC\u4F60", "\u597DABC|\u4F60"},
      {L::JP, true, "\u3042,", "\u3042|,"},  // a plain comma is not in the list
      {L::JP, true, "", ""},
      {L::US, true, "\u4F60\u597D", "\u4F60\u597D"},
      {L::TH, false, "\u0E01\u0E02", "\u0E01\u0E02"},  // no system object: left alone
  };
  for (const Case& c : cases) {
    lang = c.lang;
    systemExists = c.system;
    const std::string marked = HUtil::AutoBreakingLine(c.text);
    EXPECT_EQ(marked, c.marked) << c.text;
    // Trimming has to restore the exact input, so marks can be added for layout and removed again
    // without losing text.
    EXPECT_EQ(HUtil::TrimText(marked), c.text) << c.text;
  }
  systemExists = true;
  lang = L::TH;
  EXPECT_EQ(HUtil::GetSplitChar(), '|');
  // The mark takes no room in a line while it is the split character. In English it is an ordinary
  // glyph with its full width, and TrimText leaves it in place.
  EXPECT_EQ(HUtil::GlyphWidth(U'|', 7.0f), 0.0f);
  EXPECT_EQ(HUtil::GlyphWidth(U'a', 7.0f), 7.0f);
  lang = L::US;
  EXPECT_EQ(HUtil::GetSplitChar(), ' ');
  EXPECT_EQ(HUtil::GlyphWidth(U'|', 7.0f), 7.0f);
  EXPECT_EQ(HUtil::TrimText("a|b"), "a|b");
  for (L l : {L::JP, L::TH, L::CNS, L::CNT}) EXPECT_TRUE(HUtil::IsStpdLang(l));
  for (L l : {L::None, L::US, L::KR, L::VN, L::ID}) EXPECT_FALSE(HUtil::IsStpdLang(l));
}

}  // namespace
