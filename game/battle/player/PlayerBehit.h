#pragma once
// The hit-effect screen: a splash at the side of the screen a zombie struck from, its shape by the
// attack that hit.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class ParticleSystem;
class Transform;
}  // namespace hm

namespace VIrizuzu {

enum class ePlayerBehit : int32_t;

class PlayerBehit : public hm::Component {
 public:
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // The live hit-effect screen of the scene, none without one.
  static PlayerBehit* Current();

  void Init() {}
  void ShowMe();
  // `animAttack` is an AnimAttackType value; kinds without an effect show nothing.
  void CreateBehitEffect(ePlayerBehit behit, int32_t animAttack);

  hm::Ref<hm::Transform> transBottom, transLeft, transRight, transTop;
  hm::Ref<hm::ParticleSystem> par1, par2, par3;
  float ParSize = 1.2f;
  float rot1 = 0.0f, rot2 = -90.0f, rot3 = 180.0f, rot4 = 90.0f;
  hm::Vector3 pos;
  // The system played last (tests and the HUD read it), none before the first hit.
  hm::Ref<hm::ParticleSystem> lastPlayed;
};

}  // namespace VIrizuzu

namespace VIrizuzu {

// The screen controller of the hit-effect screen ("Prefab/UI/PlayerBehit").
class PlayerBehitController : public GuiController {
 public:
  PlayerBehitController() { PrefabName = "PlayerBehit"; }
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;

  hm::Ref<PlayerBehit> playerBehit;
};

}  // namespace VIrizuzu
