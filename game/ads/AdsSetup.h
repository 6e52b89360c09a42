#pragma once
// The ad link and the ad rules on their persistent host, and the answers they give the shell, the
// popup queue, the message box, the loot boxes and the profile's entry trigger.
#include "game/ads/AdsManager.h"

namespace hm {
class World;
}

namespace VIrizuzu {

class HSystem;

// The ad network (the desktop's placeholder, filling only with the build setting), the host
// "[Ads]" with the link and the rules, and their layers on the seams. Once per run.
void InstallAds(hm::World& world);
void RegisterAdComponents();
// The system object's entry hooks (the ad rules start at the first entry into the game).
void InstallAdHooks(HSystem& sys);

// A video shown by the ad link itself; watched to the end, the rules grant the placement's reward.
// Without a video the player sees "Ad not found".
void PlayRewardedVideoFor(MEDIATION_STATE placement);

}  // namespace VIrizuzu
