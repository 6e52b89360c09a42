#pragma once
// The offer list: every live offer's packs as a row of offer cards, in the offer manager's order,
// opened from the world map's offers button. A starter offer's cards count its life time down.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class UIPanel;
}  // namespace hm

namespace VIrizuzu {

struct RecommendPackID;
struct RecommendPackRecord;

class PromoPackItem;
class PromoPackObject;

class GuiRecommendPackEvent final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/Offers/GuiRecommendPackEvent";
  static constexpr float kCardGap = 20.0f;
  static constexpr float kCardWidth = 280.0f, kCardHeight = 500.0f;

  hm::Ref<hm::Transform> Container;
  hm::Ref<hm::SceneObject> PromoPackTemplate;
  // Its "Images/Pic" sets how deep the cards' boxes sit: just over the item pictures.
  hm::Ref<PromoPackItem> PromoPackItemTemplate;
  hm::Ref<hm::UIPanel> clipPanel;

  static GuiRecommendPackEvent* instance();
  // The strip's width follows the screen's aspect against a 16:10 reference.
  static float ClipWidth(float configured, float screenWidth, float screenHeight);
  // The families whose offers give cards here.
  static bool ListsFamily(std::int32_t type);
  // The depth of the widget that carries a card's box.
  int CardDepth() const;

  void Show();
  void Init();
  void InitAllForCheat();
  void Hide();
  void OnBtnExitClick();
  std::vector<PromoPackObject*> Cards() const;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Build(const std::vector<RecommendPackID>& list, bool countdowns);
  void AddCard(const RecommendPackRecord& pack, std::int32_t type, std::int32_t offer, std::int64_t countdown);
  float nextX_ = 0;
};

}  // namespace VIrizuzu
