#pragma once
// Small components of scene objects and templates: pop-ups that fade and go back to their pool,
// objects that remove themselves after a time, the battle scene's lightmap by mission, the pulsing
// glow of a showcased gun and the height fix of one scene box.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Material.h"

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct ConfigGiftRewardRecord;

class AutoDestroy : public hm::Component {
 public:
  enum class eType : std::int32_t { PlayerBehit = 0, Skull = 1, Gift = 2, GameMoney = 3, Fatal = 4, Multi = 5 };

  hm::Ref<hm::UISprite> sprite;
  hm::Color spriteColor = hm::Color::White();
  hm::Ref<hm::UILabel> label;
  hm::Color labelColor = hm::Color::White();
  hm::Vector3 localScaleLabel = hm::Vector3::One();
  eType etype = eType::PlayerBehit;
  hm::Vector3 posWorld;
  // A gift marker's reward, collected by the drop service above it when the flight ends.
  std::shared_ptr<const ConfigGiftRewardRecord> giftRewardRecord;
  bool enable = false;
  float t = 1.0f;

  void Enable(hm::Vector3 position) {
    posWorld = position;
    enable = true;
  }
  void Awake() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void FadeSprite(bool moves, float speed);
  void FadeLabel(hm::Vector3 velocity, bool scales);
  void EndOfLife();
};

class AutoDestroyObj : public hm::Component {
 public:
  float time = 0.0f;
  float elapsedTime = 0.0f;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class DestroyThisTimed : public hm::Component {
 public:
  float destroyTime = 0.0f;
  // The owner moves the deadline (health bars above zombies).
  bool outControl = false;
  // Milliseconds on the milestone clock.
  std::int64_t timeDestroy = 0;

  void OnEnable() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void DeSpawn();
};

class MultiLightmapData : public hm::Component {
 public:
  // Lightmap textures by the mission's lightmap id (paths; an empty entry is none).
  std::vector<std::string> m_Lightmaps;
  // The scene's colour lightmaps after the choice (one entry once one was chosen).
  static inline std::vector<std::string> sceneLightmaps;

  void SetDataLightMap(std::int32_t lightMapId);
  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class StandardShaderControl : public hm::Component {
 public:
  hm::Ref<hm::Transform> meshGun;
  hm::MaterialPropertyBlock props;

  // The glow at game time `seconds`: (a, 0.88a, 0.35a, a), a pulsing from 0.5 to 2.5 every 3 s.
  static hm::Color GlowAt(float seconds);
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class ThuCaiviTri : public hm::Component {
 public:
  hm::Ref<hm::Transform> cucBox;
  bool isOneTime = false;
  bool oneTime = true;
  float limitTime = 0.0f;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterSceneUtilities();

}  // namespace VIrizuzu
