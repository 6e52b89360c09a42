#pragma once
// An offer-hook layer over the hooks installed before it: everything goes down to them (or the
// defaults); a subsystem's layer overrides only what it answers.
#include "game/profile/wallet/HSystemOffersTypes.h"

namespace VIrizuzu {

class OfferServicesLayer : public OfferServices {
 public:
  OfferServices* previous = nullptr;  // null: the defaults

  OfferTables GetConfigRecommendSet(std::int32_t type) const override {
    return previous ? previous->GetConfigRecommendSet(type) : OfferServices::GetConfigRecommendSet(type);
  }
  // A layer that answers GetConfigRecommendSet itself answers this too (or null), so that the two
  // never come from different tables.
  const OfferTables* KeptTables(std::int32_t type) const override {
    return previous ? previous->KeptTables(type) : nullptr;
  }
  void ClearSpecialCashSaleLabel() override {
    if (previous) previous->ClearSpecialCashSaleLabel();
  }
  void QueueRecallRewardPopup(const NotificationRecord& record) override {
    if (previous) previous->QueueRecallRewardPopup(record);
  }
  void Sniperhandler(bool isForceActive) override {
    if (previous) previous->Sniperhandler(isForceActive);
  }
  void InitAds() override {
    if (previous) previous->InitAds();
  }
};

}  // namespace VIrizuzu
