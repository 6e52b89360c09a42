/*
 * Holds several small components that share no state, plus their registration. QuadRadianAnim
 * computes every fill step in Start, and setCircleAngle later just picks one and copies it into
 * the mesh. EnviromenSplashSetColor recolours particle systems from text or from a palette index.
 * The rest spin an object, follow a target's position or write down a transform.
 */
#include "game/world/effects/SceneEffects.h"
#include "game/world/effects/RadialBlurFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/effects/LightningEffect.h"

namespace VIrizuzu {

// ---- radial fill ----

QuadRadianAnim::circleData QuadRadianAnim::Step(int step, float l, float h) {
  // Runs from -1 to 1 over one edge. Step 0 gives -1, the top left corner and a full square; step
  // 45 gives 0, the middle of the top edge, with an eighth of the area gone.
  const auto tanAt = [](int i) { return static_cast<float>(std::tan((i - 45) * std::numbers::pi / 180.0)); };
  circleData d;
  d.tempVertices = {{-l, h, 0}, {l, h, 0}, {0, 0, 0}, {l, -h, 0}, {-l, -h, 0}, {-l, h, 0}};
  if (step < 90) {
    d.tempVertices[0] = {tanAt(step) * l, h, 0};
    d.circleTrianges = {2, 0, 1, 2, 1, 3, 2, 3, 4, 2, 4, 5};
  } else if (step < 180) {
    d.tempVertices[1] = {l, -tanAt(step - 90) * h, 0};
    d.circleTrianges = {2, 1, 3, 2, 3, 4, 2, 4, 5};
  } else if (step < 270) {
    d.tempVertices[3] = {-tanAt(step - 180) * l, -h, 0};
    d.circleTrianges = {2, 3, 4, 2, 4, 5};
  } else {
    d.tempVertices[4] = {-l, tanAt(step - 270) * h, 0};
    d.circleTrianges = {2, 4, 5};
  }
  for (const hm::Vector3& v : d.tempVertices) {
    // Maps -l..l and -h..h to 0..1, so the texture stays put while the shape is cut away. A zero
    // size takes 0.5 instead of dividing by zero.
    d.tempUV.push_back({l != 0 ? (v.x / l + 1) / 2 : 0.5f, h != 0 ? (v.y / h + 1) / 2 : 0.5f});
  }
  return d;
}

void QuadRadianAnim::Start() {
  newQuadMesh = std::make_shared<hm::Mesh>();
  newQuadMesh->name = "New Quad";
  cacheCircle.clear();
  cacheCircle.reserve(kSteps);
  // Steps are built from length and height as they are now; a later change to either does not
  // reach the cache.
  for (int s = 0; s < kSteps; ++s) cacheCircle.push_back(Step(s, length, height));
  if (auto* filter = sceneObject()->GetComponent<hm::MeshFilter>()) filter->SetMesh(newQuadMesh);
  // The last step is the empty one, so nothing is filled until setCircleAngle is called.
  Show(cacheCircle.back());
}

void QuadRadianAnim::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  length = props.value("length", length);
  height = props.value("height", height);
  value = props.value("value", value);
}

void QuadRadianAnim::Show(const circleData& data) {
  newQuadMesh->SetVertices(data.tempVertices);
  newQuadMesh->SetUV(data.tempUV);
  newQuadMesh->SetTriangles(data.circleTrianges);
  // Normals come last because they are derived from the vertices and triangles just set.
  newQuadMesh->RecalculateNormals();
}

void QuadRadianAnim::setCircleAngle(float fill) {
  const float raw = (1.0f - fill) * 360.0f;
  // Written as a negated range test so that NaN is refused too. The size test covers calls made
  // before Start has filled the cache.
  if (!(raw >= 0.0f && raw < static_cast<float>(kSteps)) || cacheCircle.size() != kSteps || !newQuadMesh) return;
  value = fill;
  // The fraction is cut off: a fill of 0.75 gives step 90, and 0.999 gives 0.36, which is step 0.
  Show(cacheCircle[static_cast<std::size_t>(raw)]);
}

// ---- splash colour ----

void EnviromenSplashSetColor::SetColor(int colorIndex) {
  // This must precede the cast to size_t below, which would turn a negative index into a huge one.
  if (colorIndex < 0) return;
  for (Entry& e : ParticlesColor) {
    // Every entry has its own palette; one too short for the index keeps its present colour.
    if (e.SplashParticle && static_cast<std::size_t>(colorIndex) < e.Color1.size()) {
      e.SplashParticle->startColor = e.Color1[static_cast<std::size_t>(colorIndex)];
    }
  }
}

void EnviromenSplashSetColor::SetColor(std::string_view colorData, int colorIndex) {
  const auto color = ParseTrailColor(colorData);
  if (!color) {
    SetColor(colorIndex);
    return;
  }
  for (Entry& e : ParticlesColor) {
    if (e.SplashParticle) e.SplashParticle->startColor = *color;
  }
}

void EnviromenSplashSetColor::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  const auto it = props.find("ParticlesColor");
  if (it == props.end() || !it->is_array()) return;
  // Sized first: the references are filled in place once the tree is built.
  ParticlesColor.assign(it->size(), {});
  for (std::size_t i = 0; i < it->size(); ++i) {
    const nlohmann::json& row = (*it)[i];
    // A bad row keeps its empty entry, whereas a bad colour below is skipped and the colours after
    // it move down one index.
    if (!row.is_object()) continue;
    hm::ReadRef(row, "SplashParticle", ctx, ParticlesColor[i].SplashParticle);
    for (const auto& c : row.value("Color1", nlohmann::json::array())) {
      if (c.is_array() && c.size() == 4 && std::ranges::all_of(c, [](const auto& v) { return v.is_number(); })) {
        ParticlesColor[i].Color1.push_back({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
      }
    }
  }
}

// ---- small movers ----

void MyRotation::Start() {
  // A random draw reverses the spin, so copies of one object can turn in different directions.
  if (hm::Random::Engine().Range(0, 2) == 0) rot = rot * -1.0f;
}

void MyRotation::Update() {
  // Multiplying on the right turns the object about its own axes, and scaling by the frame time
  // makes rot a speed per second: 90 at 0.02 s is 1.8 degrees.
  transform()->SetLocalRotation(transform()->localRotation() * hm::Quaternion::Euler(rot * hm::Time::deltaTime()));
}

void MyRotation::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  if (const auto it = props.find("rot"); it != props.end() && it->is_array() && it->size() == 3) {
    rot = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  }
}

void FollowTarget::FixedUpdate() {
  if (Target) transform()->SetPosition(Target->position());
}

void FollowTarget::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "Target", ctx, Target);
}

void CopyTransform::Start() {
  const hm::Transform* t = transform();
  std::ostringstream out;
  for (const hm::Vector3 v : {t->localPosition(), t->localEulerAngles(), t->localScale()}) {
    out << v.x << '\t' << v.y << '\t' << v.z << '\t';
  }
  // Position, Euler angles and scale are appended in that order, after any text already there.
  ThongSoTransform += out.str();
}

void RegisterSceneEffectComponents() {
  hm::ComponentRegistry::Register<QuadRadianAnim>("QuadRadianAnim");
  hm::ComponentRegistry::Register<EnviromenSplashSetColor>("EnviromenSplashSetColor");
  hm::ComponentRegistry::Register<MyRotation>("MyRotation");
  hm::ComponentRegistry::Register<FollowTarget>("FollowTarget");
  hm::ComponentRegistry::Register<CopyTransform>("CopyTransform");
  // The blur filter is registered here as well, so callers of this function get it too.
  RegisterRadialBlurComponents();
}

}  // namespace VIrizuzu
