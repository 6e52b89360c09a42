#pragma once
// Physics layer masks, one bit per layer.
#include <cstdint>
#include <limits>

namespace VIrizuzu {

struct GlobalLayersMask {
  static constexpr int32_t UIMask = 1 << 8;
  static constexpr int32_t StaticObjectMask = 1 << 9;
  static constexpr int32_t DynamicObjectMask = 1 << 10;
  static constexpr int32_t ObstacleMask = 1 << 11;
  static constexpr int32_t ZombieMask = 1 << 12;
  static constexpr int32_t BulletMask = 1 << 13;
  static constexpr int32_t GroundMask = 1 << 14;
  static constexpr int32_t EquipmentMask = 1 << 15;
  static constexpr int32_t Fence = ObstacleMask;  // fences sit on the obstacle layer
  static constexpr int32_t UILoadingMask = std::numeric_limits<int32_t>::min();  // layer 31
};

}  // namespace VIrizuzu
