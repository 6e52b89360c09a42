#pragma once
// The bridge from UI text to the game's localised text tables: the game installs a provider that
// answers a text id in the current language, and announces language changes so that labels keyed
// by id refresh themselves.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace hm {

class Localization {
 public:
  using Provider = std::function<std::optional<std::string>(int id)>;
  static void SetProvider(Provider provider);  // null removes it
  // The text of `id`; nullopt without a provider or when the provider does not know the id.
  static std::optional<std::string> Get(int id);
  // Raises languageChanged (keyed labels re-read their text).
  static void NotifyLanguageChanged();
  static Event<>& languageChanged();
};

}  // namespace hm
