#pragma once
// The after-play video offers: the region map's free-gold gift, the world map's rotating free gift
// (its draws and the gift amounts by level) and the loss offer that suggests a gun, grenades or a
// boost after repeated lost battles.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class Random;
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class HSystem;

// The world map's gift kinds.
enum class Reward : std::int32_t {
  None = 0, Gold, Goldx1, Goldx2, Goldx3, Goldx4, Goldx5, Goldx10, Goldx20, Cash5000, Cash150, Cash200,
  Cash250, Cash300, Cash350, Grenade, Aid, FireRate, Damage, Critical, Total,
};

namespace WatchVideoGifts {

// The free-gold popup's gift: 10 gold, and what it gave.
std::map<std::string, std::int32_t> GiveFreeGoldGift(HSystem& sys);
// The amount of a gift at the player's level (cash gifts grow with level squared); 0 for None/Total.
std::int32_t Amount(Reward reward, std::int32_t level);
// The world map's gift after `viewAdsCount` watched videos: an even draw of 5 gold or 5000 cash for
// the first two, the weighted table after.
Reward GetWorldMapGift(std::int32_t viewAdsCount, hm::Random& random);
// Credits the gift and saves; None and Total grant nothing but still save.
void GiveCurrentGift(HSystem& sys, Reward reward, std::int32_t amount);
// The world map's free gold: 1 (70 in 100), 2 (20 in 100) or 3 gold; answers the amount.
std::int32_t GiveWorldMapFreeGold(HSystem& sys, hm::Random& random);

}  // namespace WatchVideoGifts

// What the loss offer shows: a gun (0), grenades (1) or a pack item kind (2).
struct LossOffer {
  std::int32_t typeAd = 0;
  std::int32_t idItemAd = 0;
  std::string textTemplate;
};

// The loss offer's cycle: the counts 4 and 6 are answered once each, 10 or more ends the cycle.
class LossOfferCycle {
 public:
  std::vector<std::int32_t> listShowed;
  // The offer for the run's loss count, none to hide it. A shown "No Reload" offer starts a new
  // cycle (the count goes back to 0).
  std::optional<LossOffer> Next(HSystem& sys, hm::Random& random);
};

// The world map's loss offer: filled from the pack or gun row; its button opens the shop or bank.
class ShowAdAtLose final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/Bank/ShowAdAtLose";
  hm::Ref<hm::SceneObject> go1, go2;
  hm::Ref<hm::UILabel> lbTextIntro;
  hm::Ref<hm::UISprite> spIcon, spIconGun;
  std::int32_t idItemAd = 0;
  std::int32_t typeAd = 0;
  LossOfferCycle cycle;

  static ShowAdAtLose* instance();
  // A map loading ended: the offer for the loss count, or hidden.
  static void MapLoaded();

  void ShowItemByLoseCount();
  void CheckIt();
  void CloseAd();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Fill(const LossOffer& offer);
};

}  // namespace VIrizuzu
