#pragma once
// Look-ups shared by the table classes.
//
// A table that failed to load is empty and has no indexes, and the base's index look-up would then
// throw; these answer none instead, so bad table files never reach callers as exceptions.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace VIrizuzu::TableLookup {

// The first row whose indexed field is `key`; none when absent or when the table has no rows.
template <class K, class Table>
typename Table::RecordPtr ByIndex(const Table& table, std::string_view index, const std::type_identity_t<K>& key) {
  if (table.isEmpty()) return nullptr;
  return table.template FindRecordByIndex<K>(index, key);
}

// The first row in file order that `match` accepts; none when no row does.
template <class Table, class Pred>
typename Table::RecordPtr First(const Table& table, Pred&& match) {
  for (const auto& row : table) {
    if (std::invoke(match, *row)) return row;
  }
  return nullptr;
}

// A new list of the rows `match` accepts, in file order (the rows themselves are shared).
template <class Table, class Pred>
typename Table::RecordList Filter(const Table& table, Pred&& match) {
  typename Table::RecordList rows;
  for (const auto& row : table) {
    if (std::invoke(match, *row)) rows.push_back(row);
  }
  return rows;
}

}  // namespace VIrizuzu::TableLookup
