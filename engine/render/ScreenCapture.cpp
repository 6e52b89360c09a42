#include "engine/render/ScreenCapture.h"

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace hm {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  RenderSystem* rs = RenderSystem::Current();
  std::shared_ptr<Texture2D> tex = rs ? rs->backend().ReadPixels() : nullptr;
  if (!tex) LogWarning("screen capture: nothing is drawn in this run (no window)");
  return tex;
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& fileName) {
  const auto tex = CaptureScreenshotAsTexture();
  if (!tex) return false;
  const std::filesystem::path path = fileName.is_absolute() ? fileName : AppPaths::dataDir() / fileName;
  // A capture asked for under a folder that does not exist yet gets the folder, not a lost picture.
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (!tex->WritePng(path, false)) return false;
  LogInfo("screenshot written to " + path.string());
  return true;
}

}  // namespace hm
