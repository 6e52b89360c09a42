/*
 * Records each requested link, then hands it to SDL only when video is running and
 * IsHandOffAllowed agrees. Recording comes first, so refused and failed links are counted too.
 */
#include "engine/device/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"

namespace hm {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // Taken as unsigned char because tolower is undefined for other negative values.
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Only a running window system has somewhere to send the link; headless runs and tests never do.
bool HasDisplay() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

UrlOpener& UrlOpener::instance() {
  static UrlOpener* const opener = new UrlOpener();
  return *opener;
}

bool UrlOpener::IsHandOffAllowed(std::string_view url) {
  // Bytes of 0x80 and above fail the lower bound where char is signed and the upper one where it
  // is not.
  const bool printable = std::ranges::all_of(url, [](char c) { return c > ' ' && c < 0x7F; });
  if (!printable) return false;
  const std::string lower = Lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
  constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "fb://", "mailto:"};
  return std::ranges::any_of(kSchemes, [&](std::string_view s) { return lower.starts_with(s); });
}

bool UrlOpener::OpenURL(std::string_view url) {
  last_ = std::string(url);
  ++count_;
  if (!HasDisplay() || !IsHandOffAllowed(url)) return false;
  // last_ is passed because a string_view need not end in a null character.
  if (SDL_OpenURL(last_.c_str()) != 0) {
    LogWarning(std::string("url opener: the desktop could not open the link: ") + SDL_GetError());
    return false;
  }
  return true;
}

void UrlOpener::Clear() {
  last_.clear();
  count_ = 0;
}

}  // namespace hm
