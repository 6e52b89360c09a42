/*
 * Turns list prices and discount rates into whole sale prices, holding no state; the price
 * functions work in floats and pass through RoundHalfEven, while the trial price stays in 64-bit
 * whole numbers.
 */
#include "game/offers/sales/GunSalePrices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VIrizuzu::GunSale {

std::int32_t RoundHalfEven(float value) {
  if (!std::isfinite(value)) return 0;
  const float rounded = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
  // The clamp comes before the cast because casting a float outside the int32 range is undefined.
  constexpr float kMax = 2147483520.0f;         // the largest float below 2^31
  return static_cast<std::int32_t>(std::clamp(rounded, -kMax, kMax));
}

std::int32_t DiscountedPrice(std::int32_t base, float rate) {
  if (base <= 0) return 0;
  const float price = static_cast<float>(base) * (1.0f - rate / 100.0f);
  return std::clamp(RoundHalfEven(price), 0, base);
}

TrialPrice TrialSalePrice(std::int32_t priceUnlock, std::int32_t gold) {
  const std::int64_t unlock = std::max(priceUnlock, 0);
  std::int32_t d = 80;
  // The price stays at (100 - d) % of the unlock price through the loop. Unlock 1000 with 450 gold
  // steps 200, 300, 400, 500 and stops with d at 50.
  std::int64_t price = unlock * 20 / 100;
  while (d >= 20 && gold > price) {
    price = unlock * (110 - d) / 100;
    d -= 10;
  }
  return {static_cast<std::int32_t>(price), d};
}

std::int32_t ChestSalePrice(std::int32_t gold, std::int32_t percent) {
  if (gold <= 0) return 0;
  const float price = (1.0f - static_cast<float>(percent) / 100.0f) * static_cast<float>(gold);
  return std::clamp(RoundHalfEven(price), 0, gold);
}

std::int32_t PercentOff(std::int32_t oldPrice, std::int32_t newPrice) {
  if (oldPrice == 0) return 0;
  const float off = (static_cast<float>(oldPrice) - static_cast<float>(newPrice)) / static_cast<float>(oldPrice) * 100.0f;
  return static_cast<std::int32_t>(off);
}

}  // namespace VIrizuzu::GunSale
