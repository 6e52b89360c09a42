#pragma once
// The offer dialog: the offer's four titles, its countdown and one pack card (the forced position,
// else the cheapest live pack), built 1.5 s after showing or as soon as the store is ready. It
// stays open until Later or close; drawn once under the screen manager and kept.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/profile/wallet/HSystemOffersTypes.h"

namespace hm {
class PropertyTween;
class SceneObject;
class Transform;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

struct RecommendPackRecord;
struct RecommendRecord;
class PromoPackObject;

class DialogPromoPack final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/Offers/DialogPromoPack";
  static constexpr std::int32_t kTextEnded = 24001;  // "ENDED"
  static constexpr float kCardDelay = 1.5f;

  static inline bool isOpen = false;
  // The keys of the packs the dialog has shown this run.
  static inline std::vector<std::string> packBlacklist;

  hm::Ref<hm::Transform> goScale, packsPos;
  hm::Ref<hm::UILabel> lblTile1, lblTile2, lblTile3, lblTile4, countDownTimeLbl;
  hm::Ref<hm::PropertyTween> promostitletween, timeendtween, btnlatertween;
  hm::Ref<hm::SceneObject> prefabPack, btnLater;

  OfferTables tables;
  std::shared_ptr<RecommendRecord> promosCof;
  std::int32_t curPackType = 0;
  std::int32_t currDisplayPackID = -1;
  std::int32_t currDisplayPackIndex = -1;
  bool isStarted = false;
  bool firsttime = true;
  float delayInitPackCounter = -1;

  static DialogPromoPack* instance();
  // Shows the dialog of `instance()`; logged, and the popup queue moved on, when there is none or
  // the offer has no live pack.
  static void Open(std::int32_t packType, std::int32_t packid);

  void ShowMe(std::int32_t packType, std::int32_t packid);
  void SetPackInfo(std::int32_t packType, std::int32_t packid);
  // The card of the offer's forced or cheapest live pack.
  void InitPack();
  void DialogPromoEffect();
  void BtnLater();
  void HideMe();
  // The card shown, none before the delayed build.
  PromoPackObject* Card() const;

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void ShowCountdown();
  void DestroyCards();
};

}  // namespace VIrizuzu
