#pragma once
// A gun's 2D picture on a texture widget, from the shared gun image cache.
#include <cstdint>
#include <string>

namespace hm {
class UITexture;
}

namespace VIrizuzu {

// The picture of weapon row `gunId` at `scale` (pixel-perfect first); its pixel width, or -1 with
// the widget left empty when the gun or its picture is missing.
int ShowGunPicture(hm::UITexture& picture, int32_t gunId, float scale);
// The same by the picture's name.
int ShowGunPictureNamed(hm::UITexture& picture, const std::string& picName, float scale);

}  // namespace VIrizuzu
