#pragma once
// The event skin offer inside the login reward dialog: the offer's four titles with their entry
// animation and a Later button. Closing it shrinks it away and closes the login reward dialog.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
struct Vector3;
class PropertyTween;
class SceneObject;
class ScaleTween;
class Transform;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

struct RecommendPackRecord;
struct RecommendRecord;
class BackHWMine;
class ControlMap2D;

class DialogSkinPack final : public hm::Component {
 public:
  static constexpr float kCardDelay = 1.5f;
  static constexpr float kCloseSeconds = 0.3f;

  hm::Ref<hm::Transform> goScale, packsPos;
  hm::Ref<ControlMap2D> bigmap;
  hm::Ref<hm::UILabel> lblTile1, lblTile2, lblTile3, lblTile4, countDownTimeLbl;
  hm::Ref<hm::PropertyTween> promostitletween, timeendtween, btnlatertween;
  hm::Ref<hm::SceneObject> prefabPack;

  hm::Ref<hm::ScaleTween> tweenscale;
  hm::Ref<BackHWMine> backHWMine;
  std::shared_ptr<RecommendRecord> promosCof;
  // The panel's pack cards; no event skin pack is sold here, so none is placed.
  std::vector<std::shared_ptr<RecommendPackRecord>> packs;
  std::vector<std::int32_t> purchaseIdOfBtn;
  std::int32_t curPackType = 0;
  bool isCloseStarterPackAlready = false;
  bool calledClose = false;
  bool isStarted = false;
  bool firsttime = true;
  float delayInitPackCounter = -1;

  std::int32_t PackId() const { return packid_; }
  void PackId(std::int32_t id) { packid_ = id; }

  void Init() {}
  void ShowMe();
  void HideMe();
  void BtnLater() { HideMe(); }
  void HideDone();
  // The offer's titles and the entry animation again; also after a sale-off skin pack ran out.
  void Rebuild();
  void InitAllPacks(std::int32_t promosID);
  void DialogPromoEffect();
  void AutoScale34();
  void MyScale(const hm::Vector3& from, const hm::Vector3& to);

  void Awake() override { AutoScale34(); }
  void OnEnable() override { Rebuild(); }
  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  std::int32_t packid_ = 1;
};

}  // namespace VIrizuzu
