#pragma once
// Scene helpers shared by screens: layers of a whole object tree, heights in the screen's shape,
// pixel-exact interface positions, scaled textures and a shake tween.
#include <cstdint>
#include <memory>
#include <string_view>

namespace hm {
class Texture2D;
class Transform;
class Tween;
class UICamera;
class Widget;
struct Vector3;
}  // namespace hm

namespace HUtil {

// Sets `layer` on the object of `trans` and, depth first in child order, on every object below it.
void SetLayerTree(hm::Transform& trans, int layer);
// targetWidth / (screen width / screen height), truncated.
int32_t GetScreenHeightWithRatio(int32_t targetWidth);

// The point moved onto the interface camera's pixel grid (z kept): the grid starts at the world
// point of screen pixel (10, 10) and its step is 1 / screen height.
hm::Vector3 GetPosPixelPerfect(const hm::UICamera& camera, hm::Vector3 curpos);
// The same with the current World's interface camera; the point unchanged (and a warning) without one.
hm::Vector3 GetPosPixelPerfect(hm::Vector3 curpos);

// A new texture `targetWidth` wide in the screen's proportions (GetScreenHeightWithRatio high),
// sampled bilinearly from `source`, without mipmaps.
std::shared_ptr<hm::Texture2D> ScaleTexture(const hm::Texture2D& source, int32_t targetWidth);

// Puts the property at `fromVal` and tweens it back to its current value in `duration` seconds
// with the ease-out-back curve, after `delayTime` seconds; the tween ends with the target.
// Transform properties (Vector3): "position", "localPosition", "localScale" ("scale"),
// "eulerAngles" ("rotation"), "localEulerAngles". Widget property (float): "alpha".
// Another name gives an inactive tween and an error line.
hm::Tween Shake(hm::Transform& target, float duration, std::string_view propName, hm::Vector3 fromVal,
                float delayTime);
hm::Tween Shake(hm::Widget& target, float duration, std::string_view propName, float fromVal, float delayTime);

}  // namespace HUtil
