/*
 * Installs the engine services a demo needs on a World, then finds the demo's scene file through
 * the scene list and builds it into that World. The services and a small reporting component go in
 * before the lookup, so they are present even when the lookup fails and false comes back. The
 * reporter does nothing until the application quits, when it gathers the outcome into one log
 * line.
 */
#include "engine/uidraw/DemoScene.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/AppHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Label.h"
#include "engine/uidraw/UIClickCounter.h"
#include "engine/uidraw/UIDraw.h"

namespace hm {
namespace {

const char* YesNo(bool b) { return b ? "yes" : "no"; }

class DemoReport : public Component {
 public:
  void OnApplicationQuit() override {
    // Both lookups may come back null, for instance when no scene was built; the line then reports
    // 0 clicks and an empty label.
    const UIClickCounter* counter = world()->FindObjectOfType<UIClickCounter>(true);
    const UILabel* label = counter ? counter->label.Get() : nullptr;
    LogInfo(std::string("demo: clicks ") + std::to_string(counter ? counter->count() : 0) + ", label '" +
            (label ? label->text() : std::string()) + "', video started " + YesNo(DesktopWindow::VideoStarted()) +
            ", audio started " + YesNo(AudioSystem::PlatformAudioStarted()));
  }
};

}  // namespace

bool ShowDemoScene(World& world, const AppOptions& options) {
  RegisterRenderModule();
  RegisterUiDrawModule();
  SceneFiles::Install(world);
  AudioSystem::Install(world, options.headless ? AudioOutput::Silent : AudioOutput::Device);
  UIDrawSystem::Install(world);
  world.CreateEngineHost("DemoReport")->AddComponent<DemoReport>();

  const auto list = Resources::LoadJson(SceneFiles::kListPath);
  const nlohmann::json* entry = nullptr;
  // The tests run left to right, so the list is known to hold an object under the key before
  // `entry` points into it. `entry` borrows from `list` and is valid only while that lives.
  if (list && list->is_object() && list->contains("demo") && (*list)["demo"].is_object()) entry = &(*list)["demo"];
  // A missing "path" becomes an empty string, so it ends in the same error as a missing entry.
  const std::string path = entry ? entry->value("path", std::string()) : std::string();
  if (path.empty()) {
    LogError("demo: the scene list has no \"demo\" entry with a \"path\"");
    return false;
  }
  const auto scene = SceneFile::Load(path);
  if (!scene) {
    LogError("demo: scene file " + path + " is missing or malformed");
    return false;
  }
  scene->Build(world);
  LogInfo("demo: showing " + path);
  return true;
}

// Drops the result to get a void signature; a failure then shows only in the log.
void ShowDemoSceneSetup(World& world, const AppOptions& options) { ShowDemoScene(world, options); }

}  // namespace hm
