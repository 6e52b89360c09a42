/*
 * Draws the result screen from values handed to it and animates them. ShowBanner and ShowMain swap
 * the banners and the main panel, and the other calls fill counters, reward rows, rank and
 * buttons. Numbers that count up wait in pendingCounts until Update moves them one at a time into
 * tweenNum. FillRow leaves each row's size and scroll state in rows, from which Update sweeps the
 * rows that are too long. A won title runs as a chain, each step started by the end of the tween
 * before it, and taps on close and double reward go on to ControlResult.
 */
#include "game/battle/result/ResultView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleTutorialServices.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

// An empty reference is passed over, so a template may leave out parts and callers need not test
// for them.
void SetActive(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(on);
}

void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

// Plays the object's tween of type T from its start, after `delay` seconds; false when it has none.
template <class T>
bool Replay(hm::SceneObject& object, float delay = 0.0f) {
  T* tween = object.GetComponent<T>();
  if (!tween) return false;
  tween->delay = delay;
  tween->ResetToBeginning();
  tween->PlayForward();
  return true;
}

// Keeps y but sets z to 0, so whatever is placed through here lies in its parent's plane.
void SetLocalX(hm::Transform& t, float x) {
  hm::Vector3 p = t.localPosition();
  p.x = x;
  p.z = 0.0f;
  t.SetLocalPosition(p);
}

// What an entry reads: the share a lost battle paid where it was cut, else the line's amount.
int32_t Shown(const PayoutLine& line) { return line.paid ? line.credited : line.number; }

}  // namespace

// The result reference has no key here: it stays empty until code assigns it, and until then close
// and double reward taps do nothing.
void ResultView::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "goMain", ctx, goMain);
  hm::ReadRef(props, "goWin", ctx, goWin);
  hm::ReadRef(props, "goLos", ctx, goLos);
  hm::ReadRef(props, "goBtnVideo", ctx, goBtnVideo);
  hm::ReadRef(props, "goBtnQuit", ctx, goBtnQuit);
  hm::ReadRef(props, "goBtnShareFacebook", ctx, goBtnShareFacebook);
  hm::ReadRef(props, "goBtnLeaderBoard", ctx, goBtnLeaderBoard);
  hm::ReadRef(props, "lbtitle", ctx, lbtitle);
  hm::ReadRef(props, "lbtitle_Shadow", ctx, lbtitle_Shadow);
  hm::ReadRef(props, "lbtitle_Highlight", ctx, lbtitle_Highlight);
  hm::ReadRef(props, "lbZBKillTitle", ctx, lbZBKillTitle);
  hm::ReadRef(props, "goCrossbowResult", ctx, goCrossbowResult);
  hm::ReadRef(props, "goCounters", ctx, goCounters);
  hm::ReadRef(props, "goCrossbowResultItem", ctx, goCrossbowResultItem);
  hm::ReadRef(props, "resultEffectTweenPositionContent", ctx, resultEffectTweenPositionContent);
  hm::ReadRef(props, "resultEffectParticle", ctx, resultEffectParticle);
  hm::ReadRef(props, "lbMission", ctx, lbMission);
  hm::ReadRef(props, "lbBtnQuit", ctx, lbBtnQuit);
  hm::ReadRef(props, "lbZBKill", ctx, lbZBKill);
  hm::ReadRef(props, "lbHS", ctx, lbHS);
  hm::ReadRef(props, "lbCKB", ctx, lbCKB);
  hm::ReadRef(props, "itemDropRow", ctx, itemDropRow);
  hm::ReadRef(props, "totalRow", ctx, totalRow);
  hm::ReadRef(props, "waveBonusRow", ctx, waveBonusRow);
  hm::ReadRef(props, "battleRankInfo", ctx, battleRankInfo);
  hm::ReadRef(props, "wonChest", ctx, wonChest);
  hm::ReadRef(props, "lostChest", ctx, lostChest);
  hm::ReadRef(props, "chestEffect", ctx, chestEffect);
  hm::ReadRef(props, "rankBadge", ctx, rankBadge);
  hm::ReadRef(props, "chestIcon", ctx, chestIcon);
  hm::ReadRef(props, "chestEffect1", ctx, chestEffect1);
  hm::ReadRef(props, "chestEffect2", ctx, chestEffect2);
}

// The two chests are switched separately, so with won and lost both false the block shows the
// badge alone. Unless won, the chest's icon and glow sprites are left untouched.
void ResultView::ShowRank(const std::string& badge, bool won, bool lost, const std::string& chestIconName,
                          const std::string& effectSpriteName) {
  SetActive(battleRankInfo, true);
  SetActive(wonChest, won);
  SetActive(lostChest, lost);
  // An empty name leaves the sprite as it stands. The atlas check takes the sprite itself, so the
  // new name has to be set before it.
  const auto sprite = [](const hm::Ref<hm::UISprite>& ref, const std::string& name) {
    hm::UISprite* s = ref.Get();
    if (!s || name.empty()) return;
    s->SetSpriteName(name);
    HUtil::CheckAtlatHaveSprite(*s);
  };
  sprite(rankBadge, badge);
  if (!won) return;
  sprite(chestIcon, chestIconName);
  // Without an effect name the glow is hidden, and the two calls below then change nothing.
  SetActive(chestEffect, !effectSpriteName.empty());
  sprite(chestEffect1, effectSpriteName);
  sprite(chestEffect2, effectSpriteName);
}

hm::SceneObject* ResultView::RowObject(RowId id) const {
  switch (id) {
    case kItemDrop:
      return itemDropRow.Get();
    case kTotal:
      return totalRow.Get();
    default:
      return waveBonusRow.Get();
  }
}

void ResultView::ShowBanner(bool win) {
  SetActive(goMain, false);
  SetActive(win ? goWin : goLos, true);
  SetActive(win ? goLos : goWin, false);
  hm::SceneObject* banner = (win ? goWin : goLos).Get();
  if (!banner) return;
  // Only the first child that has an alpha tween is replayed; the loop stops there.
  for (hm::Transform* child : banner->transform()->children()) {
    if (Replay<hm::AlphaTween>(*child->sceneObject())) break;
  }
}

void ResultView::ShowMain(const std::string& title, const std::string& mission, bool win) {
  SetActive(goWin, false);
  SetActive(goLos, false);
  SetActive(goMain, true);
  SetText(lbtitle, title);
  SetText(lbtitle_Shadow, title);
  SetText(lbtitle_Highlight, title);
  // The shadow and highlight copies stay hidden until FinishScaleTitle shows them. This has to
  // come before the scale step below, which may call FinishScaleTitle at once and would have its
  // copies hidden again.
  for (const auto* copy : {&lbtitle_Shadow, &lbtitle_Highlight}) {
    if (hm::UILabel* l = copy->Get()) l->sceneObject()->SetActive(false);
  }
  SetText(lbMission, mission);
  // Hidden until ShowQuit; SetQuitText alone changes the words but does not bring the label back.
  if (hm::UILabel* quit = lbBtnQuit.Get()) quit->sceneObject()->SetActive(false);
  hm::UILabel* titleLabel = lbtitle.Get();
  if (!titleLabel) return;
  // A won title grows in and ends in its effect; a lost one just stands.
  if (!win) {
    titleLabel->transform()->SetLocalScale(hm::Vector3::One());
  } else if (!Replay<hm::ScaleTween>(*titleLabel->sceneObject())) {
    // Without a scale tween no tween end would ever call FinishScaleTitle, so the title is put at
    // full size and the effect is started directly.
    titleLabel->transform()->SetLocalScale(hm::Vector3::One());
    FinishScaleTitle();
  }
  titleLabel->SetColor(win ? hm::Color{0.98f, 0.82f, 0.35f, 1.0f} : hm::Color{0.9f, 0.25f, 0.2f, 1.0f});
}

// Called by message when the title has grown in, or directly by ShowMain when there is no tween to
// wait for. Each part of the effect is optional, and a missing one does not stop the others.
void ResultView::FinishScaleTitle() {
  if (hm::PositionTween* shake = resultEffectTweenPositionContent.Get()) {
    shake->ResetToBeginning();
    shake->PlayForward();
  }
  if (hm::ParticleSystem* burst = resultEffectParticle.Get()) burst->Play(true);
  // Update counts this down and then stops the shake. A shake started without setting it would be
  // switched off at the next Update.
  shakeScreenTime = kShakeSeconds;
  if (hm::UILabel* shadow = lbtitle_Shadow.Get()) shadow->sceneObject()->SetActive(true);
  if (hm::UILabel* highlight = lbtitle_Highlight.Get()) {
    highlight->sceneObject()->SetActive(true);
    if (auto* pulse = highlight->sceneObject()->GetComponent<hm::AlphaTween>()) {
      pulse->ResetToBeginning();
      pulse->PlayForward();
    }
  }
}

void ResultView::FinishHighlightTitle() {
  hm::UILabel* highlight = lbtitle_Highlight.Get();
  auto* pulse = highlight ? highlight->sceneObject()->GetComponent<hm::AlphaTween>() : nullptr;
  if (!pulse) return;
  // Waits one second, then fades from 0.75 to 0.5 in a quarter of a second. The second stage
  // starts at the same 0.5, so the alpha does not jump between the two.
  pulse->from = 0.75f;
  pulse->to = 0.5f;
  pulse->delay = 1.0f;
  pulse->duration = 0.25f;
  pulse->style = hm::TweenStyle::Once;
  hm::Ref<ResultView> self(this);
  // The tween can end after this view is gone, so the callback goes through a Ref and tests it.
  pulse->SetOnFinished([self](hm::PropertyTween&) {
    if (self) self->FinishHighlightTitle2();
  });
  pulse->ResetToBeginning();
  pulse->PlayForward();
}

void ResultView::FinishHighlightTitle2() {
  hm::UILabel* highlight = lbtitle_Highlight.Get();
  auto* pulse = highlight ? highlight->sceneObject()->GetComponent<hm::AlphaTween>() : nullptr;
  if (!pulse) return;
  pulse->from = 0.5f;
  pulse->to = 0.25f;
  pulse->delay = 0.0f;
  pulse->duration = 1.0f;
  pulse->style = hm::TweenStyle::PingPong;
  // The tween is the same component as in the first stage, so its old callback is dropped; if it
  // fired it would start this stage over.
  pulse->ClearOnFinished();
  pulse->ResetToBeginning();
  pulse->PlayForward();
}

void ResultView::SetCounters(int32_t kills, int32_t headShots, int32_t combos) {
  const hm::Ref<hm::UILabel>* labels[] = {&lbZBKill, &lbHS, &lbCKB};
  const int32_t values[] = {kills, headShots, combos};
  // The counts start at 0, 0.6 and 1.2 seconds. Each runs for 0.5, so one ends a tenth of a second
  // before the next begins; a stagger below kCountSeconds would cut each short.
  for (int i = 0; i < 3; ++i) {
    if (hm::UILabel* l = labels[i]->Get()) CountUp(*l, values[i], kCounterStagger * static_cast<float>(i));
  }
}

void ResultView::PlayTextEffects() {
  hm::SceneObject* panel = goMain.Get();
  if (!panel) return;
  BattleTutorialServices::Current().PlayTextEffects(*panel);
}

void ResultView::ShowHighScore(int32_t score) {
  if (hm::UILabel* caption = lbZBKillTitle.Get()) {
    caption->SetText("HIGH SCORE");
    caption->SetColor({0.5f, 1.0f, 0.5f, 1.0f});
    // A caption already typing the kills' title types the new one instead.
    BattleTutorialServices::Current().PlayTextEffect(*caption->sceneObject());
  }
  hm::UILabel* kills = lbZBKill.Get();
  if (!kills) return;
  // In place of the kills' count, which starts first.
  std::erase_if(pendingCounts, [kills](const Count& c) { return c.label.Get() == kills; });
  // Queued only after the old entry is erased, since the erase matches by label and would take
  // this one as well.
  CountUp(*kills, score);
}

void ResultView::ShowCrossbowRows(const std::vector<CrossbowRow>& rows) {
  SetActive(goCounters, false);
  SetActive(itemDropRow, false);
  SetActive(goCrossbowResult, true);
  hm::Transform* list = goCrossbowResultItem.Get();
  if (!list) return;
  // Every child is hidden first, so those beyond the last row stay hidden, as do any left over
  // from an earlier call.
  for (hm::Transform* child : list->children()) child->sceneObject()->SetActive(false);
  // Row 0 pops in at 0.5 seconds, row 1 at 1.0 and row 2 at 1.5. The step equals kCountSeconds, so
  // a row's tokens have just about finished counting when the next row's begin.
  float delay = 0.5f;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i >= list->childCount()) {
      hm::LogWarning("ResultView: no crossbow result item " + std::to_string(i) + "; its row is left out");
      continue;
    }
    hm::SceneObject* item = list->GetChild(i)->sceneObject();
    item->SetActive(true);
    // Parts of an item are found by child name; a missing child or label gives null and that part
    // is left out.
    const auto label = [item](const char* name) -> hm::UILabel* {
      hm::Transform* t = item->transform()->Find(name);
      return t ? t->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
    };
    if (hm::UILabel* n = label("lbnumofobject")) n->SetText("x" + std::to_string(rows[i].broken));
    if (hm::Transform* icon = item->transform()->Find("Icon")) {
      // The event's own icons live in its atlas; without it the template's icon stands.
      auto* sprite = icon->sceneObject()->GetComponent<hm::UISprite>();
      if (sprite && sprite->atlas() && sprite->atlas()->HasSprite(rows[i].sprite)) sprite->SetSpriteName(rows[i].sprite);
    }
    Replay<hm::ScaleTween>(*item, delay);
    if (hm::UILabel* tokens = label("lbnumoftoken")) CountUp(*tokens, rows[i].tokens, delay);
    delay += 0.5f;
  }
}

// The label reads 0 from the moment it is queued, so the final number is not seen while the count
// waits. Even with no delay the count starts only at the next UpdateCounts.
void ResultView::CountUp(hm::UILabel& label, int32_t to, float delay) {
  label.SetText("0");
  pendingCounts.push_back({hm::Ref<hm::UILabel>(&label), to, delay, 0.0f});
}

void ResultView::StartCount(const Count& next) {
  // The running count is about to be dropped, so its label gets the final number now; otherwise it
  // would stay at whatever it last showed.
  if (tweenNum) {
    if (hm::UILabel* l = tweenNum->label.Get()) l->SetText(HUtil::GetStringFormatNum(tweenNum->to));
  }
  tweenNum = next;
}

void ResultView::UpdateCounts(float dt) {
  // The index moves on only when an entry is kept, because erasing shifts the next one into its
  // place.
  for (size_t i = 0; i < pendingCounts.size();) {
    pendingCounts[i].wait -= dt;
    if (pendingCounts[i].wait > 0.0f) {
      ++i;
      continue;
    }
    // When two counts fall due in the same frame, the later in the list replaces the earlier,
    // which jumps to its final number. StartCount copies the entry, so it can be erased
    // afterwards.
    StartCount(pendingCounts[i]);
    pendingCounts.erase(pendingCounts.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (!tweenNum) return;
  tweenNum->elapsed += dt;
  const float f = std::min(tweenNum->elapsed / kCountSeconds, 1.0f);
  // Cut down to a whole number: a count to 250 shows 125 after a quarter of a second. The product
  // is taken in double, which holds every int32_t exactly, so at f = 1 the label shows exactly the
  // target even for amounts a float would round.
  const auto shown = static_cast<int32_t>(static_cast<double>(tweenNum->to) * f);
  if (hm::UILabel* l = tweenNum->label.Get()) l->SetText(HUtil::GetStringFormatNum(shown));
  if (f >= 1.0f) tweenNum.reset();
}

// Builds one entry per line with an amount, measures it, then places all of them once the total
// width is known. A missing row object, List or template returns before anything is cleared, so
// the row keeps what it showed before.
void ResultView::FillRow(RowId id, const PayoutLines& lines) {
  hm::SceneObject* rowObject = RowObject(id);
  if (!rowObject) return;
  hm::Transform* list = rowObject->transform()->Find("List");
  if (!list) {
    hm::LogError("ResultView: reward row '" + rowObject->name() + "' has no List; row skipped");
    return;
  }
  const bool total = id == kTotal;
  const auto source = hm::Template::Load(total ? kTotalEntryPath : kEntryPath);
  if (!source) {
    hm::LogError(std::string("ResultView: entry template missing: ") + (total ? kTotalEntryPath : kEntryPath));
    return;
  }
  Row& row = rows[id];
  // Entries of an earlier fill are destroyed first, so filling a row again replaces its contents
  // instead of adding to them.
  for (const auto& old : row.entries) {
    if (hm::SceneObject* o = old.Get()) hm::Destroy(o);
  }
  row.entries.clear();
  row.list = hm::Ref<hm::Transform>(list);
  row.baseX = list->localPosition().x;
  row.scroll = ControlResult_Scroll{};
  row.scroll.TotalResult = true;  // every row is measured by width: entries differ too much in size

  std::vector<EndBattleItemAlignment> aligned;
  float summed = 0.0f;
  for (const PayoutLine& line : lines) {
    const int32_t amount = Shown(line);
    // A line with nothing to show takes no place in the row, and neither does a cut line whose
    // credited share is 0. The stagger below goes by entries made, so skipped lines leave no
    // pause.
    if (amount <= 0) continue;
    hm::SceneObject* entry = source->Instantiate(*world(), list);
    if (!entry) continue;
    hm::UILabel* value = nullptr;
    hm::UISprite* icon = nullptr;
    if (hm::Transform* t = entry->transform()->Find("value")) value = t->sceneObject()->GetComponent<hm::UILabel>();
    if (hm::Transform* t = entry->transform()->Find("icon")) icon = t->sceneObject()->GetComponent<hm::UISprite>();
    EndBattleItemAlignment a;
    if (value) {
      value->SetText(HUtil::GetStringFormatNum(amount));
      a.numberWidth = value->width();
    }
    if (icon) {
      icon->SetSpriteName(RewardIconName(line.typeGift, line.value));
      // Sized for its new sprite before the width is read, so the layout uses the width that is
      // drawn.
      icon->MakePixelPerfect();
      a.iconWidth = icon->width();
      a.iconScaleX = icon->transform()->localScale().x;
    }
    // Needs both widths set above. It also works out iconX, which the next line uses, and its
    // return value adds up to the row's width.
    summed += a.Align(line.typeGift, line.value);
    if (icon) SetLocalX(*icon->transform(), a.iconX);
    // The label's pivot is its left edge, so the number starts where the entry does.
    if (value) SetLocalX(*value->transform(), 0.0f);
    const float delay = kEntryStagger * static_cast<float>(aligned.size());
    Replay<hm::ScaleTween>(*entry, delay);
    // Laid out by its final number, then counted up to it.
    if (value && amount > 9) CountUp(*value, amount, delay);
    // Pushed together with the entry below, so that index i means the same entry in aligned, in xs
    // and in row.entries.
    aligned.push_back(a);
    row.entries.emplace_back(entry);
  }
  const std::vector<float> xs = RewardRowLayout::AlignListTotalReward(aligned, summed);
  for (size_t i = 0; i < xs.size() && i < row.entries.size(); ++i) {
    if (hm::SceneObject* e = row.entries[i].Get()) SetLocalX(*e->transform(), xs[i]);
  }
  row.totalResultSize = RewardRowLayout::TotalResultSize(summed, aligned.size());
  rowObject->SetActive(true);
  // A row that fits keeps its list where it is and hides its scroll bar. One that is too long is
  // moved right by half its overflow, the place Update gives it for scrollBarH at 0, so the sweep
  // starts without a jump.
  const bool tooLong = row.scroll.TooLong(row.totalResultSize, aligned.size());
  // A sweeping row starts with its first entry in view.
  if (tooLong) SetLocalX(*list, row.baseX + 0.5f * (row.totalResultSize - RewardRowLayout::kTotalRowFit));
  if (hm::Transform* bar = rowObject->transform()->Find("ScrollBar")) bar->sceneObject()->SetActive(tooLong);
}

// Counts and shake run on unscaled time and the sweep on scaled time, so slowing or stopping game
// time affects only the sweep.
void ResultView::Update() {
  UpdateCounts(hm::Time::unscaledDeltaTime());
  if (shakeScreenTime > 0.0f) {
    shakeScreenTime -= hm::Time::unscaledDeltaTime();
  } else if (hm::PositionTween* shake = resultEffectTweenPositionContent.Get(); shake && shake->enabled()) {
    // The shake ends where the panel stands.
    shake->SetEnabled(false);
    // Sampling the start puts the panel back in place, since the tween may be stopped anywhere
    // along its path. The enabled test above keeps this from repeating every frame.
    shake->Sample(0.0f);
  }
  for (Row& row : rows) {
    hm::Transform* list = row.list.Get();
    // A row that was never filled has no list and is skipped here.
    if (!list || !row.scroll.TooLong(row.totalResultSize, row.entries.size())) continue;
    row.scroll.Update(hm::Time::deltaTime(), row.totalResultSize, row.entries.size());
    // The bar's 0..1 runs the row from its left end in view to its right end in view.
    const float overflow = row.totalResultSize - RewardRowLayout::kTotalRowFit;
    // With 100 of overflow the list stands at baseX + 50 for scrollBarH 0, at baseX for 0.5 and at
    // baseX - 50 for 1.
    SetLocalX(*list, row.baseX + overflow * (0.5f - row.scroll.scrollBarH));
  }
}

void ResultView::ShowQuit(const std::string& text) {
  SetQuitText(text);
  if (hm::UILabel* quit = lbBtnQuit.Get()) quit->sceneObject()->SetActive(true);
}

void ResultView::SetQuitText(const std::string& text) { SetText(lbBtnQuit, text); }

void ResultView::ShowVideoButton(bool on) {
  SetActive(goBtnVideo, on);
  LayButtons();
}

void ResultView::ShowShareButton(bool on) {
  SetActive(goBtnShareFacebook, on);
  LayButtons();
}

void ResultView::ShowLeaderboardButton(bool on) {
  SetActive(goBtnLeaderBoard, on);
  LayButtons();
}

// Has to run after every change to one of these three buttons, since hidden ones take no space.
// The quit button is not part of the grid and keeps its place.
void ResultView::LayButtons() {
  std::vector<hm::SceneObject*> shown;
  for (const auto* ref : {&goBtnVideo, &goBtnShareFacebook, &goBtnLeaderBoard}) {
    if (hm::SceneObject* b = ref->Get(); b && b->activeSelf()) shown.push_back(b);
  }
  // Three buttons stand at -280, 0 and 280, two at -140 and 140, and a single one at 0. The size
  // is unsigned, so the test for an empty list keeps 0 - 1 from wrapping to a huge number.
  const float first = -0.5f * kButtonGap * static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0);
  for (std::size_t i = 0; i < shown.size(); ++i) SetLocalX(*shown[i]->transform(), first + kButtonGap * static_cast<float>(i));
}

void ResultView::Sharefacebook() { ShowShareButton(false); }

void ResultView::Leaderboard() {
  if (HSystem* sys = HSystem::instance()) sys->OpenLeaderBoard();
}

void ResultView::OnCloseClick() {
  if (ControlResult* r = result.Get()) r->OnCloseClick();
}

void ResultView::DoubleRewardClick() {
  if (ControlResult* r = result.Get()) r->DoubleRewardClick();
}

// FinishHighlightTitle2 is not bound to a message, because it is reached only through the callback
// that FinishHighlightTitle sets.
void ResultView::Register() {
  hm::ComponentRegistry::Register<ResultView>("ResultView");
  using M = hm::Messages<ResultView>;
  M::On("OnCloseClick", &ResultView::OnCloseClick);
  M::On("DoubleRewardClick", &ResultView::DoubleRewardClick);
  M::On("Sharefacebook", &ResultView::Sharefacebook);
  M::On("Leaderboard", &ResultView::Leaderboard);
  M::On("FinishScaleTitle", &ResultView::FinishScaleTitle);
  M::On("FinishHighlightTitle", &ResultView::FinishHighlightTitle);
}

}  // namespace VIrizuzu
