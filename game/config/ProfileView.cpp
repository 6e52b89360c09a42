/*
 * Hands out the installed profile view, or one shared default instance while none is installed.
 */
#include "game/config/ProfileView.h"

namespace VIrizuzu {
namespace {

const ProfileView* g_current = nullptr;

}  // namespace

const ProfileView& ProfileView::Current() {
  static const ProfileView defaults;
  return g_current ? *g_current : defaults;
}

// Stores the bare pointer, so the view must outlive its use; null brings the defaults back.
void ProfileView::SetCurrent(const ProfileView* view) { g_current = view; }

}  // namespace VIrizuzu
