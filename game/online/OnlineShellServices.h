#pragma once
// What the network status (HSystemNetwork.cpp) asks of the shell's screens (game/shell/screens/): the
// modal message box that says the network is needed. The defaults answer as with no message box;
// the shell's side is installed at start-up (game/startup/WireLowerFloors.cpp).
#include <cstdint>
#include <functional>
#include <string>

#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

enum class HMessageType : std::int32_t;  // game/profile/inventory/HSystemInventoryTypes.h

class OnlineShellServices : public SeamSlot<OnlineShellServices> {
 public:
  virtual ~OnlineShellServices() = default;

  // The run's message box exists.
  virtual bool HasMessageBox() const { return false; }
  // Shows it with texts already localised; yes / no may be empty (no button action).
  virtual void ShowMessageBox(HMessageType type, const std::string& title, const std::string& caption,
                              std::function<void()> yes, std::function<void()> no) {
    (void)type, (void)title, (void)caption, (void)yes, (void)no;
  }
  virtual void HideMessageBox() {}
};

}  // namespace VIrizuzu
