#pragma once
// CPU particle systems. The simulation is plain maths on the particle list (the same headless and
// windowed) and runs in the component's Update with the scaled frame time; ParticleSystemRenderer
// (added on wake when the object has none) draws the particles as camera-facing quads textured by
// its material (a soft dot when the material has no texture), farthest first when they blend.
//
// Particles live in world space unless simulationSpace is Local. A system's own random numbers are
// separate from the game's generators, so effects never change the game's draws.
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/render/MeshRenderer.h"

namespace hm {

class Mesh;
class Texture2D;

// A soft round dot, made once: what particle materials without a texture of their own draw.
const std::shared_ptr<const Texture2D>& DefaultParticleTexture();

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float startSize = 1.0f;
  Color startColor = Color::White();
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;
  float rotation = 0.0f;  // degrees about the view axis
  float randomValue = 0.0f;  // 0..1, drawn at birth when the texture sheet picks a frame per particle
};

// One key of a colour gradient over a particle's life (time 0 at birth, 1 at death).
struct ColorKey {
  float time = 0.0f;
  Color color = Color::White();
};

// A constant, or a random value between two constants.
struct MinMax {
  float min = 0.0f;
  float max = 0.0f;
  MinMax() = default;
  MinMax(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads naturally
  MinMax(float lo, float hi) : min(lo), max(hi) {}
  float constant() const { return max; }
};

struct MinMaxColor {
  Color min = Color::White();
  Color max = Color::White();
  MinMaxColor() = default;
  MinMaxColor(Color c) : min(c), max(c) {}  // NOLINT
  MinMaxColor(Color a, Color b) : min(a), max(b) {}
  Color color() const { return max; }
};

enum class SimulationSpace { Local, World };
enum class EmitShape { None, Cone, Sphere, Box };
enum class StopBehavior { StopEmitting, StopEmittingAndClear };

// Overrides for one Emit call; what is unset comes from the system's start values and shape.
struct EmitParams {
  std::optional<Vector3> position;
  std::optional<Vector3> velocity;
  std::optional<float> startSize;
  std::optional<float> startLifetime;
  std::optional<Color> startColor;
  bool applyShapeToPosition = false;  // with a position: add the shape's offset to it
};

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);

  // --- main ---
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  MinMax startDelay{0.0f};
  MinMax startLifetime{5.0f};
  MinMax startSpeed{5.0f};
  MinMax startSize{1.0f};
  MinMax startRotation{0.0f};
  MinMaxColor startColor;
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::World;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;

  // --- emission ---
  bool emissionEnabled = true;
  MinMax rateOverTime{10.0f};
  struct Burst { float time = 0.0f; int count = 0; };
  std::vector<Burst> bursts;

  // --- shape (local space; the cone opens along +Z) ---
  EmitShape shape = EmitShape::Cone;
  float shapeAngle = 25.0f;  // cone half angle, degrees
  float shapeRadius = 1.0f;
  Vector3 shapeBox = Vector3::One();

  // --- over lifetime (multipliers from birth to death) ---
  bool colorOverLifetime = false;
  Color colorAtBirth = Color::White();
  Color colorAtDeath = Color::White();
  bool sizeOverLifetime = false;
  float sizeAtBirth = 1.0f;
  float sizeAtDeath = 1.0f;
  // When set, read in place of the two colours above (keys in time order).
  std::vector<ColorKey> colorKeys;

  // --- texture sheet: the material's texture cut into tilesX x tilesY frames, numbered left to right
  // from the top row. A particle shows frameCount frames from firstFrame over its life (cycles times),
  // or with randomFrame one of them picked at birth and kept. Off: the whole texture.
  bool textureSheet = false;
  int tilesX = 1;
  int tilesY = 1;
  int firstFrame = 0;
  int frameCount = 1;
  float cycles = 1.0f;
  bool randomFrame = false;
  // The frame a particle shows now, and a frame's rectangle in texture coordinates (v up).
  int CurrentFrame(const Particle& p) const;
  Rect FrameRect(int frame) const;

  // --- control (withChildren: also every system on the objects below) ---
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // n particles now, whether playing or not.
  void Emit(int count);
  void Emit(const EmitParams& params, int count = 1);
  // Advances the simulation by t seconds (what Update does with the frame time).
  void Simulate(float t, bool withChildren = false);
  void SetRandomSeed(std::uint32_t seed) { rng_.seed(seed == 0 ? 1 : seed); }

  // --- state ---
  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return playing_ && emitting_ && !paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Emitting, or with a particle still alive (here or, withChildren, below).
  bool IsAlive(bool withChildren = true) const;
  // Copies up to out.size() particles; returns how many.
  int GetParticles(std::span<Particle> out) const;
  void SetParticles(std::span<const Particle> in);
  const std::vector<Particle>& particles() const { return particles_; }

  // Colour and size of a particle now (start values times the over-lifetime multipliers).
  Color CurrentColor(const Particle& p) const;
  float CurrentSize(const Particle& p) const;

  void Awake() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  std::vector<ParticleSystem*> Targets(bool withChildren);
  void ReadColorKeys(const nlohmann::json& keys);
  void ReadTextureSheet(const nlohmann::json& sheet);
  float Draw(const MinMax& m);
  Particle Spawn();
  void Step(float dt);

  std::vector<Particle> particles_;
  std::minstd_rand rng_{12345u};
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;
};

enum class ParticleRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard };

// Draws the ParticleSystem on the same object.
class ParticleSystemRenderer : public Renderer {
 public:
  ParticleSystemRenderer() = default;
  ParticleSystemRenderer(const ParticleSystemRenderer& other);

  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  float lengthScale = 2.0f;    // Stretch: length = size * lengthScale + speed * velocityScale
  float velocityScale = 0.0f;

  Bounds bounds() const override;
  bool Geometry(const CameraView& view, RenderGeometry& out) override;
  // The quads of the current particles for a view (world space), farthest first unless the material
  // adds light; public for tests and tools.
  void BuildMesh(const ParticleSystem& system, const CameraView& view, Mesh& out) const;

  bool sortsBackToFront() const;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace hm
