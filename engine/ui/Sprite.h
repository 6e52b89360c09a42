#pragma once
// A widget that draws one sprite of an atlas, stretched (Simple), nine-sliced by the sprite's
// border (Sliced) or partly filled (Filled: horizontally, vertically or radially by fillAmount).
// Geometry for drawing comes from BuildQuads(); each quad's corners run bottom-left, top-left,
// top-right, bottom-right (a triangle repeats its last corner).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Widget.h"

namespace hm {

class UIAtlas;
struct SpriteData;

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class Flip { Nothing, Horizontally, Vertically, Both };

struct SpriteQuad {
  std::array<Vector2, 4> position;  // local space
  std::array<Vector2, 4> uv;        // texture coordinates, v up
};

class UISprite : public Widget {
 public:
  UISprite() = default;

  std::shared_ptr<const UIAtlas> atlas() const { return atlas_; }
  void SetAtlas(std::shared_ptr<const UIAtlas> atlas);
  const std::string& spriteName() const { return spriteName_; }
  // A name the atlas lacks is kept; nothing is drawn until it resolves. It is logged at the end of
  // the frame (or once shown) only when no atlas given by then holds it: callers often set the name
  // first and then look for the atlas that has it.
  void SetSpriteName(std::string name);
  const SpriteData* spriteData() const;
  bool isValid() const { return spriteData() != nullptr; }

  SpriteType type() const { return type_; }
  void SetType(SpriteType type);
  FillDirection fillDirection() const { return fillDirection_; }
  void SetFillDirection(FillDirection direction);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool invert() const { return invert_; }
  void SetInvert(bool invert);
  Flip flip() const { return flip_; }
  void SetFlip(Flip flip);

  // The sprite's size in pixels (with padding), so one texel is one virtual pixel.
  void MakePixelPerfect() override;

  std::vector<SpriteQuad> BuildQuads() const;

  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
  void OnEnable() override;

 private:
  void CheckNameLater();
  Routine ReportMissingName();

  std::shared_ptr<const UIAtlas> atlas_;
  std::string spriteName_;
  bool nameCheckPending_ = false;
  bool nameCheckRunning_ = false;
  SpriteType type_ = SpriteType::Simple;
  FillDirection fillDirection_ = FillDirection::Radial360;
  float fillAmount_ = 1.0f;
  bool invert_ = false;
  Flip flip_ = Flip::Nothing;
};

// A widget that draws a whole texture (or the part uvRect selects).
class UITexture : public Widget {
 public:
  std::string texturePath;  // content path of the image
  Rect uvRect{0, 0, 1, 1};
  // The image's pixel size when known (MakePixelPerfect uses it).
  int textureWidth = 0;
  int textureHeight = 0;

  void SetTexture(std::string path, int width = 0, int height = 0);
  void MakePixelPerfect() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;
};

}  // namespace hm
