#pragma once
// A developer check of the live event's login reward in a whole run (--login-reward-check): once
// the world map is up it opens the event gate (the core's test seam) and asks for the dialog as the
// map does, waits for the popup queue to open it, presses OK and checks that the reward was paid
// and saved once, closes the skin offer when it opened and that the queue moved on. It writes
// "login reward check: passed" or what failed to the log.
#include <cstdint>

#include "engine/core/Component.h"

namespace VIrizuzu {

class LoginRewardRoadCheck : public hm::Component {
 public:
  static constexpr std::int32_t kMaxWaitFrames = 900;
  void Update() override;

 private:
  void Fail(const char* why);
  bool Claim();
  std::int32_t step_ = 0;
  std::int32_t frames_ = 0;
};

}  // namespace VIrizuzu
