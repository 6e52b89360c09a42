/*
 * Fills marker components from template JSON and registers their types under the names templates
 * use. Each reader lets the base class take its properties first, then reads its own value through
 * one checked helper that falls back to the field's present value.
 */
#include "game/config/WeaponMarkers.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"

namespace VIrizuzu {
namespace {

// A template value of the wrong kind keeps the default rather than stopping the build of the tree.
int32_t IntProperty(const nlohmann::json& props, const char* name, int32_t fallback) {
  const auto it = props.find(name);
  if (it == props.end() || !it->is_number_integer()) return fallback;
  // The range check runs in 64 bits, before narrowing: 2147483648 is one past hi and gives the
  // fallback, not a wrapped negative number.
  const int64_t v = it->get<int64_t>();
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  return v < lo || v > hi ? fallback : static_cast<int32_t>(v);
}

}  // namespace

void BoostItemID::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  GBehaviour::ReadProperties(props, ctx);
  ItemID = IntProperty(props, "ItemID", ItemID);
}

void ItemPartType::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  GBehaviour::ReadProperties(props, ctx);
  partType = static_cast<GunPartType>(IntProperty(props, "partType", static_cast<int32_t>(partType)));
}

void PlayerPart::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  GBehaviour::ReadProperties(props, ctx);
  // The number is not limited to the enumerators: 2 is stored as it is, and IsHeadShot then
  // answers false.
  part = static_cast<PlayerPartEnum>(IntProperty(props, "part", static_cast<int32_t>(part)));
}

void RegisterWeaponMarkers() {
  hm::ComponentRegistry::Register<PosEffOnGun>("PosEffOnGun");
  hm::ComponentRegistry::Register<BoostItemID>("BoostItemID");
  hm::ComponentRegistry::Register<ItemPartType>("ItemPartType");
  hm::ComponentRegistry::Register<PlayerPart>("PlayerPart");
}

}  // namespace VIrizuzu
