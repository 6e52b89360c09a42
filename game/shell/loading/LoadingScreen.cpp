/*
 * Feeds the loading screen's widgets with values that the rest of the shell pushes or reports. The
 * progress panel has two sources: an object set through SetObject, which it polls on each
 * UpdateProgress call, or a number handed to SetManualProcess, used when no object is set and
 * manual mode is on. Both paths redraw the caption when something changed and raise their own
 * event on reaching the end. The tip panel shows one tip and fades it in frame by frame, the
 * prompt forwards a click to the loading manager, and the mini bar draws running value over total
 * until the total is reached.
 */
#include "game/shell/loading/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/config/TextsTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/TransitionManager.h"

namespace VIrizuzu {

namespace {

// The text table may not be loaded this early, so a missing table triggers one Init and a second
// lookup. If that fails too, the English word is used and the caption is never blank.
std::string LocalizedLoading() {
  ConfigManager& configs = ConfigManager::instance();
  auto texts = configs.configLocalizeStatic();
  if (!texts) {
    configs.Init();
    texts = configs.configLocalizeStatic();
  }
  return texts ? texts->GetCurLocalizeText("Loading", false, Country_Use_Lang::None) : std::string("Loading");
}

// The cast truncates: 0.999 gives "99", so "100" appears only once the value really reaches 1.
std::string Percent(float value) { return std::to_string(static_cast<int>(value * 100.0f)); }

void SetText(const hm::Ref<hm::UILabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

// ---- progress panel ----

void UILoadingController::SetObject(IProgressable* obj) {
  // The bar and curStatus go back to their start values first, so UpdateFollowed compares the new
  // object with 0 and Pending. An object still in that state changes nothing and the plain caption
  // stays.
  if (progress) progress->SetValue(0);
  SetText(caption, "Loading . . .");
  progressableObject = obj;
  curStatus = ProgressableStatus::Pending;
  UpdateProgress();
  timeToStartProcess = hm::Time::time();
}

// Only the upper end is limited, so 1.2 becomes 1 and counts as finished in UpdateManual; a
// negative value passes through.
void UILoadingController::SetManualProcess(float v) { manualProcessValue = std::min(v, 1.0f); }

void UILoadingController::UpdateProgress() {
  if (!progress) return;
  // A followed object takes precedence; the manual value is looked at only while there is none.
  if (progressableObject) {
    UpdateFollowed();
  } else if (isManualProcess) {
    UpdateManual();
  }
}

void UILoadingController::UpdateFollowed() {
  const float p = progressableObject->GetProgress();
  const ProgressableStatus status = progressableObject->GetProgressStatus();
  // Both must be unchanged to skip the redraw. A status that turns Finished while the value stands
  // still therefore gets through, and later polls with the same pair do not raise the event again.
  if (p == progress->value() && status == curStatus) return;
  progress->SetValue(p);
  curStatus = status;
  SetText(percent, " ");
  // At 0.5 the caption reads the localized word followed by " . . . [FF0000]50%".
  SetText(caption, LocalizedLoading() + kCaptionMarkup + Percent(progress->value()) + "%");
  if (status == ProgressableStatus::Finished) {
    SetText(curLoadText, "");
    // Raised last, when the bar, labels and curStatus already show the end, so a listener may call
    // SetObject without its changes being overwritten here.
    onDownloadFinished.Invoke();
  }
}

void UILoadingController::UpdateManual() {
  // The caption, status and finish event depend on a change of value, so reaching 1 is announced
  // once, not on every call.
  if (progress->value() != manualProcessValue) {
    progress->SetValue(manualProcessValue);
    curStatus = manualProcessValue >= 1.0f ? ProgressableStatus::Finished : ProgressableStatus::Running;
    SetText(percent, "");
    const HSystem* sys = HSystem::instance();
    std::string text = (sys ? sys->downloadExtraDataLabel : std::string()) + kCaptionMarkup + Percent(progress->value());
    // With details of "3/10" at half way the text ends in "50% [D6D46D]( 3/10 )"; without details
    // it ends in "50%".
    text += detailDownloadInfos ? "% [D6D46D]( " + *detailDownloadInfos + " )" : std::string("%");
    SetText(caption, std::move(text));
    if (curStatus == ProgressableStatus::Finished) onManualDownloadFinish.Invoke();
  }
  if (HSystem* sys = HSystem::instance()) {
    // Asked on every call, even when the value stands still, because the tip depends on the
    // seconds since SetObject. An empty answer keeps the tip already shown.
    const std::string tip = ShellDailyServices::Current().DownloadTip(*sys, hm::Time::time() - timeToStartProcess);
    if (!tip.empty()) SetText(curLoadText, tip);
  }
}

void UILoadingController::OnDestroy() { progressableObject = nullptr; }

void UILoadingController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "progress", ctx, progress);
  hm::ReadRef(props, "percent", ctx, percent);
  hm::ReadRef(props, "caption", ctx, caption);
  hm::ReadRef(props, "curLoadText", ctx, curLoadText);
  hm::ReadRef(props, "bgLoading", ctx, bgLoading);
  hm::ReadRef(props, "loadingTipController", ctx, loadingTipController);
  hm::ReadRef(props, "baseDialog", ctx, _baseDialog);
  isManualProcess = props.value("isManualProcess", isManualProcess);
}

// ---- tip panel ----

void LoadingTipCotroller::Start() {
  // A panel set in the scene data wins; otherwise the one on the same object is taken.
  if (!panel) panel = sceneObject()->GetComponent<hm::UIPanel>();
}

void LoadingTipCotroller::MyEnable(const ConfigLoadingTipRecord& record) {
  sceneObject()->SetActive(true);
  for (std::size_t i = 0; i < tip.size(); ++i) {
    // Ids start at 1, so id 3 shows tip[2]. An id without a matching position leaves every tip
    // hidden.
    if (tip[i]) tip[i]->SetActive(i + 1 == record.ID);
  }
  // Zero alpha is what restarts the fade in Update, which does nothing once alpha is 1.
  if (panel) panel->SetAlpha(0);
}

void LoadingTipCotroller::MyDisable() {
  sceneObject()->SetActive(false);
  for (const auto& t : tip) {
    if (t) t->SetActive(false);
  }
}

void LoadingTipCotroller::Update() {
  if (!panel || panel->alpha() >= 1.0f) return;
  const TransitionManager* overlay = TransitionManager::instance();
  const float fading = overlay ? overlay->SplashScreenFadingTime : 1.5f;
  // Uses the overlay's own pace: a fading time of 1.5 gives a full fade in 3 seconds.
  panel->SetAlpha(std::min(1.0f, panel->alpha() + hm::Time::deltaTime() / (2.0f * fading)));
}

void LoadingTipCotroller::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "panel", ctx, panel);
  const auto it = props.find("tip");
  if (it == props.end() || !it->is_array()) return;
  // Sized before any reference is resolved, so slots do not move during the loop and an entry
  // without a path leaves its slot empty instead of shifting the ids after it.
  tip.assign(it->size(), nullptr);
  for (std::size_t i = 0; i < it->size(); ++i) {
    if (auto path = hm::RefPathOf((*it)[i], ctx, "tip")) ctx.ResolveRef(std::move(*path), tip[i]);
  }
}

// ---- touch-to-play prompt ----

void TouchToPlayPrompt::OnClick() {
  if (LoadingManager::IsInstanceValid()) LoadingManager::instance()->OnTouchToPlay();
}

void TouchToPlayPrompt::RegisterMessages() { hm::Messages<TouchToPlayPrompt>::On("OnClick", &TouchToPlayPrompt::OnClick); }

// ---- mini loading bar ----

void HMiniLoading::SetValueTotal(float fv) {
  // The first nonzero total sticks; later calls are ignored until ResetCurrent sets it back to 0.
  if (fValueTotal == 0) fValueTotal = fv;
}

void HMiniLoading::SetFValueOnly(float fv) {
  if (foreground) foreground->SetFillAmount(fv);
}

void HMiniLoading::SetDes(std::string str) {
  if (des) des->SetText(std::move(str));
}

void HMiniLoading::ResetCurrent() {
  isRequestShowLoading = false;
  fValueTotal = 0;
  fRunningValue = 0;
  SetFValueOnly(0);
}

void HMiniLoading::Update() {
  // The zero check also guards the division below.
  if (!isRequestShowLoading || fValueTotal == 0) return;
  SetFValueOnly(fRunningValue / fValueTotal);
  // Cleared after the fill is drawn, so the bar shows its final state before updates stop. With 5
  // of 20 it shows 0.25 and keeps running.
  if (fRunningValue >= fValueTotal) isRequestShowLoading = false;
}

void HMiniLoading::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "foreground", ctx, foreground);
  hm::ReadRef(props, "des", ctx, des);
}

}  // namespace VIrizuzu
