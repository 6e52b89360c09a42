hm_add_fuzzer(table_reader SOURCES
  game/framework/tables/TableCells.cpp
  game/framework/tables/TableReader.cpp
  engine/core/Log.cpp)
