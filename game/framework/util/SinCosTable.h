#pragma once
// Sine and cosine read from tables of tenths of a degree (the boss area's cheap trigonometry).
#include <array>
#include <cstddef>

namespace GFramework {

class SinCosTable {
 public:
  static constexpr std::size_t TABLE_SIZE = 3600;
  static constexpr float TABLE_CONSTANT = 572.95776f;  // tenths of a degree per radian

  // The entry of the angle truncated toward zero to tenths of a degree, taken modulo a full turn.
  static float Sin(float radians);
  static float Cos(float radians);
  static std::size_t IndexOf(float radians);

 private:
  struct Tables {
    std::array<float, TABLE_SIZE> sinTable;
    std::array<float, TABLE_SIZE> cosTable;
  };
  static const Tables& Get();
};

}  // namespace GFramework
