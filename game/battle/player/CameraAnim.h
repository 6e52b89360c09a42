#pragma once
// The player camera's own clips (boss strikes, death, a grenade, a simulated shot, the walk
// between positions): a clip player on the camera plays them by key; the gun leaves its camera
// shake alone while one of them runs.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class ClipPlayer;
}

namespace VIrizuzu {

class CameraAnim : public hm::Component {
 public:
  enum PosCamAnim : int32_t {
    Center = 0, Left = 1, Right = 2, BossCenter = 3, BossLeft = 4, BossRight = 5, BossDead = 6,
    GrenadesExplosion = 7, PlayerLose = 8, phatTest = 9, Venom = 10, TrollHowl = 11, TrollAttack = 12,
    TrollPowAttack = 13, ButcherRun = 14, PlayerMove = 15
  };
  static constexpr float kMoveFade = 0.2f;

  void OnEnable() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // Nothing while the battle's camera clips are switched off; Center, Left, Right, Venom and
  // PlayerMove play nothing.
  void PlayCamAnim(int32_t posBehit);
  void PlayAnim(int32_t clip) { PlayCamAnim(clip); }
  void PlayCamPlayerMove();
  void StopCamPlayerMove();
  void SetAnimationSpeed(float speed);
  void SimulatePlayCamAnim();
  // Whether any clip named in `nameAnim` is playing.
  bool isPlayingAnim() const;
  bool isPlaying() const { return isPlayingAnim(); }
  // The key of `nameAnim` whose clip a value plays; "" for none.
  static const char* KeyOf(int32_t posBehit);

  hm::Ref<hm::ClipPlayer> anim;
  std::map<std::string, std::string> nameAnim;
  int32_t lastPlayed = -1;

 private:
  void FillNames();
};

}  // namespace VIrizuzu
