#pragma once
// Table texts for the shop, offer and event table tests: each row names only the cells it cares
// about; the others get a plain value of their column's type (0, false or empty text).
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/tables/TableSchema.h"

namespace VIrizuzu::test {

using Row = std::map<std::string, std::string>;

template <class R>
std::string TableText(const std::vector<Row>& rows) {
  const auto& columns = R::TableSchema().columns();
  std::string text;
  for (size_t i = 0; i < columns.size(); ++i) text += (i ? "\t" : "") + columns[i]->name;
  for (const Row& row : rows) {
    for (const auto& [name, cell] : row) {
      if (!R::TableSchema().FindField(name)) throw std::invalid_argument("no column " + name);
    }
    text += "\n";
    for (size_t i = 0; i < columns.size(); ++i) {
      const auto& column = *columns[i];
      const auto cell = row.find(column.name);
      const std::string_view type = column.access->TypeName();
      const std::string plain = type == "String" ? "" : type == "Boolean" ? "false" : "0";
      text += (i ? "\t" : "") + (cell == row.end() ? plain : cell->second);
    }
  }
  return text + "\n";
}

// A table of class T loaded from those rows.
template <class T>
std::shared_ptr<T> MakeTable(const std::vector<Row>& rows) {
  auto table = std::make_shared<T>();
  table->LoadFromString(TableText<typename T::Record>(rows));
  return table;
}

}  // namespace VIrizuzu::test
