#pragma once
// The offer dialog: one pack of an offer at a time (the forced position, else the cheapest live
// pack), its name, price, contents and the offer's countdown, with buy, next and later buttons.
// It stays open until Later or close; drawn once under the screen manager and kept.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class UILabel;
}  // namespace hm

namespace VIrizuzu {

struct RecommendPackRecord;

class DialogPromoPack final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/Offers/DialogPromoPack";
  static constexpr std::int32_t kTextBuyForGold = 24000;  // "{0} GOLD"
  static constexpr std::int32_t kTextEnded = 24001;       // "ENDED"

  static inline bool isOpen = false;

  hm::Ref<hm::UILabel> lbTitle, lbPackName, lbContents, lbPrice, lbTimer;

  std::int32_t packType = 0;
  std::int32_t packid = -1;
  // The live packs of the offer and the one shown.
  std::vector<std::shared_ptr<RecommendPackRecord>> packs;
  std::int32_t shown = 0;

  static DialogPromoPack* instance();
  // Opens the dialog of `instance()`; logged when there is none.
  static void Open(std::int32_t packType, std::int32_t packid);
  // The position a dialog opens on: `forced` when it names a live pack, else the cheapest.
  static std::int32_t StartPosition(const std::vector<std::shared_ptr<RecommendPackRecord>>& packs,
                                    std::int32_t forced);

  // False when the offer has no live pack (nothing is shown then).
  bool InitPack(std::int32_t type, std::int32_t id);
  const RecommendPackRecord* ShownPack() const;
  // Store products (and the restore entry) go down the purchase road; other negative ids are in-game
  // items bought for gold.
  void BtnBuyPack();
  void BtnNextPack();
  void BtnLater();
  void HideMe();

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void ShowPack();
  void ShowCountdown();
};

}  // namespace VIrizuzu
