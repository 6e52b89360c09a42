/*
 * Simulates particle systems on the CPU and turns their live particles into quads. Update calls
 * Simulate, which runs Step: existing particles age and move, dead ones are removed, then bursts
 * and the steady rate call Emit, which fills new particles through Spawn. The renderer on the same
 * object reads that particle list, asks the system for each particle's colour, size and sheet
 * frame, and rebuilds one world-space mesh per Geometry call. Positions are in world or local
 * space depending on simulationSpace, so both halves convert by the same setting.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderJson.h"
#include "engine/render/Texture.h"

namespace hm {

namespace {
constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

// A single number gives a fixed value and a two-number array gives min and max; anything else
// keeps the fallback, so malformed data leaves the earlier setting.
MinMax JsonMinMax(const nlohmann::json& v, MinMax fallback) {
  if (v.is_number()) return MinMax(v.get<float>());
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) return {v[0].get<float>(), v[1].get<float>()};
  return fallback;
}
}  // namespace

const std::shared_ptr<const Texture2D>& DefaultParticleTexture() {
  static const std::shared_ptr<const Texture2D> dot = [] {
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture2D>(kSize, kSize, true);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
        // Squared for a soft edge: halfway out the alpha is 0.5 * 0.5 = 0.25, and the corners,
        // beyond distance 1, clamp to 0.
        const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
        t->SetPixel(x, y, {1.0f, 1.0f, 1.0f, fall * fall});
      }
    }
    t->Apply();
    t->name = "Default-Particle";
    return t;
  }();
  return dot;
}

// Copies settings only. Live particles, the clock, play state and the random generator are not
// copied, so a clone starts fresh; a new setting must be added to this list or clones lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o), duration(o.duration), loop(o.loop), playOnAwake(o.playOnAwake), startDelay(o.startDelay),
      startLifetime(o.startLifetime), startSpeed(o.startSpeed), startSize(o.startSize),
      startRotation(o.startRotation), startColor(o.startColor), gravityModifier(o.gravityModifier),
      maxParticles(o.maxParticles), simulationSpace(o.simulationSpace), simulationSpeed(o.simulationSpeed),
      useUnscaledTime(o.useUnscaledTime), emissionEnabled(o.emissionEnabled), rateOverTime(o.rateOverTime),
      bursts(o.bursts), shape(o.shape), shapeAngle(o.shapeAngle), shapeRadius(o.shapeRadius),
      shapeBox(o.shapeBox), colorOverLifetime(o.colorOverLifetime), colorAtBirth(o.colorAtBirth),
      colorAtDeath(o.colorAtDeath), sizeOverLifetime(o.sizeOverLifetime), sizeAtBirth(o.sizeAtBirth),
      sizeAtDeath(o.sizeAtDeath), colorKeys(o.colorKeys), textureSheet(o.textureSheet), tilesX(o.tilesX),
      tilesY(o.tilesY), firstFrame(o.firstFrame), frameCount(o.frameCount), cycles(o.cycles),
      randomFrame(o.randomFrame) {}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren || !sceneObject()) return {this};
  return sceneObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* s : Targets(withChildren)) {
    // A paused system only resumes: its clock, emission carry and remaining delay go on from where
    // they stood.
    if (s->paused_) {
      s->paused_ = false;
      continue;
    }
    if (!s->playing_) {
      s->time_ = 0.0f;
      s->emitCarry_ = 0.0f;
      s->delayLeft_ = s->Draw(s->startDelay);
    }
    s->playing_ = true;
    s->emitting_ = true;
  }
}

// Particles already born live on after a plain stop, because Step ages them before it checks
// playing_.
void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  for (ParticleSystem* s : Targets(withChildren)) {
    s->playing_ = false;
    s->emitting_ = false;
    s->paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) s->particles_.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* s : Targets(withChildren)) s->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* s : Targets(withChildren)) s->particles_.clear();
}

// Equal ends return at once without using a random number. Sorting the ends lets a reversed range
// such as (5, 2) work, as the distribution needs its lower bound first.
float ParticleSystem::Draw(const MinMax& m) {
  if (m.min == m.max) return m.max;
  std::uniform_real_distribution<float> d(std::min(m.min, m.max), std::max(m.min, m.max));
  return d(rng_);
}

Particle ParticleSystem::Spawn() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  Vector3 pos, dir = Vector3::Forward();
  switch (shape) {
    case EmitShape::None: break;
    case EmitShape::Cone: {
      const float a = unit(rng_) * 2.0f * Mathf::PI;
      // The square root spreads points evenly over the disc; a plain random radius would crowd the
      // centre.
      const float r = std::sqrt(unit(rng_)) * shapeRadius;
      pos = {r * std::cos(a), r * std::sin(a), 0.0f};
      // Particles lean out more the farther from the axis they start, up to shapeAngle at the rim.
      // At 45 degrees and half the radius, spread is 1 * 0.5, about 26.6 degrees. With no radius a
      // random share replaces the ratio and avoids dividing by zero.
      const float spread = std::tan(shapeAngle * Mathf::Deg2Rad) * (shapeRadius > 0 ? r / shapeRadius : unit(rng_));
      dir = Vector3{std::cos(a) * spread, std::sin(a) * spread, 1.0f}.Normalized();
      break;
    }
    case EmitShape::Sphere: {
      std::normal_distribution<float> n(0.0f, 1.0f);
      // Three normal samples give a direction with no bias toward any side, and the cube root
      // below fills the ball evenly by volume.
      dir = Vector3{n(rng_), n(rng_), n(rng_)}.Normalized();
      if (dir == Vector3::Zero()) dir = Vector3::Up();
      pos = dir * (shapeRadius * std::cbrt(unit(rng_)));
      break;
    }
    case EmitShape::Box:
      pos = {(unit(rng_) - 0.5f) * shapeBox.x, (unit(rng_) - 0.5f) * shapeBox.y, (unit(rng_) - 0.5f) * shapeBox.z};
      break;
  }
  Particle p;
  const float speed = Draw(startSpeed);
  // World-space particles take the transform once, at birth, and no longer follow it; local ones
  // keep raw coordinates and are transformed when drawn.
  if (simulationSpace == SimulationSpace::World && transform()) {
    p.position = transform()->TransformPoint(pos);
    p.velocity = transform()->TransformDirection(dir) * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  p.startSize = Draw(startSize);
  // Kept above zero because AgeOf divides by it.
  p.startLifetime = std::max(1e-4f, Draw(startLifetime));
  p.remainingLifetime = p.startLifetime;
  p.rotation = Draw(startRotation);
  const float t = unit(rng_);
  p.startColor = startColor.min == startColor.max ? startColor.max : Color::Lerp(startColor.min, startColor.max, t);
  // Drawn only when asked for, so systems without it keep their sequence of numbers.
  if (textureSheet && randomFrame) p.randomValue = unit(rng_);
  return p;
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams& e, int count) {
  // Stops at maxParticles, dropping the rest of the request rather than replacing older particles.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p = Spawn();
    if (e.position) {
      Vector3 offset;
      if (e.applyShapeToPosition) {
        // Keeps only the shape's own displacement: in world space the spawn position already
        // includes the system's position, so that is taken off before the given one is added.
        offset = p.position - (simulationSpace == SimulationSpace::World && transform() ? transform()->position() : Vector3{});
      }
      p.position = *e.position + offset;
    }
    if (e.velocity) p.velocity = *e.velocity;
    if (e.startSize) p.startSize = *e.startSize;
    if (e.startLifetime) p.startLifetime = p.remainingLifetime = std::max(1e-4f, *e.startLifetime);
    if (e.startColor) p.startColor = *e.startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Step(float dt) {
  // Age and move what exists first, so a particle born this step starts at its birth point.
  Vector3 g = kGravity * gravityModifier;
  // Turned into local axes so that gravity still pulls down in the world when the object is
  // rotated.
  if (simulationSpace == SimulationSpace::Local && transform()) g = transform()->InverseTransformDirection(g);
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    // Velocity changes first and the move uses the new value: from rest with gravityModifier 1 and
    // dt 0.1, y velocity becomes -0.981 and the particle drops 0.0981.
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

  // Placed after the ageing above, so a stopped system still plays out its living particles.
  if (!playing_ || !emitting_) return;
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0.0f) return;
    // Only the time left after the delay counts: 0.1 of delay and a dt of 0.25 leave 0.15 for
    // emission.
    dt = -delayLeft_;
    delayLeft_ = 0.0f;
  }
  // Bursts fire once as the cycle time passes them: [from, to) intervals, so none fires twice.
  auto bursting = [this](float from, float to) {
    for (const Burst& b : bursts) if (b.time >= from && b.time < to) Emit(b.count);
  };
  const float before = time_;
  float after = before + dt;
  float emitTime = dt;
  if (after >= duration && !(loop && duration > 0.0f)) {
    // A one-shot system emits only up to its end: at time 4.9 of 5 with dt 0.3, that is 0.1.
    emitTime = std::max(0.0f, duration - before);
    if (emissionEnabled) bursting(before, duration + 1e-6f);
    time_ = duration;
    emitting_ = false;
    playing_ = false;
  } else if (after >= duration) {
    // The step is split at the wrap. From 4.9 of 5 with dt 0.3, it covers [4.9, 5) and then [0,
    // 0.2), and the clock ends at 0.2.
    if (emissionEnabled) bursting(before, duration);
    after = std::fmod(after, duration);
    if (emissionEnabled) bursting(0.0f, after);
    time_ = after;
  } else {
    if (emissionEnabled) bursting(before, after);
    time_ = after;
  }
  if (!emissionEnabled) return;
  // Carries the fraction over so slow rates still emit: at 10 per second and dt 0.016 each step
  // adds 0.16, the seventh reaches 1.12, one particle is born and 0.12 stays.
  emitCarry_ += Draw(rateOverTime) * emitTime;
  const int n = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(n);
  if (n > 0) Emit(n);
}

void ParticleSystem::Simulate(float t, bool withChildren) {
  for (ParticleSystem* s : Targets(withChildren)) {
    if (s->paused_) continue;
    s->Step(t * s->simulationSpeed);
  }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleSystem* s) {
    if (s->isEmitting()) return true;
    return std::any_of(s->particles_.begin(), s->particles_.end(),
                       [](const Particle& p) { return p.remainingLifetime > 0.0f; });
  };
  if (!withChildren || !sceneObject()) return alive(this);
  for (const ParticleSystem* s : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) {
    if (alive(s)) return true;
  }
  return false;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const std::size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<int>(n);
}

// maxParticles is not applied here; with a longer list Emit adds nothing until enough have died.
void ParticleSystem::SetParticles(std::span<const Particle> in) { particles_.assign(in.begin(), in.end()); }

namespace {
// 0 at birth, 1 at death: 1 second left of 4 gives 0.75.
float AgeOf(const Particle& p) { return 1.0f - Mathf::Clamp01(p.remainingLifetime / p.startLifetime); }

Color Gradient(const std::vector<ColorKey>& keys, float t) {
  // Needs at least one key, sorted by time. Two keys at the same time make a hard step: at exactly
  // that time the first colour shows, just after it the second starts.
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const ColorKey& a = keys[i - 1];
    const ColorKey& b = keys[i];
    if (t <= b.time) return b.time > a.time ? Color::Lerp(a.color, b.color, (t - a.time) / (b.time - a.time)) : b.color;
  }
  return keys.back().color;
}
}  // namespace

Color ParticleSystem::CurrentColor(const Particle& p) const {
  if (!colorOverLifetime) return p.startColor;
  const float age = AgeOf(p);
  // Keys take precedence over the birth and death pair; either way the result tints the start
  // colour.
  if (!colorKeys.empty()) return p.startColor * Gradient(colorKeys, age);
  return p.startColor * Color::Lerp(colorAtBirth, colorAtDeath, age);
}

int ParticleSystem::CurrentFrame(const Particle& p) const {
  if (!textureSheet) return 0;
  const int tiles = std::max(1, tilesX) * std::max(1, tilesY);
  // Clamped so that the range stays on the sheet: 4 by 4 tiles with first frame 14 and 8 frames
  // leaves 2, frames 14 and 15.
  const int first = std::clamp(firstFrame, 0, tiles - 1);
  const int count = std::clamp(frameCount, 1, tiles - first);
  int step = 0;
  if (randomFrame) {
    // randomValue is set at birth, so the particle keeps one frame for its whole life.
    step = static_cast<int>(p.randomValue * static_cast<float>(count));
  } else {
    // The last frame holds at death; a cycle otherwise starts again at the first.
    const float age = AgeOf(p) * std::max(cycles, 0.0f);
    // With 2 cycles and 4 frames, an age of 0.75 gives 1.5, phase 0.5 and step 2. At death the
    // phase of 1 gives step 4, which the clamp below brings back to 3.
    const float phase = age >= std::max(cycles, 0.0f) ? 1.0f : age - std::floor(age);
    step = static_cast<int>(phase * static_cast<float>(count));
  }
  return first + std::clamp(step, 0, count - 1);
}

Rect ParticleSystem::FrameRect(int frame) const {
  if (!textureSheet) return {0.0f, 0.0f, 1.0f, 1.0f};
  const int nx = std::max(1, tilesX), ny = std::max(1, tilesY);
  const float w = 1.0f / static_cast<float>(nx), h = 1.0f / static_cast<float>(ny);
  // Frames count left to right, then down: frame 5 on a sheet of 4 by 2 is column 1, row 1, which
  // gives x 0.25, y 0, width 0.25 and height 0.5.
  const int col = frame % nx, row = frame / nx;
  // Row 0 is the top of the picture; texture coordinates count from the bottom.
  return {static_cast<float>(col) * w, 1.0f - static_cast<float>(row + 1) * h, w, h};
}

float ParticleSystem::CurrentSize(const Particle& p) const {
  if (!sizeOverLifetime) return p.startSize;
  return p.startSize * Mathf::Lerp(sizeAtBirth, sizeAtDeath, AgeOf(p));
}

void ParticleSystem::Awake() {
  // An object without a particle renderer gets one with the soft dot texture, so the system has
  // something to draw it; an existing renderer keeps its material.
  if (!sceneObject()->GetComponent<ParticleSystemRenderer>()) {
    auto* r = sceneObject()->AddComponent<ParticleSystemRenderer>();
    auto material = std::make_shared<Material>(Shader::Find("Particles/Alpha Blended"));
    material->SetMainTexture(DefaultParticleTexture());
    r->SetSharedMaterial(std::move(material));
  }
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  // Children are left out because each system runs its own Update; including them would step them
  // more than once per frame.
  Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(), false);
}

void ParticleSystem::ReadColorKeys(const nlohmann::json& keys) {
  std::vector<ColorKey> read;
  for (const auto& k : keys) {
    // [time, r, g, b, a]
    if (!k.is_array() || k.size() != 5 || !std::all_of(k.begin(), k.end(), [](const auto& v) { return v.is_number(); })) {
      LogWarning("particle colour key is not [time, r, g, b, a]: " + k.dump());
      continue;
    }
    read.push_back({Mathf::Clamp01(k[0].get<float>()), {k[1].get<float>(), k[2].get<float>(), k[3].get<float>(), k[4].get<float>()}});
  }
  if (read.empty()) return;
  // A stable sort keeps file order for keys with equal times, which decides the two sides of a
  // hard step in Gradient.
  std::stable_sort(read.begin(), read.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
  colorOverLifetime = true;
  colorAtBirth = read.front().color;
  colorAtDeath = read.back().color;
  colorKeys = std::move(read);
}

void ParticleSystem::ReadTextureSheet(const nlohmann::json& s) {
  const auto number = [&s](const char* key, float fallback) {
    const auto it = s.find(key);
    return it != s.end() && it->is_number() ? it->get<float>() : fallback;
  };
  textureSheet = true;
  if (const auto it = s.find("tiles"); it != s.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                                       (*it)[1].is_number()) {
    tilesX = std::clamp((*it)[0].get<int>(), 1, 64);
    tilesY = std::clamp((*it)[1].get<int>(), 1, 64);
  }
  // Unlike tiles, a missing or non-numeric value here resets to its default instead of keeping the
  // earlier setting.
  firstFrame = std::max(0, static_cast<int>(number("frame", 0.0f)));
  frameCount = std::max(1, static_cast<int>(number("frames", 1.0f)));
  cycles = std::max(0.0f, number("cycles", 1.0f));
  const auto random = s.find("random");
  randomFrame = random != s.end() && random->is_boolean() && random->get<bool>();
}

void ParticleSystem::ReadProperties(const nlohmann::json& p, PropertyContext&) {
  duration = p.value("duration", duration);
  loop = p.value("loop", loop);
  playOnAwake = p.value("playOnAwake", playOnAwake);
  useUnscaledTime = p.value("useUnscaledTime", useUnscaledTime);
  if (p.contains("startLifetime")) startLifetime = JsonMinMax(p.at("startLifetime"), startLifetime);
  if (p.contains("startSpeed")) startSpeed = JsonMinMax(p.at("startSpeed"), startSpeed);
  if (p.contains("startSize")) startSize = JsonMinMax(p.at("startSize"), startSize);
  if (p.contains("startDelay")) startDelay = JsonMinMax(p.at("startDelay"), startDelay);
  if (p.contains("rateOverTime")) rateOverTime = JsonMinMax(p.at("rateOverTime"), rateOverTime);
  if (p.contains("startColor")) startColor = JsonColor(p.at("startColor"), startColor.color());
  gravityModifier = p.value("gravityModifier", gravityModifier);
  maxParticles = p.value("maxParticles", maxParticles);
  if (p.value("simulationSpace", std::string("World")) == "Local") simulationSpace = SimulationSpace::Local;
  const std::string s = p.value("shape", std::string("Cone"));
  // An unknown or missing name gives Cone.
  shape = s == "None" ? EmitShape::None : s == "Sphere" ? EmitShape::Sphere : s == "Box" ? EmitShape::Box : EmitShape::Cone;
  shapeAngle = p.value("shapeAngle", shapeAngle);
  shapeRadius = p.value("shapeRadius", shapeRadius);
  if (const auto it = p.find("bursts"); it != p.end() && it->is_array()) {
    bursts.clear();
    for (const auto& b : *it) {
      if (b.is_object()) bursts.push_back({b.value("time", 0.0f), b.value("count", 0)});
    }
  }
  if (p.contains("colorAtDeath")) {
    colorOverLifetime = true;
    if (p.contains("colorAtBirth")) colorAtBirth = JsonColor(p.at("colorAtBirth"), colorAtBirth);
    colorAtDeath = JsonColor(p.at("colorAtDeath"), colorAtDeath);
  }
  // Read after the birth and death colours, so valid keys overwrite that pair.
  if (const auto it = p.find("colorKeys"); it != p.end() && it->is_array()) ReadColorKeys(*it);
  if (const auto it = p.find("textureSheet"); it != p.end() && it->is_object()) ReadTextureSheet(*it);
  if (p.contains("sizeAtDeath")) {
    sizeOverLifetime = true;
    sizeAtBirth = p.value("sizeAtBirth", sizeAtBirth);
    sizeAtDeath = p.value("sizeAtDeath", sizeAtDeath);
  }
}

// --- renderer ---

ParticleSystemRenderer::ParticleSystemRenderer(const ParticleSystemRenderer& o)
    : Renderer(o), renderMode(o.renderMode), lengthScale(o.lengthScale), velocityScale(o.velocityScale) {}

Bounds ParticleSystemRenderer::bounds() const {
  const ParticleSystem* ps = sceneObject()->GetComponent<ParticleSystem>();
  if (!ps || ps->particles().empty()) return Renderer::bounds();
  const bool local = ps->simulationSpace == SimulationSpace::Local;
  Bounds b;
  bool first = true;
  for (const Particle& p : ps->particles()) {
    const Vector3 w = local ? transform()->TransformPoint(p.position) : p.position;
    const Bounds one(w, Vector3::One() * ps->CurrentSize(p));
    // The first box replaces the default one; encapsulating from the start would stretch the
    // result to include the default box.
    if (first) b = one;
    else b.Encapsulate(one);
    first = false;
  }
  return b;
}

bool ParticleSystemRenderer::sortsBackToFront() const {
  const auto m = sharedMaterial();
  // Added light is the same in any order; blended layers are not.
  return !m || m->shader().blend != BlendMode::Additive;
}

void ParticleSystemRenderer::BuildMesh(const ParticleSystem& ps, const CameraView& view, Mesh& out) const {
  const std::vector<Particle>& all = ps.particles();
  const std::size_t n = all.size();
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<Color> c;
  std::vector<std::uint32_t> tri;
  v.reserve(n * 4);
  uv.reserve(n * 4);
  c.reserve(n * 4);
  tri.reserve(n * 6);
  const bool local = ps.simulationSpace == SimulationSpace::Local;
  const Transform* t = transform();
  const auto worldPos = [&](const Particle& p) { return local ? t->TransformPoint(p.position) : p.position; };
  // Farthest first along the view, so each blended particle covers the ones behind it.
  std::vector<std::uint32_t> order(n);
  for (std::uint32_t i = 0; i < n; ++i) order[i] = i;
  if (sortsBackToFront() && n > 1) {
    std::vector<float> depth(n);
    for (std::size_t i = 0; i < n; ++i) depth[i] = Vector3::Dot(worldPos(all[i]) - view.position, view.forward);
    std::stable_sort(order.begin(), order.end(), [&depth](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });
  }
  for (const std::uint32_t index : order) {
    const Particle& p = all[index];
    const Vector3 pos = worldPos(p);
    const Vector3 vel = local ? t->TransformDirection(p.velocity) : p.velocity;
    const float half = ps.CurrentSize(p) * 0.5f;
    const Rect f = ps.FrameRect(ps.CurrentFrame(p));
    const Vector2 f00{f.xMin(), f.yMin()}, f01{f.xMin(), f.yMax()}, f11{f.xMax(), f.yMax()}, f10{f.xMax(), f.yMin()};
    const Color col = ps.CurrentColor(p);
    const auto base = static_cast<std::uint32_t>(v.size());
    Vector3 right = view.right, up = view.up;
    switch (renderMode) {
      case ParticleRenderMode::Billboard: {
        // Rotation applies only to this mode; the others ignore p.rotation.
        const Quaternion spin = Quaternion::AngleAxis(p.rotation, view.forward);
        right = spin * right;
        up = spin * up;
        break;
      }
      case ParticleRenderMode::HorizontalBillboard: right = Vector3::Right(); up = Vector3::Forward(); break;
      case ParticleRenderMode::VerticalBillboard: up = Vector3::Up(); right = Vector3::Cross(Vector3::Up(), view.forward).Normalized(); break;
      case ParticleRenderMode::Stretch: {
        const Vector3 along = vel.Normalized();
        // A particle at rest has no direction to stretch along, so it gets the plain camera-facing
        // quad below.
        if (along == Vector3::Zero()) break;
        // The streak lies along the velocity and turns its face to the camera; the frame's right
        // edge is the head.
        const Vector3 side = Vector3::Cross(along, pos - view.position).Normalized();
        // The position is the head and the tail lies this far behind: size 0.2, lengthScale 2,
        // speed 5 and velocityScale 0.1 give 0.4 + 0.5 = 0.9.
        const float length = half * 2.0f * lengthScale + vel.Magnitude() * velocityScale;
        v.insert(v.end(), {pos - side * half, pos - along * length - side * half, pos - along * length + side * half, pos + side * half});
        uv.insert(uv.end(), {f10, f00, f01, f11});
        c.insert(c.end(), {col, col, col, col});
        tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        continue;
      }
    }
    v.insert(v.end(), {pos - right * half - up * half, pos - right * half + up * half, pos + right * half + up * half,
                       pos + right * half - up * half});
    uv.insert(uv.end(), {f00, f01, f11, f10});
    c.insert(c.end(), {col, col, col, col});
    // Two triangles share the diagonal: with base 8 they are 8, 9, 10 and 8, 10, 11.
    tri.insert(tri.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Cleared first because the mesh is reused and may hold more vertices from an earlier call.
  out.Clear();
  out.SetVertices(std::move(v));
  out.SetUV(std::move(uv));
  out.SetColors(std::move(c));
  out.SetTriangles(std::move(tri));
  out.RecalculateBounds();
}

bool ParticleSystemRenderer::Geometry(const CameraView& view, RenderGeometry& out) {
  const ParticleSystem* ps = sceneObject()->GetComponent<ParticleSystem>();
  if (!ps || ps->particles().empty()) return false;
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  // Rebuilt for every view since the quads can depend on the camera. The next call overwrites this
  // mesh, so what out points at must be used before then.
  BuildMesh(*ps, view, *mesh_);
  out.mesh = mesh_.get();
  out.model = Matrix4x4::Identity();
  return true;
}

void ParticleSystemRenderer::ReadProperties(const nlohmann::json& p, PropertyContext& ctx) {
  Renderer::ReadProperties(p, ctx);
  const std::string m = p.value("renderMode", std::string("Billboard"));
  renderMode = m == "Stretch" ? ParticleRenderMode::Stretch
             : m == "HorizontalBillboard" ? ParticleRenderMode::HorizontalBillboard
             : m == "VerticalBillboard" ? ParticleRenderMode::VerticalBillboard
                                        : ParticleRenderMode::Billboard;
  lengthScale = p.value("lengthScale", lengthScale);
  velocityScale = p.value("velocityScale", velocityScale);
}

}  // namespace hm
