#pragma once
// Opening the offer dialogs from the popup queue and the lobby.
#include <array>
#include <cstdint>

namespace hm {
class PropertyTween;
class Transform;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

struct RecommendRecord;

// The offer's four titles on the four labels: each at its place, colour and size, hidden when empty.
void ShowOfferTitles(const RecommendRecord& offer, const std::array<hm::UILabel*, 4>& labels);
// Starts each tween after the one before it (any may be missing): the title, then every card under
// `cards` with its own items, then the end-time line and the Later button.
void PlayOfferEntry(hm::PropertyTween* title, hm::Transform* cards, hm::PropertyTween* endTime,
                    hm::PropertyTween* later);

// The offer dialog of a family's offer: opens on pack position `forcePackIndex` (-1: the cheapest
// live pack). The special-offer families open their own dialogs, on every pack of the offer.
void OpenOfferDialog(std::int32_t packType, std::int32_t packid, std::int32_t forcePackIndex);

}  // namespace VIrizuzu
