#include "game/framework/tables/TableReader.h"

#include <algorithm>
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

// Cuts `line` into one cell per column; the last column takes the rest of the line.
void CutCells(std::string_view line, int lineNo, const std::vector<const RecordSchema::Field*>& columns,
              std::vector<std::string_view>& cells) {
  size_t pos = 0;
  const size_t last = columns.size() - 1;
  for (size_t c = 0; c < last; ++c) {
    // Cells are short: a plain scan beats a library search call per cell.
    size_t tab = pos;
    while (tab < line.size() && line[tab] != '\t') ++tab;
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
