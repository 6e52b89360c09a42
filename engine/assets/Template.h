#pragma once
// Templates (prefabs): JSON files under content/ that describe an object tree, loaded by path
// ("Prefab/UI/Notice"), parsed once and cached; Instantiate builds a fresh tree from one.
//
// Format (every key optional):
//   { "name": "Zombie", "tag": "Enemy", "layer": 9, "active": true,
//     "position": [0, 1, 0], "rotation": [0, 90, 0] (Euler degrees), "scale": [1, 1, 1],
//     "components": [ { "type": "ZombieAI", "speed": 2.5, "head": { "ref": "Body/Head" } } ],
//     "children": [ { ...the same... } ] }
// - position, rotation and scale are local (relative to the parent).
// - A component is created by its registered type name (ComponentRegistry) and reads the rest of
//   its object in Component::ReadProperties. An unknown type is left out with a warning naming it.
// - {"ref": "A/B"} is an object reference by path from the root of the file it is written in
//   ("" is the root); TemplateProperties.h reads it. References are resolved once the whole tree
//   exists, before any component wakes.
// - An object may be another template: {"template": "Prefab/X", ...} stands for that template's
//   root; name, tag, layer, active, position, rotation and scale given next to it override the
//   root's, and its components and children are added to that root. Nested templates always come
//   from the content folder (also inside a bundle's template). A template that nests itself is
//   refused with an error where it would recur.
// - The root's name defaults to the file's name.
// A malformed file is none plus an error line naming the file and the fault.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace hm {

class AssetBundle;
class SceneObject;
class Transform;
class World;
struct Quaternion;
struct Vector3;

namespace detail {
struct TemplateNode;
}

class Template final : public Asset {
 public:
  // Parses a template document; `source` names it in log lines. Throws std::runtime_error naming
  // the fault when the document is not a template.
  static std::shared_ptr<const Template> FromJson(const nlohmann::json& document, std::string source);
  // The built-in template at `path` (cached): none when missing, none plus an error when malformed.
  static std::shared_ptr<const Template> Load(std::string_view path);
  // The template entry `assetName` of a bundle (cached by the bundle).
  static std::shared_ptr<const Template> Load(AssetBundle& bundle, std::string_view assetName);

  ~Template() override;
  const std::string& name() const { return name_; }      // the root's name
  const std::string& source() const { return source_; }  // the file, for log lines

  // A new tree under `parent` (a root of the active scene, or of the scene being built, when null),
  // with the template's local placement. Null only when the root itself cannot be made (a nested
  // root template that is missing).
  SceneObject* Instantiate(World& world, Transform* parent = nullptr) const;
  // The same, placed at a world position and rotation.
  SceneObject* Instantiate(World& world, const Vector3& position, const Quaternion& rotation,
                           Transform* parent = nullptr) const;

  const detail::TemplateNode& root() const { return *root_; }

 private:
  Template(std::unique_ptr<detail::TemplateNode> root, std::string source);
  std::unique_ptr<detail::TemplateNode> root_;
  std::string source_;
  std::string name_;
};

// Registers the "template" asset kind with Resources (Template::Load does it on first use), so that
// Resources::Load<Template> and AssetBundle::Load<Template> work too.
void RegisterTemplateKinds();

// Short forms on the current World (live objects: World::Instantiate).
SceneObject* Instantiate(const Template& source, Transform* parent = nullptr);
SceneObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

}  // namespace hm
