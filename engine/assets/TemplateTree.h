#pragma once
// Internal to the asset module: the parsed form of template and scene files, and the builder that
// turns it into objects. Users go through Template.h and SceneFiles.h.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math/Vector.h"

namespace hm {

class PropertyContext;
class SceneObject;
class Template;
class Transform;
class World;

namespace detail {

struct TemplateComponent {
  std::string type;
  nlohmann::json properties;  // the component's object without its "type" key
};

// One object of a file. With `templatePath` set it stands for that template's root, and the fields
// that are set here override it; components and children here are added to that root.
struct TemplateNode {
  std::string templatePath;
  std::optional<std::string> name;
  std::optional<std::string> tag;
  std::optional<int> layer;
  std::optional<bool> active;
  std::optional<Vector3> position;
  std::optional<Vector3> rotation;  // Euler degrees
  std::optional<Vector3> scale;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

// Throws std::runtime_error "<where>: <fault>" when `json` is not a valid object description.
TemplateNode ParseTemplateNode(const nlohmann::json& json, const std::string& where, int depth = 0);

// Builds trees inside one World::BuildScope: reference contexts are collected and resolved by
// Finish(), once every tree exists and before any component wakes.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(World& world);
  ~TemplateBuilder();
  TemplateBuilder(const TemplateBuilder&) = delete;
  TemplateBuilder& operator=(const TemplateBuilder&) = delete;

  // `node` as the root of its own reference context; `source` names the file in log lines and
  // `fallbackName` names the object when the node does not. Null when the object cannot be made.
  SceneObject* BuildRoot(const TemplateNode& node, Transform* parent, const std::string& source,
                         const std::string& fallbackName, const Template* self = nullptr);
  void Finish();

 private:
  SceneObject* BuildChild(const TemplateNode& node, Transform* parent, PropertyContext& ctx,
                          const std::string& source);
  SceneObject* MakeObject(const TemplateNode& node, Transform* parent, const std::string& source,
                          const std::string& fallbackName);
  void Fill(SceneObject& object, const TemplateNode& node, PropertyContext& ctx, const std::string& source);
  void AddComponent(SceneObject& object, const TemplateComponent& component, PropertyContext& ctx,
                    const std::string& source);

  World& world_;
  std::vector<std::unique_ptr<PropertyContext>> contexts_;
  std::vector<const Template*> nesting_;  // templates being built, outermost first
};

}  // namespace detail
}  // namespace hm
