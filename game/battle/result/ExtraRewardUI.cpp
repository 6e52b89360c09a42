/*
 * Offers a multiplied cash and gold reward for watching a video, under a countdown. Open finds the
 * offer or builds it from its template, and Show then fills the labels, stores the callbacks and
 * activates the object. From there Update runs the clock, and a click on watch runs the stored
 * action. Hiding only deactivates the object, so a later Show can bring it back.
 */
#include "game/battle/result/ExtraRewardUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

// Works in double and rounds to the nearest integer: 5 x 0.5 = 2.5 has remainder 0.5 and gives 2,
// while 7 x 0.5 = 3.5 has remainder -0.5 and gives 4.
int32_t ExtraRewardUI::Multiplied(float amount, float multiphy) {
  const double product = static_cast<double>(amount) * static_cast<double>(multiphy);
  // NaN would fail both range tests below and reach the cast, which is undefined for it; infinity
  // ends as 0 too, not at a limit.
  if (!std::isfinite(product)) return 0;
  const double even = product - std::remainder(product, 1.0);  // halves to the even integer
  if (even >= 2147483647.0) return INT32_MAX;
  if (even <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(even);
}

// Every use of these references tests for null first, so an unset one just leaves its part of the
// offer unchanged.
void ExtraRewardUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "CashReward", ctx, CashReward);
  hm::ReadRef(props, "TimeLeft", ctx, TimeLeft);
  hm::ReadRef(props, "NPCText", ctx, NPCText);
  hm::ReadRef(props, "goldObj", ctx, goldObj);
  hm::ReadRef(props, "GoldReward", ctx, GoldReward);
}

void ExtraRewardUI::Show(float cash, float multiphy, int32_t timeLeft, const std::string& npcText,
                         std::function<void()> closeResult, std::function<void()> viewVideo, float gold) {
  if (hm::SceneObject* cell = goldObj.Get()) cell->SetActive(gold > 0.0f);
  if (gold > 0.0f) {
    if (hm::UILabel* l = GoldReward.Get()) l->SetText(HUtil::GetStringFormatNum(Multiplied(gold, multiphy)));
  }
  Show(cash, multiphy, timeLeft, npcText, std::move(closeResult), std::move(viewVideo));
  // Runs after the shared Show has filled the label, and hides it for an offer of gold alone.
  if (hm::UILabel* l = CashReward.Get()) l->sceneObject()->SetActive(cash > 0.0f);
}

void ExtraRewardUI::Show(float cash, float multiphy, int32_t timeLeft, const std::string& npcText,
                         std::function<void()> closeResult, std::function<void()> viewVideo) {
  if (hm::UILabel* l = CashReward.Get()) l->SetText(HUtil::GetStringFormatNum(Multiplied(cash, multiphy)));
  if (hm::UILabel* l = TimeLeft.Get()) l->SetText(HUtil::SecondToTimeString(timeLeft));
  if (hm::UILabel* l = NPCText.Get()) l->SetText(npcText);
  CloseResult = std::move(closeResult);
  ViewVideo = std::move(viewVideo);
  // With a timeLeft of 0 or less Update never counts down, so the offer stays until it is hidden
  // another way.
  time = static_cast<float>(timeLeft);
  sceneObject()->SetActive(true);
}

void ExtraRewardUI::Update() {
  // Tested before the countdown's early return, so Escape also closes an offer whose clock is
  // paused or not running.
  if (hm::Input::GetKeyDown(hm::KeyCode::Escape)) {
    Hide();
    return;
  }
  // The clock stands still while piggyBankOpen reports true; an unset callback counts as not open.
  if (time <= 0.0f || (piggyBankOpen && piggyBankOpen())) return;
  time -= hm::Time::deltaTime();
  if (hm::UILabel* l = TimeLeft.Get()) {
    // Rounding up shows 0.2 s left as 1, and the max keeps the last step below zero off the label.
    l->SetText(HUtil::SecondToTimeString(static_cast<int32_t>(std::ceil(std::max(time, 0.0f)))));
  }
  if (time < 0.0f) Hide();
}

void ExtraRewardUI::WatchAds_OnClick() {
  // Copied first: the watch action may close the result screen and this offer with it.
  const std::function<void()> view = ViewVideo;
  if (view) view();
  Hide();
}

void ExtraRewardUI::Hide() { sceneObject()->SetActive(false); }

// Returns null when the template is missing or carries no offer, so callers must check.
ExtraRewardUI* ExtraRewardUI::Open(hm::World& world) {
  if (ExtraRewardUI* kept = world.FindObjectOfType<ExtraRewardUI>(true)) return kept;
  const auto source = hm::Template::Load(kPath);
  if (!source) {
    hm::LogError(std::string("ExtraRewardUI: template missing: ") + kPath);
    return nullptr;
  }
  GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  hm::SceneObject* made = source->Instantiate(world, gui ? gui->screenParent() : nullptr);
  ExtraRewardUI* offer = made ? made->GetComponent<ExtraRewardUI>() : nullptr;
  if (!offer) {
    hm::LogError(std::string("ExtraRewardUI: no offer on ") + kPath);
    // Removes the useless instance, which would otherwise stay in the world.
    if (made) hm::Destroy(made);
  }
  return offer;
}

void ExtraRewardUI::Register() {
  hm::ComponentRegistry::Register<ExtraRewardUI>("ExtraRewardUI");
  using M = hm::Messages<ExtraRewardUI>;
  M::On("WatchAds_OnClick", &ExtraRewardUI::WatchAds_OnClick);
  M::On("Close_OnClick", &ExtraRewardUI::Close_OnClick);
}

}  // namespace VIrizuzu
