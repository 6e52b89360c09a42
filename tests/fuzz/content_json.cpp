// Content documents (templates, scene files, animation clips and controllers) arrive in downloaded
// bundles: whatever their bytes, reading them must fail cleanly, and a template that parses must
// build without harm.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    hm::SetStderrLevel(static_cast<hm::LogLevel>(99));
    return true;
  }();
  (void)quiet;
  if (size < 1) return 0;
  const nlohmann::json doc = nlohmann::json::parse(data + 1, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  try {
    switch (data[0] % 4) {
      case 0: {
        const auto tpl = hm::Template::FromJson(doc, "fuzz");
        hm::World world;
        if (tpl) tpl->Instantiate(world);
        world.Step(0.02f);
        break;
      }
      case 1: hm::SceneFile::FromJson(doc, "fuzz"); break;
      case 2: hm::AnimationClip::FromJson(doc, "fuzz"); break;
      default: hm::AnimatorController::FromJson(doc, "fuzz"); break;
    }
  } catch (const std::exception&) {
    // The readers report faults by throwing a message; that is the clean failure.
  }
  return 0;
}
