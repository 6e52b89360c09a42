// Makes the UI atlases from JSON recipes: each recipe names an atlas and its sprites, drawn as flat
// shapes (rectangles, rounded panels, frames, discs, gradients) or text swatches, packed into one
// PNG with the atlas JSON the engine's atlas reader takes. The output depends only on the recipe
// and the font, so a rerun writes the same bytes.
//
//   atlas_maker RECIPE_DIR CONTENT_DIR [OUT_DIR]
// makes every *.json of RECIPE_DIR into CONTENT_DIR/Atlas/ (or OUT_DIR); fonts come from CONTENT_DIR.
//
// Recipe:
//   { "atlas": "Loading", "padding": 2,
//     "sprites": [ { "name": "bar", "shape": "rect", "width": 32, "height": 8, "color": [r,g,b,a],
//                    "border": [l,b,r,t] }, ... ] }
// Shapes: rect; rounded (radius); frame (thickness, fill); disc; gradient (from, to: top to bottom);
// text (text, font: content path, size, color; the sprite takes the text's size plus margin);
// layers (width, height, layers: shapes each with x, y from the top-left, laid over one another).
// picture (width, height, fill, layers drawn in order: polygon (points, color, outline, thickness),
// path (points, color, thickness, dash: the on and off lengths) and disc (at, radius, color, ring,
// thickness); points in pixels from the top-left; edges smoothed by 4 x 4 samples a pixel).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using Rgba = std::array<std::uint8_t, 4>;

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // RGBA, rows from the top
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h * 4), 0) {}
  void Set(int x, int y, Rgba c) {
    auto* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
    std::copy(c.begin(), c.end(), p);
  }
  Rgba Get(int x, int y) const {
    const auto* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
  }
};

Rgba ReadRgba(const json& j, const char* key, Rgba fallback) {
  if (!j.contains(key)) return fallback;
  const auto& v = j.at(key);
  if (!v.is_array() || v.size() < 3) throw std::runtime_error(std::string("colour '") + key + "' needs 3 or 4 numbers");
  Rgba c{v[0].get<std::uint8_t>(), v[1].get<std::uint8_t>(), v[2].get<std::uint8_t>(),
         v.size() > 3 ? v[3].get<std::uint8_t>() : std::uint8_t{255}};
  return c;
}

// `over` laid on `under` with `coverage` (0..1).
Rgba Mixed(Rgba under, Rgba over, float coverage) {
  Rgba out;
  for (std::size_t i = 0; i < 4; ++i) {
    out[i] = static_cast<std::uint8_t>(std::lround(under[i] + (over[i] - under[i]) * std::clamp(coverage, 0.0f, 1.0f)));
  }
  return out;
}

Rgba Scaled(Rgba c, float coverage) {
  c[3] = static_cast<std::uint8_t>(std::lround(c[3] * std::clamp(coverage, 0.0f, 1.0f)));
  return c;
}

// Coverage of a rounded rectangle at a pixel centre (one pixel of soft edge).
float RoundedCoverage(int x, int y, int w, int h, float r) {
  const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
  const float cx = std::clamp(px, r, static_cast<float>(w) - r);
  const float cy = std::clamp(py, r, static_cast<float>(h) - r);
  const float d = std::hypot(px - cx, py - cy);
  return r <= 0 ? 1.0f : std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

using Point = std::array<float, 2>;

// One layer of a picture, read once.
struct Layer {
  std::string kind;
  Rgba color{255, 255, 255, 255};
  Rgba edge{255, 255, 255, 255};  // polygon outline or disc ring
  bool hasEdge = false;
  float thickness = 2;
  float on = 0, off = 0;  // dash lengths of a path; 0 draws it whole
  std::vector<Point> points;  // polygon corners or path points; a disc's centre
  float radius = 0;
};

Layer ReadLayer(const json& j) {
  Layer l;
  l.kind = j.at("kind").get<std::string>();
  l.color = ReadRgba(j, "color", l.color);
  l.thickness = j.value("thickness", l.thickness);
  const char* edgeKey = l.kind == "disc" ? "ring" : "outline";
  l.hasEdge = j.contains(edgeKey);
  l.edge = ReadRgba(j, edgeKey, l.color);
  if (j.contains("dash")) {
    l.on = j.at("dash").at(0).get<float>();
    l.off = j.at("dash").at(1).get<float>();
  }
  if (l.kind == "disc") {
    l.points.push_back({j.at("at").at(0).get<float>(), j.at("at").at(1).get<float>()});
    l.radius = j.at("radius").get<float>();
  } else if (l.kind == "polygon" || l.kind == "path") {
    for (const auto& p : j.at("points")) l.points.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
    if (l.points.size() < 2) throw std::runtime_error("a picture layer needs at least two points");
  } else {
    throw std::runtime_error("unknown picture layer '" + l.kind + "'");
  }
  return l;
}

bool InsidePolygon(const std::vector<Point>& poly, float x, float y) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const auto& a = poly[i];
    const auto& b = poly[j];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) inside = !inside;
  }
  return inside;
}

// Distance from (x, y) to segment a-b, and the position along it (0..1).
float SegmentDistance(Point a, Point b, float x, float y, float& along) {
  const float dx = b[0] - a[0], dy = b[1] - a[1];
  const float len2 = dx * dx + dy * dy;
  along = len2 > 0 ? std::clamp(((x - a[0]) * dx + (y - a[1]) * dy) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(x - (a[0] + along * dx), y - (a[1] + along * dy));
}

// Whether a sample lies on the layer's ink: `out` takes the colour.
bool LayerInk(const Layer& l, float x, float y, Rgba& out) {
  if (l.kind == "disc") {
    const float d = std::hypot(x - l.points[0][0], y - l.points[0][1]);
    if (d > l.radius) return false;
    out = l.hasEdge && d >= l.radius - l.thickness ? l.edge : l.color;
    return true;
  }
  if (l.kind == "polygon") {
    if (l.hasEdge) {
      for (std::size_t i = 0, j = l.points.size() - 1; i < l.points.size(); j = i++) {
        float along = 0;
        if (SegmentDistance(l.points[j], l.points[i], x, y, along) <= l.thickness / 2) {
          out = l.edge;
          return true;
        }
      }
    }
    if (!InsidePolygon(l.points, x, y)) return false;
    out = l.color;
    return true;
  }
  float walked = 0;
  for (std::size_t i = 1; i < l.points.size(); ++i) {
    const float length = std::hypot(l.points[i][0] - l.points[i - 1][0], l.points[i][1] - l.points[i - 1][1]);
    float along = 0;
    if (SegmentDistance(l.points[i - 1], l.points[i], x, y, along) <= l.thickness / 2) {
      if (l.on <= 0 || std::fmod(walked + along * length, l.on + l.off) < l.on) {
        out = l.color;
        return true;
      }
    }
    walked += length;
  }
  return false;
}

Image DrawPicture(const json& s) {
  const int w = s.at("width").get<int>(), h = s.at("height").get<int>();
  if (w <= 0 || h <= 0 || w > 2048 || h > 2048) throw std::runtime_error("sprite size out of range");
  Image img(w, h);
  const Rgba fill = ReadRgba(s, "fill", {0, 0, 0, 0});
  std::vector<Layer> layers;
  for (const auto& j : s.at("layers")) layers.push_back(ReadLayer(j));
  constexpr int kSamples = 4;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::array<int, 4> sum{};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
          const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
          Rgba c = fill;
          for (const Layer& layer : layers) {
            Rgba ink;
            if (LayerInk(layer, px, py, ink)) c = Mixed(c, Rgba{ink[0], ink[1], ink[2], 255}, ink[3] / 255.0f);
          }
          for (std::size_t i = 0; i < 4; ++i) sum[i] += c[i];
        }
      Rgba c;
      for (std::size_t i = 0; i < 4; ++i)
        c[i] = static_cast<std::uint8_t>((sum[i] + kSamples * kSamples / 2) / (kSamples * kSamples));
      img.Set(x, y, c);
    }
  return img;
}

Image DrawShape(const json& s, const fs::path& contentDir) {
  const std::string shape = s.value("shape", "rect");
  if (shape == "picture") return DrawPicture(s);
  const Rgba color = ReadRgba(s, "color", {255, 255, 255, 255});
  if (shape == "text") {
    const fs::path fontPath = contentDir / s.at("font").get<std::string>();
    std::ifstream in(fontPath, std::ios::binary);
    if (!in) throw std::runtime_error("no font " + fontPath.string());
    const std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), {});
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, font.data(), 0)) throw std::runtime_error("unreadable font " + fontPath.string());
    const float px = s.value("size", 24.0f);
    const float scale = stbtt_ScaleForPixelHeight(&info, px);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const std::string text = s.at("text").get<std::string>();
    const int margin = s.value("margin", 2);
    float advance = 0;
    for (char ch : text) {
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&info, static_cast<unsigned char>(ch), &adv, &lsb);
      advance += static_cast<float>(adv) * scale;
    }
    const int textW = static_cast<int>(std::ceil(advance)) + 2 * margin;
    const int textH = static_cast<int>(std::ceil(static_cast<float>(ascent - descent) * scale)) + 2 * margin;
    // A swatch: the text centred on a filled rounded card of at least width x height.
    const int w = std::max(textW, s.value("width", 0)), h = std::max(textH, s.value("height", 0));
    if (w > 2048 || h > 2048) throw std::runtime_error("sprite size out of range");
    Image img(w, h);
    const Rgba back = ReadRgba(s, "fill", {0, 0, 0, 0});
    const float backRadius = s.value("radius", 0.0f);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.Set(x, y, Scaled(back, RoundedCoverage(x, y, w, h, backRadius)));
    const int baseline = (h - textH) / 2 + margin + static_cast<int>(std::lround(static_cast<float>(ascent) * scale));
    float pen = static_cast<float>((w - textW) / 2 + margin);
    for (char ch : text) {
      const int cp = static_cast<unsigned char>(ch);
      int x0, y0, x1, y1;
      stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &x0, &y0, &x1, &y1);
      const int gw = x1 - x0, gh = y1 - y0;
      if (gw > 0 && gh > 0) {
        std::vector<unsigned char> glyph(static_cast<std::size_t>(gw * gh));
        stbtt_MakeCodepointBitmap(&info, glyph.data(), gw, gh, gw, scale, scale, cp);
        const int ox = static_cast<int>(std::lround(pen)) + x0, oy = baseline + y0;
        for (int y = 0; y < gh; ++y)
          for (int x = 0; x < gw; ++x) {
            const int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
            const float cov = glyph[static_cast<std::size_t>(y * gw + x)] / 255.0f;
            if (cov > 0) img.Set(tx, ty, back[3] == 0 ? Scaled(color, cov) : Mixed(img.Get(tx, ty), color, cov));
          }
      }
      int adv = 0, lsb = 0;
      stbtt_GetCodepointHMetrics(&info, cp, &adv, &lsb);
      pen += static_cast<float>(adv) * scale;
    }
    return img;
  }
  const int w = s.at("width").get<int>(), h = s.at("height").get<int>();
  if (w <= 0 || h <= 0 || w > 2048 || h > 2048) throw std::runtime_error("sprite size out of range");
  Image img(w, h);
  if (shape == "layers") {
    // A picture: each layer drawn as its own shape and laid over the ones before at (x, y) from the
    // top-left corner.
    for (const auto& layer : s.at("layers")) {
      const Image part = DrawShape(layer, contentDir);
      const int ox = layer.value("x", 0), oy = layer.value("y", 0);
      for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) {
          const int tx = ox + x, ty = oy + y;
          if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
          const Rgba over = part.Get(x, y);
          Rgba under = img.Get(tx, ty);
          const float a = over[3] / 255.0f;
          Rgba out = Mixed(under, {over[0], over[1], over[2], 255}, a);
          out[3] = static_cast<std::uint8_t>(std::lround(std::max<float>(under[3], over[3])));
          img.Set(tx, ty, out);
        }
    }
    return img;
  }
  const float radius = s.value("radius", 0.0f);
  const int thickness = s.value("thickness", 2);
  const Rgba fill = ReadRgba(s, "fill", {0, 0, 0, 0});
  const Rgba to = ReadRgba(s, "to", color);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (shape == "rect") {
        img.Set(x, y, color);
      } else if (shape == "rounded") {
        img.Set(x, y, Scaled(color, RoundedCoverage(x, y, w, h, radius)));
      } else if (shape == "frame") {
        const bool edge = x < thickness || y < thickness || x >= w - thickness || y >= h - thickness;
        img.Set(x, y, Scaled(edge ? color : fill, RoundedCoverage(x, y, w, h, radius)));
      } else if (shape == "reticle") {
        // A scope's view: `color` outside a circle and on its rim, crosshair lines of `fill` inside.
        const float r = static_cast<float>(std::min(w, h)) / 2.0f - 1.0f;
        const float dx = static_cast<float>(x) + 0.5f - w / 2.0f, dy = static_cast<float>(y) + 0.5f - h / 2.0f;
        const float d = std::hypot(dx, dy);
        const float rim = std::clamp(d - r * 0.96f + 0.5f, 0.0f, 1.0f);
        const bool line = std::fabs(dx) < thickness / 2.0f || std::fabs(dy) < thickness / 2.0f;
        img.Set(x, y, rim > 0.0f ? Scaled(color, rim) : (line ? fill : Rgba{0, 0, 0, 0}));
      } else if (shape == "disc") {
        const float r = static_cast<float>(std::min(w, h)) / 2.0f;
        const float d = std::hypot(static_cast<float>(x) + 0.5f - w / 2.0f, static_cast<float>(y) + 0.5f - h / 2.0f);
        img.Set(x, y, Scaled(color, std::clamp(r - d + 0.5f, 0.0f, 1.0f)));
      } else if (shape == "gradient") {
        const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
        Rgba c;
        for (int i = 0; i < 4; ++i) c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(
            color[static_cast<std::size_t>(i)] + (to[static_cast<std::size_t>(i)] - color[static_cast<std::size_t>(i)]) * t));
        img.Set(x, y, c);
      } else {
        throw std::runtime_error("unknown shape '" + shape + "'");
      }
    }
  return img;
}

void WritePng(const fs::path& path, const Image& img) {
  // Rows stay unfiltered: undoing the predicted rows cost the game three to four times the decode
  // (a region picture's first showing) to save about a tenth of the file.
  stbi_write_force_png_filter = 0;
  std::vector<std::uint8_t> bytes;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(ctx);
        out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
      },
      &bytes, img.width, img.height, 4, img.pixels.data(), img.width * 4);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

void MakeAtlas(const fs::path& recipePath, const fs::path& contentDir, const fs::path& outDir) {
  std::ifstream in(recipePath);
  const json recipe = json::parse(in);
  const std::string name = recipe.at("atlas").get<std::string>();
  const int padding = recipe.value("padding", 2);
  std::vector<Image> images;
  std::vector<json> specs;
  for (const auto& s : recipe.at("sprites")) {
    images.push_back(DrawShape(s, contentDir));
    specs.push_back(s);
  }
  std::vector<stbrp_rect> rects(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    rects[i].id = static_cast<int>(i);
    rects[i].w = images[i].width + padding;
    rects[i].h = images[i].height + padding;
  }
  // The smallest of 64 x 32, 64 x 64, 128 x 64, ... that holds every sprite.
  int width = 64, height = 32;
  for (;;) {
    if (width > 4096) throw std::runtime_error("sprites of " + name + " do not fit 4096 x 4096");
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context ctx;
    stbrp_init_target(&ctx, width, height, nodes.data(), static_cast<int>(nodes.size()));
    if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) break;
    if (height < width) height *= 2;
    else width *= 2;
  }
  Image atlas(width, height);
  json sprites = json::array();
  for (const auto& r : rects) {
    const Image& img = images[static_cast<std::size_t>(r.id)];
    for (int y = 0; y < img.height; ++y)
      std::copy_n(&img.pixels[static_cast<std::size_t>(y * img.width * 4)], img.width * 4,
                  &atlas.pixels[static_cast<std::size_t>(((r.y + y) * width + r.x) * 4)]);
  }
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const auto& r = rects[i];
    json sprite = {{"name", specs[i].at("name")}, {"x", r.x}, {"y", r.y}, {"width", images[i].width},
                   {"height", images[i].height}};
    if (specs[i].contains("border")) sprite["border"] = specs[i]["border"];
    sprites.push_back(sprite);
  }
  fs::create_directories(outDir);
  WritePng(outDir / (name + ".png"), atlas);
  std::ofstream(outDir / (name + ".json")) << json{{"width", width}, {"height", height}, {"sprites", sprites}}.dump(2)
                                           << "\n";
  std::cout << "atlas " << name << ": " << images.size() << " sprites, " << width << " x " << height << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: atlas_maker RECIPE_DIR CONTENT_DIR [OUT_DIR]\n";
    return 2;
  }
  const fs::path contentDir = argv[2];
  const fs::path outDir = argc == 4 ? fs::path(argv[3]) : contentDir / "Atlas";
  std::vector<fs::path> recipes;
  for (const auto& entry : fs::directory_iterator(argv[1]))
    if (entry.path().extension() == ".json") recipes.push_back(entry.path());
  std::sort(recipes.begin(), recipes.end());
  try {
    for (const auto& r : recipes) MakeAtlas(r, contentDir, outDir);
  } catch (const std::exception& e) {
    std::cerr << "atlas_maker: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
