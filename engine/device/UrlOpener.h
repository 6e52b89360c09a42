#pragma once
// Opening links outside the game (store pages, the social app's share link). Every link is recorded
// so tests and the headless runner can see what the game asked for. With a window up, http, https,
// fb and (percent-encoded) mailto links also go to the desktop's URL handler (never through a
// shell); other schemes, and anything with blanks or control characters, are only recorded.
#include <string>
#include <string_view>

namespace hm {

class UrlOpener {
 public:
  static UrlOpener& instance();

  // Records the link; true when it was also handed to the desktop.
  bool OpenURL(std::string_view url);
  // The last link asked for; empty when none.
  const std::string& lastOpenedUrl() const { return last_; }
  int openCount() const { return count_; }
  void Clear();

  // Whether the link may leave the game: an http, https, fb or mailto scheme and only printable ASCII
  // without blanks.
  static bool IsHandOffAllowed(std::string_view url);

 private:
  UrlOpener() = default;
  std::string last_;
  int count_ = 0;
};

}  // namespace hm
