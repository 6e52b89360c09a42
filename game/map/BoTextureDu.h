#pragma once
// Frees the world map's large pictures while a battle runs: a second after a battle scene has
// loaded, the main textures of the map's materials give their pixels back, and each is read from
// the content again when the map draws it next. The map's materials are its atlases: a sprite's
// picture is its atlas's texture. From its first frame on screen the map holds those textures, as
// a live material holds its texture, so a loading's sweep of unused assets leaves them to this.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace hm {
class Texture2D;
}

namespace VIrizuzu {

class BoTextureDu : public hm::Component {
 public:
  static constexpr float kUnloadDelay = 1.0f;
  // The boss picture the NPC tutorial shows stays while that tutorial plays.
  static constexpr const char* kTutorialBossPicture = "Ui_PicBoss";

  struct reloadTexture {
    std::string fromMaterial;  // an atlas's content path
    std::string texturePath;   // a texture's content path
  };

  // Atlas content paths ("Atlas/WorldMap").
  std::vector<std::string> mapsMaterial;
  std::vector<reloadTexture> mapNeedReload;
  bool enableUnload = true;

  // After a scene other than the map has loaded: the unloading, one second of game time later.
  void boTexture1();
  // Reads each listed texture back at once.
  void reloadTextureWhenNeed();
  // The unloading itself; returns how many textures gave their pixels back.
  std::size_t UnloadMapTextures();

  // The main textures held, in the order of mapsMaterial (an atlas that is missing is left out).
  const std::vector<std::shared_ptr<const hm::Texture2D>>& mainTextures() const { return mainTextures_; }

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  std::vector<std::shared_ptr<const hm::Texture2D>> mainTextures_;
};

}  // namespace VIrizuzu
