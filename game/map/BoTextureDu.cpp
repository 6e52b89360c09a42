/*
 * Keeps the main texture of each atlas listed for the world map and releases their pixels some
 * time after it is asked to. Start collects the textures, boTexture1 schedules UnloadMapTextures,
 * and that goes only over what Start collected. reloadTextureWhenNeed works from its own list of
 * paths instead. The properties must be read before Start for the atlas list to take effect.
 */
#include "game/map/BoTextureDu.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {

namespace {

std::string PictureName(const std::string& contentPath) {
  // The folders are dropped and an extension would stay: "Atlas/Ui_PicBoss" gives "Ui_PicBoss".
  return std::filesystem::path(contentPath).filename().string();
}

}  // namespace

void BoTextureDu::boTexture1() {
  if (!enableUnload) return;
  // One unloading per battle load, even when loads follow each other within the second.
  CancelInvoke();
  Invoke([this] { UnloadMapTextures(); }, kUnloadDelay);
}

// The map's first frame on screen: its pictures are read for drawing now anyway.
void BoTextureDu::Start() {
  for (const std::string& material : mapsMaterial) {
    if (material.empty()) continue;
    const auto atlas = hm::UIAtlas::Load(material);
    auto texture = atlas ? hm::Texture2D::Load(atlas->texturePath()) : nullptr;
    if (texture) mainTextures_.push_back(std::move(texture));
    else hm::LogWarning("world map: no picture for the material \"" + material + "\"");
  }
}

std::size_t BoTextureDu::UnloadMapTextures() {
  // The tutorial flag is read when the unloading runs, not when it was scheduled.
  const bool npcTutorial = HTutorialManager::isTutorialPlay;
  std::size_t count = 0, bytes = 0;
  for (const auto& texture : mainTextures_) {
    if (!texture->pixelsResident()) continue;
    if (npcTutorial && PictureName(texture->contentPath()) == kTutorialBossPicture) continue;
    if (texture->ReleasePixels()) {
      ++count;
      // Four bytes are counted per pixel, so a picture of 1024 by 1024 adds 4096 KB to the log
      // line.
      bytes += static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()) * 4;
    }
  }
  hm::LogInfo("world map: " + std::to_string(count) + " map textures unloaded in battle (" +
              std::to_string(bytes / 1024) + " KB)");
  return count;
}

void BoTextureDu::reloadTextureWhenNeed() {
  for (const reloadTexture& pair : mapNeedReload) {
    if (pair.texturePath.empty()) continue;
    if (const auto texture = hm::Texture2D::Load(pair.texturePath)) texture->RestorePixels();
  }
}

void BoTextureDu::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  enableUnload = props.value("enableUnload", enableUnload);
  // The lists are emptied first, so reading the properties again replaces them; a missing
  // enableUnload keeps its present value.
  mapsMaterial.clear();
  if (const auto it = props.find("mapsMaterial"); it != props.end() && it->is_array()) {
    for (const auto& path : *it) {
      if (path.is_string()) mapsMaterial.push_back(path.get<std::string>());
    }
  }
  mapNeedReload.clear();
  if (const auto it = props.find("mapNeedReload"); it != props.end() && it->is_array()) {
    for (const auto& pair : *it) {
      if (!pair.is_object()) continue;
      mapNeedReload.push_back({pair.value("fromMaterial", std::string()), pair.value("texturePath", std::string())});
    }
  }
}

void BoTextureDu::Register() { hm::ComponentRegistry::Register<BoTextureDu>("BoTextureDu"); }

}  // namespace VIrizuzu
