/*
 * Asks the player, through the popup queue, to rate a few questions in stars. Show queues a
 * callback for the world map, and when the queue runs it, Open switches the dialog on. The rows
 * keep their own scores as stars are tapped, and submitting copies those scores into dataScore.
 * Submitting and declining both end in Hide, which pops the queue, saves the flag that
 * IsShowFeedBackSniper reads and removes the sniper icon.
 */
#include "game/battle/result/GuiFeedBackSniper.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleMapServices.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

// ---- one question ----

void QuestionSniper::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "txtQuest", ctx, txtQuest);
  hm::ReadRefs(props, "btnUncheck", ctx, btnUncheck);
}

void QuestionSniper::Awake() {
  for (const auto& star : btnUncheck) {
    if (hm::UISprite* lit = star.Get()) lit->SetEnabled(false);
  }
}

// The references point at the lit stars, while the collider that takes the tap sits on the star's
// parent, so the switch is made one level up. A star without a parent or collider is passed over.
void QuestionSniper::EnableBtn(bool on) {
  for (const auto& star : btnUncheck) {
    hm::Transform* parent = star ? star->transform()->parent() : nullptr;
    hm::SceneObject* button = parent ? parent->sceneObject() : nullptr;
    if (auto* box = button ? button->GetComponent<hm::UIBoxCollider>() : nullptr) box->SetEnabled(on);
  }
}

void QuestionSniper::OnBtnUncheckClick(const std::string& value) {
  // Only a single character from 1 to 5 counts: "3" gives 3 and lights indices 0 to 2, while "0",
  // "12" or an empty string gives 0 and lights nothing.
  const bool star = value.size() == 1 && value[0] >= '1' && value[0] <= '5';
  score = star ? value[0] - '0' : 0;
  for (int32_t i = 0; i < score && i < static_cast<int32_t>(btnUncheck.size()); ++i) {
    if (hm::UISprite* lit = btnUncheck[static_cast<std::size_t>(i)].Get()) lit->SetEnabled(true);
  }
}

// ---- the dialog ----

GuiFeedBackSniper* GuiFeedBackSniper::Get() { return FindOrDrawScreen<GuiFeedBackSniper>(hm::World::Current(), kPath); }

void GuiFeedBackSniper::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "txtTitle", ctx, txtTitle);
  hm::ReadRef(props, "txtDis", ctx, txtDis);
  hm::ReadRef(props, "txtInput", ctx, txtInput);
  hm::ReadRef(props, "_BaseDialog", ctx, _BaseDialog);
  // The index in this list ties a row to its text and to its slot in dataScore.
  hm::ReadRefs(props, "question", ctx, question);
}

void GuiFeedBackSniper::Start() {
  dataScore = {};
  EnableOption(false);
  SetText();
}

// The flag means done, not due: Hide sets it, and this is true only while it is unset. Without an
// HSystem the answer is false.
bool GuiFeedBackSniper::IsShowFeedBackSniper() const {
  const HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  return sys && !sys->userData.isFeedBackSniper;
}

void GuiFeedBackSniper::Show() {
  PopupController* queue = PopupController::Instance();
  if (!queue) {
    hm::LogWarning("GuiFeedBackSniper: no popup queue; the questionnaire is not shown");
    return;
  }
  // Once: a questionnaire already waiting is not queued again.
  if (queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::FEEDBACKSNIPER)) return;
  // The queue may call back later, so the callback holds a Ref and tests it before use.
  hm::Ref<GuiFeedBackSniper> self(this);
  queue->Push(
      [self](const PopupController::Params&) {
        if (self) self->Open();
      },
      PopupController::POPUP_NAME::FEEDBACKSNIPER, PopupController::POPUP_TYPE::CONTROLLER,
      PopupController::DISPLAY_TYPE::WORLDMAP);
}

void GuiFeedBackSniper::Open() {
  if (hm::SceneObject* base = _BaseDialog.Get()) base->SetActive(true);
  EnableOption(false);
}

// Declining counts as done too. Without an HSystem the dialog still closes and the queue still
// pops, but nothing is recorded.
void GuiFeedBackSniper::Hide() {
  if (hm::SceneObject* base = _BaseDialog.Get()) base->SetActive(false);
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
  if (HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr) {
    sys->userData.isFeedBackSniper = true;
    sys->isGameResourceChanged = true;
    sys->SaveGame();
  }
  BattleMapServices::Current().RemoveSniperIcon();
}

void GuiFeedBackSniper::OnBtnSubmit() {
  GetDataQuestion();
  Hide();
}

void GuiFeedBackSniper::EnableOption(bool isEnable) {
  for (const auto& row : question) {
    if (QuestionSniper* q = row.Get()) q->EnableBtn(isEnable);
  }
}

void GuiFeedBackSniper::SetText() {
  std::string title = HUtil::GetString(kTextTitle);
  // toupper is undefined for negative values, hence the unsigned char.
  std::ranges::transform(title, title.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (hm::UILabel* l = txtTitle.Get()) l->SetText(title);
  if (hm::UILabel* l = txtDis.Get()) l->SetText(HUtil::GetString(kTextDescription));
  // dataScore's four slots bound the loop, so the ids run from 5491 to 5494, just short of the
  // title's 5495.
  for (std::size_t i = 0; i < question.size() && i < dataScore.size(); ++i) {
    QuestionSniper* q = question[i].Get();
    if (hm::UILabel* l = q ? q->txtQuest.Get() : nullptr) l->SetText(HUtil::GetString(kTextFirstQuestion + static_cast<int32_t>(i)));
  }
}

// An unanswered question gives 0. A missing row leaves its slot as it was, and rows past the
// fourth are not read.
void GuiFeedBackSniper::GetDataQuestion() {
  for (std::size_t i = 0; i < question.size() && i < dataScore.size(); ++i) {
    if (const QuestionSniper* q = question[i].Get()) dataScore[i] = q->score;
  }
}

void GuiFeedBackSniper::Register() {
  hm::ComponentRegistry::Register<GuiFeedBackSniper>("GuiFeedBackSniper");
  hm::ComponentRegistry::Register<QuestionSniper>("QuestionSniper");
  hm::Messages<GuiFeedBackSniper>::On("OnBtnSubmit", &GuiFeedBackSniper::OnBtnSubmit);
  hm::Messages<GuiFeedBackSniper>::On("OnBtnNo", &GuiFeedBackSniper::OnBtnNo);
  hm::Messages<QuestionSniper>::On("OnStar1", &QuestionSniper::OnStar1);
  hm::Messages<QuestionSniper>::On("OnStar2", &QuestionSniper::OnStar2);
  hm::Messages<QuestionSniper>::On("OnStar3", &QuestionSniper::OnStar3);
  hm::Messages<QuestionSniper>::On("OnStar4", &QuestionSniper::OnStar4);
  hm::Messages<QuestionSniper>::On("OnStar5", &QuestionSniper::OnStar5);
}

}  // namespace VIrizuzu
