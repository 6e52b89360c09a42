#pragma once
// A developer check of the one-time gun sale in a whole run (--gun-sale-check). With the bot: after
// its last region battle, won, the offer that win made is shown by the region map's queue, the missing
// gold is added with the popup open, Buy and Yes are pressed, and the gun, its ten clips, the bought
// status and the save are checked ("gun sale check: passed"). With keepOpen (no bot) the offer is
// made as a region-1 win would and the popup stays on screen for a capture.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace VIrizuzu {

class GunSaleRoadCheck : public hm::Component {
 public:
  static constexpr std::int32_t kMaxWaitFrames = 900;
  bool keepOpen = false;
  void Start() override;
  void Update() override;

 private:
  void Fail(const char* why);
  void ShowOffer();
  void Buy();
  void Verify();
  std::int32_t step_ = 0;
  std::int32_t frames_ = 0;
  std::int32_t gunId_ = 0;
  std::string offerId_;
};

}  // namespace VIrizuzu
