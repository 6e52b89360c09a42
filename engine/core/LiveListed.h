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

// The same for the objects whose OnEnable came last (enabled, on an object active in the
// hierarchy), for a per-frame search that must not pay for what is put away: the class calls
// Enlist from its OnEnable and Delist from its OnDisable. Copies start unlisted.
template <class T>
class EnabledListed {
 public:
  // `f` must not enable, disable, make or destroy a T.
  template <class F>
  static void ForEachEnabled(F&& f) {
    for (EnabledListed* entry : All()) f(*static_cast<T*>(entry));
  }

 protected:
  EnabledListed() = default;
  EnabledListed(const EnabledListed&) {}
  EnabledListed& operator=(const EnabledListed&) { return *this; }
  ~EnabledListed() { Delist(); }

  void Enlist() {
    if (listed_) return;
    All().push_back(this);
    listed_ = true;
  }
  void Delist() {
    if (!listed_) return;
    std::vector<EnabledListed*>& all = All();
    const auto it = std::find(all.begin(), all.end(), this);
    *it = all.back();
    all.pop_back();
    listed_ = false;
  }

 private:
  bool listed_ = false;
  static std::vector<EnabledListed*>& All() {
    static std::vector<EnabledListed*> all;
    return all;
  }
};

}  // namespace hm
