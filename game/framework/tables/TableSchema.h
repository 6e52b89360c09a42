#pragma once
// Declared schemas of table records.
//
// A table record is a plain struct whose columns are read from one tab-separated line. C++ cannot list
// a struct's fields, so every record declares them once, in column order, with HM_TABLE_RECORD:
//
//   struct ZombieRecord {
//     int32_t id = 0;
//     std::string name;
//     float speed = 0;
//     eTypeTarget typeTarget = eTypeTarget::FiveUp;
//     int32_t cached = 0;                          // filled after loading
//
//     HM_TABLE_RECORD(ZombieRecord,
//         HM_COL(id), HM_COL(name), HM_COL(speed).Null(0), HM_COL(typeTarget),
//         HM_COL(cached).Ignored())
//   };
//
// Rules the reader applies (see TableReader.h):
// - Columns are the declared fields in the order written, minus those marked Ignored(). A record with
//   a base class lists the base's fields first: HM_COL(baseField) works on inherited members too.
// - Ignored() fields are no column; they keep the value the record's constructor gives them, but an
//   index can still be built on them by name. Fields not declared at all are invisible to the tables
//   (use that for values computed in OnDataLoaded).
// - Null(v) is the value an empty number, boolean or enumeration cell takes; without it such a cell
//   fails the whole table. On a text column Null() is accepted and has no effect: an empty text cell
//   is always the empty text.
// - Options go anywhere in the list: GFramework::HeaderLines{2} (default 1 line skipped unread) and
//   GFramework::CommentLines{} (lines starting with "//" after leading blanks are skipped).
// - Field types: std::string, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
//   uint64_t, float, double, bool, and enumerations that describe their names with
//   `const GFramework::EnumInfo& DescribeEnum(E)`, found by argument-dependent look-up: declare it
//   in the enum's namespace (or as a friend of the class that nests the enum):
//     inline const GFramework::EnumInfo& DescribeEnum(eTypeTarget) {
//       static const GFramework::EnumInfo info{"eTypeTarget", {{"FiveUp", 0}, {"Crosshair", 6}}};
//       return info;
//     }
//   Any other type fails to compile with "unsupported column type".
// - Read a text with GFramework::ReadTableText<R> (TableReader.h); tables do it for you
//   (GConfigDataTable.h).
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace GFramework {

// Result of reading one cell into a field.
enum class CellStatus : uint8_t { Ok, Empty, Invalid };

// The member names of an enumeration, for the enumeration columns (names match in any letter case).
struct EnumInfo {
  std::string_view typeName;
  std::vector<std::pair<std::string_view, int64_t>> members;
};

// Cell converters: an empty cell (only white space) gives Empty and leaves `out` alone.
CellStatus ParseCell(std::string_view cell, std::string& out);
CellStatus ParseCell(std::string_view cell, int8_t& out);
CellStatus ParseCell(std::string_view cell, uint8_t& out);
CellStatus ParseCell(std::string_view cell, int16_t& out);
CellStatus ParseCell(std::string_view cell, uint16_t& out);
CellStatus ParseCell(std::string_view cell, int32_t& out);
CellStatus ParseCell(std::string_view cell, uint32_t& out);
CellStatus ParseCell(std::string_view cell, int64_t& out);
CellStatus ParseCell(std::string_view cell, uint64_t& out);
CellStatus ParseCell(std::string_view cell, float& out);
CellStatus ParseCell(std::string_view cell, double& out);
CellStatus ParseCell(std::string_view cell, bool& out);
// An enumeration's member names made ready once for its column: each short name lowered and packed
// in two words and placed by its hash, so a cell is lowered once and mostly meets its name first.
class EnumNames {
 public:
  explicit EnumNames(const EnumInfo& info);
  // The value of the first declared member named `word` in any letter case, or none. `padded`: the
  // 16 bytes from the word's start are readable.
  const int64_t* Find(std::string_view word, bool padded) const;

 private:
  static constexpr size_t kPacked = 16;
  struct Packed {
    uint64_t lo, hi;  // the lowered name, zeros past its end
    size_t size;
    int64_t value;
  };
  std::vector<Packed> short_;                              // names of up to kPacked bytes, an open table
  std::vector<std::pair<std::string_view, int64_t>> long_;  // the rest (words never meet both)
};

// Enumerations: a member name in any case or a decimal number within [lo, hi].
// `padded` as for ParsePaddedCell.
CellStatus ParseEnumCell(std::string_view cell, const EnumNames& names, int64_t lo, int64_t hi,
                         int64_t& out, bool padded = false);
namespace detail {
// ParseCell for a cell whose first 16 bytes, from its start, lie in readable memory (beyond its end
// too): the same results, with fewer turns per character.
template <class T> CellStatus ParsePaddedCell(std::string_view cell, T& out);
}  // namespace detail
// Whether a cell holds nothing but white space (the wide set, including U+00A0, U+2000..U+200B,
// U+3000 and U+FEFF).
bool IsBlankCell(std::string_view cell);
// `text` without its leading white space (the same wide set).
std::string_view TrimStartBlanks(std::string_view text);

// Type names used in conversion failure messages.
template <class M> constexpr std::string_view CellTypeName() {
  if constexpr (std::is_same_v<M, std::string>) return "String";
  else if constexpr (std::is_same_v<M, bool>) return "Boolean";
  else if constexpr (std::is_same_v<M, int8_t>) return "SByte";
  else if constexpr (std::is_same_v<M, uint8_t>) return "Byte";
  else if constexpr (std::is_same_v<M, int16_t>) return "Int16";
  else if constexpr (std::is_same_v<M, uint16_t>) return "UInt16";
  else if constexpr (std::is_same_v<M, int32_t>) return "Int32";
  else if constexpr (std::is_same_v<M, uint32_t>) return "UInt32";
  else if constexpr (std::is_same_v<M, int64_t>) return "Int64";
  else if constexpr (std::is_same_v<M, uint64_t>) return "UInt64";
  else if constexpr (std::is_same_v<M, float>) return "Single";
  else if constexpr (std::is_same_v<M, double>) return "Double";
  else return "";
}

template <class M>
concept CellScalar = std::is_same_v<M, std::string> || std::is_same_v<M, bool> ||
                     std::is_same_v<M, int8_t> || std::is_same_v<M, uint8_t> ||
                     std::is_same_v<M, int16_t> || std::is_same_v<M, uint16_t> ||
                     std::is_same_v<M, int32_t> || std::is_same_v<M, uint32_t> ||
                     std::is_same_v<M, int64_t> || std::is_same_v<M, uint64_t> ||
                     std::is_same_v<M, float> || std::is_same_v<M, double>;

template <class M>
concept CellEnum = std::is_enum_v<M> && requires(M e) {
  { DescribeEnum(e) } -> std::convertible_to<const EnumInfo&>;
};

template <class M>
concept CellField = CellScalar<M> || CellEnum<M>;

// Type-erased access to one declared field of a record.
class FieldAccess {
 public:
  virtual ~FieldAccess() = default;
  // Reads a cell into the field of `record`; an empty cell takes the null default when there is one.
  virtual CellStatus Read(void* record, std::string_view cell) const = 0;
  // Copies the field's value into `out` when the field is of type `key` (or an enumeration over
  // it); false otherwise.
  virtual bool ReadKey(const void* record, const std::type_info& key, void* out) const = 0;
  virtual std::string_view TypeName() const = 0;
  virtual bool IsEnum() const = 0;
};

namespace detail {

// What a column keeps besides its member: an enumeration's prepared names.
template <class M> struct ColumnExtra {};
template <class M>
  requires CellEnum<M>
struct ColumnExtra<M> {
  EnumNames names{DescribeEnum(M{})};
};

template <class R, class M>
class TypedAccess final : public FieldAccess {
 public:
  TypedAccess(M R::*member, std::optional<M> nullDefault)
      : member_(member), nullDefault_(std::move(nullDefault)) {}

  CellStatus Read(void* record, std::string_view cell) const override { return ReadCell<false>(record, cell); }
  // Read, when the 16 bytes from the cell's start are readable (ParsePaddedCell).
  template <bool padded>
  CellStatus ReadCell(void* record, std::string_view cell) const {
    M& field = static_cast<R*>(record)->*member_;
    CellStatus status;
    if constexpr (CellEnum<M>) {
      using U = std::underlying_type_t<M>;
      int64_t v = 0;
      status = ParseEnumCell(cell, extra_.names, static_cast<int64_t>(std::numeric_limits<U>::min()),
                             static_cast<int64_t>(std::numeric_limits<U>::max()), v, padded);
      if (status == CellStatus::Ok) field = static_cast<M>(static_cast<U>(v));
    } else if constexpr (padded) {
      status = ParsePaddedCell(cell, field);
    } else {
      status = ParseCell(cell, field);  // never Empty for text: a blank text cell is ""
    }
    if (status == CellStatus::Empty && nullDefault_) {
      field = *nullDefault_;
      return CellStatus::Ok;
    }
    return status;
  }

  bool ReadKey(const void* record, const std::type_info& key, void* out) const override {
    const M& field = static_cast<const R*>(record)->*member_;
    if (key == typeid(M)) {
      *static_cast<M*>(out) = field;
      return true;
    }
    if constexpr (std::is_enum_v<M>) {
      using U = std::underlying_type_t<M>;
      if (key == typeid(U)) {
        *static_cast<U*>(out) = static_cast<U>(field);
        return true;
      }
    }
    return false;
  }

  std::string_view TypeName() const override {
    if constexpr (CellEnum<M>) return DescribeEnum(M{}).typeName;
    else return CellTypeName<M>();
  }
  bool IsEnum() const override { return CellEnum<M>; }

 private:
  M R::*member_;
  std::optional<M> nullDefault_;
  [[no_unique_address]] ColumnExtra<M> extra_;
};

}  // namespace detail

// One declared field, as written in HM_TABLE_RECORD (C is the class that declares the member).
template <class C, class M>
class FieldDecl {
  static_assert(CellField<M>, "unsupported column type (an enumeration needs DescribeEnum)");

 public:
  FieldDecl(std::string_view name, M C::*member) : name_(name), member_(member) {}

  // The value an empty cell takes (converted to the field's type).
  template <class V>
  FieldDecl Null(const V& value) const {
    FieldDecl copy = *this;
    if constexpr (std::is_same_v<M, std::string>) {
      (void)value;  // a text column's empty cell stays the empty text
    } else {
      copy.nullDefault_ = static_cast<M>(value);
    }
    return copy;
  }
  // Not a column: the reader leaves the field as the constructor made it.
  FieldDecl Ignored() const {
    FieldDecl copy = *this;
    copy.ignored_ = true;
    return copy;
  }

  std::string_view name() const { return name_; }
  bool ignored() const { return ignored_; }
  template <class R> std::unique_ptr<FieldAccess> MakeAccess() const {
    static_assert(std::is_base_of_v<C, R>, "HM_COL names a member of another class");
    return std::make_unique<detail::TypedAccess<R, M>>(static_cast<M R::*>(member_), nullDefault_);
  }

 private:
  std::string_view name_;
  M C::*member_;
  std::optional<M> nullDefault_;
  bool ignored_ = false;
};

// Schema options.
struct HeaderLines { int count = 1; };
struct CommentLines {};

// The schema of one record class: its fields in declaration order and how its text is laid out.
class RecordSchema {
 public:
  struct Field {
    std::string name;
    bool ignored = false;
    std::unique_ptr<FieldAccess> access;
  };
  // How reading one line's cells went: Ok, or the first column that failed and how.
  struct RowStatus {
    CellStatus status = CellStatus::Ok;
    size_t column = 0;
  };
  // `padded`: the 16 bytes from each cell's start are readable.
  using ReadRowFn = RowStatus (*)(const RecordSchema& schema, void* record, const std::string_view* cells,
                                  bool padded);

  explicit RecordSchema(std::string_view recordName) : recordName_(recordName) {}
  RecordSchema(RecordSchema&&) = default;

  const std::string& recordName() const { return recordName_; }
  int headerLines() const { return headerLines_; }
  bool commentLines() const { return commentLines_; }
  const std::vector<Field>& fields() const { return fields_; }
  // The non-ignored fields, in column order.
  const std::vector<const Field*>& columns() const { return columns_; }
  // The declared field of that exact name (ignored ones included), or none.
  const Field* FindField(std::string_view name) const;
  // Reads one line's cells (one per column, in column order) into `record`, stopping at the first
  // cell that fails.
  RowStatus ReadRow(void* record, const std::string_view* cells, bool padded) const {
    return readRow_(*this, record, cells, padded);
  }

  void Set(HeaderLines h) { headerLines_ = h.count; }
  void Set(CommentLines) { commentLines_ = true; }
  // Throws std::logic_error when the name is declared twice.
  void Add(std::string_view name, bool ignored, std::unique_ptr<FieldAccess> access);
  // A reader that knows the fields' types (MakeSchema gives one); without it each cell goes
  // through its field's access.
  void SetRowReader(ReadRowFn readRow) { readRow_ = readRow; }

 private:
  static RowStatus ReadRowByAccess(const RecordSchema& schema, void* record, const std::string_view* cells,
                                   bool padded);

  std::string recordName_;
  int headerLines_ = 1;
  bool commentLines_ = false;
  std::vector<Field> fields_;
  std::vector<const Field*> columns_;
  ReadRowFn readRow_ = &ReadRowByAccess;
};

namespace detail {
template <class R> void AddToSchema(RecordSchema& s, HeaderLines h) { s.Set(h); }
template <class R> void AddToSchema(RecordSchema& s, CommentLines c) { s.Set(c); }
template <class R, class C, class M> void AddToSchema(RecordSchema& s, const FieldDecl<C, M>& f) {
  s.Add(f.name(), f.ignored(), f.template MakeAccess<R>());
}
}  // namespace detail

namespace detail {
template <class Item> struct DeclaredMember {};
template <class C, class M> struct DeclaredMember<FieldDecl<C, M>> { using type = M; };

// Reads a line's cells with every field's type known here: a table's rows make one indirect call
// each, not one per cell.
template <class R, bool padded, class... Items>
RecordSchema::RowStatus ReadRowCells(const RecordSchema& schema, void* record, const std::string_view* cells) {
  const RecordSchema::Field* field = schema.fields().data();
  RecordSchema::RowStatus row;
  auto readNext = [&]<class Item>(std::type_identity<Item>) {
    if constexpr (requires { typename DeclaredMember<Item>::type; }) {
      const RecordSchema::Field& f = *field++;
      if (f.ignored) return true;
      using Access = TypedAccess<R, typename DeclaredMember<Item>::type>;
      row.status = static_cast<const Access&>(*f.access).template ReadCell<padded>(record, cells[row.column]);
      if (row.status != CellStatus::Ok) return false;
      ++row.column;
    }
    return true;
  };
  (readNext(std::type_identity<Items>{}) && ...);
  return row;
}

template <class R, class... Items>
RecordSchema::RowStatus ReadRowOf(const RecordSchema& schema, void* record, const std::string_view* cells,
                                  bool padded) {
  return padded ? ReadRowCells<R, true, Items...>(schema, record, cells)
                : ReadRowCells<R, false, Items...>(schema, record, cells);
}
}  // namespace detail

template <class R, class... Items>
RecordSchema MakeSchema(std::string_view recordName, const Items&... items) {
  RecordSchema schema(recordName);
  (detail::AddToSchema<R>(schema, items), ...);
  schema.SetRowReader(&detail::ReadRowOf<R, Items...>);
  return schema;
}

template <class C, class M>
FieldDecl<C, M> MakeFieldDecl(std::string_view name, M C::*member) {
  return FieldDecl<C, M>(name, member);
}

// A record class usable by the tables.
template <class R>
concept TableRecord = std::is_default_constructible_v<R> && requires {
  { R::TableSchema() } -> std::same_as<const RecordSchema&>;
};

}  // namespace GFramework

// Declares `static const GFramework::RecordSchema& TableSchema()` in a record struct.
#define HM_TABLE_RECORD(Record, ...)                                                          \
  static const ::GFramework::RecordSchema& TableSchema() {                                    \
    using HmTableSelf = Record;                                                               \
    static const ::GFramework::RecordSchema schema =                                          \
        ::GFramework::MakeSchema<HmTableSelf>(#Record, __VA_ARGS__);                          \
    return schema;                                                                            \
  }

// One field of the record being declared, named exactly as its member.
#define HM_COL(field) ::GFramework::MakeFieldDecl(#field, &HmTableSelf::field)
