#include "game/framework/tables/TableReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "game/framework/tables/TableErrors.h"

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

// The first tab at or after `from`, or the line's size. Eight bytes a step: most cells end within
// the first step, so the loop's exit is predictable where a byte loop's is not.
size_t FindTab(std::string_view line, size_t from) {
  size_t i = from;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t ones = 0x0101010101010101u, lows = ones * 0x7F, tabs = ones * '\t';
    for (; i + 8 <= line.size(); i += 8) {
      uint64_t word;
      std::memcpy(&word, line.data() + i, 8);
      const uint64_t x = word ^ tabs;
      const uint64_t tabBytes = ~(((x & lows) + lows) | x | lows);  // high bit of each tab byte
      if (tabBytes != 0) return i + static_cast<size_t>(std::countr_zero(tabBytes) >> 3);
    }
  }
  while (i < line.size() && line[i] != '\t') ++i;
  return i;
}

// Cuts `line` into one cell per column; the last column takes the rest of the line.
void CutCells(std::string_view line, int lineNo, const std::vector<const RecordSchema::Field*>& columns,
              std::vector<std::string_view>& cells) {
  size_t pos = 0;
  const size_t last = columns.size() - 1;
  for (size_t c = 0; c < last; ++c) {
    const size_t tab = FindTab(line, pos);
    if (tab == line.size()) {
      if (c == 0 && IsBlankCell(line)) ThrowEmptyLine(lineNo);
      ThrowMissingTab(lineNo, *columns[c]);
    }
    cells[c] = line.substr(pos, tab - pos);
    pos = tab + 1;
  }
  cells[last] = line.substr(pos);
}

void ReadLine(std::string_view line, int lineNo, const RecordSchema& schema,
              std::vector<std::string_view>& cells, NewRecordFn newRecord, void* context) {
  const auto& columns = schema.columns();
  CutCells(line, lineNo, columns, cells);
  void* record = newRecord(context);
  for (size_t c = 0; c < columns.size(); ++c) {
    switch (columns[c]->access->Read(record, cells[c])) {
      case CellStatus::Ok: break;
      case CellStatus::Empty: ThrowEmptyValue(lineNo, schema, *columns[c]);
      case CellStatus::Invalid: ThrowConversion(lineNo, line, cells[c], *columns[c]);
    }
  }
}

}  // namespace

size_t MaxRecords(std::string_view text, const RecordSchema& schema) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (text.empty()) return 0;
  // Line breaks: LF, and CR not followed by LF; a break at the very end starts no further line.
  size_t breaks = 0;
  for (const char* p = text.data(), *end = p + text.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr; ++p) {
    ++breaks;
  }
  for (size_t at = text.find('\r'); at != text.npos; at = text.find('\r', at + 1)) {
    if (at + 1 == text.size() || text[at + 1] != '\n') ++breaks;
  }
  const char last = text.back();
  const size_t lines = breaks + (last == '\n' || last == '\r' ? 0 : 1);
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
  // The next CR and LF at or after `pos`, each found again only once passed.
  auto next = [&](char c, size_t from) { const size_t at = text.find(c, from); return at == text.npos ? n : at; };
  size_t nextCr = next('\r', 0), nextLf = next('\n', 0);
  size_t pos = 0;
  int lineNo = 0;
  while (pos < n) {
    if (nextCr < pos) nextCr = next('\r', pos);
    if (nextLf < pos) nextLf = next('\n', pos);
    const size_t end = std::min(nextCr, nextLf);
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + ((end + 1 < n && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);
    ++lineNo;
    if (lineNo <= schema.headerLines()) continue;
    if (schema.commentLines() && TrimStartBlanks(line).starts_with("//")) continue;
    ReadLine(line, lineNo, schema, cells, newRecord, context);
  }
}

}  // namespace GFramework::detail
