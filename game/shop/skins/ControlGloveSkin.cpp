/*
 * Runs the glove chooser. LoadAllSkin turns the glove table into a list of pages, and buttons or a
 * drag then move among them through ShowPage, which keeps curGloveIndex and curHandSkinRecord in
 * step. SetSkinInfo draws one record and ends in RefreshButtons, which derives the buttons from
 * ownership, the worn glove and the cheat flag. The worn and owned gloves live in HSystem's
 * userData, which the Use and cheat handlers change directly. GloveSkinController builds the
 * screen when it has none and refills it at each showing.
 */
#include "game/shop/skins/ControlGloveSkin.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/EntryScreens.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/WidgetRefs.h"
#include "game/shop/ShownRefs.h"
#include "game/shop/skins/SkinPages.h"

namespace VIrizuzu {
namespace {

// Used both to register the controller and to look it up in Get, so the two must stay the same
// text.
constexpr const char* kControllerName = "GloveSkinController";
// The challenge mode switch is off in this build: its gloves never show.
constexpr bool kChallengeModeOn = false;

HSystem* Sys() { return HSystem::Existing(); }

// Back to the loadout: through its own close while it holds the chooser open, else directly.
void BackToLoadout() {
  BattleEntry* entry = BattleEntry::Existing();
  if (entry && entry->equip().gloveSkinShown) return entry->OnLoadoutCloseClick();
  GloveSkinController::HideChooser();
}

void RedrawLoadout() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->Redraw();
}

}  // namespace

bool ControlGloveSkin::CompareIndexInShop(const HandSkinRecord& a, const HandSkinRecord& b) {
  // The shop place decides and index breaks ties: (2, 9) comes before (3, 1), and (3, 1) before
  // (3, 4).
  if (a.indexInShop != b.indexInShop) return a.indexInShop < b.indexInShop;
  return a.index < b.index;
}

bool ControlGloveSkin::IsOwned(std::int32_t handID) {
  // Id 0 is answered before HSystem is looked up, so it counts as owned even without one; any
  // other id then counts as not owned.
  if (handID == 0) return true;
  const HSystem* sys = Sys();
  return sys && std::ranges::find(sys->userData.listHandSkin, handID) != sys->userData.listHandSkin.end();
}

void ControlGloveSkin::LoadAllSkin() {
  lsGloveSkinRecord.clear();
  // Gives the handlers a record to read even when no row below matches the worn glove.
  if (!curHandSkinRecord) curHandSkinRecord = std::make_shared<HandSkinRecord>();
  hm::World& w = *world();
  // Without this the dots of the last opening would add up. The first child stays, since the dots
  // below are cloned from it.
  SkinPages::DestroyAllButFirst(w, Container.Get());
  SkinPages::DestroyAllButFirst(w, Dots.Get());
  const auto table = ConfigManager::instance().configHandSkin();
  const HSystem* sys = Sys();
  if (!table) return;
  // The table keeps this order afterwards, as its other readers expect.
  auto& rows = table->records();
  std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return CompareIndexInShop(*a, *b); });
  std::int32_t page = 0;
  for (const auto& row : rows) {
    // A skipped row does not advance page, so page stays the row's place in lsGloveSkinRecord:
    // with rows A, B and C and B skipped, A is page 0 and C is page 1.
    if (!row || (!kChallengeModeOn && row->inChallengeMode == 1)) continue;
    // The template is the first page's dot: one more for every later page, whichever rows are
    // skipped.
    if (page > 0 && Dot_Original.Get() && Dots.Get()) {
      SkinPages::CloneLikeTemplate(w, *Dot_Original, Dots->transform());
    }
    lsGloveSkinRecord.push_back(row);
    // The worn glove is drawn as soon as it is met, but the loop goes on, as later rows still need
    // their page and dot.
    if (sys && row->handID == sys->userData.curHandSkin) {
      curGloveIndex = page;
      curHandSkinRecord = row;
      SetSkinInfo(*row);
    }
    ++page;
  }
  // The grid lays out the new dots first; the highlight's position is taken from them afterwards.
  if (hm::UIGrid* grid = Dots.Get() ? Dots->GetComponent<hm::UIGrid>() : nullptr) grid->Reposition();
  if (Dot_HL.Get() && Dots.Get()) Dot_HL->transform()->SetLocalPosition(SkinPages::DotPosition(*Dots, curGloveIndex));
}

void ControlGloveSkin::SetSkinInfo(const HandSkinRecord& glove) {
  SetActive(errorObj, false);
  SetActive(downloadingStatus, false);
  SetText(Name, HUtil::GetString(glove.nameID));
  SetText(Hint, HUtil::GetString(glove.hintID));
  SetText(Detail, glove.GetDetailString());
  if (hm::UISprite* pic = Pic.Get()) {
    // The atlas the sprite came with is remembered at the first draw and put back before each
    // check, so the check starts from the same atlas whatever the sprite has held since.
    if (!picAtlas_) picAtlas_ = pic->atlas();
    pic->SetAtlas(picAtlas_);
    pic->SetSpriteName(glove.picName);
    // The check is given the sprite itself, so atlas and name must be set before it. On a miss the
    // error object shows and the sprite is not resized.
    if (HUtil::CheckAtlasGloveHaveSprite(*pic)) {
      pic->MakePixelPerfect();
    } else {
      SetActive(errorObj, true);
      SetActive(downloadingStatus, false);
    }
  }
  RefreshButtons(glove);
}

void ControlGloveSkin::RefreshButtons(const HandSkinRecord& glove) {
  // Starts from the look of an unowned glove, with Get shown and the others hidden. An owned one
  // swaps Get for Use, which is disabled while that glove is worn.
  SetShownRef(Btn_Use, false);
  SetShownRef(Btn_Get, true);
  SetShownRef(Btn_Del_Cheat, false);
  SetShownRef(Btn_Get_Cheat, false);
  const bool owned = IsOwned(glove.handID);
  const HSystem* sys = Sys();
  if (owned) {
    const bool worn = sys && glove.handID == sys->userData.curHandSkin;
    SkinPages::SetButtonLabel(Btn_Use, SkinPages::UseText(worn));
    SkinPages::SetEnabled(Btn_Use, !worn);
    SetShownRef(Btn_Use, true);
    SetShownRef(Btn_Get, false);
  }
  SkinPages::SetEnabled(Btn_Get, false);
  const bool cheat = sys && sys->isUseCheat;
  // Glove 0 gets neither cheat button: it counts as owned, which rules out the grant, and the id
  // test rules out the deletion.
  SetShownRef(Btn_Del_Cheat, cheat && owned && glove.handID != 0);
  SetShownRef(Btn_Get_Cheat, cheat && !owned);
}

void ControlGloveSkin::ShowPage(std::int32_t page) {
  // An empty list is covered too: PageCount is then 0 and no page passes.
  if (page < 0 || page >= PageCount()) return;
  curGloveIndex = page;
  curHandSkinRecord = lsGloveSkinRecord[static_cast<std::size_t>(page)];
  SetSkinInfo(*curHandSkinRecord);
}

void ControlGloveSkin::BtnNext_OnClick() { ShowPage(SkinPages::Next(curGloveIndex, PageCount())); }
void ControlGloveSkin::BtnPrev_OnClick() { ShowPage(SkinPages::Prev(curGloveIndex, PageCount())); }

// Keeps the latest delta, not a sum, so the release is judged by the last drag message alone.
void ControlGloveSkin::OnDrag(hm::Vector2 delta) { lastDrag_ = delta; }

void ControlGloveSkin::OnDragReleased(float dx) {
  // The sign picks the direction, and a step of 0 leaves the page as it is.
  const std::int32_t step = SkinPages::DragStep(dx);
  if (step > 0) BtnNext_OnClick();
  if (step < 0) BtnPrev_OnClick();
}

void ControlGloveSkin::Update() {
  if (!hm::Input::GetMouseButtonUp(0)) return;
  OnDragReleased(lastDrag_.x);
  // Cleared after each release, or a later plain click would turn the page again with the old
  // delta.
  lastDrag_ = {};
}

void ControlGloveSkin::FixedUpdate() { SkinPages::FollowDot(Dot_HL.Get(), Dots.Get(), curGloveIndex); }

void ControlGloveSkin::BtnUse_OnClick() {
  HSystem* sys = Sys();
  // Ownership is tested here as well, whatever state the button is in.
  if (!sys || !curHandSkinRecord || !IsOwned(curHandSkinRecord->handID)) return;
  sys->userData.curHandSkin = curHandSkinRecord->handID;
  sys->isGameResourceChanged = true;
  // A failed save is only logged: the glove stays worn in memory and the chooser still closes.
  if (!sys->SaveGameLocal(false)) hm::LogWarning("glove: the worn glove is saved with the next save");
  BackToLoadout();
}

void ControlGloveSkin::BtnGet_OnClick() {
  // The chooser closes before the sale opens; without a map, closing is all that happens.
  BackToLoadout();
  if (ControlMap2D* map = ControlMap2D::Existing()) map->OpenSale();
}

void ControlGloveSkin::BtnGet_Cheat_OnClick() {
  HSystem* sys = Sys();
  // Refusing an owned glove keeps this from adding a second entry, which matters because the
  // deletion below erases one entry per click.
  if (!sys || !curHandSkinRecord || IsOwned(curHandSkinRecord->handID)) return;
  sys->userData.listHandSkin.push_back(curHandSkinRecord->handID);
  RefreshButtons(*curHandSkinRecord);
}

void ControlGloveSkin::BtnDel_Cheat_OnClick() {
  HSystem* sys = Sys();
  if (!sys || !curHandSkinRecord) return;
  auto& owned = sys->userData.listHandSkin;
  const auto it = std::ranges::find(owned, curHandSkinRecord->handID);
  if (it == owned.end()) return;
  owned.erase(it);
  RefreshButtons(*curHandSkinRecord);
  // Deleting a glove that is not worn ends here. For the worn one the player falls back to glove
  // 0, which needs no entry in the list, and the loadout is redrawn to match.
  if (sys->userData.curHandSkin != curHandSkinRecord->handID) return;
  sys->userData.curHandSkin = 0;
  RedrawLoadout();
}

void ControlGloveSkin::OnCloseClick() { BackToLoadout(); }

void ControlGloveSkin::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The member's name is also the key in the template's properties, so renaming one means renaming
// the other.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(Container); HM_REF(OriginalSkin); HM_REF(Name); HM_REF(Pic); HM_REF(Pic_Effect); HM_REF(errorObj);
  HM_REF(downloadingStatus); HM_REF(Dots); HM_REF(Dot_Original); HM_REF(Dot_HL); HM_REF(Hint); HM_REF(Detail);
  HM_REF(Btn_Use); HM_REF(Btn_Get); HM_REF(Btn_Del_Cheat); HM_REF(Btn_Get_Cheat);
#undef HM_REF
}

// ---------------------------------------------------------------- the controller

hm::SceneObject* GloveSkinController::Init() {
  hm::SceneObject* made = InstantiateTemplate();
  // Fails when the template cannot be made or screen cannot be taken from it; the base Init runs
  // only once both are there.
  if (!made || !TakeComponent(*made, screen, templatePath())) return nullptr;
  return GuiController::Init();
}

GloveSkinController* GloveSkinController::Get() {
  GuiManager* gui = GuiManager::instance();
  return gui ? KeptController<GloveSkinController>(*gui, kControllerName) : nullptr;
}

bool GloveSkinController::ShowChooser() {
  GloveSkinController* controller = Get();
  if (!controller) return false;
  // Init runs just while screen is empty, so later showings reuse the same object.
  if (!controller->screen.Get() && !controller->Init()) return false;
  ControlGloveSkin* chooser = controller->screen.Get();
  chooser->sceneObject()->SetActive(true);
  // Refilled at each showing, so a glove granted or worn since the last one is drawn as it now
  // stands.
  chooser->InitToShow();
  return true;
}

void GloveSkinController::HideChooser() {
  GuiManager* gui = GuiManager::instance();
  GloveSkinController* controller = gui ? Get() : nullptr;
  if (ControlGloveSkin* chooser = controller ? controller->screen.Get() : nullptr) chooser->sceneObject()->SetActive(false);
}

void RegisterGloveScreens() {
  hm::ComponentRegistry::Register<ControlGloveSkin>("ControlGloveSkin");
  hm::ComponentRegistry::Register<GloveSkinController>(kControllerName);
  using G = hm::Messages<ControlGloveSkin>;
  // These texts are the message names that reach the handlers. OnDragReleased is not among them,
  // as Update calls it directly.
  G::On("BtnPrev_OnClick", &ControlGloveSkin::BtnPrev_OnClick);
  G::On("BtnNext_OnClick", &ControlGloveSkin::BtnNext_OnClick);
  G::On("BtnUse_OnClick", &ControlGloveSkin::BtnUse_OnClick);
  G::On("BtnGet_OnClick", &ControlGloveSkin::BtnGet_OnClick);
  G::On("BtnDel_Cheat_OnClick", &ControlGloveSkin::BtnDel_Cheat_OnClick);
  G::On("BtnGet_Cheat_OnClick", &ControlGloveSkin::BtnGet_Cheat_OnClick);
  G::On("OnCloseClick", &ControlGloveSkin::OnCloseClick);
  G::On("OnDrag", &ControlGloveSkin::OnDrag);
}

}  // namespace VIrizuzu
