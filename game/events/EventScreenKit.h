/*
 * Gives the event screens short helpers for switching objects, setting labels and sprites,
 * formatting texts by id and reading numbered references. The setters do nothing when the
 * reference resolves to null, so screens can call them without testing each widget first.
 */
#pragma once
// Small widget helpers shared by the event screens.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/util/HUtilText.h"

namespace VIrizuzu::EventKit {

inline void SetActive(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(on);
}

inline void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

inline void SetSprite(const hm::Ref<hm::UISprite>& sprite, const std::string& name) {
  if (hm::UISprite* s = sprite.Get()) s->SetSpriteName(name);
}

// The text is fetched by id first and its placeholders are then filled from args.
inline std::string Format(std::int32_t textId, const std::vector<HUtil::FormatArg>& args) {
  return HUtil::FormatComposite(HUtil::GetString(textId), args);
}

// "<key>1", "<key>2", ... into the array.
template <std::size_t N, class T>
void ReadRefArray(const nlohmann::json& props, const char* key, hm::PropertyContext& ctx,
                  std::array<hm::Ref<T>, N>& out) {
  // Suffixes start at 1 while the array starts at 0, so out[0] comes from the key ending in 1.
  for (std::size_t i = 0; i < N; ++i) hm::ReadRef(props, key + std::to_string(i + 1), ctx, out[i]);
}

// Hides the shared message box.
void CloseMessageBox();

}  // namespace VIrizuzu::EventKit
