#pragma once
// The level-up popup's small widgets: the info box of a newly unlocked gun or reached achievement,
// and the reward cell the popup and the quest screen list rewards with.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class UILabel;
class UISprite;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

class UnlockItemUIInfo : public hm::Component {
 public:
  hm::Ref<hm::UISprite> picsp;
  // Gun art comes as pictures of their own when the sprite's atlas lacks it.
  hm::Ref<hm::UITexture> gunPicture;
  hm::Ref<hm::UILabel> namelb;

  // An unknown id leaves the name empty and no picture.
  void SetInfoGun(std::int32_t id);
  void SetInfoAch(std::int32_t id);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class UnlockItemControl : public hm::Component {
 public:
  hm::Ref<hm::UISprite> iconGun;
  hm::Ref<hm::UISprite> iconItem;
  hm::Ref<hm::UILabel> lbNum;
  hm::Ref<hm::UILabel> lbInfo;
  hm::Ref<hm::UILabel> lbX;

  void ShowGun(const std::string& gunpic);
  void ShowBoost(const std::string& sprite, std::int32_t number, const std::string& info);
  void ShowpMoney(const std::string& sprite, std::int32_t amount);
  void ShowpArmor();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterUnlockItemCells();

}  // namespace VIrizuzu
