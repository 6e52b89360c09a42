#pragma once
// The base of every configuration table: the records of one or more tab-separated texts, in load
// order, with named field indexes.
//
// Writing a table class:
//
//   struct ZombieRecord { int32_t id = 0; std::string name; HM_TABLE_RECORD(ZombieRecord, HM_COL(id), HM_COL(name)) };
//
//   class ConfigZombie : public GFramework::GConfigDataTable<ZombieRecord> {
//    public:
//     ConfigZombie() : GConfigDataTable("ConfigZombie") {}
//     RecordPtr GetZombie(int32_t id) const { return FindRecordByIndex<int32_t>("id", id); }
//    protected:
//     void OnDataLoaded() override { RebuildIndexField<int32_t>("id"); }
//   };
//
// - Load it through ConfigLoader (ConfigLoader.h), which catches and logs failures; the methods here
//   throw (TableErrors.h) and never log.
// - Records are shared: the list, the indexes and every caller hold the same std::shared_ptr<T>.
//   Callers do not change records they did not load.
// - Index key types are explicit and must be the field's declared type (or the underlying type of an
//   enumeration field): RebuildIndexField<int16_t>("levelUnlock") is found with
//   FindRecordByIndex<int16_t>. Indexes see only fields declared in the record's schema (declare a
//   non-column field with .Ignored() to index it).
// - OnDataLoaded runs once per completed load; build indexes and derived values there.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/framework/TypeName.h"
#include "game/framework/tables/IConfigDataTable.h"
#include "game/framework/tables/TableAssetLookup.h"
#include "game/framework/tables/TableErrors.h"
#include "game/framework/tables/TableReader.h"
#include "game/framework/tables/TableSchema.h"

namespace GFramework {

template <TableRecord T>
class GConfigDataTable : public IConfigDataTable {
 public:
  using Record = T;
  using RecordPtr = std::shared_ptr<T>;
  using RecordList = std::vector<RecordPtr>;

  explicit GConfigDataTable(std::string name) : name_(std::move(name)), hasName_(true) {}
  // Named after the bare class name of the table class.
  GConfigDataTable() = default;
  GConfigDataTable(const GConfigDataTable&) = delete;
  GConfigDataTable& operator=(const GConfigDataTable&) = delete;

  const std::string& GetName() const override {
    if (!hasName_) {  // the class is only known once construction is over
      name_ = BareTypeName(typeid(*this));
      hasName_ = true;
    }
    return name_;
  }

  // Append mode: every load adds to the records; EndLoadAppend completes the load once.
  void BeginLoadAppend() override { isAppendLoading_ = true; }
  void EndLoadAppend() override {
    if (!isAppendLoading_) return;
    revision_ = NextTableRevision();
    isLoaded_ = true;
    OnDataLoaded();
    isAppendLoading_ = false;
  }

  // Reads a whole table text and appends its records; outside append mode a loaded table is
  // replaced and the load completes. Throws std::invalid_argument on an empty text and
  // TableReadError on a bad one (then nothing of the text is added).
  void LoadFromString(std::string_view content) override {
    if (content.empty()) throw std::invalid_argument("Content is null or empty");
    if (!isAppendLoading_ && isLoaded_) Clear();
    RecordList read = ReadTableText<T>(content);
    revision_ = NextTableRevision();
    records_.insert(records_.end(), std::make_move_iterator(read.begin()),
                    std::make_move_iterator(read.end()));
    if (!isAppendLoading_) {
      isLoaded_ = true;
      OnDataLoaded();
    }
  }

  void LoadFromAsset(const std::optional<std::string>& asset) override {
    if (!asset) throw MissingArgumentError("Asset data is invalid");
    LoadFromString(*asset);
  }

  // Finds the path's text asset (FindTableAsset) and loads it.
  void LoadFromAssetPath(std::string_view assetPath) override {
    if (assetPath.empty()) throw std::invalid_argument("Asset path is null or empty");
    LoadFromAsset(FindTableAsset(assetPath));
  }

  // Empties the records and marks the table not loaded; indexes stay until rebuilt.
  void Clear() override {
    revision_ = NextTableRevision();
    records_.clear();
    isLoaded_ = false;
  }

  const RecordList& records() const { return records_; }
  // Handing out the list to change counts as a change.
  RecordList& records() {
    revision_ = NextTableRevision();
    return records_;
  }
  void SetRecords(RecordList records) {
    revision_ = NextTableRevision();
    records_ = std::move(records);
  }
  // Moves on with every load, clear and change of the records or indexes: what a caller resolved
  // from the table (a row, an id by name) holds while it stays the same.
  std::uint64_t revision() const { return revision_; }
  bool isLoaded() const { return isLoaded_; }
  bool isAppendLoading() const { return isAppendLoading_; }
  bool isEmpty() const { return records_.empty(); }
  int count() const { return static_cast<int>(records_.size()); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  // Builds (or replaces) the index named after the record field `fieldName`. Does nothing while the
  // table has no records. Throws std::runtime_error "Field [name] not found" for an undeclared
  // field and InvalidCastError when the field is not of type K.
  template <class K>
  void RebuildIndexField(std::string_view fieldName) {
    if (records_.empty()) return;
    const RecordSchema::Field* field = T::TableSchema().FindField(fieldName);
    if (!field) throw std::runtime_error("Field [" + std::string(fieldName) + "] not found");
    revision_ = NextTableRevision();
    auto fresh = std::make_unique<IndexField<K>>();
    IndexField<K>& index = *fresh;
    indices_[std::string(fieldName)] = std::move(fresh);
    for (const RecordPtr& record : records_) {
      K key{};
      if (!field->access->ReadKey(record.get(), typeid(K), &key)) {
        throw InvalidCastError("Field [" + std::string(fieldName) + "] is not of the index key type");
      }
      index.Add(std::move(key), record);
    }
  }

  // The first record (in load order) whose indexed field is `value`; null when none has it.
  // Throws InvalidOperationError for an unknown index or a key type other than the index's.
  template <class K>
  RecordPtr FindRecordByIndex(std::string_view indexName, const std::type_identity_t<K>& value) const {
    const IndexBase* base = FindIndex(indexName);
    if (!base) {
      throw InvalidOperationError(indexName.empty() ? std::string("Index not found 1.")
                                                    : "Index not found 1: " + std::string(indexName));
    }
    const auto* index = IndexField<K>::Of(base);
    if (!index) throw InvalidOperationError("Index type and search key mismatch");
    const Entry* entry = index->Find(value);
    if (!entry) return nullptr;
    if (!entry->many) return entry->single;
    return entry->many->empty() ? nullptr : entry->many->front();  // a caller may have emptied it
  }

  // Every record whose indexed field is `value`, in load order; null when none has it. A key shared
  // by several records answers the index's own list (changes to it show in later look-ups); a key of
  // one record answers a new one-element list.
  template <class K>
  std::shared_ptr<RecordList> FindRecordsByIndex(std::string_view indexName,
                                                 const std::type_identity_t<K>& value) const {
    const IndexBase* base = FindIndex(indexName);
    if (!base) {
      throw InvalidOperationError(indexName.empty() ? std::string("Index not found 2.")
                                                    : "Index not found 2" + std::string(indexName));
    }
    const auto* index = IndexField<K>::Of(base);
    if (!index) throw InvalidOperationError("Index type mismatch");
    const Entry* entry = index->Find(value);
    if (!entry) return nullptr;
    if (entry->many) return entry->many;
    return std::make_shared<RecordList>(RecordList{entry->single});
  }

  bool IsFieldIndexed(std::string_view fieldName) const { return FindIndex(fieldName) != nullptr; }

 protected:
  // Runs once per completed load, after the records are in place.
  virtual void OnDataLoaded() {}

 private:
  // One key's records: a single record, or once a second one shares the key, the list of all.
  struct Entry {
    RecordPtr single;
    std::shared_ptr<RecordList> many;
  };
  struct IndexBase {
    explicit IndexBase(const void* key) : keyType(key) {}
    virtual ~IndexBase() = default;
    const void* keyType;  // one address for each key type: found every frame, so no dynamic_cast
  };
  template <class K>
  struct IndexField final : IndexBase {
    static const void* KeyType() {
      static constexpr char tag = 0;
      return &tag;
    }
    IndexField() : IndexBase(KeyType()) {}
    static const IndexField* Of(const IndexBase* base) {
      return base->keyType == KeyType() ? static_cast<const IndexField*>(base) : nullptr;
    }
    std::unordered_map<K, Entry> entries;
    void Add(K key, const RecordPtr& record) {
      auto [it, inserted] = entries.try_emplace(std::move(key));
      Entry& e = it->second;
      if (inserted) {
        e.single = record;
      } else if (e.many) {
        e.many->push_back(record);
      } else {
        e.many = std::make_shared<RecordList>(RecordList{std::move(e.single), record});
      }
    }
    const Entry* Find(const K& key) const {
      const auto it = entries.find(key);
      return it == entries.end() ? nullptr : &it->second;
    }
  };

  const IndexBase* FindIndex(std::string_view name) const {
    const auto it = indices_.find(name);
    return it == indices_.end() ? nullptr : it->second.get();
  }

  std::map<std::string, std::unique_ptr<IndexBase>, std::less<>> indices_;
  bool isAppendLoading_ = false;
  RecordList records_;
  mutable std::string name_;
  mutable bool hasName_ = false;
  bool isLoaded_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace GFramework
