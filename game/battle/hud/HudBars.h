#pragma once
// What the HUD draws over the battle world: the floating health bars over zombies (the view of the
// effect pool's HealthBar), the radar with one marker per zombie off screen, and the floating
// damage numbers.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class HealthBar;
class MyProgressBar;
class ZombieBase;

// World point -> the HUD's virtual pixels around the screen's centre; false behind the camera.
bool ProjectToHud(hm::Vector3 world, hm::Vector3& hud);

// Drives the three bars of a floating health bar from the pool's HealthBar: only the requested one
// shows, and the bar goes back to the pool at its deadline (2 s after a change, 100 ms when empty;
// a victim's 5 s and 1 s).
class HealthBarView : public hm::Component {
 public:
  hm::Ref<MyProgressBar> zombieHP, hatHP, shieldHP;
  int64_t timeDestroy = 0;  // milliseconds on HUtil's milestone clock
  // The clock, injectable for tests.
  static inline std::function<int64_t()> nowMs;

  static int64_t DeadlineAfter(int64_t now, float value, bool victim);
  void Apply(float value, int32_t style);
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  static int64_t Now();
  const hm::Transform* HeadTop(hm::SceneObject& stick);
  uint32_t seen_ = 0;
  // What Apply last put on the bars.
  struct Applied {
    float value = 0.0f;
    int32_t style = 0;
    bool valid = false;
  } applied_;
  // The followed zombie's head-top bone, found by its path once rather than every frame.
  hm::Ref<hm::SceneObject> headTopOf_;
  hm::Ref<hm::Transform> headTop_;
  std::uint64_t headTopShape_ = 0;  // SceneObject::ShapeStamp() when the bone was last seen on the zombie
  hm::Ref<HealthBar> model_;        // the object's own, looked up once
  hm::ChainPrefetch anchorReads_;   // the last anchor's walk up the bones, warmed ahead of the next
};

class RadaObjectController : public hm::Component {
 public:
  hm::Ref<hm::UISprite> image;
  hm::Ref<hm::SceneObject> zombie;
  hm::Ref<ZombieBase> zombieBase;
  hm::Color lastColor = hm::Color::White();
  float height = 1.0f;
  float minDistance = 2.5f;
  bool haveZombie = false;
  hm::Vector3 rot;
  float timeDespawn = 0.0f;
  bool colorTaken = false;

  void Init(hm::SceneObject* followed, float t);
  void Update() override;
  // One step with the frame time `dt`; false once the marker went back to the pool.
  bool Step(float dt);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Hide();
  void Despawn();
};

class Rada : public hm::Component {
 public:
  static constexpr int kReadyMarkers = 15;
  hm::Ref<hm::SceneObject> itemPrefab;
  std::vector<hm::Ref<hm::SceneObject>> zombiesRada;

  static Rada* Current();
  void Start() override;
  void OnDestroy() override;
  RadaObjectController* CreateRadaEffect(hm::SceneObject* followed, float despawnTimer);
  void Despawn(hm::SceneObject* marker);
  std::size_t Ready() const { return free_.size(); }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  std::vector<hm::Ref<hm::SceneObject>> free_;
};

class RadaController : public GuiController {
 public:
  RadaController() { PrefabName = "Rada"; }
  hm::Ref<Rada> rada;
  hm::SceneObject* Init() override;
};

// One floating damage number.
class ShowDamage : public hm::Component {
 public:
  hm::Ref<hm::UILabel> textMesh;
  float timeHide = 1.0f;
  float counter = 0.0f;
  float scale = 1.0f;
  float timeUpdate = 0.0f;
  hm::Vector3 velocity;
  static constexpr float kGravity = -9.8f;
  static constexpr float kStepSeconds = 0.05f;

  void Init(const std::string& text, float scale, hm::Color color, hm::Vector3 velocity);
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class ShowDamageController : public hm::Component {
 public:
  static constexpr int32_t kNoNumber = 999999;
  hm::Ref<hm::SceneObject> damage;
  hm::Color colorNormal = hm::Color::White();
  hm::Color colorCrit{1.0f, 0.85f, 0.2f, 1.0f};
  float scaleCrit = 1.5f;
  float scale = 1.0f;
  // Pixels per world unit of the throw.
  float throwScale = 20.0f;

  static ShowDamageController* Current();
  void Awake() override;
  void OnDestroy() override;
  // The number shown, or none for 999999.
  ShowDamage* ShowDamageAt(int32_t amount, bool crit, hm::Vector3 position);
  // A number whose time is up waits hidden for the next hit.
  void Despawn(ShowDamage& number);
  std::size_t Ready() const { return free_.size(); }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::SceneObject* Spawn();
  std::vector<hm::Ref<hm::SceneObject>> free_;
};

void RegisterHudBarComponents();

}  // namespace VIrizuzu
