#pragma once
// A developer check of a PvP match from the world map (--pvp-map-check, with --autoplay and a profile
// whose PvP is open, e.g. --main-won 30): once the map is up it taps the world map's PVP button as a
// player would; the bot fights the match until its clock ends it and closes the PvP result, and
// the world map must be back. Each step is logged; "pvp map check:
// passed" or the failure goes to the log, and a failure ends the run with a non-zero exit code.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace hm {
class UITapper;
}

namespace VIrizuzu {

class PvPMapRoadCheck : public hm::Component {
 public:
  static constexpr std::int32_t kFailExitCode = 3;
  // Game seconds a step may take: the match itself runs two minutes of the clock.
  static constexpr float kStepSeconds = 30.0f, kMatchSeconds = 150.0f;

  PvPMapRoadCheck();
  ~PvPMapRoadCheck() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Step : std::int32_t { Map, Battle, Match, Result, Back, Done };
  void Next(Step step, const std::string& what);
  void Fail(const std::string& why);
  void Run();
  void TapPvP();

  Step step_ = Step::Map;
  float inStep_ = 0;
  bool botHeld_ = false;
  bool tapped_ = false;
  std::unique_ptr<hm::UITapper> tapper_;
};

}  // namespace VIrizuzu
