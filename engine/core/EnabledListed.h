#pragma once
// The enabled objects of a class (enabled, on an object active in the hierarchy), in no order: for
// a search that runs each frame and would otherwise walk the whole world, asking every component
// it passes, or pay for the screens put away. A class lists itself by deriving from
// EnabledListed<itself> and calling Enlist from its OnEnable and Delist from its OnDisable; copies
// start unlisted.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace hm {

template <class T>
class EnabledListed {
 public:
  // `f` must not enable, disable, make or destroy a T.
  template <class F>
  static void ForEachEnabled(F&& f) {
    for (EnabledListed* entry : All()) f(*static_cast<T*>(entry));
  }
  // Rises whenever a T joins or leaves the list (the list's order moves only then): an answer drawn
  // from the list alone stands while it does not.
  static std::uint64_t ListStamp() { return Stamp(); }

 protected:
  EnabledListed() = default;
  EnabledListed(const EnabledListed&) {}
  EnabledListed& operator=(const EnabledListed&) { return *this; }
  ~EnabledListed() { Delist(); }

  void Enlist() {
    if (listed_) return;
    All().push_back(this);
    listed_ = true;
    ++Stamp();
  }
  void Delist() {
    if (!listed_) return;
    std::vector<EnabledListed*>& all = All();
    const auto it = std::find(all.begin(), all.end(), this);
    *it = all.back();
    all.pop_back();
    listed_ = false;
    ++Stamp();
  }

 private:
  bool listed_ = false;
  static std::vector<EnabledListed*>& All() {
    static std::vector<EnabledListed*> all;
    return all;
  }
  static std::uint64_t& Stamp() {
    static std::uint64_t stamp = 0;
    return stamp;
  }
};

}  // namespace hm
