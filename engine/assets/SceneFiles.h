#pragma once
// Scenes as files under content/. The scene list (content/Scenes/scenes.json) names every scene by
// build index:
//   { "scenes": [ { "index": 0, "name": "Map", "path": "Scenes/Map" }, ... ] }
// indices run from 0 without gaps, names and indices are unique. A scene file lists its root objects
// in the template format (Template.h), each inline or {"template": "Prefab/X"} with overrides:
//   { "roots": [ { "name": "Camera", "position": [0, 1, -10] },
//                { "template": "Prefab/System", "name": "System" } ] }
// References ({"ref": path}) in a root are paths from that root.
//
// SceneFiles::Install hands the World the list and a builder, so that World::LoadScene (by index or
// name, switching at the end of the frame) and World::LoadSceneAsync (progress held at 0.9 until
// activation is allowed) build their scenes from these files. The active scene's index and name,
// persistent objects (World::MarkPersistent) and the restart (World::DestroyAllRootsExcept) are the
// World's; Resources::UnloadUnusedAssets drops cached files nobody holds.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace hm {

class Scene;
class SceneObject;
class World;

namespace detail {
struct TemplateNode;
}

struct SceneListEntry {
  int index = 0;
  std::string name;
  std::string path;  // the scene file's asset path
};

// A parsed scene file (cached by Resources like any asset).
class SceneFile final : public Asset {
 public:
  // Throws std::runtime_error naming the fault when the document is not a scene file.
  static std::shared_ptr<const SceneFile> FromJson(const nlohmann::json& document, std::string source);
  // The built-in scene file at `path`: none when missing, none plus an error when malformed.
  static std::shared_ptr<const SceneFile> Load(std::string_view path);

  ~SceneFile() override;
  const std::string& source() const { return source_; }
  std::size_t rootCount() const;
  // Builds every root into the scene being built (or the active scene); references resolve once all
  // roots exist, before any component wakes.
  void Build(World& world) const;

 private:
  SceneFile(std::vector<detail::TemplateNode> roots, std::string source);
  std::vector<detail::TemplateNode> roots_;
  std::string source_;
};

class SceneFiles {
 public:
  static constexpr std::string_view kListPath = "Scenes/scenes";

  // The scene list, ordered by index; none plus an error when missing or malformed.
  static std::optional<std::vector<SceneListEntry>> ReadList(std::string_view listPath = kListPath);
  // Reads the list and gives the World its scene names and a builder reading the scene files.
  // False (logged) when the list cannot be read; the World is then left as it was.
  static bool Install(World& world, std::string_view listPath = kListPath);
};

// Every root object of every loaded scene, then those of the persistent scene; inactive ones too.
std::vector<SceneObject*> RootObjects(const World& world);

}  // namespace hm
