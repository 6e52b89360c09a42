#include "game/framework/tables/TableReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/framework/tables/TableErrors.h"

#if defined(__GNUC__)
#define HM_FIXED_PLACE __attribute__((noinline, aligned(64)))
#else
#define HM_FIXED_PLACE
#endif

namespace GFramework::detail {
namespace {

using Kind = TableReadError::Kind;

// 1-based character position of `cell` within `line` (UTF-8 continuation bytes do not count).
size_t CharColumn(std::string_view line, std::string_view cell) {
  const auto offset = static_cast<size_t>(cell.data() - line.data());
  size_t column = 1;
  for (size_t i = 0; i < offset; ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  }
  return column;
}

[[noreturn]] void ThrowConversion(int lineNo, std::string_view line, std::string_view cell,
                                  const RecordSchema::Field& field) {
  std::string m = "Line: " + std::to_string(lineNo) + ". Column: " +
                  std::to_string(CharColumn(line, cell)) + ". Field: " + field.name +
                  ". Error Converting '" + std::string(cell) + "' to type: '" +
                  std::string(field.access->TypeName()) + "'. ";
  if (field.access->IsEnum()) m += "The value don't is on the Enum.";
  throw TableReadError(Kind::Conversion, m);
}

[[noreturn]] void ThrowEmptyValue(int lineNo, const RecordSchema& schema,
                                  const RecordSchema::Field& field) {
  throw TableReadError(Kind::EmptyValue,
                       "Line: " + std::to_string(lineNo) + ". Field: " + field.name +
                           ". The cell is empty, but field " + field.name + " of record class " +
                           schema.recordName() + " declares no null default: the column needs a "
                           "null default to be left empty.");
}

[[noreturn]] void ThrowEmptyLine(int lineNo) {
  throw TableReadError(Kind::Layout, "Line: " + std::to_string(lineNo) + ". The line is empty.");
}

[[noreturn]] void ThrowMissingTab(int lineNo, const RecordSchema::Field& field) {
  throw TableReadError(Kind::Layout, "Line: " + std::to_string(lineNo) + ". Field: " + field.name +
                                         ". No tab follows the cell of field " + field.name +
                                         ": the line has fewer cells than the record has columns.");
}

// Calls `stop(i, byte)` for each byte below CR + 1 (tab, LF and CR among them) from `from` on, until it
// answers true; returns that byte's place, or the text's size. Sixteen bytes a step with the vector
// unit, else eight in a word, and within a step one turn per such byte: cells are short, and a byte
// loop would mispredict its exit each cell.
template <class Stop>
size_t ScanControls(std::string_view text, size_t from, Stop stop) {
  size_t i = from;
#if defined(__SSE2__)
  const __m128i top = _mm_set1_epi8('\r');
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    auto controls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(bytes, top), bytes)));
    for (; controls != 0; controls &= controls - 1) {
      const size_t at = i + static_cast<size_t>(std::countr_zero(controls));
      if (stop(at, text[at])) return at;
    }
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t ones = 0x0101010101010101u, lows = ones * 0x7F, highs = ones * 0x80;
    for (; i + 8 <= text.size(); i += 8) {
      uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      // The high bit of each byte below CR + 1, exactly (no carry crosses a byte).
      uint64_t controls = ~(((word & lows) + ones * (0x80 - ('\r' + 1))) | word) & highs;
      for (; controls != 0; controls &= controls - 1) {
        const int bit = std::countr_zero(controls);  // the byte's top bit: 8 k + 7
        const size_t at = i + static_cast<size_t>(bit >> 3);
        if (stop(at, static_cast<char>(word >> (bit - 7)))) return at;  // the byte from the word, not memory
      }
    }
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) <= '\r' && stop(i, text[i])) return i;
  }
  return i;
}

size_t LineEnd(std::string_view text, size_t from) {
  return ScanControls(text, from, [](size_t, char ch) { return ch == '\n' || ch == '\r'; });
}

// Cuts the line starting at `pos` into one cell per column (the last column takes the rest of the
// line, further tabs included) and answers where the line ends. Kept apart and on a cache line's
// start: its loop turns with the data, and how well those turns are foreseen moved with wherever
// the surrounding code placed the loop.
HM_FIXED_PLACE size_t CutCells(std::string_view text, size_t pos, int lineNo,
                               const std::vector<const RecordSchema::Field*>& columns,
                               std::string_view* cells) {
  const size_t last = columns.size() - 1;
  size_t c = 0, cellStart = pos;
  const char* const base = text.data();
  // Plain stores through a local pointer: no bounds check and no reload of a vector's data.
  const auto tabAt = [&](size_t at) {
    if (c < last) {
      cells[c++] = std::string_view(base + cellStart, at - cellStart);
      cellStart = at + 1;
    }
  };
  size_t end = text.size();
  size_t from = pos;
#if defined(__SSE2__)
  // Tabs and line breaks as two masks a step: each tab is taken from its bit, with no byte read back
  // and no turn between tab and break.
  const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  for (; from + 16 <= text.size(); from += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
    auto tabs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tab)));
    const auto breaks = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr))));
    if (breaks != 0) tabs &= (breaks & -breaks) - 1;  // only the tabs before the first break
    for (; tabs != 0; tabs &= tabs - 1) tabAt(from + static_cast<size_t>(std::countr_zero(tabs)));
    if (breaks != 0) {
      end = from + static_cast<size_t>(std::countr_zero(breaks));
      break;
    }
  }
  if (end == text.size())
#endif
    end = ScanControls(text, from, [&](size_t at, char ch) {
      if (ch == '\t') {
        tabAt(at);
        return false;
      }
      return ch == '\n' || ch == '\r';
    });
  if (c < last) {
    if (c == 0 && IsBlankCell(text.substr(pos, end - pos))) ThrowEmptyLine(lineNo);
    ThrowMissingTab(lineNo, *columns[c]);
  }
  cells[last] = std::string_view(base + cellStart, end - cellStart);
  return end;
}

// Reads the line starting at `pos` into a new record; answers where the line ends.
size_t ReadLine(std::string_view text, size_t pos, int lineNo, const RecordSchema& schema,
                std::vector<std::string_view>& cells, NewRecordFn newRecord, void* context) {
  const auto& columns = schema.columns();
  const size_t end = CutCells(text, pos, lineNo, columns, cells.data());
  void* record = newRecord(context);
  const bool padded = end + 16 <= text.size();  // every cell of the line starts at or before its end
  const auto [status, c] = schema.ReadRow(record, cells.data(), padded);
  switch (status) {
    case CellStatus::Ok: break;
    case CellStatus::Empty: ThrowEmptyValue(lineNo, schema, *columns[c]);
    case CellStatus::Invalid: ThrowConversion(lineNo, text.substr(pos, end - pos), cells[c], *columns[c]);
  }
  return end;
}

}  // namespace

size_t ExpectedRecords(std::string_view text, const RecordSchema& schema) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (text.empty()) return 0;
  // Lines are counted in the first 64 KB (most tables are smaller: exact) and scaled to the rest.
  const std::string_view sample = text.substr(0, size_t{64} << 10);
  size_t breaks = 0;
  for (const char *p = sample.data(), *end = p + sample.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr; ++p) {
    ++breaks;
  }
  for (size_t at = sample.find('\r'); at != sample.npos; at = sample.find('\r', at + 1)) {
    if (at + 1 == sample.size() || sample[at + 1] != '\n') ++breaks;
  }
  const char last = sample.back();
  size_t lines = breaks + (last == '\n' || last == '\r' ? 0 : 1);
  if (sample.size() < text.size()) {
    lines = static_cast<size_t>(static_cast<double>(lines) * static_cast<double>(text.size()) /
                                static_cast<double>(sample.size()) * 1.05) + 16;
  }
  const auto header = static_cast<size_t>(std::max(schema.headerLines(), 0));
  return lines > header ? lines - header : 0;
}

void ReadTableText(std::string_view text, const RecordSchema& schema, NewRecordFn newRecord,
                   void* context) {
  if (schema.columns().empty()) {
    throw std::logic_error("Record class " + schema.recordName() + " declares no column");
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark is no content
  std::vector<std::string_view> cells(schema.columns().size());
  const size_t n = text.size();
  size_t pos = 0;
  int lineNo = 0;
  while (pos < n) {
    ++lineNo;
    const bool header = lineNo <= schema.headerLines();
    // Only a line that may be skipped is bounded before its cells are cut.
    size_t end = header || schema.commentLines() ? LineEnd(text, pos) : 0;
    const bool skip = header || (schema.commentLines() && TrimStartBlanks(text.substr(pos, end - pos)).starts_with("//"));
    if (!skip) end = ReadLine(text, pos, lineNo, schema, cells, newRecord, context);
    pos = end + ((end + 1 < n && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);
  }
}

}  // namespace GFramework::detail
