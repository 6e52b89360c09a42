#pragma once
// The player camera's own clips (boss strikes, death, a simulated shot): a clip player on the
// camera plays them by index; the gun leaves its camera shake alone while one of them runs.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class ClipPlayer;
}

namespace VIrizuzu {

class CameraAnim : public hm::Component {
 public:
  enum Clip : int32_t {
    BossCenter = 3, BossLeft = 4, BossRight = 5, PlayerLose = 8, phatTest = 9, TrollAttack = 12, TrollPowAttack = 13
  };

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // Plays the clip of that index when the template gives one; unknown indexes play nothing.
  void PlayAnim(int32_t clip);
  bool isPlaying() const;

  hm::Ref<hm::ClipPlayer> player;
  std::vector<std::string> clipNames;  // by index; "" for none
  int32_t lastPlayed = -1;
};

}  // namespace VIrizuzu
