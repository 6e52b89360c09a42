#pragma once
// Text drawn in the 3D world (damage numbers, labels over objects). One font pixel is
// characterSize / 10 world units; lines are laid out in the object's local XY plane, facing -Z
// like a quad, placed around the anchor. Glyphs come from the shared GlyphAtlas of the font and size.
#include <memory>
#include <string>

#include "engine/core/TextLayout.h"
#include "engine/core/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace hm {

class GlyphAtlas;


class TextMesh : public Renderer {
 public:
  TextMesh() = default;
  TextMesh(const TextMesh& other);

  std::string text;  // UTF-8; '\n' breaks lines
  std::string font = "Fonts/DejaVuSans";
  int fontSize = 32;            // pixels the glyphs are baked at
  float characterSize = 0.1f;   // world units per 10 font pixels
  float lineSpacing = 1.0f;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  Color color = Color::White();

  // The local-space quads of the current text (empty when the font is missing).
  void BuildMesh(Mesh& out);
  Bounds bounds() const override;
  bool Geometry(const CameraView& view, RenderGeometry& out) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Material> material_;
  std::string builtText_;
  std::uint32_t builtVersion_ = 0;
  GlyphAtlas* builtAtlas_ = nullptr;
  bool retrying_ = false;
};

}  // namespace hm
