/*
 * Holds the working parts of the 3D text, line and trail components. Text3D turns its string into
 * coloured characters on request, Line3D interpolates width and colour between its two ends, and
 * Trail3D ages, drops and adds its points in LateUpdate.
 */
#include "engine/ui/Text3D.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiJson.h"

namespace hm {

HM_REGISTER_COMPONENT(Text3D)
HM_REGISTER_COMPONENT(Line3D)
HM_REGISTER_COMPONENT(Trail3D)

std::vector<StyledChar> Text3D::Characters() const {
  if (richText) return ParseRichTextMarkup(text, color);
  // With richText off, tags stay in the output as ordinary characters, all in the base colour.
  std::vector<StyledChar> out;
  for (char32_t c : DecodeUtf8(text)) out.push_back({c, color});
  return out;
}

void Text3D::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  text = props.value("text", text);
  if (auto c = ReadColor(props, "color")) color = *c;
  characterSize = props.value("characterSize", characterSize);
  fontSize = props.value("fontSize", fontSize);
  richText = props.value("richText", richText);
  if (auto a = ParseTextAnchor(props.value("anchor", std::string()))) anchor = *a;
  if (auto f = props.find("font"); f != props.end() && f->is_string()) font = Font::Load(f->get<std::string>());
}

void Line3D::SetPosition(std::size_t index, Vector3 p) {
  // Setting index 4 on a list of two grows it to five; entries 2 and 3 hold default vectors until
  // they are set.
  if (index >= positions.size()) positions.resize(index + 1);
  positions[index] = p;
}

float Line3D::WidthAt(float t) const { return Mathf::Lerp(startWidth, endWidth, t); }
Color Line3D::ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }

void Trail3D::LateUpdate() {
  const float dt = Time::deltaTime();
  // All points age by the same step and new ones join at the back, so the front is the oldest and
  // dropping can stop at the first point still young enough.
  for (Point& p : points_) p.age += dt;
  while (!points_.empty() && points_.front().age > time) points_.pop_front();
  // Checked after the ageing, so a trail that stopped emitting still fades out.
  if (!emitting) return;
  const Vector3 here = transform()->position();
  // Distance is measured from the last recorded point, not the last frame, so slow movement adds
  // up: at a minimum of 0.1, steps of 0.04 in one direction add a point on the third.
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, 0.0f});
  }
}

}  // namespace hm
