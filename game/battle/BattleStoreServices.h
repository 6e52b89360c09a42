#pragma once
// What the battle's loot boxes ask of the store: a product's purchase and its localized price.
// The default buys nothing and prices a product at the table's value; the store's side is
// installed at start-up (game/startup/WireBattle.cpp).
#include <cstdint>
#include <string>

#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class BattleStoreServices : public SeamSlot<BattleStoreServices> {
 public:
  virtual ~BattleStoreServices() = default;

  // Starts the store purchase of the product.
  virtual void PurchaseItem(std::int32_t paymentId) { (void)paymentId; }
  // The store's price text of the product, or "$ " and the table's value while it does not know it.
  virtual std::string GetLocalizedPrice(std::int32_t paymentId, const std::string& defaultValue) const {
    (void)paymentId;
    return "$ " + defaultValue;
  }
};

}  // namespace VIrizuzu
