#pragma once
// What the profile asks of the tutorial: its start as the player enters the game, its steps once
// read from the store, whether a save is allowed now, and the loadout's two tutorial facts. The
// defaults answer as with no tutorial at all; the tutorial's side is installed at start-up
// (game/startup/WireLowerFloors.cpp).
#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class ProfileTutorialServices : public SeamSlot<ProfileTutorialServices> {
 public:
  virtual ~ProfileTutorialServices() = default;

  // The player enters the game: the tutorial starts where the profile left it, or is skipped.
  virtual void Init() {}
  // The profile read the tutorial's stored steps (UserData.curStepStories).
  virtual void LoadDataTutorial() {}
  // False while an undone tutorial step keeps the profile from being saved.
  virtual bool IsTutorialCanSave() const { return true; }
  // The first story plays its step before the gun shop (the loadout then hands out the tutorial gun).
  virtual bool IsFirstStoryBeforeGunShop() const { return false; }
  // Whether the tutorial was skipped since last asked; asking forgets it.
  virtual bool ConsumeSkipTutorial() { return false; }
};

}  // namespace VIrizuzu
