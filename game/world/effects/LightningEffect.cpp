/*
 * Draws a jagged bolt, lets it glow and fades it out. StartAction stores the end points and arms
 * the fade, then Play gathers points into TempVectorDic through drawingLightning and passes them
 * to RefreshLighting, which sets the line and emits the glow. Update lowers the alpha frame by
 * frame and finally sends a pooled bolt back. ParseTrailColor stands apart and turns colour text
 * into a colour.
 */
#include "game/world/effects/LightningEffect.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

void LighttingEffect::StartAction(hm::Vector3 begin, hm::Vector3 end) {
  playing = true;
  alphaMesh = kFadeTime;
  BeginPos = begin;
  EndPos = end;
  BeginColor.a = 1.0f;
  Endcolor.a = 1.0f;
  Play();
}

void LighttingEffect::Play() {
  // The recursion appends to this list, so points of the previous bolt must go first.
  TempVectorDic.clear();
  if (PosChain.empty()) {
    drawingLightning(BeginPos, EndPos, TotalDisplace);
  } else {
    for (std::size_t i = 0; i + 1 < PosChain.size(); ++i) {
      if (!PosChain[i] || !PosChain[i + 1]) continue;
      drawingLightning(PosChain[i]->localPosition(), PosChain[i + 1]->localPosition(), TotalDisplace);
    }
    // With a chain, the last link replaces EndPos, because the line's closing point and the spark
    // burst below both use it.
    if (PosChain.back()) EndPos = PosChain.back()->localPosition();
  }
  RefreshLighting(LightingMesh.Get(), TempVectorDic, EndPos);
  if (SpaxParticles) {
    SpaxParticles->transform()->SetPosition(EndPos);
    SpaxParticles->Play();
  }
}

// Splits the segment at a displaced midpoint and halves displace at each level, so offsets shrink
// along with the segments. With 16 and ranges of ±0.12, the first midpoint moves up to 1.92 per
// axis and the next two up to 0.96, ending in 16 stored points. A displace of 1 or less gives a
// straight line.
void LighttingEffect::drawingLightning(hm::Vector3 startPoint, hm::Vector3 endPoint, int displace) {
  if (displace > 1) {
    const float x = random.Range(RndX.x, RndX.y);
    const float y = random.Range(RndY.x, RndY.y);
    const float z = random.Range(RndZ.x, RndZ.y);
    const hm::Vector3 mid = (startPoint + endPoint) / 2.0f + hm::Vector3(x, y, z) * static_cast<float>(displace);
    displace /= 2;
    // The half nearer the start goes first, which keeps the stored points in line order.
    drawingLightning(startPoint, mid, displace);
    drawingLightning(mid, endPoint, displace);
  } else {
    // The end is left out because the next piece starts there; RefreshLighting appends the one end
    // that nobody stores.
    TempVectorDic.push_back(startPoint);
  }
}

void LighttingEffect::RefreshLighting(hm::LineRenderer* line, const std::vector<hm::Vector3>& nodes,
                                      hm::Vector3 lastNode) {
  if (!line) return;
  std::vector<hm::Vector3> points(nodes);
  points.push_back(lastNode);
  line->SetPositions(std::move(points));
  if (!Glow) return;
  for (const hm::Vector3& node : nodes) {
    hm::EmitParams glow;
    glow.position = node;
    glow.velocity = hm::Vector3::Zero();
    glow.startSize = random.Range(RandomParSize.x, RandomParSize.y);
    glow.startLifetime = kGlowLifetime;
    glow.startColor = GlowColor;
    Glow->Emit(glow, 1);
  }
}

void LighttingEffect::Update() {
  if (!playing || alphaMesh < 0.0f) return;
  alphaMesh -= hm::Time::deltaTime();
  const float a = alphaMesh / kFadeTime;
  BeginColor.a = a;
  Endcolor.a = a;
  if (LightingMesh) LightingMesh->SetColors(BeginColor, Endcolor);
  if (alphaMesh < 0.0f) {
    playing = false;
    // Each lightning shot spawns one bolt; a pooled one must go back once its glow has died.
    if (hm::ObjectPool* pool = hm::PoolRegistry::Find(EffectPoolManager::kPoolName); pool && pool->IsSpawned(sceneObject())) {
      EffectPoolManager::instance()->DeSpawnEffByTime(transform(), kGlowLifetime);
    }
  }
}

void LighttingEffect::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "LightingMesh", ctx, LightingMesh);
  hm::ReadRef(props, "SpaxParticles", ctx, SpaxParticles);
  hm::ReadRef(props, "Glow", ctx, Glow);
  TotalDisplace = props.value("TotalDisplace", TotalDisplace);
  // A bolt on a gun model needs offsets far smaller than a shot's.
  const auto range = [&props](const char* key, hm::Vector2& out) {
    // Anything but an array of two numbers leaves the default range in place.
    const auto it = props.find(key);
    if (it != props.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
      out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
  };
  range("RndX", RndX);
  range("RndY", RndY);
  range("RndZ", RndZ);
  range("RandomParSize", RandomParSize);
}

std::optional<hm::Color> ParseTrailColor(std::string_view colorData) {
  float parts[4] = {};
  int n = 0;
  std::size_t start = 0;
  // The test is <= so that a trailing colon still yields an empty part and is rejected.
  while (start <= colorData.size()) {
    const std::size_t end = std::min(colorData.find(':', start), colorData.size());
    if (n == 4) return std::nullopt;
    const std::string_view part = colorData.substr(start, end - start);
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Checking ptr refuses leftovers such as "12a", which from_chars would otherwise accept as 12.
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
    parts[n++] = value;
    start = end + 1;
  }
  if (n != 4) return std::nullopt;
  return hm::Color{parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
}

void RegisterLightningComponents() { hm::ComponentRegistry::Register<LighttingEffect>("LighttingEffect"); }

}  // namespace VIrizuzu
