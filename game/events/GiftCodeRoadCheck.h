#pragma once
// A developer check of a gift code against the game server in a whole run (--gift-code-check):
// once the world map is up it opens the gift code box through the map's handler, enters kCode and
// presses OK; the server's grant must pay the gold once and save it, and the same code entered again
// (the box opened anew) must be refused without asking the server. It writes "gift code check:
// passed" or what failed to the log.
#include <cstdint>

#include "engine/core/Component.h"

namespace VIrizuzu {

class GiftCodeEvent;

class GiftCodeRoadCheck : public hm::Component {
 public:
  static constexpr const char* kCode = "HOLLOW25";
  static constexpr std::int32_t kMaxWaitFrames = 1800;
  void Update() override;

 private:
  void Fail(const char* why);
  void Enter(GiftCodeEvent& box);
  std::int32_t step_ = 0;
  std::int32_t frames_ = 0;
  std::int32_t goldBefore_ = 0;
};

}  // namespace VIrizuzu
