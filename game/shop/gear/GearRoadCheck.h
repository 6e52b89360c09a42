#pragma once
// A developer check of the gear screen in a whole run (--gear-check): once the world map is up it
// gives a new PvP player the start gear, opens the gear screen on the head tab, upgrades the worn
// helmet for medals through the question's Yes and checks its level and the gear points, then
// writes "gear check: passed" or what failed to the log. The screen stays open for a capture.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace VIrizuzu {

class GearRoadCheck : public hm::Component {
 public:
  void Update() override;

 private:
  void Fail(const std::string& why);
  void Step();
  std::int32_t step_ = 0;
  std::int32_t wait_ = 0;
  std::int32_t pointsBefore_ = 0;
  bool settled_ = false;
};

}  // namespace VIrizuzu
