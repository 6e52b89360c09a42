/*
 * Runs the challenge mode screens: a row of weapon skins to win, a difficulty page for the picked
 * skin, and a popup that shows its collected pieces. Show picks the page, builds the skin row from
 * the weapon and skin tables on first use, and refreshes that row afterwards. Selection lives in
 * the static CurrentIndex, which indexes the parallel lists items and SkinRecordList. A fight
 * leaves its skin in HSystem::currentSkinRecord; the next Show reads it to present the win popup
 * or the loss warning, so whoever handles the outcome must clear it. InstallChallengeScreens has
 * to run first, as it registers the components and message handlers and hooks the screen into the
 * map.
 */
#include "game/quests/GuiChallengeEvent.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/map/entry/StartBattleNotification.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/HDefine.h"
#include "game/framework/ServiceLayer.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/CdnItemRequests.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilGame.h"
#include "game/config/util/HUtilText.h"
#include "game/map/MapScreensLayer.h"
#include "game/online/ProfileRecords.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

namespace {

// Text table ids; the warnings go through WarnAndOfferShop, which looks the id up itself.
constexpr std::int32_t kTextUnlockLine = 5248, kTextUnlockLine2 = 5249, kTextDescription = 5348;
constexpr std::int32_t kTextLostWarning = 5347, kTextNoGun = 5332, kTextLowLevel = 5333, kTextComplete = 5323;
// kNoLevelAbove is what ChallengeUnlockLevel yields when no gun lies above the best owned one. It
// opens each gun whose unlock level is 1000 or less.
constexpr std::int32_t kOldProfileVersion = 4, kOldProfileLevel = 10, kNoLevelAbove = 1000;
constexpr float kNarrowAspect = 1.5802469f;
constexpr float kItemPitch = 285.0f, kNarrowShift = 58.0f, kListBase = 311.0f;
constexpr float kItemPictureScale = 0.35f, kPopupPictureScale = 0.65f;
constexpr float kHintFade = 1.0f, kNoticeTime = 0.6f;

// An unresolved reference is skipped silently, so a layout may lack a label without its callers
// having to check.
void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

void SetActive(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(on);
}

// Switches the scene object that carries the widget, not the widget alone. For a SceneObject
// reference the plain overload above wins, because a non-template is preferred when both match
// equally.
template <class T>
void SetActive(const hm::Ref<T>& widget, bool on) {
  if (T* w = widget.Get()) w->sceneObject()->SetActive(on);
}

// Gives names such as "gun_2" for index 2. The same string serves as the atlas sprite name, the
// download request and the queue entry, so the format must stay the same for all three.
std::string SkinSprite(const WeaponSkinRecord& record) { return record.picName + "_" + std::to_string(record.index); }

// The sprite takes `name` from whichever atlas holds it and its own pixel size, scaled.
bool ShowPicture(const hm::Ref<hm::UISprite>& ref, const std::string& name, float scale) {
  // The name is set before the atlas check because the check works on the sprite itself. On
  // failure the new name stays on the sprite while size and scale keep their old values. False
  // also covers a missing widget.
  hm::UISprite* sprite = ref.Get();
  if (!sprite) return false;
  sprite->SetSpriteName(name);
  if (!HUtil::CheckAtlatHaveSprite(*sprite)) return false;
  sprite->MakePixelPerfect();
  sprite->sceneObject()->transform()->SetLocalScale({scale, scale, 1});
  return true;
}

// Returns a pointer into the user's own data, so SetPart or CurrentIndex written through it
// changes the profile. Null means no system yet or no entry for that gun.
SkinData* SkinOf(const std::string& picName) {
  HSystem* sys = HSystem::Existing();
  return sys ? sys->userData.gunSkinData.find(picName) : nullptr;
}

// A gun without a skin entry counts as not owned, and PiecesOf reports 0 pieces for it.
bool SkinOwned(const WeaponSkinRecord& record) {
  const SkinData* skin = SkinOf(record.picName);
  return skin && skin->IsEnable(record.index);
}

std::int32_t PiecesOf(const WeaponSkinRecord& record) {
  const SkinData* skin = SkinOf(record.picName);
  return skin ? skin->GetPart(record.index) : 0;
}

std::shared_ptr<ItemConfig> GunRow(std::string_view picName) {
  const auto weapons = ConfigManager::instance().configItem();
  return weapons ? weapons->GetConfigByName(picName) : nullptr;
}

// GetGunID answers -1 for an unknown gun, and such an id opens nothing.
void OpenShopAt(std::int32_t gun) {
  if (gun >= 0) EntryRegionServices::Current().OpenShop(gun, false, false);
}

// Does not wait for the picture. An item picks it up on a later UpdateInfo, which tries the
// atlases again.
void RequestSkinPicture(const std::string& name) {
  hm::LogInfo("challenge: no atlas holds the skin picture " + name);
  if (CdnItemRequests* cdn = CdnItemRequests::Current()) cdn->RequestDownloadSkinFromCDN(name, {}, {});
}

}  // namespace

// Held as a replaceable function, so the skin source can be swapped without touching the screen.
// The default yields an empty map when the skin table is not loaded, which simply gives a gun no
// items.
std::function<GuiChallengeEvent::SkinMap(std::string_view)> GuiChallengeEvent::skinRecords =
    [](std::string_view picName) {
      const auto skins = ConfigManager::instance().configItemSkin();
      return skins ? skins->GetSkinRecords(picName) : SkinMap{};
    };

// Finds the lowest gun level strictly above the best level among guns with an owned challenge
// skin. With owned levels 5 and 12 and guns at 1, 5, 12, 18 and 25, best is 12 and the result is
// 18. With nothing owned, best is 0 and the result is 1.
std::int32_t ChallengeUnlockLevel(const std::vector<std::int32_t>& ownedSkinGunLevels,
                                  const std::vector<std::int32_t>& allGunLevels, std::int32_t newUserVersion) {
  std::int32_t best = 0;
  for (const std::int32_t level : ownedSkinGunLevels) best = std::max(best, level);
  std::int32_t next = kNoLevelAbove;
  for (const std::int32_t level : allGunLevels) {
    if (level > best) next = std::min(next, level);
  }
  // Profiles of version 4 or lower get at least level 10: a computed 1 becomes 10, while 18 stays
  // 18.
  return newUserVersion <= kOldProfileVersion ? std::max(next, kOldProfileLevel) : next;
}

// Tells how far the list must shift to bring an item into view; the first three items on a wide
// screen, or two on a narrow one, need no shift. Index 3 on a wide screen gives 3 * 285 - 311 =
// 544; index 2 on a narrow one gives 570 + 58 - 311 = 317.
float ChallengeListOffset(std::int32_t index, float aspect) {
  const bool narrow = aspect < kNarrowAspect;
  if ((!narrow && index <= 2) || (narrow && index <= 1)) return 0.0f;
  return static_cast<float>(index) * kItemPitch + (narrow ? kNarrowShift : 0.0f) - kListBase;
}

// Result codes read by OnBtnFightClick: 1 may fight, 2 gun missing, 3 gun level too low. A level
// equal to the stars asked is enough, so level 5 against 5 gives 1 and level 4 gives 3.
std::int32_t ChallengeRequirement(bool ownsGun, std::int32_t gunLevel, std::int32_t starsAsked) {
  if (!ownsGun) return 2;
  return gunLevel < starsAsked ? 3 : 1;
}

// ---------------------------------------------------------------- a skin item

void GuiChallengeSkinItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "spSkin", ctx, spSkin);
  hm::ReadRef(props, "waitingMark", ctx, waitingMark);
  hm::ReadRef(props, "errorMark", ctx, errorMark);
  hm::ReadRef(props, "checkMark", ctx, checkMark);
  hm::ReadRef(props, "border", ctx, border);
  hm::ReadRef(props, "lockGroup", ctx, lockGroup);
  hm::ReadRef(props, "btnCheat", ctx, btnCheat);
  hm::ReadRef(props, "lbName", ctx, lbName);
  hm::ReadRef(props, "lbMission", ctx, lbMission);
  hm::ReadRef(props, "lbPieces", ctx, lbPieces);
  hm::ReadRef(props, "lbLockedHint", ctx, lbLockedHint);
}

// Items are copies of one template, so each reference must be moved to the copy's own widget;
// otherwise the copies would write into the template. The screen and cheatPopup pointers are not
// mapped here, since Init_Screen_Skin sets them after copying.
void GuiChallengeSkinItem::RemapRefs(const hm::RefRemap& remap) {
  spSkin = remap.Map(spSkin.Get());
  for (auto* o : {&waitingMark, &errorMark, &checkMark, &border, &lockGroup, &btnCheat}) *o = remap.Map(o->Get());
  for (auto* l : {&lbName, &lbMission, &lbPieces, &lbLockedHint}) *l = remap.Map(l->Get());
}

// Shared by SetData and UpdateInfo. It clears both picture marks first, so a caller that wants one
// shown must raise it afterwards. Without a record it stops early and leaves the texts and the
// lock state as they were.
void GuiChallengeSkinItem::FillTexts(bool selected, bool unlocked) {
  const HSystem* sys = HSystem::Existing();
  SetActive(waitingMark, false);
  SetActive(errorMark, false);
  SetActive(btnCheat, sys && sys->isUseCheat);
  if (!SkinRecord) return;
  SetText(lbName, HUtil::GetString(SkinRecord->nameID));
  SetText(lbPieces, std::to_string(PiecesOf(*SkinRecord)) + "/" + std::to_string(SkinRecord->numOfPart));
  SetText(lbMission, sys ? sys->GetChallengeMissionDes(GetGunID()) : std::string());
  SetActive(checkMark, IsOwner());
  SetActive(border, selected);
  SetActive(lbMission, unlocked);
  SetActive(lockGroup, !unlocked);
  // Kept for later: it decides whether a click selects the item and whether a finished picture may
  // reselect it.
  isUnlocked = unlocked;
  // Ends a hint that is still fading, so a refreshed item starts with it hidden.
  hintAlpha_ = 0.0f;
  if (hm::UILabel* hint = lbLockedHint.Get()) hint->SetAlpha(0.0f);
}

// Binds a fresh item to its record and returns whether the picture was found, which the screen
// uses to queue missing ones. Requests no download itself.
bool GuiChallengeSkinItem::SetData(std::int32_t index, std::shared_ptr<WeaponSkinRecord> record,
                                   std::int32_t levelUnlock, bool selected, bool unlocked,
                                   GuiChallengeCheatPiecePopup* popup) {
  Index = index;
  SkinRecord = std::move(record);
  LevelUnlocked = levelUnlock;
  cheatPopup = popup;
  // Runs before the picture step because it hides errorMark, which a failed picture turns on
  // again.
  FillTexts(selected, unlocked);
  if (!SkinRecord) return false;
  isdownloaded = ShowPicture(spSkin, SkinSprite(*SkinRecord), kItemPictureScale);
  SetActive(errorMark, !isdownloaded);
  return isdownloaded;
}

// Refreshes an existing item without rebuilding it. Once the picture has been found, the atlas
// search is skipped for good.
void GuiChallengeSkinItem::UpdateInfo(bool selected, bool unlocked) {
  FillTexts(selected, unlocked);
  if (!SkinRecord || isdownloaded) return;
  SetActive(waitingMark, true);
  TakePicture();
}

// Looks for the picture in the atlases again. Success tells the screen through DownloadDataDone;
// failure sends a request and leaves the error mark on, so the next refresh can try once more.
void GuiChallengeSkinItem::TakePicture() {
  if (!SkinRecord) return;
  if (ShowPicture(spSkin, SkinSprite(*SkinRecord), kItemPictureScale)) {
    // Set before DownloadDataDone, which makes the screen look at this item's state again.
    isdownloaded = true;
    SetActive(waitingMark, false);
    DownloadDataDone();
    return;
  }
  RequestSkinPicture(SkinSprite(*SkinRecord));
  SetActive(waitingMark, false);
  SetActive(errorMark, true);
}

void GuiChallengeSkinItem::SetIndex(bool selected) { SetActive(border, selected); }

bool GuiChallengeSkinItem::IsOwner() const { return SkinRecord && SkinOwned(*SkinRecord); }

// Gives -1 when there is no record or the weapon table has no gun of that picture name.
std::int32_t GuiChallengeSkinItem::GetGunID() const {
  return SkinRecord ? GuiChallengeEvent::GetGunID(SkinRecord->picName) : -1;
}

// An unlocked item becomes the selection, a locked one merely flashes its hint. Selection is
// handed to the screen so that the borders of the other items and the buttons follow.
void GuiChallengeSkinItem::OnSkinItemClick() {
  if (isUnlocked) {
    if (screen) screen->SetIndex(Index);
    return;
  }
  // Holds the seconds left of the fade, not the opacity; Update divides it by kHintFade. The two
  // agree while kHintFade is 1, so a longer fade needs no other change.
  hintAlpha_ = kHintFade;
  if (hm::UILabel* hint = lbLockedHint.Get()) hint->SetAlpha(1.0f);
}

// Reselecting the current item makes the screen run FollowSelected again, which can now enable the
// accept button because the picture has arrived. Other items need nothing, as their state is
// checked when they get selected.
void GuiChallengeSkinItem::DownloadDataDone() {
  if (screen && isUnlocked && Index == GuiChallengeEvent::CurrentIndex) screen->SetIndex(Index);
}

void GuiChallengeSkinItem::OnBtnCheatClick() {
  if (cheatPopup && SkinRecord) cheatPopup->Show(SkinRecord->picName, SkinRecord->index, SkinRecord->numOfPart);
}

// Fades the locked hint in a straight line: with 0.25 s left of 1 s, the opacity is 0.25. Clamping
// at zero ends the fade, after which the first test returns at once.
void GuiChallengeSkinItem::Update() {
  if (hintAlpha_ <= 0.0f) return;
  hintAlpha_ = std::max(0.0f, hintAlpha_ - hm::Time::unscaledDeltaTime());
  if (hm::UILabel* hint = lbLockedHint.Get()) hint->SetAlpha(hintAlpha_ / kHintFade);
}

// ---------------------------------------------------------------- the developer's piece popup

void GuiChallengeCheatPiecePopup::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "spSkin", ctx, spSkin);
  hm::ReadRef(props, "lbPieces", ctx, lbPieces);
  hm::ReadRef(props, "lbInput", ctx, lbInput);
}

// Takes a copy of the gun name and numbers, so the popup does not depend on the item that opened
// it. The piece count is read from the profile here, with 0 when the gun has no skin entry.
void GuiChallengeCheatPiecePopup::Show(const std::string& gunName, std::int32_t skinIndex, std::int32_t totalPieces) {
  sceneObject()->SetActive(true);
  gun = gunName;
  skin = skinIndex;
  total = totalPieces;
  const SkinData* data = SkinOf(gun);
  current = data ? data->GetPart(skin) : 0;
  ShowPicture(spSkin, gun + "_" + std::to_string(skin), kPopupPictureScale);
  SetText(lbPieces, std::to_string(current) + "/" + std::to_string(total));
  // This prompt is not a number, so pressing apply without typing anything fails the parse and
  // changes nothing.
  SetText(lbInput, "Input num of pieces");
}

void GuiChallengeCheatPiecePopup::Hide() { sceneObject()->SetActive(false); }

// Leaving by the button refreshes the list, because changed pieces can alter the counts, the check
// marks and the unlock level. Hide alone skips that, as Show of the main screen needs when it
// closes the popup.
void GuiChallengeCheatPiecePopup::OnBtnExitClick() {
  Hide();
  if (screen) screen->Update_Screen_Skin();
}

void GuiChallengeCheatPiecePopup::OnBtnApplyClick() {
  const hm::UILabel* input = lbInput.Get();
  if (!input) return;
  const std::string& text = input->text();
  std::int32_t count = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The whole text must be one number: "12" passes, while "12a", " 12", "+12", an empty text and a
  // value too big for 32 bits are refused, and the earlier count stays.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return;
  current = count;
  SetText(lbPieces, std::to_string(current) + "/" + std::to_string(total));
  if (SkinData* data = SkinOf(gun)) data->SetPart(skin, count);
}

// ---------------------------------------------------------------- the piece popup

void GuiChallengePopupEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbTitle", ctx, lbTitle);
  hm::ReadRef(props, "lbNote", ctx, lbNote);
  hm::ReadRef(props, "lbAmount", ctx, lbAmount);
  hm::ReadRef(props, "lbNotice", ctx, lbNotice);
  hm::ReadRef(props, "spSkin", ctx, spSkin);
  hm::ReadRef(props, "bar", ctx, bar);
  hm::ReadRef(props, "pieceIcon", ctx, pieceIcon);
  hm::ReadRef(props, "flash", ctx, flash);
  hm::ReadRef(props, "btnOpenSkin", ctx, btnOpenSkin);
  hm::ReadRef(props, "notice", ctx, notice);
  hm::ReadRef(props, "barGroup", ctx, barGroup);
  // A layout without this key keeps the width the member already has.
  barWidth = props.value("barWidth", barWidth);
}

bool GuiChallengePopupEvent::IsOpen() const { return sceneObject()->activeSelf(); }

// Opens the popup inside the challenge screen. Clearing asScreen_ makes Hide merely deactivate it,
// without involving the screen manager, and the sub map state is left to the screen underneath.
void GuiChallengePopupEvent::ShowPopup() {
  asScreen_ = false;
  sceneObject()->SetActive(true);
  Init();
}

// Opens the popup as a screen of its own, through the screen manager.
void GuiChallengePopupEvent::Show() {
  HSystem* sys = HSystem::Existing();
  // The state is taken only when nothing else holds it. Hide gives it back only if it is this
  // popup's, so a popup opened over another screen leaves that screen's state alone.
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_CHALLENGEPOPUP);
    sys->CheckForHidingAd();
  }
  asScreen_ = true;
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  sceneObject()->SetActive(true);
  sceneObject()->transform()->SetLocalPosition({});
  Init();
}

void GuiChallengePopupEvent::Hide() {
  HSystem* sys = HSystem::Existing();
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_CHALLENGEPOPUP) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys->CheckForShowingAd();
  }
  GuiManager* gui = GuiManager::Existing();
  if (asScreen_ && gui) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
  // Clearing the record marks the outcome as handled; otherwise the next Show of the challenge
  // screen would present it again.
  HSystem::currentSkinRecord.reset();
}

void GuiChallengePopupEvent::Start() { Init(); }

// Fills the popup from the current skin record in one of two forms: progress with a bar, or
// congratulations with the open button once the skin is owned. Without a record there is nothing
// to show, so an active popup closes itself.
void GuiChallengePopupEvent::Init() {
  const auto record = HSystem::currentSkinRecord;
  if (!record) {
    if (sceneObject()->activeSelf()) Hide();
    return;
  }
  const bool owned = SkinOwned(*record);
  SetText(lbTitle, owned ? std::string("CONGRATULATION!") : HUtil::GetString(record->nameID));
  SetText(lbNote, owned ? HUtil::FormatComposite(HUtil::GetString(kTextComplete), {HUtil::GetString(record->nameID)})
                        : std::string());
  if (!ShowPicture(spSkin, SkinSprite(*record), kPopupPictureScale)) RequestSkinPicture(SkinSprite(*record));
  const std::int32_t pieces = PiecesOf(*record);
  // At least 1, so a record asking for 0 parts cannot cause a division by zero. The amount label
  // still prints the record's own number.
  const std::int32_t need = std::max<std::int32_t>(1, record->numOfPart);
  if (hm::UISprite* b = bar.Get()) {
    // With 5 of 20 pieces and a barWidth of 200, the share is 0.25 and the bar 50 wide. Surplus
    // pieces stop at the full width, and no pieces still leave a width of 1.
    const float share = std::clamp(static_cast<float>(pieces) / static_cast<float>(need), 0.0f, 1.0f);
    b->SetWidth(std::max(1, static_cast<int>(static_cast<float>(barWidth) * share)));
  }
  SetText(lbAmount, std::to_string(pieces) + "/" + std::to_string(record->numOfPart));
  // The label's text must be set before this, since the icon is placed by its printed size. Half
  // the width is added because the text is taken as centred: a label at x 100 printed 60 wide puts
  // the icon at 145.
  if (hm::UILabel* amount = lbAmount.Get(); amount && pieceIcon.Get()) {
    const hm::Vector3 at = amount->sceneObject()->transform()->localPosition();
    pieceIcon.Get()->sceneObject()->transform()->SetLocalPosition(
        {at.x + amount->printedSize().x / 2.0f + 15.0f, at.y, at.z});
  }
  SetActive(barGroup, !owned);
  SetActive(btnOpenSkin, owned);
  SetActive(flash, owned);
  SetText(lbNotice, "+" + std::to_string(ControlResult::gunpiece));
  SetActive(notice, true);
  // Zero starts the notice animation in Update; a negative value means it is idle.
  noticeTime_ = 0.0f;
}

// Fades the notice in while lifting it by 20 units over kNoticeTime. At 0.3 s of 0.6 s the opacity
// is 0.5 and y is 10. The last step is drawn at exactly 1 before the timer goes idle, so the
// notice stays fully visible.
void GuiChallengePopupEvent::Update() {
  if (noticeTime_ < 0.0f) return;
  noticeTime_ += hm::Time::unscaledDeltaTime();
  const float t = std::min(1.0f, noticeTime_ / kNoticeTime);
  if (hm::UILabel* label = lbNotice.Get()) label->SetAlpha(t);
  if (hm::SceneObject* n = notice.Get()) {
    const hm::Vector3 at = n->transform()->localPosition();
    n->transform()->SetLocalPosition({at.x, 20.0f * t, at.z});
  }
  if (t >= 1.0f) noticeTime_ = -1.0f;
}

// The gun is read before Hide, because Hide clears the record.
void GuiChallengePopupEvent::OnBtnOpenSkinClick() {
  if (const auto record = HSystem::currentSkinRecord) OpenShopAt(GuiChallengeEvent::GetGunID(record->picName));
  Hide();
}

// ---------------------------------------------------------------- the screen

void GuiChallengeEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  // Each key below equals its member's name, and the numbered ones run from 0: btnDifficulty0,
  // star0 and so on. The tables group references by type so one loop can read them.
  hm::Component::ReadProperties(props, ctx);
  for (auto& [key, ref] : std::initializer_list<std::pair<const char*, hm::Ref<hm::SceneObject>*>>{
           {"pageUnlock", &pageUnlock}, {"pageSkin", &pageSkin}, {"pageDifficulty", &pageDifficulty},
           {"skinDetail", &skinDetail}, {"devGroup", &devGroup}, {"btnMore", &btnMore}, {"btnAccept", &btnAccept},
           {"grid", &grid}, {"itemTemplate", &itemTemplate}, {"lbFreeRefill", &lbFreeRefill},
           {"lbRemainTimes", &lbRemainTimes}}) {
    hm::ReadRef(props, key, ctx, *ref);
  }
  for (auto& [key, ref] : std::initializer_list<std::pair<const char*, hm::Ref<hm::UILabel>*>>{
           {"lbUnlock1", &lbUnlock1}, {"lbUnlock2", &lbUnlock2}, {"lbDescription", &lbDescription},
           {"lbObjective", &lbObjective}, {"lbPiece", &lbPiece}, {"lbStarCount", &lbStarCount}}) {
    hm::ReadRef(props, key, ctx, *ref);
  }
  hm::ReadRef(props, "spRequiredGun", ctx, spRequiredGun);
  hm::ReadRef(props, "spReward", ctx, spReward);
  hm::ReadRef(props, "spMap", ctx, spMap);
  hm::ReadRef(props, "piecePopup", ctx, piecePopup);
  hm::ReadRef(props, "cheatPopup", ctx, cheatPopup);
  for (std::size_t i = 0; i < btnDifficulty.size(); ++i) {
    hm::ReadRef(props, "btnDifficulty" + std::to_string(i), ctx, btnDifficulty[i]);
  }
  for (std::size_t i = 0; i < stars.size(); ++i) hm::ReadRef(props, "star" + std::to_string(i), ctx, stars[i]);
}

// Shows one page and hides the other two. page_ is what the exit button uses to tell a step back
// from closing, so pages should be switched through here.
void GuiChallengeEvent::ShowPage(Page page) {
  page_ = page;
  SetActive(pageUnlock, page == Page::Unlock);
  SetActive(pageSkin, page == Page::Skin);
  SetActive(pageDifficulty, page == Page::Difficulty);
}

// Null when nothing is selected or the index lies outside the list. The check matters because
// CurrentIndex is static and can outlast the list it was chosen from.
std::shared_ptr<WeaponSkinRecord> GuiChallengeEvent::Selected() const {
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<std::int32_t>(SkinRecordList.size())) return nullptr;
  return SkinRecordList[static_cast<std::size_t>(CurrentIndex)];
}

// Claims the sub map state if free, opens the screen, picks the page and then deals with a fight
// that has just ended. The screen must be active and its page chosen before the popup or the
// warning comes on top.
void GuiChallengeEvent::Show() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  if (sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_CHALLENGE);
    sys->CheckForHidingAd();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  sceneObject()->SetActive(true);
  sceneObject()->transform()->SetLocalPosition({});
  // The template would otherwise appear among its own copies; Init_Screen_Skin activates each copy
  // itself.
  if (hm::SceneObject* source = itemTemplate.Get()) source->SetActive(false);
  // Locked mode shows the unlock page and builds no list. Afterwards the list is built once and
  // later visits just refresh it.
  if (!sys->CM_IsActive()) Init_Screen_Unlock();
  else if (initdone) Update_Screen_Skin();
  else Init_Screen_Skin();
  SetActive(devGroup, sys->isUseCheat);
  if (GuiChallengeCheatPiecePopup* popup = cheatPopup.Get()) popup->Hide();
  GuiChallengePopupEvent* popup = piecePopup.Get();
  // OnBtnFightClick sets this record, so its presence here means a challenge was fought. A win
  // keeps it, because the popup reads it and clears it on closing; a loss clears it right after
  // the warning is raised.
  if (!HSystem::currentSkinRecord) {
    if (popup) popup->sceneObject()->SetActive(false);
  } else if (sys->isWin) {
    if (popup) popup->ShowPopup();
  } else {
    WarnAndOfferShop(kTextLostWarning, "WEAPON SHOP", GetGunID(HSystem::currentSkinRecord->picName));
    HSystem::currentSkinRecord.reset();
    if (popup) popup->sceneObject()->SetActive(false);
  }
  IsReqUpdateOnShowed = true;
  SetActive(lbFreeRefill, false);
  SetActive(lbRemainTimes, false);
  SetActive(btnMore, false);
}

// Gives back the state only if it is still this screen's. OnBtnFightClick releases it beforehand,
// and then this step is skipped and the ad check is not made twice.
void GuiChallengeEvent::Hide() {
  HSystem* sys = HSystem::Existing();
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_CHALLENGE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys->CheckForShowingAd();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
  IsReqUpdateOnShowed = false;
}

// Steps back one layer per press: piece popup, skin detail, difficulty page, then the whole
// screen. Closing the popup also drops the record, so the result is not shown again.
void GuiChallengeEvent::OnBtnExitClick() {
  if (GuiChallengePopupEvent* popup = piecePopup.Get(); popup && popup->IsOpen()) {
    popup->sceneObject()->SetActive(false);
    HSystem::currentSkinRecord.reset();
    return;
  }
  if (hm::SceneObject* detail = skinDetail.Get(); detail && detail->activeSelf()) {
    detail->SetActive(false);
    return;
  }
  if (page_ == Page::Difficulty) return ShowPage(Page::Skin);
  Hide();
}

void GuiChallengeEvent::Init_Screen_Unlock() {
  SetText(lbUnlock1, HUtil::FormatComposite(HUtil::GetString(kTextUnlockLine),
                                            {std::int64_t{HDefine::LEVEL_UNLOCK_CHALLENGE_MODE}}));
  SetText(lbUnlock2, HUtil::GetString(kTextUnlockLine2));
  SetText(lbDescription, HUtil::GetString(kTextDescription));
  ShowPage(Page::Unlock);
}

// Gathers the unlock levels of all guns, and of those with an owned challenge skin, for
// ChallengeUnlockLevel. A gun with two owned skins is added twice, which is harmless since only
// the highest level counts.
std::int32_t GuiChallengeEvent::GetCurUnlockGunLevel() {
  const auto weapons = ConfigManager::instance().configItem();
  const HSystem* sys = HSystem::Existing();
  std::vector<std::int32_t> owned, all;
  if (weapons) {
    for (const auto& gun : weapons->GetAllConfig()) {
      all.push_back(gun->levelUnlock);
      for (const auto& [index, row] : skinRecords(gun->picName)) {
        (void)index;
        if (row && row->inChallengeMode == 1 && SkinOwned(*row)) owned.push_back(gun->levelUnlock);
      }
    }
  }
  // Without a system the version is taken as 0, which falls under the rule for old profiles.
  return ChallengeUnlockLevel(owned, all, sys ? sys->userData.newUserVersion : 0);
}

std::int32_t GuiChallengeEvent::GetGunID(std::string_view picName) {
  const auto gun = GunRow(picName);
  return gun ? gun->idItem : -1;
}

// Lets the accept and more buttons react only when the selected skin exists, is not yet owned and
// has its picture. It must run again after a change to selection, ownership or picture.
void GuiChallengeEvent::FollowSelected() {
  const auto record = Selected();
  const bool open = record && !SkinOwned(*record) && CurrentIndex < static_cast<std::int32_t>(items.size()) &&
                    items[static_cast<std::size_t>(CurrentIndex)].Get() &&
                    items[static_cast<std::size_t>(CurrentIndex)].Get()->IsDataDownloaded();
  for (const auto* button : {&btnAccept, &btnMore}) {
    if (hm::SceneObject* b = button->Get()) {
      // Only the collider is switched, so a blocked button stays visible but takes no clicks.
      if (hm::UIBoxCollider* box = b->GetComponent<hm::UIBoxCollider>()) box->SetEnabled(open);
    }
  }
}

// Throws away the old items and builds one per challenge skin, in the order of the weapon table.
// The unlock level is worked out once, before the loop, as it is the same for each item.
void GuiChallengeEvent::Init_Screen_Skin() {
  initdone = true;
  for (const auto& ref : items) {
    if (GuiChallengeSkinItem* item = ref.Get()) world()->Destroy(item->sceneObject());
  }
  items.clear();
  SkinRecordList.clear();
  const std::int32_t level = GetCurUnlockGunLevel();
  const auto weapons = ConfigManager::instance().configItem();
  hm::SceneObject* source = itemTemplate.Get();
  hm::SceneObject* holder = grid.Get();
  if (weapons && source && holder) {
    for (const auto& gun : weapons->GetAllConfig()) {
      for (const auto& [index, row] : skinRecords(gun->picName)) {
        (void)index;
        if (!row || row->inChallengeMode != 1) continue;
        // The next free slot in the record list becomes the item's index, its name and its
        // position: items 0, 1 and 2 stand at x 0, 285 and 570.
        const auto i = static_cast<std::int32_t>(SkinRecordList.size());
        hm::SceneObject* made = world()->Instantiate(*source, holder->transform());
        made->SetActive(true);
        made->SetName("SkinItem" + std::to_string(i));
        made->transform()->SetLocalPosition({kItemPitch * static_cast<float>(i), 0, 0});
        GuiChallengeSkinItem* item = made->GetComponent<GuiChallengeSkinItem>();
        if (!item) continue;
        item->screen = this;
        // An item is open when the unlock level reaches its gun's level: 18 opens guns at 18 and
        // below.
        const bool pictured = item->SetData(i, row, gun->levelUnlock, i == CurrentIndex, level >= gun->levelUnlock,
                                            cheatPopup.Get());
        const std::string name = SkinSprite(*row);
        // The search keeps a name from entering the queue twice, for instance when the list is
        // built again.
        if (!pictured && std::ranges::find(listSkinDownloadQueue, name) == listSkinDownloadQueue.end()) {
          listSkinDownloadQueue.push_back(name);
        }
        // Both lists grow together, so one index fits the item and its record. Selected and
        // FollowSelected rely on this.
        items.emplace_back(item);
        SkinRecordList.push_back(row);
      }
    }
  }
  while (Difficulty.size() < SkinRecordList.size()) Difficulty.push_back(ChallengeDif::Easy);
  // Needs both lists filled, as it looks up the selected item and its record.
  FollowSelected();
  FocusSelectMission();
  SetText(lbDescription, HUtil::GetString(kTextDescription));
  ShowPage(Page::Skin);
}

// Refreshes the existing items in place. The unlock level is computed anew, because a skin won
// since the last visit can open further guns.
void GuiChallengeEvent::Update_Screen_Skin() {
  ShowPage(Page::Skin);
  const std::int32_t level = GetCurUnlockGunLevel();
  for (const auto& ref : items) {
    if (GuiChallengeSkinItem* item = ref.Get()) item->UpdateInfo(item->Index == CurrentIndex, level >= item->LevelUnlocked);
  }
  // Comes after the items are updated, since one of them may just have found its picture.
  FollowSelected();
}

// A zero offset, or a missing grid, leaves the list where it is.
void GuiChallengeEvent::FocusSelectMission() {
  const float offset = ChallengeListOffset(CurrentIndex, aspect);
  hm::SceneObject* list = grid.Get();
  if (offset == 0.0f || !list) return;
  hm::Transform* t = list->transform();
  t->SetLocalPosition({-offset, t->localPosition().y, 0});
  if (hm::Transform* parent = t->parent()) {
    if (hm::UIPanel* clip = parent->sceneObject()->GetComponent<hm::UIPanel>()) clip->clipOffset.x = offset;
  }
}

// Moves the selection: borders first, then the buttons that depend on it. The index is not checked
// here; Selected copes with one outside the list.
void GuiChallengeEvent::SetIndex(std::int32_t index) {
  CurrentIndex = index;
  for (const auto& ref : items) {
    if (GuiChallengeSkinItem* item = ref.Get()) item->SetIndex(item->Index == index);
  }
  FollowSelected();
}

void GuiChallengeEvent::OnBtnAcceptClick() {
  if (const auto record = Selected(); record && !SkinOwned(*record)) Init_Screen_Difficulty();
}

// The mission id goes to the system before SetDifficulty and RefreshDiffScreen, which ask it for
// stars, pieces and the current challenge. A gun without a stored mission uses 0. The page is
// switched last, once its contents are filled.
void GuiChallengeEvent::Init_Screen_Difficulty() {
  HSystem* sys = HSystem::Existing();
  const auto record = Selected();
  if (!sys || !record) return;
  const std::int32_t* challenge = sys->userData.challengeMode_missions.find(GetGunID(record->picName));
  sys->curChallengeSelect = challenge ? *challenge : 0;
  SetDifficulty();
  ShowPicture(spRequiredGun, record->picName, 1.0f);
  if (!ShowPicture(spReward, SkinSprite(*record), 1.0f)) RequestSkinPicture(SkinSprite(*record));
  RefreshDiffScreen();
  SetActive(skinDetail, false);
  ShowPage(Page::Difficulty);
}

// Follows the challenge to its battle, the battle to its place and the place to a map picture. A
// gap in that chain leaves the picture as it was, but the objective text is still written.
void GuiChallengeEvent::RefreshDiffScreen() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const auto challenge = sys->GetCurChallenge();
  if (!challenge) return;
  const auto battles = ConfigManager::instance().configBattleChallengeMode();
  const auto battle = battles ? battles->GetConfigByID(challenge->battleid) : nullptr;
  const auto places = ConfigManager::instance().configPosition();
  const auto place = battle && places ? places->GetConfigByID(battle->idPosition) : nullptr;
  if (hm::UISprite* map = spMap.Get(); map && place) {
    map->SetSpriteName(place->picAtPos + "0");
    // Called for its effect on the sprite; the result is not needed because the size is fixed
    // below instead of taken from the picture.
    HUtil::CheckAtlatHaveSprite(*map);
    map->SetDimensions(900, 178);
  }
  std::string objective = sys->GetChallengeMissionDes(challenge->gunid);
  if (sys->isUseCheat) objective += " (Challenge " + std::to_string(challenge->ID) + ")";
  SetText(lbObjective, objective);
}

// Remembers the choice per skin, so going back to another skin brings its own difficulty up again.
// SetDifficulty then applies it to the page.
void GuiChallengeEvent::PickDifficulty(ChallengeDif d) {
  if (CurrentIndex < 0) return;
  while (Difficulty.size() <= static_cast<std::size_t>(CurrentIndex)) Difficulty.push_back(ChallengeDif::Easy);
  Difficulty[static_cast<std::size_t>(CurrentIndex)] = d;
  SetDifficulty();
}

void GuiChallengeEvent::SetDifficulty() {
  HSystem* sys = HSystem::Existing();
  if (!sys || CurrentIndex < 0) return;
  while (Difficulty.size() <= static_cast<std::size_t>(CurrentIndex)) Difficulty.push_back(ChallengeDif::Easy);
  const ChallengeDif d = Difficulty[static_cast<std::size_t>(CurrentIndex)];
  for (std::size_t k = 0; k < btnDifficulty.size(); ++k) {
    if (hm::SceneObject* b = btnDifficulty[k].Get()) {
      if (hm::UIBoxCollider* box = b->GetComponent<hm::UIBoxCollider>()) {
        // Button k stands for difficulty value k + 1. The chosen one is switched off and the
        // others on: value 2 blocks btnDifficulty[1].
        box->SetEnabled(static_cast<std::int32_t>(k) + 1 != static_cast<std::int32_t>(d));
      }
    }
  }
  UpdateStarDiff(sys->GetDiffStar(d));
  SetText(lbPiece, std::to_string(sys->GetCurPieceNum(d)) + " x");
  // PlayChallengeRequire reads this to know which star requirement applies.
  sys->curChallengeDiffSelect = d;
}

// Up to three stars are shown one by one; a higher number becomes a count beside a single star,
// such as "5 x". Everything is hidden first, so nothing remains from the previous difficulty.
void GuiChallengeEvent::UpdateStarDiff(std::int32_t n) {
  for (const auto& star : stars) SetActive(star, false);
  SetActive(lbStarCount, false);
  if (n <= 0) return;
  if (n <= 3) {
    for (std::int32_t i = 0; i < n; ++i) SetActive(stars[static_cast<std::size_t>(i)], true);
    return;
  }
  hm::UILabel* count = lbStarCount.Get();
  hm::UISprite* fourth = stars[3].Get();
  SetActive(stars[3], true);
  if (!count || !fourth) return;
  count->sceneObject()->SetActive(true);
  count->SetText(std::to_string(n) + " x");
  count->MakePixelPerfect();
  const hm::Vector3 at = count->sceneObject()->transform()->localPosition();
  // Puts the star just right of the count, which is why the text is set before it is measured.
  // With the label at 10, text 40 wide and a star 30 wide, x is 10 + 40 + 5 + 15 = 70. Rounding
  // down keeps it on a whole unit.
  const float x = std::floor(at.x + count->printedSize().x + 5.0f + static_cast<float>(fourth->width()) / 2.0f);
  hm::Transform* t = fourth->sceneObject()->transform();
  t->SetLocalPosition({x, t->localPosition().y, 0});
}

// Compares the gun's level with the stars of the chosen difficulty and returns the codes of
// ChallengeRequirement. Having no current challenge is reported as 2, the same as a missing gun,
// so the fight cannot start.
std::int32_t GuiChallengeEvent::PlayChallengeRequire() const {
  const HSystem* sys = HSystem::Existing();
  const auto challenge = sys ? sys->GetCurChallenge() : nullptr;
  if (!challenge) return 2;
  std::int32_t stars = challenge->star_easy;
  switch (sys->curChallengeDiffSelect) {
    case ChallengeDif::Normal: stars = challenge->star_normal; break;
    case ChallengeDif::Hard: stars = challenge->star_hard; break;
    case ChallengeDif::NightMare: stars = challenge->star_nightmare; break;
    default: break;
  }
  // The level is asked for only when the gun is in the inventory; otherwise 0 is passed, which
  // ChallengeRequirement ignores.
  const bool owns = sys->userData.inventory.contains(challenge->gunid);
  return ChallengeRequirement(owns, owns ? HUtil::GetLevelItem(challenge->gunid) : 0, stars);
}

std::int32_t GuiChallengeEvent::SelectedGun() const {
  const auto record = Selected();
  return record ? GetGunID(record->picName) : -1;
}

void GuiChallengeEvent::WarnAndOfferShop(std::int32_t text, const std::string& yes, std::int32_t gun) {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  // Looks the box up again at click time instead of holding the pointer, since the click comes
  // long after this call has returned.
  const auto hide = [] {
    if (HMessageBox* b = HMessageBox::instance()) b->Hide();
  };
  box->ShowCustom(
      HMessageType::Question, "Warning!", HUtil::GetString(text),
      [gun, hide] {
        OpenShopAt(gun);
        hide();
      },
      hide, yes, "CANCEL");
}

// Refuses with a shop offer if the gun is missing or too weak. Otherwise it prepares the skin,
// score, record and mission type, closes the screen and then starts the battle, so these are in
// place when the battle begins.
void GuiChallengeEvent::OnBtnFightClick() {
  HSystem* sys = HSystem::Existing();
  const auto record = Selected();
  if (!sys || !record) return;
  switch (PlayChallengeRequire()) {
    case 3: return WarnAndOfferShop(kTextLowLevel, "UPGRADE", SelectedGun());
    case 2: return WarnAndOfferShop(kTextNoGun, "WEAPON SHOP", SelectedGun());
    default: break;
  }
  SkinData* skin = sys->userData.gunSkinData.find(record->picName);
  // Keeps the look worn before the fight so that RestoreIndexInShop can put it back.
  CurSkinIndex = skin ? skin->CurrentIndex : 0;
  if (skin) skin->CurrentIndex = 0;  // the battle is fought in the gun's own look
  ControlResult::ResetScore();
  HSystem::currentSkinRecord = record;
  sys->missiontype = MissionType::Challenge;
  // Done before Hide, whose own check then no longer finds the challenge state.
  if (sys->subMapState() == SubMapState::MAP_STATE_CHALLENGE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys->CheckForShowingAd();
  }
  Hide();
  StartBattleNotification(*sys).ShowMe();
  ++sys->playedChallengeModeCounterPerday;
  sys->IncreaseTrackingTotalChallengePlayedCounter(1);
}

// Puts back the look saved by OnBtnFightClick. It finds the gun through CurrentIndex, so the
// selection and the list must still be those of the fight; with an index outside the list nothing
// is restored.
void GuiChallengeEvent::RestoreIndexInShop() {
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<std::int32_t>(SkinRecordList.size())) return;
  const auto& record = SkinRecordList[static_cast<std::size_t>(CurrentIndex)];
  if (!record) return;
  if (SkinData* skin = SkinOf(record->picName)) skin->CurrentIndex = CurSkinIndex;
}

void GuiChallengeEvent::OnBtnOpenSkinDetailClick() {
  // The carousel opens on the gun's first skin page.
  if (const std::int32_t gun = SelectedGun(); gun >= 0) EntryRegionServices::Current().OpenShopSkins(gun, 1);
}

void GuiChallengeEvent::OnBtnCloseSkinDetailClick() { SetActive(skinDetail, false); }

// Moves the gun's stored mission one step, then reads the id back so that RefreshDiffScreen shows
// the new mission. The stars and piece count are not redrawn here.
void GuiChallengeEvent::StepChallenge(bool next) {
  HSystem* sys = HSystem::Existing();
  const auto challenge = sys ? sys->GetCurChallenge() : nullptr;
  if (!challenge) return;
  if (next) sys->CheatNextChallengeMission(challenge->gunid);
  else sys->CheatPreChallengeMission(challenge->gunid);
  if (const std::int32_t* id = sys->userData.challengeMode_missions.find(challenge->gunid)) sys->curChallengeSelect = *id;
  RefreshDiffScreen();
}

// The strings are lookup keys, separate from the C++ names, so renaming a method does not rename
// its message. Handlers are registered per class, which lets the screen and the cheat popup both
// use "OnBtnExitClick".
void GuiChallengeEvent::Register() {
  using E = GuiChallengeEvent;
  hm::ComponentRegistry::Register<GuiChallengeEvent>("GuiChallengeEvent");
  hm::ComponentRegistry::Register<GuiChallengeSkinItem>("GuiChallengeSkinItem");
  hm::ComponentRegistry::Register<GuiChallengePopupEvent>("GuiChallengePopupEvent");
  hm::ComponentRegistry::Register<GuiChallengeCheatPiecePopup>("GuiChallengeCheatPiecePopup");
  hm::Messages<E>::On("OnBtnExitClick", &E::OnBtnExitClick);
  hm::Messages<E>::On("OnBtnAcceptClick", &E::OnBtnAcceptClick);
  hm::Messages<E>::On("OnBtnFightClick", &E::OnBtnFightClick);
  hm::Messages<E>::On("OnBtnEasyClick", &E::OnBtnEasyClick);
  hm::Messages<E>::On("OnBtnNormalClick", &E::OnBtnNormalClick);
  hm::Messages<E>::On("OnBtnHardClick", &E::OnBtnHardClick);
  hm::Messages<E>::On("OnBtnOpenSkinDetailClick", &E::OnBtnOpenSkinDetailClick);
  hm::Messages<E>::On("OnBtnCloseSkinDetailClick", &E::OnBtnCloseSkinDetailClick);
  hm::Messages<E>::On("OnBtnCheatNextClick", &E::OnBtnCheatNextClick);
  hm::Messages<E>::On("OnBtnCheatPreClick", &E::OnBtnCheatPreClick);
  hm::Messages<GuiChallengeSkinItem>::On("OnSkinItemClick", &GuiChallengeSkinItem::OnSkinItemClick);
  hm::Messages<GuiChallengeSkinItem>::On("OnBtnCheatClick", &GuiChallengeSkinItem::OnBtnCheatClick);
  hm::Messages<GuiChallengePopupEvent>::On("OnBtnCloseClick", &GuiChallengePopupEvent::OnBtnCloseClick);
  hm::Messages<GuiChallengePopupEvent>::On("OnBtnOpenSkinClick", &GuiChallengePopupEvent::OnBtnOpenSkinClick);
  hm::Messages<GuiChallengeCheatPiecePopup>::On("OnBtnExitClick", &GuiChallengeCheatPiecePopup::OnBtnExitClick);
  hm::Messages<GuiChallengeCheatPiecePopup>::On("OnBtnApplyClick", &GuiChallengeCheatPiecePopup::OnBtnApplyClick);
}

// ---------------------------------------------------------------- on the screen manager and the map

GuiChallengeEvent* GuiManager::guiChallengeEventController() {
  // Finds the screen or draws it from its template. The wiring below is repeated on each call, so
  // it also holds for a screen just created.
  GuiChallengeEvent* screen = FindOrDrawScreen<GuiChallengeEvent>(world(), GuiChallengeEvent::kTemplate);
  if (screen) {
    if (GuiChallengeCheatPiecePopup* popup = screen->cheatPopup.Get()) popup->screen = screen;
    // Guards the division against a zero height, in which case the earlier aspect stays. It is set
    // before Show runs, because FocusSelectMission uses it to place the list.
    if (hm::Screen::height() > 0) {
      screen->aspect = static_cast<float>(hm::Screen::width()) / static_cast<float>(hm::Screen::height());
    }
  }
  return screen;
}

namespace {

// A layer over the map's screens that handles OpenChallenge, passing the call to the layer below
// when there is no manager or the screen cannot be made.
class ChallengeMapScreens final : public MapScreensLayer {
 public:
  void OpenChallenge() override {
    GuiManager* gui = GuiManager::instance();
    GuiChallengeEvent* screen = gui ? gui->guiChallengeEventController() : nullptr;
    if (screen) screen->Show();
    else Prev().OpenChallenge();
  }
};

ChallengeMapScreens& Screens() {
  // A local static, so the layer is created on first use and stays alive until the program ends,
  // which the reference handed to LayerOn needs.
  static ChallengeMapScreens layer;
  return layer;
}

}  // namespace

void InstallChallengeScreens() {
  // Registration comes before the layer is put on, so the component types are known by the time
  // the map can ask for the screen.
  GuiChallengeEvent::Register();
  LayerOn<MapScreens>(Screens());
}

}  // namespace VIrizuzu
