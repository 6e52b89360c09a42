#pragma once
// Types that the HSystemSave members of HSystem need (included ahead of the class): what the local
// save asks of the mods and the screens.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VIrizuzu {

class ProfileReader;  // reads the stored keys, noting the ones it cannot read

// Every hook has a plain default, so the profile saves and loads headless; the shell installs its
// own (HSystem::saveServices).
class SaveServices {
 public:
  virtual ~SaveServices() = default;
  // Some saved entries could not be read and were repaired from the new-player profile; the player
  // is told once.
  virtual void ShowProfileRepaired(const std::vector<std::string>& keys) { (void)keys; }
  // The store cannot be written now, so progress is not being saved; the player is told once a run.
  virtual void ShowProgressNotSaved() {}
};

}  // namespace VIrizuzu
