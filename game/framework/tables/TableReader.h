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
#include <new>
#include <utility>
#include <string_view>
#include <vector>

#include "game/framework/tables/TableSchema.h"

// A record is value-initialized, so cleared before its constructor runs. GCC's generic x86 tuning
// clears an object of more than 96 bytes with `rep stos`, whose start costs more than the clearing at
// a record's size; the Skylake tuning clears it in vector stores. Only the code chosen changes.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define HM_RECORD_CLEAR_TUNING __attribute__((target("tune=skylake")))
#else
#define HM_RECORD_CLEAR_TUNING
#endif

namespace GFramework {

namespace detail {
using NewRecordFn = void* (*)(void* context);
// Reads every data line of `text`; for each it asks `newRecord` for a fresh record and fills it.
void ReadTableText(std::string_view text, const RecordSchema& schema, NewRecordFn newRecord,
                   void* context);
// About how many records `text` holds: its lines past the header (exact for a short text, scaled
// from its start for a long one).
size_t ExpectedRecords(std::string_view text, const RecordSchema& schema);

// Records made in place in raw blocks, each constructed only when its line is read: one allocation
// for a whole table when the estimate holds, and no memory touched twice. Every record's pointer shares ownership of all the
// blocks, which live as long as any record does.
template <class R>
class RecordBlocks {
 public:
  explicit RecordBlocks(size_t expected)
      : nextSize_(std::max<size_t>(expected, 4)), moreSize_(std::max<size_t>(expected / 4, 64)) {}
  RecordBlocks(const RecordBlocks&) = delete;
  RecordBlocks& operator=(const RecordBlocks&) = delete;
  ~RecordBlocks() {
    for (Block& b : blocks_) {
      // First to last: the records' heap text then lies in the order it is freed, toward the heap's
      // top, so the allocator merges each piece into the top instead of into the chunk below it.
      for (size_t i = 0; i < b.made; ++i) b.records[i].~R();
      ::operator delete(b.records, std::align_val_t{alignof(R)});
    }
  }

  R* Next() {
    if (blocks_.empty() || blocks_.back().made == blocks_.back().size) AddBlock();
    Block& b = blocks_.back();
    R* record = Construct(b.records + b.made);
    ++b.made;
    return record;
  }

 private:
  HM_RECORD_CLEAR_TUNING static R* Construct(void* slot) { return ::new (slot) R(); }

  struct Block {
    R* records;
    size_t size, made;
  };
  void AddBlock() {
    blocks_.reserve(blocks_.size() + 1);
    auto* raw = static_cast<R*>(::operator new(nextSize_ * sizeof(R), std::align_val_t{alignof(R)}));
    blocks_.push_back(Block{raw, nextSize_, 0});
    nextSize_ = moreSize_;  // only when the estimate fell short
  }

  std::vector<Block> blocks_;
  size_t nextSize_, moreSize_;
};
}  // namespace detail

// The records of `text` in line order; throws TableReadError.
template <TableRecord R>
std::vector<std::shared_ptr<R>> ReadTableText(std::string_view text) {
  const RecordSchema& schema = R::TableSchema();
  const size_t expected = detail::ExpectedRecords(text, schema);
  // The records share the blocks through a few owners in turn, not one: releasing a table's records
  // one after another then does not wait on the same count's previous store at every record.
  constexpr size_t kOwners = 8;
  using Blocks = detail::RecordBlocks<R>;
  struct Context {
    std::vector<std::shared_ptr<R>> records;
    Blocks* blocks;
    std::shared_ptr<Blocks> owners[kOwners];
    size_t turn;
  } context{{}, nullptr, {}, 0};
  {
    const auto blocks = std::make_shared<Blocks>(expected);
    context.blocks = blocks.get();
    for (auto& owner : context.owners) {
      auto holder = std::make_shared<std::shared_ptr<Blocks>>(blocks);
      owner = std::shared_ptr<Blocks>(holder, blocks.get());
    }
  }
  context.records.reserve(expected);
  detail::ReadTableText(
      text, schema,
      [](void* raw) -> void* {
        auto& c = *static_cast<Context*>(raw);
        const auto& owner = c.owners[c.turn++ % kOwners];
        return c.records.emplace_back(owner, c.blocks->Next()).get();
      },
      &context);
  return std::move(context.records);
}

}  // namespace GFramework
