// The tab-separated table text: line and cell layout, conversions and the failure messages.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/framework/tables/TableErrors.h"
#include "game/framework/tables/TableReader.h"

namespace {

using GFramework::CellStatus;
using GFramework::ParseCell;
using GFramework::ReadTableText;
using GFramework::TableReadError;

struct TwoText {
  std::string a, b;
  HM_TABLE_RECORD(TwoText, HM_COL(a), HM_COL(b))
};

struct Mixed {
  int32_t id = 0;
  std::string name = "ctor";
  float speed = 0;
  bool flag = false;
  int32_t cached = 42;
  HM_TABLE_RECORD(Mixed, HM_COL(id), HM_COL(name).Null("E"), HM_COL(speed).Null(2.5),
                  HM_COL(cached).Ignored(), HM_COL(flag).Null(true))
};

struct TextThenNumber {
  std::string text;
  int32_t n = 0;
  HM_TABLE_RECORD(TextThenNumber, HM_COL(text), HM_COL(n))
};

struct Commented {
  int32_t id = 0;
  std::string note;
  HM_TABLE_RECORD(Commented, GFramework::CommentLines{}, GFramework::HeaderLines{2}, HM_COL(id),
                  HM_COL(note))
};

struct NoHeader {
  int32_t id = 0;
  std::string note;
  HM_TABLE_RECORD(NoHeader, GFramework::HeaderLines{0}, HM_COL(id), HM_COL(note))
};

enum class Sight : int32_t { FiveUp, FiveUpRight, FourUp, FourUpRight, Eight, Nine, Crosshair };
const GFramework::EnumInfo& DescribeEnum(Sight) {
  static const GFramework::EnumInfo info{
      "Sight",
      {{"FiveUp", 0}, {"FiveUpRight", 1}, {"FourUp", 2}, {"FourUpRight", 3}, {"Eight", 4}, {"Nine", 5},
       {"Crosshair", 6}}};
  return info;
}

struct Aimed {
  uint8_t idItem = 0;
  Sight typeTarget = Sight::FiveUp;
  HM_TABLE_RECORD(Aimed, HM_COL(idItem).Null(0), HM_COL(typeTarget))
};

// Names around the matcher's edges: packed words of 8 and 16 bytes, a longer name, names equal in
// any case (the first declared wins), the bytes beside A..Z, and a non-ASCII letter.
enum class Mark : int16_t { Short, Eight, Sixteen, Long, Dup, DupUpper, At, Bracket, Cafe };
const GFramework::EnumInfo& DescribeEnum(Mark) {
  static const GFramework::EnumInfo info{
      "Mark",
      {{"Up_2", 0}, {"EightXYZ", 1}, {"SixteenLetters16", 2}, {"SeventeenLetters1", 3}, {"Dup", 4},
       {"DUP", 5}, {"@x", 6}, {"[x", 7}, {"Caf\xC3\xA9", 8}}};
  return info;
}

struct Marked {
  Mark mark = Mark::Short;
  HM_TABLE_RECORD(Marked, GFramework::HeaderLines{0}, HM_COL(mark))
};

struct BaseRow {
  int32_t id = 0;
};
struct DerivedRow : BaseRow {
  std::string name;
  HM_TABLE_RECORD(DerivedRow, HM_COL(id), HM_COL(name))
};

struct Twice {
  int32_t id = 0;
  HM_TABLE_RECORD(Twice, HM_COL(id), HM_COL(id))
};

std::string FailureOf(auto read) {
  try {
    read();
  } catch (const TableReadError& e) {
    return e.what();
  }
  return "no failure";
}

TEST(TableSchemas, BaseFieldsComeFirstAndAFieldIsDeclaredOnce) {
  const auto rows = ReadTableText<DerivedRow>("h\n3\tthree");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->id, 3);
  EXPECT_EQ(rows[0]->name, "three");
  EXPECT_THROW(ReadTableText<Twice>("h\n1"), std::logic_error);
}

TEST(TableReaderLines, HeaderOnlyTextsHoldNoRecords) {
  EXPECT_TRUE(ReadTableText<TwoText>("a\tb").empty());
  EXPECT_TRUE(ReadTableText<TwoText>("a\tb\n").empty());
  // Header lines are skipped whatever they hold, "//" or blank.
  EXPECT_TRUE(ReadTableText<Commented>("// remark\n\n").empty());
  const auto rows = ReadTableText<NoHeader>("7\tfirst line is data");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->id, 7);
}

// The records share one store through several owners: any record alone keeps it, its neighbours
// and its heap text alive, whichever record it is.
TEST(TableReaderLines, AnyRecordAloneKeepsItsTextAlive) {
  std::string text = "h\th\n";
  for (int i = 0; i < 40; ++i) text += std::to_string(i) + "\ta record's text long enough for the heap " + std::to_string(i) + "\n";
  for (const size_t kept : {size_t{0}, size_t{5}, size_t{22}, size_t{39}}) {
    std::shared_ptr<TwoText> one;
    {
      auto rows = ReadTableText<TwoText>(text);
      ASSERT_EQ(rows.size(), 40u);
      one = rows[kept];
    }
    EXPECT_EQ(one->a, std::to_string(kept));
    EXPECT_EQ(one->b, "a record's text long enough for the heap " + std::to_string(kept));
  }
}

TEST(TableReaderLines, EveryLineBreakKindEndsALineAndOnlyOneTrailingBreakIsAllowed) {
  const auto rows = ReadTableText<TwoText>("h\th\r\n1\ta\r2\tb\n3\tc\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->b, "a");
  EXPECT_EQ(rows[1]->b, "b");
  EXPECT_EQ(rows[2]->b, "c");

  EXPECT_EQ(FailureOf([] { ReadTableText<TwoText>("h\th\n1\ta\n\n2\tb"); }), "Line: 3. The line is empty.");
  EXPECT_EQ(FailureOf([] { ReadTableText<TwoText>("h\th\r\n1\ta\r\n\r\n"); }), "Line: 3. The line is empty.");
  EXPECT_EQ(FailureOf([] { ReadTableText<TwoText>("h\th\n   "); }), "Line: 2. The line is empty.");
}

TEST(TableReaderLines, CommentLinesOnlyWhereTheRecordDeclaresThem) {
  const auto rows = ReadTableText<Commented>("h1\nh2\n   // a remark\n1\tone // not a comment\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->note, "one // not a comment");

  EXPECT_EQ(FailureOf([] { ReadTableText<NoHeader>("//x\ty"); }),
            "Line: 1. Column: 1. Field: id. Error Converting '//x' to type: 'Int32'. ");
}

TEST(TableReaderCells, TheLastColumnTakesTheRestOfTheLine) {
  const auto rows = ReadTableText<TwoText>("h\n a \t\"b\"\tc\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->a, " a ");  // text is kept exactly: blanks and quotes
  EXPECT_EQ(rows[0]->b, "\"b\"\tc");

  EXPECT_EQ(ReadTableText<TextThenNumber>("h\nx\t5\t\t")[0]->n, 5);  // trailing tabs are blanks
  EXPECT_EQ(FailureOf([] { ReadTableText<TextThenNumber>("h\nx\t5\ty"); }),
            "Line: 2. Column: 3. Field: n. Error Converting '5\ty' to type: 'Int32'. ");
}

// Cells of every length around the reader's eight- and sixteen-byte steps, with control characters
// that end no cell (vertical tab, form feed, NUL, 0x01), bytes above 0x7F (UTF-8) and tabs in the
// last column inside them, and a line break kind after each line (the next line's tab often in the
// same step as the break).
TEST(TableReaderCells, CellsOfAnyLengthKeepTheirControlCharacters) {
  std::string text = "h\th\n";
  std::vector<std::pair<std::string, std::string>> expected;
  const char* const breaks[] = {"\n", "\r\n", "\r"};
  for (std::size_t len = 0; len < 40; ++len) {
    std::string a(len, 'x'), b(39 - len, 'y');
    if (len > 2) a[len / 2] = "\v\f\0\x01"[len % 4];
    if (b.size() > 2) b[1] = '\x0B';
    if (b.size() > 4) b.replace(2, 2, "\xC3\xA9");
    if (b.size() > 6 && len % 2 == 1) b[5] = '\t';  // the last column keeps a tab
    expected.emplace_back(a, b);
    text += a + '\t' + b + breaks[len % 3];
  }
  const auto rows = ReadTableText<TwoText>(text);
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->a, expected[i].first) << i;
    EXPECT_EQ(rows[i]->b, expected[i].second) << i;
  }
}

TEST(TableReaderCells, MissingCellsFailNamingTheField) {
  const std::string missing =
      "Line: 2. Field: speed. No tab follows the cell of field speed: the line has fewer cells "
      "than the record has columns.";
  EXPECT_EQ(FailureOf([] { ReadTableText<Mixed>("h\n1\tname\t2"); }), missing);
  // The line's layout ranks before its cells: a bad first cell does not hide the missing one.
  EXPECT_EQ(FailureOf([] { ReadTableText<Mixed>("h\nx\tname\t2"); }), missing);
}

TEST(TableReaderCells, EmptyCellsTakeTheNullDefaultOrFail) {
  const auto rows = ReadTableText<Mixed>("h\n7\t\t\t");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->id, 7);
  EXPECT_EQ(rows[0]->name, "");  // a text column's null default never applies
  EXPECT_FLOAT_EQ(rows[0]->speed, 2.5f);
  EXPECT_TRUE(rows[0]->flag);
  EXPECT_EQ(rows[0]->cached, 42);  // ignored fields keep the constructor's value

  const std::string failure = FailureOf([] { ReadTableText<Mixed>("h\n\t\t\t"); });
  EXPECT_NE(failure.find("Line: 2. Field: id."), std::string::npos) << failure;
  EXPECT_NE(failure.find("Mixed"), std::string::npos) << failure;
  EXPECT_NE(failure.find("null default"), std::string::npos) << failure;
}

TEST(TableReaderCells, ConversionFailureMessageCountsColumnsInCharacters) {
  EXPECT_EQ(FailureOf([] { ReadTableText<Mixed>("h\n1\tnäme\tfast\t"); }),
            "Line: 2. Column: 8. Field: speed. Error Converting 'fast' to type: 'Single'. ");
  EXPECT_EQ(FailureOf([] { ReadTableText<Mixed>("h\n1\tn\t1\tyes"); }),
            "Line: 2. Column: 7. Field: flag. Error Converting 'yes' to type: 'Boolean'. ");
}

TEST(TableReaderCells, EnumerationsReadNamesInAnyCaseAndAnyNumber) {
  const auto rows = ReadTableText<Aimed>("h\n1\tcrosshair\n2\t 6 \n3\t9\n\tFourUp");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->typeTarget, Sight::Crosshair);
  EXPECT_EQ(rows[1]->typeTarget, Sight::Crosshair);
  EXPECT_EQ(static_cast<int32_t>(rows[2]->typeTarget), 9);
  EXPECT_EQ(rows[3]->typeTarget, Sight::FourUp);
  EXPECT_EQ(rows[3]->idItem, 0);

  EXPECT_EQ(FailureOf([] { ReadTableText<Aimed>("h\n1\tcross"); }),
            "Line: 2. Column: 3. Field: typeTarget. Error Converting 'cross' to type: 'Sight'. "
            "The value don't is on the Enum.");
  EXPECT_NE(FailureOf([] { ReadTableText<Aimed>("h\n1\t "); }).find("null default"), std::string::npos);
}

TEST(TableReaderCells, EnumerationNamesMatchWholeInAnyCaseWhereverTheLineLies) {
  const struct {
    const char* cell;
    int value;  // -1: no member
  } cases[] = {
      {"up_2", 0},           {"UP_2", 0},          {"EightXY", -1},           {"eightxyz", 1},
      {"EIGHTXYZW", -1},     {"sixteenletters16", 2}, {"SIXTEENLETTERS17", -1}, {"SIXTEENLETTERS1", -1},
      {"seventeenletters1", 3}, {"SEVENTEENLETTERS1", 3}, {"seventeenletters2", -1}, {"dup", 4},
      {"DUP", 4},            {"@X", 6},            {"`x", -1},               {"[X", 7},
      {"{x", -1},            {"CAF\xC3\xA9", 8},   {"caf\xC3\x89", -1},      {" dup ", 4},
      {"\xC2\xA0" "eightXYZ", 1}, {"Up_", -1},       {"Up_2_", -1},
  };
  // Alone the cell ends the text; before more lines it is read where the text runs on past it.
  const std::string more = "\nUp_2\nUp_2\nUp_2\nUp_2\nUp_2";
  for (const auto& c : cases) {
    for (const std::string& text : {std::string(c.cell), c.cell + more}) {
      if (c.value < 0) {
        EXPECT_NE(FailureOf([&] { ReadTableText<Marked>(text); }).find("The value don't is on the Enum."),
                  std::string::npos)
            << "cell '" << c.cell << "' in " << text.size() << " bytes";
        continue;
      }
      const auto rows = ReadTableText<Marked>(text);
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(static_cast<int>(rows[0]->mark), c.value) << "cell '" << c.cell << "' in " << text.size() << " bytes";
    }
  }
}

// Enough names that many share a slot of the lookup table and its paths wrap round its end: each
// name is found, in any case and straight from padded text, the first declared of equal names
// wins, and a name one character off is none.
TEST(TableReaderCells, EnumerationsOfManyNamesFindEachNameAndNoOther) {
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back("Member" + std::to_string(i));
  names.push_back("MEMBER7");
  GFramework::EnumInfo info{"Many", {}};
  for (size_t i = 0; i < names.size(); ++i) info.members.emplace_back(names[i], static_cast<int64_t>(i));
  const GFramework::EnumNames lookup(info);
  const auto find = [&](const std::string& word, bool padded) {
    const std::string text = word + std::string(16, 'x');  // readable past the word, never part of it
    const int64_t* value = lookup.Find(std::string_view(text).substr(0, word.size()), padded);
    return value ? *value : int64_t{-1};
  };
  for (const bool padded : {false, true}) {
    for (size_t i = 0; i < 300; ++i) {
      std::string upper = names[i];
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(find(names[i], padded), static_cast<int64_t>(i)) << names[i];
      EXPECT_EQ(find(upper, padded), static_cast<int64_t>(i)) << upper;
    }
    for (const char* miss : {"Member300", "Member", "Member12x", "Member1 ", "ember12", ""}) {
      EXPECT_EQ(find(miss, padded), -1) << "'" << miss << "'";
    }
  }
}

TEST(TableReaderCells, AFailureAnywhereYieldsNoRecords) {
  try {
    ReadTableText<TextThenNumber>("h\na\t1\nb\t2\nc\tx\nd\t4");
    FAIL() << "expected a failure";
  } catch (const TableReadError& e) {
    EXPECT_EQ(e.kind(), TableReadError::Kind::Conversion);
    EXPECT_EQ(std::string(e.what()).rfind("Line: 4.", 0), 0u);
  }
}

// --- single cells ---

template <class T>
struct Case {
  const char* cell;
  CellStatus status;
  T value;
};

// Each case is read alone and, as the reader reads lines far from the text's end, with digits
// after it that must not leak into its value.
template <class T>
void ExpectCells(std::initializer_list<Case<T>> cases) {
  for (const auto& c : cases) {
    const std::string padded = std::string(c.cell) + std::string(16, '9');
    for (const bool inText : {false, true}) {
      const std::string_view cell = inText ? std::string_view(padded).substr(0, std::strlen(c.cell)) : c.cell;
      T out{};
      EXPECT_EQ(inText ? GFramework::detail::ParsePaddedCell(cell, out) : ParseCell(cell, out), c.status)
          << "cell '" << c.cell << "' in text " << inText;
      if (c.status == CellStatus::Ok) {
        EXPECT_EQ(out, c.value) << "cell '" << c.cell << "' in text " << inText;
      }
    }
  }
}

constexpr auto Ok = CellStatus::Ok;
constexpr auto Bad = CellStatus::Invalid;
constexpr auto Empty = CellStatus::Empty;

TEST(TableCells, Integers) {
  ExpectCells<int32_t>({
      {" 12 ", Ok, 12},         {"1,000", Ok, 1000},     {"1,,0,00,", Ok, 1000},
      {"- 5", Ok, -5},          {"5-", Ok, -5},          {"\t5 - ", Ok, -5},
      {"+7", Ok, 7},            {"5.", Ok, 5},           {"5.000", Ok, 5},
      {".0", Ok, 0},            {"-2147483648", Ok, std::numeric_limits<int32_t>::min()},
      {"2147483647", Ok, 2147483647},
      {"2147483648", Bad, 0},   {"1e3", Bad, 0},         {"5.01", Bad, 0},
      {",5", Bad, 0},           {"--5", Bad, 0},         {"-5-", Bad, 0},
      {"0x10", Bad, 0},         {"$5", Bad, 0},          {"5 5", Bad, 0},
      {".", Bad, 0},            {"-", Bad, 0},           {"5\xC2\xA0", Bad, 0},
      {"", Empty, 0},           {" \t ", Empty, 0},      {"\xC2\xA0\xE3\x80\x80\xEF\xBB\xBF", Empty, 0},
  });
}

TEST(TableCells, IntegerRangesFollowTheColumnType) {
  ExpectCells<uint8_t>({{"255", Ok, 255}, {"256", Bad, 0}, {"-1", Bad, 0}, {"-0", Ok, 0}});
  ExpectCells<int16_t>({{"-32768", Ok, -32768}, {"32768", Bad, 0}});
  ExpectCells<uint16_t>({{"65535", Ok, 65535}, {"65536", Bad, 0}, {"0", Ok, 0}, {"7", Ok, 7}});
  ExpectCells<int32_t>({{"-12345678", Ok, -12345678}, {"99999999", Ok, 99999999}, {"1234567a", Bad, 0},
                        {"-", Bad, 0}, {"-9", Ok, -9}});
  ExpectCells<uint32_t>({{"4,294,967,295", Ok, 4294967295u}, {"4294967296", Bad, 0}});
  ExpectCells<int64_t>({{"-9223372036854775808", Ok, std::numeric_limits<int64_t>::min()},
                        {"9223372036854775808", Bad, 0},
                        {"637012345678901234", Ok, 637012345678901234}, {"-000000000000000009", Ok, -9},
                        {"12345678", Ok, 12345678}, {"1234567/", Bad, 0}, {"1234567:", Bad, 0},
                        {"123456781234567\xB9", Bad, 0}, {"12345678 1234567", Bad, 0},
                        {"99999999999999999999999", Bad, 0}});
}

// Long cells are read in up to three words: a stray byte in any of them fails the cell, and blanks or
// signs the words do not take leave it to the full grammar.
TEST(TableCells, LongIntegersReadEveryWord) {
  ExpectCells<int64_t>({{"123456789", Ok, 123456789}, {"-1234567890123456", Ok, -1234567890123456},
                        {"12345678901234567", Ok, 12345678901234567}, {"-123456789012345678", Ok, -123456789012345678},
                        {"000000000123456789", Ok, 123456789}, {"1234567890123456 ", Ok, 1234567890123456},
                        {"1x345678901234567", Bad, 0}, {"123456789x12345678", Bad, 0},
                        {"12345678901234567x", Bad, 0}, {"1234567890123456-", Ok, -1234567890123456},
                        {"12x456789", Bad, 0}, {"1234567x90123456", Bad, 0}});
  ExpectCells<uint64_t>({{"999999999999999999", Ok, 999999999999999999u}, {"-12345678901", Bad, 0}});
  ExpectCells<int32_t>({{"-2147483649", Bad, 0}, {"000000002147483647", Ok, 2147483647},
                        {"100000000000000000", Bad, 0}});
}

struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

TEST(TableCells, FloatsUseTheDotWhateverTheLocale) {
  // A device language that writes decimals with a comma must not change how tables read.
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "fr_FR.UTF-8");
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  ExpectCells<float>({
      {"1.5", Ok, 1.5f},          {" -0.25 ", Ok, -0.25f}, {".5", Ok, 0.5f},
      {"1,000.25", Ok, 1000.25f}, {"1,5", Ok, 15.0f},      {"3-", Ok, -3.0f},
      {"1e3", Bad, 0},            {"1.5.", Bad, 0},        {"1 000", Bad, 0},
      {"10000000000000000000000000000000000000000", Bad, 0},  // beyond the float range
      {"0.0000000000000000000000000000000000000000000001", Ok, 0.0f},
      {"", Empty, 0},
  });
  std::locale::global(previous);
  std::setlocale(LC_ALL, previousC.c_str());
}

// Short decimals are read without from_chars: the value must be the one from_chars gives, bit for bit.
TEST(TableCells, ShortDecimalsReadAsFromCharsReadsThem) {
  const auto same = [](const std::string& text) {
    float f = 0, fRef = 0;
    double d = 0, dRef = 0;
    std::from_chars(text.data(), text.data() + text.size(), fRef, std::chars_format::fixed);
    std::from_chars(text.data(), text.data() + text.size(), dRef, std::chars_format::fixed);
    EXPECT_EQ(ParseCell(text, f), CellStatus::Ok) << text;
    EXPECT_EQ(ParseCell(text, d), CellStatus::Ok) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(f), std::bit_cast<std::uint32_t>(fRef)) << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(d), std::bit_cast<std::uint64_t>(dRef)) << text;
  };
  for (const char* text : {"0.1", "-0.0", "16777216", "16777217", "0.3333333333", "9007199254740993",
                           "1.0000000000000000000001", "123456.789", "-0.0000000001", "4503599627370497.5"}) {
    same(text);
  }
  std::uint64_t x = 88172645463325252u;  // xorshift: many digit counts and fraction lengths
  for (int i = 0; i < 20000; ++i) {
    x ^= x << 13; x ^= x >> 7; x ^= x << 17;
    const std::string digits = std::to_string(x >> (x % 40));
    const std::size_t point = (x >> 8) % (digits.size() + 1);
    same(digits.substr(0, point) + (point < digits.size() ? "." + digits.substr(point) : ""));
  }
}

TEST(TableCells, Booleans) {
  ExpectCells<bool>({{"TRUE", Ok, true}, {" 1 ", Ok, true}, {"False", Ok, false}, {"0", Ok, false},
                     {"yes", Bad, false}, {"2", Bad, false}, {"", Empty, false}});
}

}  // namespace
