#pragma once
// Where the screens meet the root object's shell state and the loading driver: the back-key
// stack, the translation flag, the map's open panel, the 3D gun cameras, the fading notice and the
// load events. One file, so the screens name those pieces in one place.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {
class BackHWMine;
namespace ShellLink {

inline constexpr std::int32_t kMapStateNone = 0;
inline constexpr std::int32_t kMapStateRegion = 17;

// The back-key stack, the most recently enabled last; null without the root object.
std::vector<hm::Ref<BackHWMine>>* BackStack();
// The frame the stack last answered the back key in, kept beside the stack; null without it.
std::int64_t* BackKeyHandledFrame();
bool IsClickPlay();
void SetClickPlay(bool on);
std::int32_t SubMapState();
void SetSubMapState(std::int32_t state);
void SetActiveCameraGun3D(bool on);
void ShowNotify(std::string_view englishText);
// The title screen's language chooser; none when there is none.
hm::SceneObject* LanguageChooser();
// The loading screen's tip objects, by tip index.
std::vector<hm::SceneObject*> LoadingTips();

// Subscribes to the loading driver's start and end; false when there is no driver.
bool SubscribeLoads(const void* owner, std::function<void()> start, std::function<void()> end);
void UnsubscribeLoads(const void* owner);

// Points the profile's message-box hooks at the real box (once).
void InstallMessageBoxServices();
// Points the profile's save notices at the notice line (once).
void InstallSaveNotices();

}  // namespace ShellLink
}  // namespace VIrizuzu
