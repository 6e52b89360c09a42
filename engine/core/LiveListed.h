#pragma once
// Every live object of a class, in no order: for a search that runs each frame and would otherwise
// walk the whole world, asking every component it passes. A class lists itself by deriving from
// LiveListed<itself>; copies are listed as well.
#include <algorithm>
#include <vector>

namespace hm {

template <class T>
class LiveListed {
 public:
  // `f` must not make or destroy a T.
  template <class F>
  static void ForEachLive(F&& f) {
    for (LiveListed* entry : All()) f(*static_cast<T*>(entry));
  }

 protected:
  LiveListed() { All().push_back(this); }
  LiveListed(const LiveListed&) : LiveListed() {}
  LiveListed& operator=(const LiveListed&) { return *this; }
  ~LiveListed() {
    std::vector<LiveListed*>& all = All();
    const auto it = std::find(all.begin(), all.end(), this);
    *it = all.back();
    all.pop_back();
  }

 private:
  static std::vector<LiveListed*>& All() {
    static std::vector<LiveListed*> all;
    return all;
  }
};

}  // namespace hm
