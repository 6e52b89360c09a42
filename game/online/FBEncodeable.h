#pragma once
// Contract of objects that travel as a tagged binary record.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/online/FBDecode.h"
#include "game/online/FBType.h"

class FBEncode;

class FBEncodeable {
 public:
  virtual ~FBEncodeable() = default;
  virtual void encodeTo(FBEncode& writer) const = 0;
  virtual void decodeFrom(const FBDecode& reader) = 0;

  FBBytes toByteArray() const { return toByteArray(1024); }
  FBBytes toByteArray(std::size_t bufferSize) const;

  // Decodes bytes into target; nullptr (target untouched) when they are not a valid record.
  template <class T>
  static T* decodeFrom(std::span<const std::uint8_t> bytes, T& target) {
    FBDecode reader;
    if (!reader.decode(bytes)) return nullptr;
    target.decodeFrom(reader);
    return &target;
  }
};
