#pragma once
// The bank's plain goods (gold and cash packs, boost and item packs, per store) and the goods of
// the first real-money purchase; beside them the empty classes that name the offer families.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// The store the game sells through.
enum class ePaymentStore : int32_t {
  GoogleStore = 0,
  iOSStore = 1,
  Winphone8Store = 2,
  NaverStore = 3,
  TStore = 4,
};

// One pack of the bank or of the not-enough-money dialogs.
struct PackConfig {
  static constexpr int32_t kTypeCash = 2;  // typeA of cash: its amount grows with the region

  int32_t index = 0;
  int32_t _value = 0;
  int32_t oldValue = 0;
  std::string fakePrice;
  int32_t typeA = 0;  // kind of goods; a boost's pack is 10 + its BoostItems index
  float Price = 0;
  float newPrice = 0;
  int32_t priceType = 0;    // 0: real money through the store, else a PriceType
  int16_t paymentType = 0;  // 1: limited pack, bought at most paymentParam times
  int32_t paymentParam = 0;
  int16_t paymentIdx = 0;  // store product (PurchaseItems)
  int16_t bonus = 0;
  std::string bonusText;
  std::string icon;
  int32_t tagIndex = 0;
  int32_t idText = 0;
  int32_t _iOSValue = 0;
  float iOSPrice = 0;
  float iOSNewPrice = 0;
  int16_t iOSBonus = 0;
  int32_t wp8Value = 0;
  float wp8Price = 0;
  float wp8NewPrice = 0;
  int16_t wp8Bonus = 0;
  std::string nIAID = "0";  // product id on the Naver and T stores
  int32_t nIAValue = 0;
  int32_t nIAPrice = 0;
  int32_t nIANewPrice = 0;
  int16_t nIABonus = 0;

  // The amount, a cash pack's scaled by the current active region's cash scale (truncated).
  int32_t value() const;
  int32_t iOSValue() const;
  // wp8Value for the Windows Phone store, iOSValue for iOS, value for any other store.
  int32_t getValueWithStore(int32_t store) const;

  HM_TABLE_RECORD(PackConfig, HM_COL(index), HM_COL(_value), HM_COL(oldValue).Null(0), HM_COL(fakePrice),
                  HM_COL(typeA), HM_COL(Price), HM_COL(newPrice), HM_COL(priceType), HM_COL(paymentType),
                  HM_COL(paymentParam).Null(0), HM_COL(paymentIdx), HM_COL(bonus), HM_COL(bonusText),
                  HM_COL(icon), HM_COL(tagIndex), HM_COL(idText).Null(0), HM_COL(_iOSValue).Null(0),
                  HM_COL(iOSPrice).Null(0), HM_COL(iOSNewPrice).Null(0), HM_COL(iOSBonus).Null(0),
                  HM_COL(wp8Value).Null(0), HM_COL(wp8Price).Null(0), HM_COL(wp8NewPrice).Null(0),
                  HM_COL(wp8Bonus).Null(0), HM_COL(nIAID), HM_COL(nIAValue).Null(0),
                  HM_COL(nIAPrice).Null(0), HM_COL(nIANewPrice).Null(0), HM_COL(nIABonus).Null(0))
};

class ConfigBasicGamePack : public GFramework::GConfigDataTable<PackConfig> {
 public:
  ConfigBasicGamePack() : GConfigDataTable("ConfigBasicGamePack") {}
  RecordPtr GetConfigByIndex(int32_t index) const;
  RecordPtr GetConfigByTypeA(int32_t itemID) const;
  RecordPtr GetConfigByPaymentIdx(int16_t pmIdx) const;
  // The first row, in file order, of that Naver / T store product id.
  RecordPtr GetConfigByNIAID(std::string_view value) const;
  // The row of kind `id` (typeA) with the smallest amount on the current store; ties go to the
  // earlier row. Logs the asked kind.
  RecordPtr GetMinConfigByID(int32_t id) const;

 protected:
  void OnDataLoaded() override;
};

// One slot of the first-purchase dialog; type "NONE" hides the slot but keeps its place.
struct FirstPurchaseItemRecord {
  uint8_t index = 0;
  std::string item;  // a gun's picName for guns
  std::string type;  // NONE, GUN, GOLD, CASH, GRENADE, AIDKID or BOOST
  std::string icon;
  int32_t amount = 0;
  float scale = 0;

  HM_TABLE_RECORD(FirstPurchaseItemRecord, HM_COL(index), HM_COL(item), HM_COL(type), HM_COL(icon),
                  HM_COL(amount), HM_COL(scale))
};

class ConfigFirstPurchaseItem : public GFramework::GConfigDataTable<FirstPurchaseItemRecord> {
 public:
  ConfigFirstPurchaseItem() : GConfigDataTable("ConfigFirstPurchaseItem") {}
  RecordPtr GetConfigByIndex(uint8_t index) const;
  // The table's own rows, in slot order.
  const RecordList& GetListItem() const { return records(); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("index"); }
};

// Names of the offer families; they carry nothing of their own.
class RecommendPack {
 public:
  virtual ~RecommendPack() = default;
};
class StarterPack : public RecommendPack {};
class TriggerPack : public RecommendPack {};
class PermanentPack : public RecommendPack {};

}  // namespace VIrizuzu
