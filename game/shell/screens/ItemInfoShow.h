#pragma once
// The item row of the message box: a picture, a name, an amount and a price.
#include <cstdint>
#include <string>
#include <utility>

#include "game/framework/GameTypes.h"

namespace VIrizuzu {

struct ItemInfoShow {
  bool isShow = false;
  std::string nameIcon;
  std::string nameItem;
  std::int32_t amount = 0;
  std::string strX;  // between amount and name; empty for none
  std::int32_t price = 0;
  PriceType priceType = PriceType::Unknown;
  bool isShowAmount = true;
  std::int32_t itemType = 0;  // 0 plain caption, 1 caption of two parts split at ':'

  ItemInfoShow() = default;
  // The empty row.
  explicit ItemInfoShow(bool show) : isShow(show) {}
  ItemInfoShow(bool show, std::string icon, std::string name, std::int32_t amountShown, std::string mark,
               std::int32_t priceShown, PriceType type, bool showAmount)
      : isShow(show),
        nameIcon(std::move(icon)),
        nameItem(std::move(name)),
        amount(amountShown),
        strX(std::move(mark)),
        price(priceShown),
        priceType(type),
        isShowAmount(showAmount) {}
};

}  // namespace VIrizuzu
