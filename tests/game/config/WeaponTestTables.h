#pragma once
// Builds small table texts for the weapon, skin and gear tests: a header of the record's columns and
// one line per row, every cell "0" unless the row names it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/tables/TableSchema.h"

namespace hm::test {

using Cells = std::map<std::string, std::string>;

template <class R>
std::string TableText(const std::vector<Cells>& rows) {
  const auto& columns = R::TableSchema().columns();
  std::string text;
  for (size_t i = 0; i < columns.size(); ++i) text += (i ? "\t" : "") + columns[i]->name;
  text += "\n";
  for (const Cells& row : rows) {
    for (size_t i = 0; i < columns.size(); ++i) {
      const auto it = row.find(columns[i]->name);
      text += (i ? "\t" : "") + (it == row.end() ? std::string("0") : it->second);
    }
    text += "\n";
  }
  return text;
}

// A fresh table of class T holding the rows.
template <class T>
std::shared_ptr<T> MakeTable(const std::vector<Cells>& rows) {
  auto table = std::make_shared<T>();
  table->LoadFromString(TableText<typename T::Record>(rows));
  return table;
}

}  // namespace hm::test
