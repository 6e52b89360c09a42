#pragma once
// Small developer components that ship with the game: the log overlay (keeps the engine's log and
// writes it to "boxlogs.txt" after an error), the fish-eye pulse the shock-wave gun also uses, the
// gun-material tuning overlay, a time-scale setter, dummy target points on two alternating paths
// and an empty marker. The particle run along a spline is the shell's (TestSpline.h).
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/ImageEffect.h"
#include "engine/ui/Overlay.h"
#include "game/framework/SingletonMono.h"

namespace hm {
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class BoxLogs : public hm::Component, public hm::OverlayClient {
 public:
  enum class LogType { Error, Assert, Warning, Log, Exception };
  static constexpr const char* kFile = "boxlogs.txt";

  bool isShowLogBoard = false;

  // Any thread: the entry goes in front of the log; after an error the file is written on the
  // main thread's next frame.
  void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);
  void ManualPushLog(std::string_view log);
  // Replaces the file's content in the application's data folder.
  static bool SaveLogs(const std::string& logs, const std::string& filename);
  std::string strConsoleLogs() const;

  void Awake() override;
  void OnEnable() override { hm::Overlay::Add(this); }
  void OnDisable() override { hm::Overlay::Remove(this); }
  void Update() override;
  void LateUpdate() override { hm::Overlay::Tick(); }
  void OnDestroy() override;
  void OnGUI() override;

 private:
  void WriteNow();
  mutable std::mutex mutex_;
  std::string logs_;
  std::atomic<bool> writePending_{false};
  std::optional<hm::LogSinkId> sink_;
};

// The camera's fish-eye pass: a strength on each screen axis. It runs where image effects can.
class FishEyeEffect : public hm::ImageEffect {
 public:
  float strengthX = 0.0f, strengthY = 0.0f;
  void Start() override;
  void OnRenderImage(hm::Material& material) override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class TestFishEye : public hm::Component {
 public:
  bool testNao = false;
  hm::Ref<FishEyeEffect> Nao;
  float timing = 0.5f;
  hm::AnimationCurve CurAnimation = hm::AnimationCurve::Linear(0, 0, 1, 0);
  float countAnim = 0.0f;

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class TestGun : public hm::Component, public hm::OverlayClient {
 public:
  hm::Ref<hm::SceneObject> MainGun;
  float hSliderValue = 1.0f, floatReflection = 1.0f, floatShininess = 0.3f;
  std::int32_t yPosition = 10;

  void OnEnable() override { hm::Overlay::Add(this); }
  void OnDisable() override { hm::Overlay::Remove(this); }
  void LateUpdate() override { hm::Overlay::Tick(); }
  void OnGUI() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class TestTimeScale : public hm::Component {
 public:
  float timeScale = 0.1f;
  bool isScale = true, scaleNow = true;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class DummyTarget : public hm::Component {
 public:
  float radius = 0.0f;
  float GetValueDistanceToPlayer(const hm::Transform& tr) const;
  float RandomDistance() const;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class DummyTargetManager : public GFramework::SingletonMono<DummyTargetManager> {
 public:
  std::vector<hm::Ref<DummyTarget>> listDummyPath1, listDummyPath2;
  std::int32_t currPath = 1;
  // Switches path, then the targets of the new path strictly closer to playerTarget than
  // currTransform is, in path order.
  std::vector<DummyTarget*> getListTarget(const hm::Transform& currTransform, const hm::Transform& playerTarget);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class DebugPoint : public hm::Component {};

void RegisterDevScripts();

}  // namespace VIrizuzu
