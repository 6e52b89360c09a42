#pragma once
// What the offer dialogs share: the offer's four title lines and the chained entry animation of
// the title, the pack cards, the end-time line and the Later button.
namespace hm {
class PropertyTween;
class Transform;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

struct RecommendRecord;

// Each title line with its text, place, colour and size; a line without text is hidden.
void ShowOfferTitles(const RecommendRecord& offer, hm::UILabel* title1, hm::UILabel* title2, hm::UILabel* title3,
                     hm::UILabel* title4);
// Starts each tween after the one before it (any may be missing): the title, then every card under
// `cards` with its own items, then the end-time line and the Later button.
void PlayOfferEntry(hm::PropertyTween* title, hm::Transform* cards, hm::PropertyTween* endTime,
                    hm::PropertyTween* later);

}  // namespace VIrizuzu
