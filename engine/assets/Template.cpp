/*
 * Parses JSON templates into trees of TemplateNode and builds scene objects from those trees.
 * Parsing throws at the first structural fault, so a malformed file yields no template at all,
 * whereas building logs a missing nested template or a bad component and carries on with the rest.
 * TemplateBuilder works depth first: MakeObject creates an object or builds a whole nested
 * template in its place, then Fill applies the node's own values, components and children. Each
 * file's root opens a PropertyContext that its inline descendants share. Whoever drives the
 * builder keeps a World::BuildScope open around it and calls Finish last, so that references
 * resolve once every object exists.
 */
#include "engine/assets/Template.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/assets/TemplateTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"

namespace hm {
namespace detail {
namespace {

using nlohmann::json;

// Outside files must not be able to exhaust the stack, neither by deep nesting in one file nor by
// templates that nest each other.
constexpr int kMaxTreeDepth = 64;
// Counts the templates open at once, the outermost included when its BuildRoot call passes `self`:
// with 16 open, a 17th is refused. Scene files pass no `self`, so their count starts at zero.
constexpr std::size_t kMaxTemplateNesting = 16;

[[noreturn]] void Fault(const std::string& where, const std::string& what) {
  throw std::runtime_error(where.empty() ? what : where + ": " + what);
}

// Extends the fault's location: "children[2]" and "tag" give "children[2].tag". At the document
// root `where` is empty and the key stands alone, without a leading dot.
std::string At(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string Item(const std::string& where, std::string_view key, std::size_t index) {
  return At(where, key) + "[" + std::to_string(index) + "]";
}

// An absent key is none, but a present one must have the right type, so "name": null is a fault
// and does not count as absent.
std::optional<std::string> OptionalString(const json& j, std::string_view key, const std::string& where) {
  const auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  if (!it->is_string()) Fault(At(where, key), "expected a string");
  return it->get<std::string>();
}

std::optional<Vector3> OptionalVector(const json& j, std::string_view key, const std::string& where) {
  const auto it = j.find(key);
  if (it == j.end()) return std::nullopt;
  // Values beyond float's range would not convert soundly.
  const auto fits = [](const json& v) {
    // Compared as double before any conversion: 1e39 is a valid JSON number but lies above float's
    // maximum of about 3.4e38, so it is refused.
    return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
  };
  if (!it->is_array() || it->size() != 3 || !std::all_of(it->begin(), it->end(), fits)) {
    Fault(At(where, key), "expected an array of 3 numbers");
  }
  return Vector3{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// The pointer refers into `j` and is valid only as long as `j` is.
const json* OptionalArray(const json& j, std::string_view key, const std::string& where) {
  const auto it = j.find(key);
  if (it == j.end()) return nullptr;
  if (!it->is_array()) Fault(At(where, key), "expected an array");
  return &*it;
}

TemplateComponent ParseComponent(const json& j, const std::string& where) {
  if (!j.is_object()) Fault(where, "expected an object");
  const auto type = OptionalString(j, "type", where);
  if (!type || type->empty()) Fault(At(where, "type"), "expected a component type name");
  // Properties are a copy of the whole object without "type": {"type": "ZombieAI", "speed": 2.5}
  // keeps {"speed": 2.5}. Neither the type name nor the other keys are checked until AddComponent
  // runs.
  TemplateComponent c{*type, j};
  c.properties.erase("type");
  return c;
}

}  // namespace

TemplateNode ParseTemplateNode(const json& j, const std::string& where, int depth) {
  if (depth > kMaxTreeDepth) Fault(where, "objects nested too deeply");
  if (!j.is_object()) Fault(where, "expected an object");
  TemplateNode node;
  if (auto path = OptionalString(j, "template", where)) {
    if (path->empty()) Fault(At(where, "template"), "expected a template path");
    node.templatePath = std::move(*path);
  }
  // Members whose key is absent stay unset rather than taking a default. Fill relies on this to
  // tell "not given" from a given value such as layer 0, which must override a nested template's
  // layer.
  node.name = OptionalString(j, "name", where);
  node.tag = OptionalString(j, "tag", where);
  if (const auto it = j.find("layer"); it != j.end()) {
    // The type test comes first because get throws its own error on a non-number. The range is
    // tested at 64 bits, before the value is narrowed to int.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31) {
      Fault(At(where, "layer"), "expected an integer from 0 to 31");
    }
    node.layer = it->get<int>();
  }
  if (const auto it = j.find("active"); it != j.end()) {
    if (!it->is_boolean()) Fault(At(where, "active"), "expected true or false");
    node.active = it->get<bool>();
  }
  node.position = OptionalVector(j, "position", where);
  node.rotation = OptionalVector(j, "rotation", where);
  node.scale = OptionalVector(j, "scale", where);
  if (const json* list = OptionalArray(j, "components", where)) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      node.components.push_back(ParseComponent((*list)[i], Item(where, "components", i)));
    }
  }
  if (const json* list = OptionalArray(j, "children", where)) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      node.children.push_back(ParseTemplateNode((*list)[i], Item(where, "children", i), depth + 1));
    }
  }
  return node;
}

// --- building ---

TemplateBuilder::TemplateBuilder(World& world) : world_(world) {}
TemplateBuilder::~TemplateBuilder() = default;

SceneObject* TemplateBuilder::BuildRoot(const TemplateNode& node, Transform* parent, const std::string& source,
                                        const std::string& fallbackName, const Template* self) {
  // Pushed before MakeObject, so that a root node naming its own template is caught too. The entry
  // is popped once the tree is built, so using one template for two siblings is no recursion.
  if (self) nesting_.push_back(self);
  SceneObject* object = MakeObject(node, parent, source, fallbackName);
  if (object) {
    // Contexts are held by pointer because filling this object can build nested templates, which
    // append to contexts_; the reference passed to Fill must survive the vector growing. They are
    // kept until Finish resolves them.
    contexts_.push_back(std::make_unique<PropertyContext>(object, source));
    Fill(*object, node, *contexts_.back(), source);
  }
  if (self) nesting_.pop_back();
  return object;
}

SceneObject* TemplateBuilder::BuildChild(const TemplateNode& node, Transform* parent, PropertyContext& ctx,
                                         const std::string& source) {
  SceneObject* object = MakeObject(node, parent, source, "Object");
  // The child uses the context of the file it is written in. If it stands for a nested template,
  // references inside that template use the template's own context, while those written next to
  // "template" start from this file's root.
  if (object) Fill(*object, node, ctx, source);
  return object;
}

SceneObject* TemplateBuilder::MakeObject(const TemplateNode& node, Transform* parent, const std::string& source,
                                         const std::string& fallbackName) {
  if (node.templatePath.empty()) return world_.CreateObject(node.name.value_or(fallbackName), parent);
  const auto nested = Template::Load(node.templatePath);
  if (!nested) {
    LogError(source + ": no template '" + node.templatePath + "' to nest");
    return nullptr;
  }
  // Comparing addresses works because Resources serves the same cached object for a path. If A
  // nests B and B nests A, nesting_ holds A and B when A comes up again, and that inner A is left
  // out.
  if (std::find(nesting_.begin(), nesting_.end(), nested.get()) != nesting_.end() ||
      nesting_.size() >= kMaxTemplateNesting) {
    LogError(source + ": template '" + node.templatePath + "' nests itself; left out");
    return nullptr;
  }
  // The nested root is filled from its own file here; the caller's Fill then runs on the same
  // object, which is how the outer node's values win. `nested` also keeps the template alive while
  // nesting_ holds its bare address.
  return BuildRoot(nested->root(), parent, nested->source(), nested->name(), nested.get());
}

void TemplateBuilder::Fill(SceneObject& object, const TemplateNode& node, PropertyContext& ctx,
                           const std::string& source) {
  if (node.name) object.SetName(*node.name);
  if (node.tag) object.SetTag(*node.tag);
  if (node.layer) object.SetLayer(*node.layer);
  Transform& t = *object.transform();
  if (node.position) t.SetLocalPosition(*node.position);
  if (node.rotation) t.SetLocalEulerAngles(*node.rotation);
  if (node.scale) t.SetLocalScale(*node.scale);
  // Before the children exist, so that they start inactive in the hierarchy too.
  if (node.active) object.SetActive(*node.active);
  for (const TemplateComponent& c : node.components) AddComponent(object, c, ctx, source);
  // A child that cannot be made is dropped together with its overrides and its own children; its
  // siblings are still built.
  for (const TemplateNode& child : node.children) BuildChild(child, &t, ctx, source);
}

namespace {

// Every component may be shipped switched off; read here so no component has to remember it.
void ReadEnabledFlag(Component& made, const nlohmann::json& props, const std::string& owner,
                     const std::string& source) {
  const auto it = props.find("enabled");
  if (it == props.end()) return;
  if (!it->is_boolean()) {
    LogWarning(source + ": 'enabled' of a component on '" + owner + "' is not true or false; left enabled");
    return;
  }
  made.SetEnabled(it->get<bool>());
}

}  // namespace

void TemplateBuilder::AddComponent(SceneObject& object, const TemplateComponent& component, PropertyContext& ctx,
                                   const std::string& source) {
  const ComponentType* type = ComponentRegistry::Find(component.type);
  if (!type || !type->create) {
    LogWarning(source + ": unknown component type '" + component.type + "' on '" + object.name() + "'; left out");
    return;
  }
  // The component is attached before it reads its properties, so a fault while reading leaves it
  // on the object. The catch below keeps that fault from stopping the remaining components and
  // children.
  Component* made = object.AddComponent(type->create());
  if (!made) return;
  try {
    made->ReadProperties(component.properties, ctx);
    ReadEnabledFlag(*made, component.properties, object.name(), source);
  } catch (const std::exception& e) {
    // The component keeps whatever it read before the fault.
    LogError(source + ": bad properties of '" + component.type + "' on '" + object.name() + "': " + e.what());
  }
}

void TemplateBuilder::Finish() {
  // Runs after the whole tree is built, so a reference may point to an object created later than
  // the component holding it. The destructor does not do this; clearing the list makes a second
  // call do nothing.
  for (const auto& ctx : contexts_) ctx->ResolveAll();
  contexts_.clear();
}

}  // namespace detail

// --- Template ---

namespace {

// "Prefab/UI/Notice.json" and "bundle: Prefab/Notice.json" both name "Notice".
std::string NameFromSource(std::string_view source) {
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
  // string. Only the last extension goes: "a.b.json" gives "a.b", and a leading dot is not taken
  // for an extension.
  std::string_view name = source.substr(source.find_last_of("/ ") + 1);
  if (const auto dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

void EnsureTemplateKind() {
  if (!Resources::FindKind(typeid(Template))) RegisterTemplateKinds();
}

}  // namespace

Template::Template(std::unique_ptr<detail::TemplateNode> root, std::string source)
    : root_(std::move(root)), source_(std::move(source)) {
  // Reads the members, since both parameters have been moved from by now.
  name_ = root_->name.value_or(NameFromSource(source_));
}

Template::~Template() = default;

std::shared_ptr<const Template> Template::FromJson(const nlohmann::json& document, std::string source) {
  auto root = std::make_unique<detail::TemplateNode>(detail::ParseTemplateNode(document, ""));
  return std::shared_ptr<const Template>(new Template(std::move(root), std::move(source)));
}

std::shared_ptr<const Template> Template::Load(std::string_view path) {
  EnsureTemplateKind();
  return Resources::Load<Template>(path);
}

std::shared_ptr<const Template> Template::Load(AssetBundle& bundle, std::string_view assetName) {
  EnsureTemplateKind();
  return bundle.Load<Template>(assetName);
}

SceneObject* Template::Instantiate(World& world, Transform* parent) const {
  SceneObject* object = nullptr;
  {
    World::BuildScope scope(world);
    detail::TemplateBuilder builder(world);
    object = builder.BuildRoot(*root_, parent, source_, name_, this);
    // Must come before the block ends, while the scope is still open, so that references are set
    // before any component wakes.
    builder.Finish();
  }
  return object;
}

SceneObject* Template::Instantiate(World& world, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) const {
  SceneObject* object = nullptr;
  {
    // This outer scope stays open after the inner Instantiate closes its own, so the placement is
    // still part of the build. It replaces the template's position and rotation; the scale stays.
    World::BuildScope scope(world);
    object = Instantiate(world, parent);
    if (object) object->transform()->SetPositionAndRotation(position, rotation);
  }
  return object;
}

void RegisterTemplateKinds() {
  // Replaces any earlier registration, which is why EnsureTemplateKind checks first. Exceptions
  // from the JSON parser or FromJson are left to Resources::Parse, which turns them into none plus
  // an error line.
  Resources::RegisterKind<Template>(
      {"template", {".json"}, [](std::span<const std::uint8_t> bytes, const std::string& source) -> std::shared_ptr<const Asset> {
         return Template::FromJson(nlohmann::json::parse(bytes.begin(), bytes.end()), source);
       }});
}

SceneObject* Instantiate(const Template& source, Transform* parent) {
  World* world = World::Current();
  // Null can mean that there is no current World as well as that the root could not be made.
  return world ? source.Instantiate(*world, parent) : nullptr;
}

SceneObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
  World* world = World::Current();
  return world ? source.Instantiate(*world, position, rotation, parent) : nullptr;
}

// --- reference properties ---

std::optional<std::string> RefPathOf(const nlohmann::json& value, const PropertyContext& ctx, std::string_view what) {
  if (value.is_object()) {
    const auto it = value.find("ref");
    // An empty string is a valid result, naming the root, so callers must test the optional and
    // not the string.
    if (it != value.end() && it->is_string()) return it->get<std::string>();
  }
  LogError(ctx.source() + ": '" + std::string(what) + "' is not an object reference {\"ref\": \"path\"}");
  return std::nullopt;
}

std::optional<std::string> RefPathAt(const nlohmann::json& props, std::string_view key, const PropertyContext& ctx) {
  if (!props.is_object()) return std::nullopt;
  const auto it = props.find(key);
  // An absent key is none without a log line; a key with a value of the wrong form is none plus
  // the error from RefPathOf.
  if (it == props.end()) return std::nullopt;
  return RefPathOf(*it, ctx, key);
}

}  // namespace hm
