/*
 * Plays the special-operations panel as a chain of tweens in which each step's completion starts
 * the next. ShowIntroSpecOps fills the panel, slides the card strip and, through
 * ScrollToSpecOpsDone and SpecOpsDetailAppearDone, ends with the next button visible.
 * ShowIntroSpecOpsFinish later stamps the same card, then either slides on to the next card or
 * opens the end-of-region dialog. What the button does depends on `state`, so each sequence must
 * set it before the button appears. The finish relies on the region, mission and strip position
 * that the intro left in this kept instance.
 */
#include "game/map/SpecOpsIntro.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/config/ConfigRegion.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

namespace {

// The strip's x when card 1 is presented; card m rests at 75 - 310 * (m - 1) with the default
// itemsize, so card 3 rests at -545. The detail card is placed at this same x.
constexpr float kStripX = 75.0f;

std::string AtlasPath(std::int32_t region) { return "RegionBGs/SpecOpsRegion" + std::to_string(region); }

std::shared_ptr<const hm::UIAtlas> LoadAtlas(std::int32_t region) { return hm::UIAtlas::Load(AtlasPath(region)); }

// Scene object references are passed here through Get(); component references go whole to the
// template below, which switches the object they sit on.
void SetShown(hm::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
template <class T>
void SetShown(const hm::Ref<T>& c, bool shown) {
  if (T* t = c.Get()) t->sceneObject()->SetActive(shown);
}

// A live reference is kept, so calling this before each sequence adds no second component. With
// neither a reference nor an object it returns null, which Play accepts.
template <class T>
T* Ensure(hm::Ref<T>& field, hm::SceneObject* on) {
  if (!field.Get() && on) {
    T* found = on->GetComponent<T>();
    field = found ? found : on->AddComponent<T>();
  }
  return field.Get();
}

// Plays once, forward, from its beginning; `done` replaces the earlier completions (none clears them).
template <class Tween, class Value>
void Play(Tween* tween, Value from, Value to, float delay, float duration, std::function<void()> done = {}) {
  // Without its tween a step never calls `done`, so the rest of its chain does not run.
  if (!tween) return;
  tween->style = hm::TweenStyle::Once;
  tween->from = from;
  tween->to = to;
  tween->delay = delay;
  tween->duration = duration;
  // The same tweens serve several steps with different completions. If the old ones stayed, the
  // fade-out in ScrollToSpecOpsDone would run SpecOpsDetailFinishDone again, left over from the
  // fade-in in IntroForNextSpecOps.
  tween->ClearOnFinished();
  if (done) tween->AddOnFinished([done = std::move(done)](hm::PropertyTween&) { done(); });
  tween->ResetToBeginning();
  tween->PlayForward();
}

ConfigSpecOpsDetail::RecordPtr DetailRow(std::int32_t region, std::int32_t mission) {
  const auto table = ConfigManager::instance().configSpecOpsDetail();
  return table ? table->GetConfigById(region, mission) : nullptr;
}

// Null before the system exists; callers then fall back to 0 for the current mission and 1 for the
// highest region.
RegionManager* Regions() {
  HSystem* sys = HSystem::instance();
  return sys ? &sys->regionManager() : nullptr;
}

}  // namespace

SpecOpsIntro* SpecOpsIntro::instance() { return FindOrDrawScreen<SpecOpsIntro>(hm::World::Current(), kPath); }

// ---- filling ----

std::string SpecOpsIntro::CardTitle(std::int32_t region, std::int32_t mission) {
  const auto row = DetailRow(region, mission);
  // A text id of 0 counts as no title, the same as a missing row: mission 3 then reads as the
  // generic title followed by " #3".
  if (row && row->NameId != 0) return HUtil::GetString(row->NameId);
  if (specops.empty()) specops = HUtil::GetString(kTextGenericTitle);
  return specops + " #" + std::to_string(mission);
}

void SpecOpsIntro::ShowDetail(std::int32_t region, std::int32_t mission) {
  if (hm::UISprite* detail = specOpsDetail.Get()) {
    detail->SetAtlas(atlas_);
    detail->SetSpriteName("SpecOps" + std::to_string(mission));
  }
  // The placeholder stands in for the picture whenever the region has no atlas, which can happen
  // on the way to the next region but not after a successful InitInfo.
  SetShown(goSpecOpsNone.Get(), !atlas_);
  if (hm::UILabel* title = lbSpecOpsDetailMissionId.Get()) title->SetText(CardTitle(region, mission));
  const auto row = DetailRow(region, mission);
  // A mission without its row keeps the generic title and shows no description.
  if (!row) hm::LogWarning("special operations: no row for region " + std::to_string(region) + " mission " + std::to_string(mission));
  if (hm::UILabel* info = lbSpecOpsInfo.Get()) info->SetText(row ? HUtil::GetString(row->DesId) : std::string());
}

void SpecOpsIntro::SetCards(std::int32_t region, bool checked, bool placeholders) {
  const RegionManager* regions = Regions();
  const std::int32_t current = regions ? regions->curRegion.GetCurPassedMission(RegionMissionType::Special) : 0;
  // The title labels set how many cards are visited; the other lists may be shorter, hence the
  // bounds check on each.
  for (std::size_t i = 0; i < lbSpecOpsMissionIds.size(); ++i) {
    const auto mission = static_cast<std::int32_t>(i + 1);
    if (hm::UILabel* title = lbSpecOpsMissionIds[i].Get()) title->SetText(CardTitle(region, mission));
    if (i < goChecks.size()) SetShown(goChecks[i].Get(), checked && mission < current);
    if (i < goNones.size()) SetShown(goNones[i].Get(), placeholders && !atlas_);
    if (i < specOps.size()) {
      if (hm::UISprite* card = specOps[i].Get()) {
        card->SetAtlas(atlas_);
        card->SetSpriteName("SpecOps" + std::to_string(mission));
      }
    }
  }
}

bool SpecOpsIntro::InitInfo(std::int32_t region, std::int32_t mission) {
  // Loaded into a local first, so a failure leaves the panel's atlas, texts and pictures as they
  // were and the caller can skip the intro.
  auto atlas = LoadAtlas(region);
  if (!atlas) {
    hm::LogWarning("special operations: no card atlas " + AtlasPath(region) + "; the intro is skipped");
    return false;
  }
  atlas_ = std::move(atlas);
  if (hm::UITexture* bg = regionBG.Get()) {
    std::string path = "RegionBGs/RegionBG_" + std::to_string(region);
    auto picture = hm::Texture2D::Load(path);
    // Regions without their own background borrow that of region 1. `path` changes along with the
    // picture because both go to SetTexture; if neither loads, the present background stays.
    if (!picture) {
      path = "RegionBGs/RegionBG_1";
      picture = hm::Texture2D::Load(path);
    }
    if (picture) bg->SetTexture(path, picture->width(), picture->height());
  }
  if (specops.empty()) specops = HUtil::GetString(kTextGenericTitle);
  SetCards(region, true, false);
  ShowDetail(region, mission);
  indexLeftRight = region;
  indexUpDown = mission;
  return true;
}

// ---- intro before a mission ----

void SpecOpsIntro::EnsureTweens() {
  // Needed by both sequences, as ReadProperties does not fill these references. The strip's widget
  // is only looked up, never added, so its users check for null.
  hm::SceneObject* strip = listspecops.Get();
  Ensure(tweenlistspecs, strip);
  Ensure(tweenalphalistspecs, strip);
  if (!listspecWidget.Get() && strip) listspecWidget = strip->GetComponent<hm::Widget>();
  Ensure(tweenscaleSpecDetail, specOpsDetail.Get() ? specOpsDetail->sceneObject() : nullptr);
  Ensure(tweenscaleSpecDone, goSpecOpsDone.Get());
  Ensure(tweenalphaSpecInfo, lbSpecOpsInfo.Get() ? lbSpecOpsInfo->sceneObject() : nullptr);
  Ensure(tweenalphaBtn, btnnext.Get());
}

// Each slide of the strip made here ends in ScrollToSpecOpsDone, which brings up the detail card.
void SpecOpsIntro::StripTo(float fromX, float toX, float delay, float duration) {
  Play(tweenlistspecs.Get(), hm::Vector3{fromX, 0, 0}, hm::Vector3{toX, 0, 0}, delay, duration,
       [this] { ScrollToSpecOpsDone(); });
}

void SpecOpsIntro::ShowIntroSpecOps(std::int32_t region, std::int32_t mission) {
  if (!InitInfo(region, mission)) {
    // A skipped intro must still start the battle, whatever an earlier sequence left in `state`.
    state = SpecOpsIntroState::Start;
    StartSpecOps();
    return;
  }
  // Set only after the cards have loaded, so a skipped intro does not itself ask for a finish
  // sequence.
  hasIntroSpecOps = true;
  curregion = region;
  curspecopsmission = mission;
  if (GuiManager* gui = GuiManager::instance()) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
  if (HSystem* sys = HSystem::instance()) sys->SetSubMapState(SubMapState::MAP_STATE_SPECOPS_INTRO);
  EnsureTweens();
  SetShown(Dialog.Get(), false);
  state = SpecOpsIntroState::Start;
  // The panel is reused, and ScrollToSpecOpsDone leaves the strip faded out; without this the next
  // slide would be invisible.
  if (hm::Widget* strip = listspecWidget.Get()) strip->SetAlpha(1.0f);
  SetShown(listspecops.Get(), true);
  SetShown(specOpsDetail, false);
  SetShown(lbSpecOpsInfo, false);
  SetShown(btnnext.Get(), false);
  const auto size = static_cast<float>(itemsize);
  // The first mission gets a long sweep over the strip, from -620 to 75 in 3.25 seconds with the
  // defaults. A later one gets a short move: mission 3 goes from -310 to -545 in 0.65 seconds.
  if (mission <= 1) {
    StripTo(-2.0f * size, kStripX, 0.4f, 5.0f * timemovenextitem);
  } else {
    const auto m = static_cast<float>(mission);
    StripTo(size * (2.0f - m), size * (1.0f - m) + kStripX, 0.5f, timemovenextitem);
  }
}

// Swaps the strip for the detail card: the strip fades out while the card, reset to normal size,
// grows to 1.15. The finish sequences start from that same 1.15, so the values must change
// together.
void SpecOpsIntro::ScrollToSpecOpsDone() {
  Play(tweenalphalistspecs.Get(), 1.0f, 0.0f, 0.0f, timetweenspecdetail);
  if (hm::UISprite* detail = specOpsDetail.Get()) {
    detail->sceneObject()->SetActive(true);
    detail->transform()->SetLocalPosition({kStripX, 0, 0});
    detail->transform()->SetLocalScale(hm::Vector3::One());
  }
  // The stamp may still be showing from the mission just finished, while the card now presents the
  // next one.
  SetShown(goSpecOpsDone.Get(), false);
  Play(tweenscaleSpecDetail.Get(), hm::Vector3::One(), hm::Vector3{1.15f, 1.15f, 1.15f}, 0.15f, timetweenspecdetail,
       [this] { SpecOpsDetailAppearDone(); });
}

void SpecOpsIntro::SpecOpsDetailAppearDone() {
  SetShown(lbSpecOpsInfo, true);
  SetShown(btnnext.Get(), true);
  // Passes the tween's own delay back, since Play overwrites it; once FadeInfoOut has used this
  // tween that delay is 0.5. The button waits until timeinfoappear has passed before fading in.
  if (hm::AlphaTween* info = tweenalphaSpecInfo.Get()) Play(info, 0.0f, 1.0f, info->delay, timeinfoappear);
  Play(tweenalphaBtn.Get(), 0.0f, 1.0f, timeinfoappear, timeinfoappear);
}

// ---- finish after a won mission ----

void SpecOpsIntro::ShowIntroSpecOpsFinish() {
  // Without a presented intro there is no card to stamp, so the panel is just closed. The flag is
  // cleared below, which makes a second call take this path too.
  if (!hasIntroSpecOps) {
    Hide();
    return;
  }
  hasIntroSpecOps = willShowSpecOpsFinish = false;
  // Remembered for the last button press, because ShowNextSpecOpsNextRegion resets
  // curspecopsmission to 1 before then.
  willNextRegion = curspecopsmission == kLastMission;
  if (GuiManager* gui = GuiManager::instance()) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
  if (HSystem* sys = HSystem::instance()) sys->SetSubMapState(SubMapState::MAP_STATE_SPECOPS_INTRO);
  EnsureTweens();
  SetShown(Dialog.Get(), false);
  state = SpecOpsIntroState::Finish;
  if (hm::SceneObject* stamp = goSpecOpsDone.Get()) {
    stamp->SetActive(true);
    stamp->transform()->SetLocalScale(hm::Vector3{0, 0, 0});
  }
  // Keeps the player from pressing next during the animation; SpecOpsDetailAppearDone or
  // ShowDialog brings the button back.
  SetShown(btnnext.Get(), false);
  Play(tweenscaleSpecDone.Get(), hm::Vector3{5, 5, 5}, hm::Vector3::One(), 0.25f, 0.4f,
       [this] { TweenScaleSpecOpsFinishDone(); });
}

// The stamp has landed: missions 1 to 4 lead on to the next card, mission 5 to the dialog.
void SpecOpsIntro::TweenScaleSpecOpsFinishDone() {
  if (SoundManager* sound = SoundManager::Live()) sound->PlayEffect(EffectID::UpgradeSuccess);
  if (curspecopsmission < kLastMission) IntroForNextSpecOps();
  else IntroForNextRegion();
}

void SpecOpsIntro::FadeInfoOut() { Play(tweenalphaSpecInfo.Get(), 1.0f, 0.0f, 0.5f, 0.5f); }

void SpecOpsIntro::IntroForNextSpecOps() {
  FadeInfoOut();
  Play(tweenscaleSpecDetail.Get(), hm::Vector3{1.15f, 1.15f, 1.15f}, hm::Vector3::One(), 0.5f, 0.35f);
  // The strip fades back in behind the shrinking card. This is the longest of the three tweens,
  // ending after 1.5 seconds against 0.85 and 1.0, so it carries the completion that hides the
  // card and its text.
  Play(tweenalphalistspecs.Get(), 0.0f, 1.0f, 1.0f, 0.5f, [this] { SpecOpsDetailFinishDone(); });
}

void SpecOpsIntro::SpecOpsDetailFinishDone() {
  SetShown(specOpsDetail, false);
  SetShown(lbSpecOpsInfo, false);
  // Runs while the detail card is hidden, so its change to the next mission is not seen.
  UpdateFinishStatus();
  if (curspecopsmission >= kLastMission) return;
  // Moves on from where the strip stands: after mission 2 it goes from -235 to -545, the place
  // where an intro for mission 3 would also end.
  const float x = listspecops.Get() ? listspecops->transform()->localPosition().x : 0.0f;
  Play(tweenlistspecs.Get(), hm::Vector3{x, 0, 0}, hm::Vector3{x - static_cast<float>(itemsize), 0, 0}, 0.25f, 0.5f,
       [this] { ScrollToSpecOpsDone(); });
}

void SpecOpsIntro::UpdateFinishStatus() {
  for (std::size_t i = 0; i < goChecks.size(); ++i) {
    // Includes the mission just won, unlike the ticks in SetCards: after mission 2, cards 1 and 2
    // are ticked. curspecopsmission itself is not advanced; only the detail card shows the next
    // number.
    SetShown(goChecks[i].Get(), curspecopsmission >= static_cast<std::int32_t>(i + 1));
  }
  if (curspecopsmission < kLastMission) ShowDetail(curregion, curspecopsmission + 1);
}

void SpecOpsIntro::IntroForNextRegion() {
  FadeInfoOut();
  // Shrinks the card away completely, as no further card of this region follows, and opens the
  // dialog when it is gone.
  Play(tweenscaleSpecDetail.Get(), hm::Vector3{1.15f, 1.15f, 1.15f}, hm::Vector3{0, 0, 0}, 0.5f, 0.35f,
       [this] { ShowDialog(); });
}

std::string SpecOpsIntro::CompletionText() const {
  const RegionManager* regions = Regions();
  const std::int32_t maxRegion = regions ? regions->MaxRegion() : 1;
  return curregion < maxRegion ? HUtil::GetString(kTextNextRegion) : std::string(kTextAllDone);
}

void SpecOpsIntro::ShowDialog() {
  if (hm::UILabel* text = textdialog.Get()) text->SetText(CompletionText());
  SetShown(Dialog.Get(), true);
  SetShown(btnnext.Get(), true);
  // From here the next button takes the Dialog branch of StartSpecOps.
  state = SpecOpsIntroState::Dialog;
}

// Presents mission 1 of the following region without leaving the panel. Unlike InitInfo it carries
// on when the atlas is missing, showing placeholders, and it ticks no card.
void SpecOpsIntro::ShowNextSpecOpsNextRegion() {
  ++curregion;
  curspecopsmission = 1;
  atlas_ = LoadAtlas(curregion);
  SetCards(curregion, false, true);
  ShowDetail(curregion, 1);
  // Hidden at once, so the refilled strip is not seen before its fade-in starts; the slide begins
  // 0.6 seconds in, when that fade is over with the default times.
  if (hm::Widget* strip = listspecWidget.Get()) strip->SetAlpha(0.0f);
  Play(tweenalphalistspecs.Get(), 0.0f, 1.0f, 0.25f, timetweenspecdetail);
  StripTo(-2.0f * static_cast<float>(itemsize), kStripX, 0.6f, 5.0f * timemovenextitem);
}

// ---- the next button and hiding ----

void SpecOpsIntro::StartSpecOps() {
  switch (state) {
    case SpecOpsIntroState::Start:
      // Hide comes first because it sets the sub-map state back to the region before the mission
      // is started.
      Hide();
      if (RegionMap* map = RegionMap::Current()) map->StartMissionOk(true);
      else hm::LogError("special operations: no region map to start the mission from");
      break;
    case SpecOpsIntroState::Dialog: {
      SetShown(btnnext.Get(), false);
      SetShown(Dialog.Get(), false);
      const RegionManager* regions = Regions();
      if (curregion >= (regions ? regions->MaxRegion() : 1)) {
        Hide();
      } else {
        ShowNextSpecOpsNextRegion();
        // The region's first mission is only previewed here, so the next press must close the
        // panel instead of starting a battle.
        state = SpecOpsIntroState::Finish;
      }
      break;
    }
    case SpecOpsIntroState::Finish:
      Hide();
      if (willNextRegion) {
        // Cleared before the box opens, so one finished region brings up the notice once.
        willNextRegion = false;
        if (HMessageBox* box = HMessageBox::instance()) {
          box->Show(HMessageType::OKBtnOnly, "Notice", CompletionText(), [box] { box->Hide(); }, nullptr);
        }
      }
      break;
  }
}

void SpecOpsIntro::Hide() {
  if (HSystem* sys = HSystem::instance()) sys->SetSubMapState(SubMapState::MAP_STATE_REGION);
  if (GuiManager* gui = GuiManager::instance()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
}

// Writes fixed values for height and scale and keeps x and z, so running it on each enable does
// not add up.
void SpecOpsIntro::ComputeUI34() {
  hm::Transform* dialog = soi_Dialog.Get();
  if (!dialog) return;
  hm::Vector3 p = dialog->localPosition();
  p.y = -45.0f;
  dialog->SetLocalPosition(p);
  dialog->SetLocalScale(hm::Vector3{0.85f, 0.85f, 0.85f});
}

void SpecOpsIntro::OnEnable() {
  const GuiManager* gui = GuiManager::instance();
  const ManualScale* scale = gui ? gui->manualScale.Get() : nullptr;
  if (scale && scale->isScale) ComputeUI34();
}

void SpecOpsIntro::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  // Values absent from the template keep their defaults from the header.
  Component::ReadProperties(props, ctx);
  itemsize = props.value("itemsize", itemsize);
  timemovenextitem = props.value("timemovenextitem", timemovenextitem);
  timetweenspecdetail = props.value("timetweenspecdetail", timetweenspecdetail);
  timeinfoappear = props.value("timeinfoappear", timeinfoappear);
// The member's name doubles as the property key, so renaming a member also changes the key looked
// up in the template.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(listspecops); HM_REF(btnnext); HM_REF(specOpsDetail); HM_REF(goSpecOpsDone); HM_REF(goSpecOpsNone);
  HM_REF(lbSpecOpsDetailMissionId); HM_REF(lbSpecOpsInfo); HM_REF(regionBG); HM_REF(Dialog); HM_REF(textdialog);
  HM_REF(soi_Dialog);
#undef HM_REF
  hm::ReadRefs(props, "specOps", ctx, specOps);
  hm::ReadRefs(props, "lbSpecOpsMissionIds", ctx, lbSpecOpsMissionIds);
  hm::ReadRefs(props, "goChecks", ctx, goChecks);
  hm::ReadRefs(props, "goNones", ctx, goNones);
}

void SpecOpsIntro::Register() {
  hm::ComponentRegistry::Register<SpecOpsIntro>("SpecOpsIntro");
  // Binds the handler under a text name; a sender using that name depends on the string, not on
  // the method's name.
  hm::Messages<SpecOpsIntro>::On("StartSpecOps", &SpecOpsIntro::StartSpecOps);
}

}  // namespace VIrizuzu
