// The table base: loads, append mode, and the named field indexes.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/framework/tables/GConfigDataTable.h"

namespace {

using GFramework::GConfigDataTable;
using GFramework::InvalidCastError;
using GFramework::InvalidOperationError;

// Tests the table base with a small record that has one field of each supported kind, this
// enumeration among them. A text goes through the loader into shared records, then through the
// loaded hook, which builds the index on id; look-ups then go through that index. Loads outside
// append mode run the hook each time, while append mode holds it back until it is closed. Indexes
// are separate from the record list, so they can be missing or older than the records.
enum class Kind : int16_t { Small = 1, Big = 2 };
// The argument serves only to select the overload for this type. The description is static, so the
// returned reference stays valid.
const GFramework::EnumInfo& DescribeEnum(Kind) {
  static const GFramework::EnumInfo info{"Kind", {{"Small", 1}, {"Big", 2}}};
  return info;
}

// Fields and columns are declared together here. The ignored slot is not read from the text and
// keeps its default of 0 until code sets it, yet it can still be indexed by name.
struct Row {
  int32_t id = 0;
  int16_t level = 0;
  std::string name;
  Kind kind = Kind::Small;
  int32_t slot = 0;  // not a column, but indexable
  HM_TABLE_RECORD(Row, HM_COL(id), HM_COL(level), HM_COL(name), HM_COL(kind), HM_COL(slot).Ignored())
};

class RowTable : public GConfigDataTable<Row> {
 public:
  RowTable() : GConfigDataTable("RowTable") {}
  int loadedCalls = 0;
  bool failInHook = false;

 protected:
  // The counter goes up before the possible throw, and the index is built after it, so a failing
  // hook is counted but leaves no new index.
  void OnDataLoaded() override {
    ++loadedCalls;
    if (failInHook) throw std::runtime_error("hook failed");
    RebuildIndexField<int32_t>("id");
  }
};

constexpr const char* kHeader = "id\tlevel\tname\tkind\n";
std::string Text(const std::string& rows) { return kHeader + rows; }

std::vector<int32_t> Ids(const RowTable::RecordList& rows) {
  std::vector<int32_t> ids;
  for (const auto& r : rows) ids.push_back(r->id);
  return ids;
}

// Runs the call and gives the message of an exception of type E or one derived from it. A call
// that does not throw gives the fixed sentence, which then fails the comparison; an exception of
// another type passes through and fails the test.
template <class E>
std::string FailureOf(auto call) {
  try {
    call();
  } catch (const E& e) {
    return e.what();
  }
  return "no failure of the expected kind";
}

TEST(TableLoads, ALoadReplacesAndAppendModeAdds) {
  RowTable t;
  t.LoadFromString(Text("1\t0\ta\tSmall\n2\t0\tb\tBig"));
  EXPECT_TRUE(t.isLoaded());
  EXPECT_EQ(t.loadedCalls, 1);
  t.LoadFromString(Text("3\t0\tc\tSmall"));
  EXPECT_EQ(Ids(t.records()), (std::vector<int32_t>{3}));
  EXPECT_EQ(t.loadedCalls, 2);

  t.BeginLoadAppend();  // appends also to what was loaded before append mode
  t.LoadFromString(Text("4\t0\td\tSmall"));
  t.LoadFromString(Text("5\t0\te\tBig"));
  // Still 2 after two loads: the hook waits for EndLoadAppend and then runs once for all the rows.
  EXPECT_EQ(t.loadedCalls, 2);
  t.EndLoadAppend();
  EXPECT_EQ(Ids(t.records()), (std::vector<int32_t>{3, 4, 5}));
  EXPECT_EQ(t.loadedCalls, 3);
  EXPECT_FALSE(t.isAppendLoading());

  t.EndLoadAppend();  // without BeginLoadAppend: nothing
  EXPECT_EQ(t.loadedCalls, 3);
}

TEST(TableLoads, FailedLoadsAddNothing) {
  RowTable t;
  t.LoadFromString(Text("1\t0\ta\tSmall"));
  EXPECT_EQ(FailureOf<std::invalid_argument>([&] { t.LoadFromString(""); }), "Content is null or empty");
  EXPECT_EQ(t.count(), 1);  // the empty text fails before anything is cleared

  // The first row is good, but the "x" in the id column of the second fails the whole load, so not
  // even row 2 stays.
  EXPECT_THROW(t.LoadFromString(Text("2\t0\tb\tSmall\nx\t0\tc\tSmall")), GFramework::TableReadError);
  EXPECT_TRUE(t.isEmpty());  // a reload clears first
  EXPECT_FALSE(t.isLoaded());

  RowTable appended;
  appended.BeginLoadAppend();
  appended.LoadFromString(Text("1\t0\ta\tSmall"));
  // Row 2 could be read, yet the bad level in row 3 drops both. The record of the earlier load
  // stays, because append mode does not clear first.
  EXPECT_THROW(appended.LoadFromString(Text("2\t0\tb\tSmall\n3\tbad\tc\tSmall")), GFramework::TableReadError);
  EXPECT_EQ(Ids(appended.records()), (std::vector<int32_t>{1}));
  EXPECT_FALSE(appended.isLoaded());
}

class ConfigUnnamed : public GConfigDataTable<Row> {};

TEST(TableLoads, NamesAreGivenOrTheBareClassName) {
  EXPECT_EQ(RowTable().GetName(), "RowTable");
  // Without a given name the table uses its class name, with no namespace in front.
  EXPECT_EQ(ConfigUnnamed().GetName(), "ConfigUnnamed");
}

TEST(TableLoads, AssetArgumentsAreChecked) {
  RowTable t;
  EXPECT_EQ(FailureOf<GFramework::MissingArgumentError>([&] { t.LoadFromAsset(std::nullopt); }),
            "Asset data is invalid");
  EXPECT_EQ(FailureOf<std::invalid_argument>([&] { t.LoadFromAssetPath(""); }), "Asset path is null or empty");
}

TEST(TableLoads, AFailingHookLeavesTheRecordsAndTheAppendMode) {
  RowTable t;
  t.failInHook = true;
  t.BeginLoadAppend();
  t.LoadFromString(Text("1\t0\ta\tSmall"));
  // The exception leaves EndLoadAppend before append mode is switched off. The record is already
  // in, so the table counts as loaded even though its hook did not finish.
  EXPECT_THROW(t.EndLoadAppend(), std::runtime_error);
  EXPECT_EQ(t.count(), 1);
  EXPECT_TRUE(t.isLoaded());
  EXPECT_TRUE(t.isAppendLoading());
}

TEST(TableIndexes, SharedKeysAnswerTheFirstRecordOrTheIndexOwnList) {
  RowTable t;
  t.LoadFromString(Text("5\t0\tfirst\tSmall\n7\t0\tlone\tSmall\n5\t0\tsecond\tBig"));
  // Two records share id 5, and the single look-up gives the one that came first in the text. A
  // key with no record gives null rather than an exception.
  EXPECT_EQ(t.FindRecordByIndex<int32_t>("id", 5)->name, "first");
  EXPECT_EQ(t.FindRecordByIndex<int32_t>("id", 9), nullptr);
  EXPECT_EQ(t.FindRecordsByIndex<int32_t>("id", 9), nullptr);

  auto both = t.FindRecordsByIndex<int32_t>("id", 5);
  ASSERT_EQ(both->size(), 2u);
  EXPECT_EQ((*both)[1]->name, "second");
  EXPECT_EQ((*both)[0], t.records()[0]);  // the same shared record, not a copy
  both->push_back(t.records()[1]);        // the index's own list: later look-ups see the change
  EXPECT_EQ(t.FindRecordsByIndex<int32_t>("id", 5)->size(), 3u);

  auto lone1 = t.FindRecordsByIndex<int32_t>("id", 7);
  auto lone2 = t.FindRecordsByIndex<int32_t>("id", 7);
  ASSERT_EQ(lone1->size(), 1u);
  EXPECT_NE(lone1, lone2);  // a new one-element list each time
  // The list for a lone key is made for the caller, so emptying it does not touch the index.
  lone1->clear();
  EXPECT_EQ(t.FindRecordByIndex<int32_t>("id", 7)->name, "lone");
}

TEST(TableIndexes, KeysOfEveryDeclaredFieldKind) {
  RowTable t;
  t.LoadFromString(Text("1\t3\tak\tBig\n2\t4\tm4\tSmall"));
  // Set before the slot index is built, because the index takes its keys from the records at the
  // time of building.
  t.records()[1]->slot = 9;
  t.RebuildIndexField<int16_t>("level");
  t.RebuildIndexField<std::string>("name");
  t.RebuildIndexField<int16_t>("kind");  // an enumeration serves for its underlying type
  t.RebuildIndexField<int32_t>("slot");  // an ignored field is still a field
  EXPECT_EQ(t.FindRecordByIndex<int16_t>("level", 4)->id, 2);
  EXPECT_EQ(t.FindRecordByIndex<std::string>("name", "ak")->id, 1);
  EXPECT_EQ(t.FindRecordByIndex<int16_t>("kind", 2)->id, 1);
  EXPECT_EQ(t.FindRecordByIndex<int32_t>("slot", 9)->id, 2);
  EXPECT_TRUE(t.IsFieldIndexed("name"));
  // Field names are matched with their case.
  EXPECT_FALSE(t.IsFieldIndexed("Name"));
}

TEST(TableIndexes, FailuresNameTheIndexOrTheMismatch) {
  RowTable t;
  t.LoadFromString(Text("1\t3\tak\tBig"));
  t.RebuildIndexField<int16_t>("level");
  using Op = InvalidOperationError;
  // The texts are compared exactly. The single look-up numbers its message 1 and the list look-up
  // 2, and an empty name has a form of its own.
  EXPECT_EQ(FailureOf<Op>([&] { t.FindRecordByIndex<int32_t>("name", 1); }), "Index not found 1: name");
  EXPECT_EQ(FailureOf<Op>([&] { t.FindRecordByIndex<int32_t>("", 1); }), "Index not found 1.");
  EXPECT_EQ(FailureOf<Op>([&] { t.FindRecordsByIndex<int32_t>("name", 1); }), "Index not found 2name");
  EXPECT_EQ(FailureOf<Op>([&] { t.FindRecordsByIndex<int32_t>("", 1); }), "Index not found 2.");
  // A level of 3 exists, but the index was built with int16_t keys; an int32_t key is refused
  // rather than converted.
  EXPECT_EQ(FailureOf<Op>([&] { t.FindRecordByIndex<int32_t>("level", 3); }), "Index type and search key mismatch");
  EXPECT_EQ(FailureOf<Op>([&] { t.FindRecordsByIndex<int32_t>("level", 3); }), "Index type mismatch");
  EXPECT_EQ(FailureOf<std::runtime_error>([&] { t.RebuildIndexField<int32_t>("nope"); }), "Field [nope] not found");
  // The key type must also fit the field when the index is built: level is an int16_t, so an
  // int32_t index on it is not made.
  EXPECT_THROW(t.RebuildIndexField<int32_t>("level"), InvalidCastError);
}

TEST(TableIndexes, ATableWithoutRecordsBuildsNoIndex) {
  RowTable t;
  // A header alone is a valid load: the table counts as loaded and the hook runs. Its rebuild of
  // the id index has no records to work on, so the look-up below reports the index as not found.
  t.LoadFromString(kHeader);
  EXPECT_TRUE(t.isLoaded());
  EXPECT_EQ(t.loadedCalls, 1);
  t.RebuildIndexField<int32_t>("nope");  // nothing happens, not even the field check
  EXPECT_EQ(FailureOf<InvalidOperationError>([&] { t.FindRecordByIndex<int32_t>("id", 1); }),
            "Index not found 1: id");
}

TEST(TableIndexes, ClearKeepsIndexesOnTheOldRecordsUntilRebuilt) {
  RowTable t;
  t.LoadFromString(Text("1\t0\told\tSmall"));
  // Clear empties the record list but not the index, whose shared pointers keep the old record
  // alive. The next load runs the hook, which rebuilds the index on the new record.
  t.Clear();
  EXPECT_TRUE(t.isEmpty());
  EXPECT_FALSE(t.isLoaded());
  EXPECT_EQ(t.FindRecordByIndex<int32_t>("id", 1)->name, "old");  // still alive, safely shared
  t.LoadFromString(Text("1\t0\tnew\tSmall"));
  EXPECT_EQ(t.FindRecordByIndex<int32_t>("id", 1)->name, "new");
}

}  // namespace
