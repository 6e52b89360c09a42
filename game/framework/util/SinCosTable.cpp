#include "game/framework/util/SinCosTable.h"

#include <cmath>

namespace GFramework {

const SinCosTable::Tables& SinCosTable::Get() {
  static const Tables tables = [] {
    Tables t{};
    // The angle advances by repeated single-precision addition, so entries drift as the stored
    // tables always have.
    float angle = 0.0f;
    for (std::size_t i = 0; i < TABLE_SIZE; ++i) {
      t.sinTable[i] = static_cast<float>(std::sin(static_cast<double>(angle)));
      t.cosTable[i] = static_cast<float>(std::cos(static_cast<double>(angle)));
      angle += 0.0017453294f;
    }
    return t;
  }();
  return tables;
}

std::size_t SinCosTable::IndexOf(float radians) {
  const float scaled = radians * TABLE_CONSTANT;
  if (!std::isfinite(scaled)) return 0;
  // fmod of the truncated value is exact and equals the int remainder wherever that fits.
  double rest = std::fmod(std::trunc(static_cast<double>(scaled)), static_cast<double>(TABLE_SIZE));
  if (rest < 0) rest += TABLE_SIZE;
  return static_cast<std::size_t>(rest);
}

float SinCosTable::Sin(float radians) { return Get().sinTable[IndexOf(radians)]; }
float SinCosTable::Cos(float radians) { return Get().cosTable[IndexOf(radians)]; }

}  // namespace GFramework
