/*
 * Registers the animation module's asset kinds and component types. Each group is registered
 * inside a lambda that initialises a function-local static, so it runs on the first call and later
 * calls skip it. The asset loaders parse the bytes as JSON and pass the document to the class's
 * own FromJson.
 */
#include "engine/anim/AnimModule.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Spline.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"

namespace hm {

namespace {

nlohmann::json ParseDocument(std::span<const std::uint8_t> bytes) {
  // Malformed text makes nlohmann throw a parse_error, which leaves the loader lambda along with
  // any fault FromJson throws.
  return nlohmann::json::parse(bytes.begin(), bytes.end());
}

}  // namespace

void RegisterAnimationKinds() {
  static const bool registered = [] {
    Resources::RegisterKind<AnimationClip>(AssetKind{
        "clip", {".json"}, [](std::span<const std::uint8_t> bytes, const std::string& source) {
          // The typed pointer is converted to the shared Asset base that the loader returns.
          return std::shared_ptr<const Asset>(AnimationClip::FromJson(ParseDocument(bytes), source));
        }});
    Resources::RegisterKind<AnimatorController>(AssetKind{
        "controller", {".json"}, [](std::span<const std::uint8_t> bytes, const std::string& source) {
          return std::shared_ptr<const Asset>(AnimatorController::FromJson(ParseDocument(bytes), source));
        }});
    return true;
  }();
  (void)registered;
}

void RegisterAnimationModule() {
  RegisterAnimationKinds();
  static const bool registered = [] {
    ComponentRegistry::Register<ClipPlayer>("ClipPlayer");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Spline>("Spline");
    ComponentRegistry::Register<SkinnedMesh>("SkinnedMesh");
    return true;
  }();
  (void)registered;
}

}  // namespace hm
