#pragma once
// A developer check of the skin screens in a whole run (--skin-check): once the world map is up it
// opens the shop's skin carousel on the equipped gun (its own look, worn), pages it, then the
// glove chooser on the worn glove, gives the next glove and wears it, and writes
// "skin check: passed" or what failed to the log. Without --autoplay the carousel stays open for a
// capture; with it the shop closes so the bot plays on.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace VIrizuzu {

class SkinRoadCheck : public hm::Component {
 public:
  bool keepOpen = false;
  void Update() override;

 private:
  void Fail(const std::string& why);
  void Step();
  std::int32_t step_ = 0;
  std::int32_t wait_ = 0;
  bool settled_ = false;
};

}  // namespace VIrizuzu
