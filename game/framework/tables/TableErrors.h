#pragma once
// Failures raised by the table framework. Tables throw; ConfigLoader is the one place that catches
// them (and logs). Plain argument and general failures use std::invalid_argument and
// std::runtime_error.
#include <stdexcept>
#include <string>

namespace GFramework {

// A required argument is missing ("Asset data is invalid").
class MissingArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// An operation the table's state does not allow (unknown index, index key type mismatch).
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A field's value cannot be read as the requested type (an index key of the wrong type).
class InvalidCastError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A table text that does not match its record's layout or types.
class TableReadError : public std::runtime_error {
 public:
  enum class Kind { Conversion, EmptyValue, Layout };
  TableReadError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace GFramework
