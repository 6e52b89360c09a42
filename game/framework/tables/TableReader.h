#pragma once
// Reader of the tab-separated table text.
//
// Lines end at CR LF, LF or CR (a break at the very end starts no further line) and are numbered
// from 1, header lines included. The record's header lines are skipped unread; with CommentLines, a
// line whose first non-blank characters are "//" is skipped. Every other line is one record: each
// column but the last takes the cell up to the next tab, the last column takes the rest of the line
// (further tabs included). A failure anywhere throws TableReadError and yields no record at all.
#include <memory>
#include <string_view>
#include <vector>

#include "game/framework/tables/TableSchema.h"

namespace GFramework {

namespace detail {
using NewRecordFn = void* (*)(void* context);
// Reads every data line of `text`; for each it asks `newRecord` for a fresh record and fills it.
void ReadTableText(std::string_view text, const RecordSchema& schema, NewRecordFn newRecord,
                   void* context);
}  // namespace detail

// The records of `text` in line order; throws TableReadError.
template <TableRecord R>
std::vector<std::shared_ptr<R>> ReadTableText(std::string_view text) {
  std::vector<std::shared_ptr<R>> records;
  detail::ReadTableText(
      text, R::TableSchema(),
      [](void* context) -> void* {
        auto& out = *static_cast<std::vector<std::shared_ptr<R>>*>(context);
        return out.emplace_back(std::make_shared<R>()).get();
      },
      &records);
  return records;
}

}  // namespace GFramework
