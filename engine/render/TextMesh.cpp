/*
 * Lays a string out as one textured quad per visible glyph and hands the mesh to the renderer.
 * Geometry drives it: it compares the text, the atlas and the atlas version with what BuildMesh
 * last recorded and has the mesh laid out again when one of them differs. Glyph boxes and texture
 * coordinates come from the shared GlyphAtlas, whose glyphs can move, so a mesh fits only the
 * atlas version it was built at.
 */
#include "engine/render/TextMesh.h"

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/render/CameraView.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderJson.h"
#include "engine/render/Texture.h"

namespace hm {

// The mesh, material and build record stay at their defaults, so the copy lays out its own mesh; a
// shared mesh_ would let one text's rebuild overwrite the other's.
TextMesh::TextMesh(const TextMesh& o)
    : Renderer(o), text(o.text), font(o.font), fontSize(o.fontSize), characterSize(o.characterSize),
      lineSpacing(o.lineSpacing), anchor(o.anchor), alignment(o.alignment), color(o.color) {}

void TextMesh::BuildMesh(Mesh& out) {
  out.Clear();
  GlyphAtlas* atlas = GlyphAtlas::Shared(font, static_cast<float>(fontSize));
  builtAtlas_ = atlas;
  if (!atlas) return;
  // Layout runs in font pixels and is scaled as vertices are written: characterSize 0.1 gives
  // 0.01, so a glyph 20 pixels wide spans 0.2 units.
  const float unit = characterSize * 0.1f;
  // Starting with one line keeps the last-line access valid; "a\n" gives two lines, and the empty
  // one still takes a lineStep of height.
  std::vector<std::u32string> lines(1);
  for (char32_t ch : DecodeUtf8(text)) {
    if (ch == U'\n') lines.emplace_back();
    else lines.back().push_back(ch);
  }
  const float lineStep = atlas->lineHeight() * lineSpacing;
  std::vector<float> widths;
  for (const auto& line : lines) {
    float w = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (const Glyph* g = atlas->Get(line[i])) w += g->advance;
      if (i + 1 < line.size()) w += atlas->Kerning(line[i], line[i + 1]);
    }
    widths.push_back(w);
  }
  const float blockW = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
  const float blockH = lineStep * static_cast<float>(lines.size());
  // Relies on TextAnchor numbering a 3x3 grid row by row. Value 5 is column 2, row 1: the block
  // ends at x 0, and a height of 120 puts its top at 60.
  const int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  const float left = -blockW * 0.5f * static_cast<float>(col);
  const float top = blockH * 0.5f * static_cast<float>(row);  // upper rows hang below the origin
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<Color> c;
  std::vector<std::uint32_t> tri;
  // Taken after measuring, since a refill up to here has no placed quads to spoil.
  const std::uint32_t startVersion = atlas->version();
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const float align = alignment == TextAlignment::Right ? 1.0f : alignment == TextAlignment::Center ? 0.5f : 0.0f;
    float pen = left + (blockW - widths[l]) * align;
    const float baseline = top - atlas->ascent() - lineStep * static_cast<float>(l);
    for (std::size_t i = 0; i < lines[l].size(); ++i) {
      const Glyph* g = atlas->Get(lines[l][i]);
      if (!g) continue;
      // A glyph without area, such as a space, adds no quad but still advances the pen.
      if (g->size.x > 0 && g->size.y > 0) {
        const float x0 = pen + g->offset.x, y0 = baseline + g->offset.y;
        const float x1 = x0 + g->size.x, y1 = y0 + g->size.y;
        const auto b = static_cast<std::uint32_t>(v.size());
        v.insert(v.end(), {{x0 * unit, y0 * unit, 0}, {x0 * unit, y1 * unit, 0}, {x1 * unit, y1 * unit, 0}, {x1 * unit, y0 * unit, 0}});
        const Rect r = g->uv;
        uv.insert(uv.end(), {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}});
        c.insert(c.end(), {color, color, color, color});
        tri.insert(tri.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
      }
      pen += g->advance;
      if (i + 1 < lines[l].size()) pen += atlas->Kerning(lines[l][i], lines[l][i + 1]);
    }
  }
  // The cache refilled while this text was laid out: earlier glyphs moved, so lay it out again.
  if (atlas->version() != startVersion && !retrying_) {
    // The flag limits this to one extra pass, so a text too big for the atlas cannot recurse
    // forever.
    retrying_ = true;
    BuildMesh(out);
    retrying_ = false;
    return;
  }
  out.SetVertices(std::move(v));
  out.SetUV(std::move(uv));
  out.SetColors(std::move(c));
  out.SetTriangles(std::move(tri));
  out.RecalculateBounds();
  builtText_ = text;
  builtVersion_ = atlas->version();
}

Bounds TextMesh::bounds() const {
  if (!mesh_) return Renderer::bounds();
  return TransformBounds(mesh_->bounds(), transform()->localToWorldMatrix());
}

bool TextMesh::Geometry(const CameraView&, RenderGeometry& out) {
  if (text.empty()) return false;
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  GlyphAtlas* atlas = GlyphAtlas::Shared(font, static_cast<float>(fontSize));
  if (!atlas) return false;
  if (builtText_ != text || builtAtlas_ != atlas || builtVersion_ != atlas->version() || mesh_->vertexCount() == 0) {
    BuildMesh(*mesh_);
  }
  // The default material is installed only when the renderer has none, so one assigned from
  // outside stays.
  if (!material_) material_ = std::make_shared<Material>(Shader::Find("Unlit/Transparent"));
  material_->SetMainTexture(atlas->texture());
  if (sharedMaterials().empty()) SetSharedMaterial(material_);
  out.mesh = mesh_.get();
  out.model = transform()->localToWorldMatrix();
  return true;
}

void TextMesh::ReadProperties(const nlohmann::json& p, PropertyContext& ctx) {
  Renderer::ReadProperties(p, ctx);
  text = p.value("text", text);
  font = p.value("font", font);
  fontSize = p.value("fontSize", fontSize);
  characterSize = p.value("characterSize", characterSize);
  lineSpacing = p.value("lineSpacing", lineSpacing);
  if (p.contains("color")) color = JsonColor(p.at("color"), color);
  // Unlike the fields above, a missing anchor or alignment resets to the centre; an anchor name
  // that does not parse keeps the current value.
  if (auto a = ParseTextAnchor(p.value("anchor", std::string("MiddleCenter")))) anchor = *a;
  const std::string al = p.value("alignment", std::string("Center"));
  alignment = al == "Left" ? TextAlignment::Left : al == "Right" ? TextAlignment::Right : TextAlignment::Center;
}

}  // namespace hm
