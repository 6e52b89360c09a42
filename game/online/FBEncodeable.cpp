/*
 * Gives the object's own encodeTo a fresh writer and returns the bytes it collected.
 */
#include "game/online/FBEncodeable.h"

#include "game/online/FBEncode.h"

FBBytes FBEncodeable::toByteArray(std::size_t bufferSize) const {
  FBEncode writer(bufferSize);
  encodeTo(writer);
  return writer.toByteArray();
}
