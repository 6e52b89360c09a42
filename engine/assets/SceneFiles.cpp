/*
 * Turns a JSON scene list and JSON scene files into the World's scene names and scene builder.
 * Install reads the list at once and stores its paths in a callback; when the World runs that
 * callback, the scene's build index picks a path, SceneFile::Load gets the parsed file through
 * Resources, and Build creates its objects. The parsing helpers report faults by throwing:
 * ReadList catches those of the list, while those of a scene file leave through the parser
 * registered with Resources.
 */
#include "engine/assets/SceneFiles.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateTree.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace hm {
namespace {

// A kind that is already registered stays, because RegisterKind would replace it. SceneFile::Load
// calls this before it asks Resources for a file.
void EnsureSceneKind() {
  if (Resources::FindKind(typeid(SceneFile))) return;
  Resources::RegisterKind<SceneFile>(
      {"scene", {".json"}, [](std::span<const std::uint8_t> bytes, const std::string& source) -> std::shared_ptr<const Asset> {
         return SceneFile::FromJson(nlohmann::json::parse(bytes.begin(), bytes.end()), source);
       }});
}

[[noreturn]] void Fault(const std::string& what) { throw std::runtime_error(what); }

SceneListEntry ParseEntry(const nlohmann::json& j, std::size_t i) {
  const std::string where = "scenes[" + std::to_string(i) + "]";
  if (!j.is_object()) Fault(where + ": expected an object");
  const auto index = j.find("index");
  const auto name = j.find("name");
  const auto path = j.find("path");
  if (index == j.end() || !index->is_number_integer()) Fault(where + ".index: expected an integer");
  if (name == j.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
    Fault(where + ".name: expected a scene name");
  }
  if (path == j.end() || !path->is_string() || path->get_ref<const std::string&>().empty()) {
    Fault(where + ".path: expected a scene file path");
  }
  const auto value = index->get<std::int64_t>();
  // The index is read as 64 bits and bounded before the cast to int, so 4294967296 is refused
  // rather than narrowed to 0.
  if (value < 0 || value > 100000) Fault(where + ".index: out of range");
  return {static_cast<int>(value), name->get<std::string>(), path->get<std::string>()};
}

std::vector<SceneListEntry> ParseList(const nlohmann::json& document) {
  const auto scenes = document.is_object() ? document.find("scenes") : document.end();
  if (!document.is_object() || scenes == document.end() || !scenes->is_array()) {
    Fault("expected {\"scenes\": [...]}");
  }
  std::vector<SceneListEntry> entries;
  std::set<std::string> names;
  for (std::size_t i = 0; i < scenes->size(); ++i) {
    entries.push_back(ParseEntry((*scenes)[i], i));
    if (!names.insert(entries.back().name).second) Fault("scene name '" + entries.back().name + "' listed twice");
  }
  // After sorting, each index must equal its position: 2, 0, 1 passes, while 0, 2 and 0, 0, 1 both
  // fail at position 1. An empty list passes.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Build indices are positions in the World's list: a gap or a repeat would shift every later one.
    if (entries[i].index != static_cast<int>(i)) Fault("scene indices must run 0, 1, 2, ... without gaps or repeats");
  }
  return entries;
}

}  // namespace

// --- SceneFile ---

SceneFile::SceneFile(std::vector<detail::TemplateNode> roots, std::string source)
    : roots_(std::move(roots)), source_(std::move(source)) {}

// Defined here because the header only forward-declares TemplateNode, and destroying roots_ needs
// the complete type.
SceneFile::~SceneFile() = default;

std::size_t SceneFile::rootCount() const { return roots_.size(); }

std::shared_ptr<const SceneFile> SceneFile::FromJson(const nlohmann::json& document, std::string source) {
  const auto roots = document.is_object() ? document.find("roots") : document.end();
  if (!document.is_object() || roots == document.end() || !roots->is_array()) Fault("expected {\"roots\": [...]}");
  std::vector<detail::TemplateNode> nodes;
  for (std::size_t i = 0; i < roots->size(); ++i) {
    // The label is passed down the recursion, so a fault reads like "roots[0].children[2].tag:
    // expected a string".
    nodes.push_back(detail::ParseTemplateNode((*roots)[i], "roots[" + std::to_string(i) + "]"));
  }
  return std::shared_ptr<const SceneFile>(new SceneFile(std::move(nodes), std::move(source)));
}

std::shared_ptr<const SceneFile> SceneFile::Load(std::string_view path) {
  EnsureSceneKind();
  return Resources::Load<SceneFile>(path);
}

void SceneFile::Build(World& world) const {
  // The scope opens first and so closes last, after Finish has resolved the references of all
  // roots. A root that cannot be made is skipped and the rest still build.
  World::BuildScope scope(world);
  detail::TemplateBuilder builder(world);
  for (const detail::TemplateNode& root : roots_) builder.BuildRoot(root, nullptr, source_, "Object");
  builder.Finish();
}

// --- SceneFiles ---

std::optional<std::vector<SceneListEntry>> SceneFiles::ReadList(std::string_view listPath) {
  const auto document = Resources::LoadJson(listPath);
  if (!document) {
    LogError("scene list " + std::string(listPath) + " is missing or unreadable");
    return std::nullopt;
  }
  try {
    return ParseList(*document);
  } catch (const std::exception& e) {
    LogError("scene list " + std::string(listPath) + ": " + e.what());
  }
  return std::nullopt;
}

bool SceneFiles::Install(World& world, std::string_view listPath) {
  auto entries = ReadList(listPath);
  if (!entries) return false;
  std::vector<std::string> names;
  std::vector<std::string> paths;
  // ReadList guarantees that entry i has index i, so a position in either vector is the build
  // index.
  for (SceneListEntry& e : *entries) {
    names.push_back(std::move(e.name));
    paths.push_back(std::move(e.path));
  }
  world.SetSceneList(std::move(names));
  // The callback owns the paths and opens a scene file only when it runs, so a missing file shows
  // up then and not in Install.
  world.SetSceneBuilder([paths = std::move(paths)](World& w, Scene& scene) {
    const int index = scene.buildIndex();
    if (index < 0 || index >= static_cast<int>(paths.size())) return false;
    const auto file = SceneFile::Load(paths[static_cast<std::size_t>(index)]);
    if (!file) {
      LogError("scene '" + scene.name() + "': scene file " + paths[static_cast<std::size_t>(index)] +
               " is missing or malformed");
      return false;
    }
    file->Build(w);
    return true;
  });
  return true;
}

std::vector<SceneObject*> RootObjects(const World& world) {
  std::vector<SceneObject*> out;
  // The result is a snapshot of borrowed pointers; roots added later do not appear in it.
  for (const Scene* scene : world.loadedScenes()) out.insert(out.end(), scene->roots().begin(), scene->roots().end());
  const auto& persistent = world.persistentScene().roots();
  out.insert(out.end(), persistent.begin(), persistent.end());
  return out;
}

}  // namespace hm
