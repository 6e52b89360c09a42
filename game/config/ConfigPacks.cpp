/*
 * Finds currency pack rows and tells how much a pack grants on a given payment store. Cash amounts
 * pass through a regional percentage when they are read, so the stored columns stay as loaded. The
 * cheapest-amount search compares these scaled, store-specific amounts, which makes its answer
 * depend on the current profile.
 */
#include "game/config/ConfigPacks.h"

#include <string>

#include "engine/core/Log.h"
#include "game/config/ConfigLookup.h"
#include "game/framework/ProfileView.h"

namespace VIrizuzu {
namespace {

// The scale is a percentage: 33 at 150 gives 4950 / 100 = 49. Other types, and cash while the view
// has no system, stay at 100 and come back unchanged.
int32_t ScaledAmount(int32_t amount, int32_t typeA) {
  int64_t scale = 100;
  const ProfileView& view = ProfileView::Current();
  if (view.HasSystem() && typeA == PackConfig::kTypeCash) scale = view.ActiveRegionCashScale();
  // 64-bit product, truncated toward zero; the amount is kept in 32 bits as it always was.
  return static_cast<int32_t>(scale * amount / 100);
}

// wp8Value and nIAValue are returned as stored; the other two go through ScaledAmount.
int32_t AmountOnStore(const PackConfig& pack, int32_t store) {
  switch (static_cast<ePaymentStore>(store)) {
    case ePaymentStore::iOSStore: return pack.iOSValue();
    case ePaymentStore::Winphone8Store: return pack.wp8Value;
    case ePaymentStore::NaverStore:
    case ePaymentStore::TStore: return pack.nIAValue;
    default: return pack.value();
  }
}

}  // namespace

int32_t PackConfig::value() const { return ScaledAmount(_value, typeA); }

int32_t PackConfig::iOSValue() const { return ScaledAmount(_iOSValue, typeA); }

// NaverStore and TStore have no case here and get value(), whereas AmountOnStore gives them
// nIAValue.
int32_t PackConfig::getValueWithStore(int32_t store) const {
  if (store == static_cast<int32_t>(ePaymentStore::Winphone8Store)) return wp8Value;
  if (store == static_cast<int32_t>(ePaymentStore::iOSStore)) return iOSValue();
  return value();
}

// The key types here must match those the ByIndex look-ups below ask for, hence int16_t for
// paymentIdx.
void ConfigBasicGamePack::OnDataLoaded() {
  RebuildIndexField<int32_t>("index");
  RebuildIndexField<int32_t>("typeA");
  RebuildIndexField<int16_t>("paymentIdx");
}

ConfigBasicGamePack::RecordPtr ConfigBasicGamePack::GetConfigByIndex(int32_t index) const {
  return TableLookup::ByIndex<int32_t>(*this, "index", index);
}

ConfigBasicGamePack::RecordPtr ConfigBasicGamePack::GetConfigByTypeA(int32_t itemID) const {
  return TableLookup::ByIndex<int32_t>(*this, "typeA", itemID);
}

ConfigBasicGamePack::RecordPtr ConfigBasicGamePack::GetConfigByPaymentIdx(int16_t pmIdx) const {
  return TableLookup::ByIndex<int16_t>(*this, "paymentIdx", pmIdx);
}

// A linear search, since OnDataLoaded builds no index over nIAID.
ConfigBasicGamePack::RecordPtr ConfigBasicGamePack::GetConfigByNIAID(std::string_view value) const {
  for (const RecordPtr& row : records()) {
    if (row->nIAID == value) return row;
  }
  return nullptr;
}

ConfigBasicGamePack::RecordPtr ConfigBasicGamePack::GetMinConfigByID(int32_t id) const {
  hm::LogInfo("GetMinConfigByID: " + std::to_string(id));
  const int32_t store = ProfileView::Current().PaymentStore();
  RecordPtr best;
  int32_t bestAmount = 0;
  for (const RecordPtr& row : records()) {
    if (row->typeA != id) continue;
    const int32_t amount = AmountOnStore(*row, store);
    // `!best` lets the first match in whatever its amount, as bestAmount starts at 0. The strict
    // comparison keeps the earlier row on a tie: amounts 500, 100, 100 give the second row.
    if (!best || amount < bestAmount) {
      best = row;
      bestAmount = amount;
    }
  }
  return best;
}

ConfigFirstPurchaseItem::RecordPtr ConfigFirstPurchaseItem::GetConfigByIndex(uint8_t index) const {
  return TableLookup::ByIndex<uint8_t>(*this, "index", index);
}

}  // namespace VIrizuzu
