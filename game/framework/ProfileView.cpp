/*
 * Keeps one program-wide pointer to the view in use and falls back to a single default object
 * while that pointer is null.
 */
#include "game/framework/ProfileView.h"

#include "engine/core/Random.h"

namespace VIrizuzu {
namespace {

const ProfileView* g_current = nullptr;

}  // namespace

hm::SystemRandom& ProfileView::GameRandom() const {
  // Made on the first call, then shared by views that do not override this.
  static hm::SystemRandom shared;
  return shared;
}

const ProfileView& ProfileView::Current() {
  static const ProfileView defaults;
  return g_current ? *g_current : defaults;
}

bool ProfileView::IsDefault() { return g_current == nullptr; }

void ProfileView::SetCurrent(const ProfileView* view) { g_current = view; }

}  // namespace VIrizuzu
