/*
 * Holds one process-wide text provider and one language-change event, both function-local statics,
 * so they are constructed on first use even during static initialisation.
 */
#include "engine/ui/Localization.h"

namespace hm {
namespace {
Localization::Provider& ProviderSlot() {
  static Localization::Provider provider;
  return provider;
}
}  // namespace

void Localization::SetProvider(Provider provider) { ProviderSlot() = std::move(provider); }

std::optional<std::string> Localization::Get(int id) {
  const Provider& p = ProviderSlot();
  // Calling an empty std::function would throw.
  return p ? p(id) : std::nullopt;
}

Event<>& Localization::languageChanged() {
  static Event<> event;
  return event;
}

void Localization::NotifyLanguageChanged() { languageChanged().Invoke(); }

}  // namespace hm
