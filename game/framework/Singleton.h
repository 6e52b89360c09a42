#pragma once
// Base of the plain singletons: `class ConfigManager : public Singleton<ConfigManager>`. The one T is
// made by its constructor without arguments on first use and kept for the whole run (never
// destroyed, so nothing depends on the order of static destruction). Main thread only.

namespace GFramework {

template <class T>
class Singleton {
 public:
  static T& instance() {
    static T* const singleton = new T();
    return *singleton;
  }

 protected:
  Singleton() = default;
};

}  // namespace GFramework
