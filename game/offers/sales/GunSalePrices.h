#pragma once
// The sums behind the one-time gun and chest offers. Prices never leave 0..base, so a table rate
// above 100 (or below 0) cannot turn a spend into a gain or charge above the list price.
#include <cstdint>

namespace VIrizuzu::GunSale {

// Nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
std::int32_t RoundHalfEven(float value);
// base x (1 - rate / 100) in single precision, rounded half to even, kept within 0..base.
std::int32_t DiscountedPrice(std::int32_t base, float rate);

// The gun trial's price: the cheapest of 20 %, 30 % ... 90 % of the unlock price that the gold does
// not exceed, else 90 %; `discount` is what the label shows as off.
struct TrialPrice {
  std::int32_t price = 0;
  std::int32_t discount = 0;
};
TrialPrice TrialSalePrice(std::int32_t priceUnlock, std::int32_t gold);

// The world-ops chest at `percent` off its gold price.
std::int32_t ChestSalePrice(std::int32_t gold, std::int32_t percent);

// A timed sale's "n %" off: the whole part of (old - now) / old x 100; 0 when the old price is 0.
std::int32_t PercentOff(std::int32_t oldPrice, std::int32_t newPrice);

}  // namespace VIrizuzu::GunSale
