#pragma once
// Reader of the tab-separated table text.
//
// Lines end at CR LF, LF or CR (a break at the very end starts no further line) and are numbered
// from 1, header lines included. The record's header lines are skipped unread; with CommentLines, a
// line whose first non-blank characters are "//" is skipped. Every other line is one record: each
// column but the last takes the cell up to the next tab, the last column takes the rest of the line
// (further tabs included). A failure anywhere throws TableReadError and yields no record at all.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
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

namespace detail {
// Records made in blocks: one allocation for many rows instead of one a row. Every record's
// pointer shares ownership of all the blocks, which live as long as any record does.
template <class R>
struct RecordBlocks {
  // Blocks double from a few records, so a short table makes few spare records.
  static constexpr size_t FIRST = 4, LARGEST = 256;
  std::vector<std::unique_ptr<R[]>> blocks;
  size_t lastSize = 0, usedInLast = 0;

  R* Next() {
    if (usedInLast == lastSize) {
      lastSize = lastSize == 0 ? FIRST : std::min(lastSize * 2, LARGEST);
      blocks.push_back(std::make_unique<R[]>(lastSize));
      usedInLast = 0;
    }
    return &blocks.back()[usedInLast++];
  }
};
}  // namespace detail

// The records of `text` in line order; throws TableReadError.
template <TableRecord R>
std::vector<std::shared_ptr<R>> ReadTableText(std::string_view text) {
  struct Context {
    std::vector<std::shared_ptr<R>> records;
    std::shared_ptr<detail::RecordBlocks<R>> blocks = std::make_shared<detail::RecordBlocks<R>>();
  } context;
  detail::ReadTableText(
      text, R::TableSchema(),
      [](void* raw) -> void* {
        auto& c = *static_cast<Context*>(raw);
        return c.records.emplace_back(c.blocks, c.blocks->Next()).get();
      },
      &context);
  return std::move(context.records);
}

}  // namespace GFramework
