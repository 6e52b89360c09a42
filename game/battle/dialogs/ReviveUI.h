#pragma once
// The offer to come back to life after the player falls: gold or a video revives, giving up or the
// countdown ends the battle as lost.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class ReviveUI : public hm::Component {
 public:
  static inline bool isNeedPauseZB = false;
  static inline bool isUsingRevive = false;
  static constexpr int32_t price = 10;
  static constexpr float timeAlive = 10.0f;
  static constexpr float maxWid = 880.0f;

  hm::Ref<hm::UILabel> priceSP;
  // The countdown bar: its width follows the time left.
  hm::Ref<hm::UISprite> timeBack;

  bool isUsingAdsRevive = false;
  int32_t deadCound = 0;
  int32_t curShow = 0;
  float currTime = timeAlive;
  bool isCheckAutoDie = false;
  bool started = false;
  bool showing = false;
  // The video this open screen started; only its finish revives.
  bool videoPending = false;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // A new death: the first one of a fresh screen ends the battle.
  void Show();
  void Hide();
  void OkClick();
  void VideoClick();
  void CancleClick();
  void ReSpawn(bool isUseGrenades, bool isFree);
  // The ad service's end of a revive video.
  void OnRespawnVideoFinished(bool finished);
  void SetAutoDie(bool istrue) { isCheckAutoDie = istrue; }

 private:
  void Revive(bool isUseGrenades);
  void RecordLoss();
};

}  // namespace VIrizuzu
