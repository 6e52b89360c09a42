#pragma once
// A developer check of the offer road in a whole run (--offer-check): once the world map is up with
// its starter offer, it enters the region map, asks for the starter dialog as the rotation does,
// waits for the popup queue to open it there and presses Buy, then does the same with the form-2
// special offer's dialog, and writes "offer check: passed" or what failed to the log. With keepOpen the dialog stays on screen (for a capture) and is not bought.
#include <cstdint>

#include "engine/core/Component.h"

namespace VIrizuzu {

class OfferRoadCheck : public hm::Component {
 public:
  static constexpr std::int32_t kMaxWaitFrames = 600;
  bool keepOpen = false;
  void Start() override;
  void Update() override;

 private:
  void Fail(const char* why);
  std::int32_t step_ = 0;
  std::int32_t frames_ = 0;
};

}  // namespace VIrizuzu
