#pragma once
// The frame's drawing. The RenderSystem (an EngineSystem: add it to the World) builds a FramePlan in
// its OnRender: for each enabled camera by depth, the visible renderers of its culling mask (LOD
// levels chosen, frustum culled) as draw items sorted by queue (opaque front to back, transparent
// back to front), with the lights that reach them; then the 2D canvas. A back end draws the plan:
// the GL one when a window exists, otherwise the null one, which draws nothing and makes no GL call.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Lighting.h"

namespace hm {

class Material;
class MaterialPropertyBlock;
class Mesh;
class Renderer;
class Texture2D;

struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  const MaterialPropertyBlock* block = nullptr;
  Matrix4x4 model;
  int queue = 2000;
  float distance = 0.0f;  // camera to the bounds' centre
  std::array<int, Light::kMaxPoint> pointLights{-1, -1, -1, -1};  // into CameraPass::points
  const Renderer* renderer = nullptr;
  // The renderer's object (or an ancestor) carries an outline: drawn as a shell of this colour and
  // width in pixels round the item. Alpha 0: none.
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
  float outlineWidth = 0.0f;
};

struct LightData {
  Vector3 position;   // point lights
  Vector3 direction;  // directional lights: where the light travels
  Color color;        // times intensity
  float range = 0.0f;
};

struct CameraPass {
  CameraView view;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color background;
  bool overCanvas = false;  // drawn after the 2D canvas
  std::vector<DrawItem> items;
  std::vector<LightData> directional;  // at most Light::kMaxDirectional
  std::vector<LightData> points;
  // Full-screen image effects of the camera, in order, each drawn over the camera's frame.
  std::vector<const Material*> imageEffects;
};

struct FramePlan {
  std::int64_t frame = 0;
  int width = 0, height = 0;  // screen pixels
  std::vector<CameraPass> passes;
  const Canvas2D* canvas = nullptr;
  Color ambient;
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor;
  float fogDensity = 0, fogStart = 0, fogEnd = 0;
  int textureLimit = 0;
};

// Builds the plan of the World's current state (pure: no GL).
FramePlan BuildFramePlan(World& world, std::int64_t frame, const Canvas2D* canvas = nullptr);

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Render(const FramePlan& plan) = 0;
  // The drawn frame's pixels (screen size); null when this back end has none.
  virtual std::shared_ptr<Texture2D> ReadPixels() = 0;
  virtual bool isNull() const { return false; }
  virtual bool supportsImageEffects() const { return false; }
};

// Draws nothing; counts what it was given (tests read it).
class NullRenderBackend : public RenderBackend {
 public:
  void Render(const FramePlan& plan) override;
  std::shared_ptr<Texture2D> ReadPixels() override { return nullptr; }
  bool isNull() const override { return true; }
  std::int64_t framesRendered = 0;
  std::size_t lastDrawCount = 0;
  std::size_t lastQuadCount = 0;
};

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);  // null: NullRenderBackend
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The newest live one (null when none).
  static RenderSystem* Current();

  void OnRender(World& world) override;
  Canvas2D& canvas() { return canvas_; }
  RenderBackend& backend() { return *backend_; }
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  const FramePlan& lastFrame() const { return last_; }

 private:
  RenderSystem* previous_;
  std::unique_ptr<RenderBackend> backend_;
  Canvas2D canvas_;
  FramePlan last_;
};

}  // namespace hm
