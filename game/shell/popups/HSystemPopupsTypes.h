#pragma once
// What the title screen's and the world map's small services ask of subsystems not in the build yet
// (online configuration and picture download, network check, social service, world map, free-gold
// dialog, feedback form, second tutorial). Each default answers "nothing there".
#include <functional>
#include <string>

namespace hm {
class AlphaTween;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

class ShellPopupSeam {
 public:
  virtual ~ShellPopupSeam() = default;
  // Fetches the start-up picture; the online side starts HSystem::DelayShowPopup once it has it.
  virtual void DownloadPopup(const std::string& imageURL) { (void)imageURL; }
  // The world map's flag that its rate dialog is open.
  virtual void SetMapRateDialogOpen(bool open) { (void)open; }
  // The in-game feedback form.
  virtual void ShowFeedbackForm() {}
  // The free-gold dialog for liking the game's page.
  virtual void ShowFreeGoldLiked(const std::string& title, const std::string& description, int gold) {
    (void)title;
    (void)description;
    (void)gold;
  }
  // The badges of the free-gold menu: only the liked-page one may show.
  virtual void ShowFreeGoldBadges(bool likedPage) { (void)likedPage; }
  // Switches the second tutorial (inviting friends) on.
  virtual void ActivateSecondTutorial() {}
  virtual bool isDefault() const { return true; }
};

}  // namespace VIrizuzu
