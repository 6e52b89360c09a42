#pragma once
// The gun-skin challenge: the unlock page while the mode is closed, the list of challenge skins,
// the difficulty page with its stars and pieces, and the fight; after a challenge battle the piece
// popup (won) or the warning (lost). The developer's piece popup sets a skin's pieces by hand.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/ConfigChallenge.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
class UITweenAlpha;
}  // namespace hm

namespace VIrizuzu {

struct WeaponSkinRecord;
class GuiChallengeEvent;
class GuiChallengeCheatPiecePopup;

// The level up to which challenge skins are open: the lowest gun unlock level above the best gun
// whose challenge skin is owned (1000 when none is above), at least 10 for profiles of version 4
// or older.
std::int32_t ChallengeUnlockLevel(const std::vector<std::int32_t>& ownedSkinGunLevels,
                                  const std::vector<std::int32_t>& allGunLevels, std::int32_t newUserVersion);
// How far the skin list moves to show `index`; 0 while the first ones are in view.
float ChallengeListOffset(std::int32_t index, float aspect);
// 1 the fight may start, 2 the gun is not owned, 3 the gun's level is below the stars asked.
std::int32_t ChallengeRequirement(bool ownsGun, std::int32_t gunLevel, std::int32_t starsAsked);

class GuiChallengeSkinItem : public hm::Component {
 public:
  hm::Ref<hm::UISprite> spSkin;
  hm::Ref<hm::SceneObject> waitingMark, errorMark, checkMark, border, lockGroup, btnCheat;
  hm::Ref<hm::UILabel> lbName, lbMission, lbPieces, lbLockedHint;
  std::int32_t Index = 0;
  std::shared_ptr<WeaponSkinRecord> SkinRecord;
  std::int32_t LevelUnlocked = 0;
  bool isUnlocked = false, isdownloaded = false;
  GuiChallengeEvent* screen = nullptr;
  GuiChallengeCheatPiecePopup* cheatPopup = nullptr;

  // False when no atlas holds the skin's picture.
  bool SetData(std::int32_t index, std::shared_ptr<WeaponSkinRecord> record, std::int32_t levelUnlock, bool selected,
               bool unlocked, GuiChallengeCheatPiecePopup* popup);
  void UpdateInfo(bool selected, bool unlocked);
  void SetIndex(bool selected);
  bool IsOwner() const;
  std::int32_t GetGunID() const;
  bool IsDataDownloaded() const { return isdownloaded; }
  void OnSkinItemClick();
  void DownloadDataDone();
  void OnBtnCheatClick();

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;

 private:
  void FillTexts(bool selected, bool unlocked);
  void TakePicture();
  float hintAlpha_ = 0.0f;
};

class GuiChallengeCheatPiecePopup : public hm::Component {
 public:
  hm::Ref<hm::UISprite> spSkin;
  hm::Ref<hm::UILabel> lbPieces, lbInput;
  GuiChallengeEvent* screen = nullptr;
  std::string gun;
  std::int32_t skin = 0, total = 0, current = 0;

  void Show(const std::string& gunName, std::int32_t skinIndex, std::int32_t totalPieces);
  void Hide();
  void OnBtnExitClick();
  void OnBtnApplyClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class GuiChallengePopupEvent : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/0GuiChallengePopup";
  hm::Ref<hm::UILabel> lbTitle, lbNote, lbAmount, lbNotice;
  hm::Ref<hm::UISprite> spSkin, bar, pieceIcon;
  hm::Ref<hm::SceneObject> flash, btnOpenSkin, notice, barGroup;
  std::int32_t barWidth = 0;

  void ShowPopup();
  void Show();
  void Hide();
  void Init();
  void OnBtnCloseClick() { Hide(); }
  void OnBtnOpenSkinClick();
  bool IsOpen() const;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  bool asScreen_ = false;
  float noticeTime_ = -1.0f;
};

class GuiChallengeEvent : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/0GuiChallenge";
  using SkinMap = std::map<std::int32_t, std::shared_ptr<WeaponSkinRecord>>;

  // Kept across openings and read by the result screen and the shop.
  static inline std::int32_t CurrentIndex = 0;
  static inline std::vector<std::shared_ptr<WeaponSkinRecord>> SkinRecordList;
  static inline std::vector<ChallengeDif> Difficulty{ChallengeDif::Easy, ChallengeDif::Easy, ChallengeDif::Easy,
                                                     ChallengeDif::Easy};
  static inline std::int32_t CurSkinIndex = 0;
  static inline std::vector<std::string> listSkinDownloadQueue;
  // Where a gun's skins come from: the skin table by default.
  static std::function<SkinMap(std::string_view picName)> skinRecords;

  hm::Ref<hm::SceneObject> pageUnlock, pageSkin, pageDifficulty, skinDetail, devGroup, btnMore, btnAccept;
  hm::Ref<hm::SceneObject> grid, itemTemplate, lbFreeRefill, lbRemainTimes;
  hm::Ref<hm::UILabel> lbUnlock1, lbUnlock2, lbDescription, lbObjective, lbPiece, lbStarCount;
  hm::Ref<hm::UISprite> spRequiredGun, spReward, spMap;
  std::array<hm::Ref<hm::SceneObject>, 3> btnDifficulty;
  std::array<hm::Ref<hm::UISprite>, 4> stars;
  hm::Ref<GuiChallengePopupEvent> piecePopup;
  hm::Ref<GuiChallengeCheatPiecePopup> cheatPopup;
  std::vector<hm::Ref<GuiChallengeSkinItem>> items;
  bool IsReqUpdateOnShowed = false;
  bool initdone = false;
  // The screen's width over height; the screen's own by default.
  float aspect = 16.0f / 9.0f;

  void Show();
  void Hide();
  void Init_Screen_Unlock();
  void Init_Screen_Skin();
  void Update_Screen_Skin();
  void Init_Screen_Difficulty();
  void RefreshDiffScreen();
  void SetIndex(std::int32_t index);
  void SetDifficulty();
  void UpdateStarDiff(std::int32_t n);
  void FocusSelectMission();
  static std::int32_t GetCurUnlockGunLevel();
  static std::int32_t GetGunID(std::string_view picName);
  std::int32_t PlayChallengeRequire() const;
  // Gives the played gun back the skin it wore before the challenge battle.
  static void RestoreIndexInShop();

  void OnBtnExitClick();
  void OnBtnAcceptClick();
  void OnBtnFightClick();
  void OnBtnEasyClick() { PickDifficulty(ChallengeDif::Easy); }
  void OnBtnNormalClick() { PickDifficulty(ChallengeDif::Normal); }
  void OnBtnHardClick() { PickDifficulty(ChallengeDif::Hard); }
  void OnBtnOpenSkinDetailClick();
  void OnBtnCloseSkinDetailClick();
  void OnBtnCheatNextClick() { StepChallenge(true); }
  void OnBtnCheatPreClick() { StepChallenge(false); }

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  enum class Page { Unlock, Skin, Difficulty };
  void ShowPage(Page page);
  void PickDifficulty(ChallengeDif d);
  void FollowSelected();
  std::shared_ptr<WeaponSkinRecord> Selected() const;
  // A warning whose yes button opens the weapon shop at `gun`.
  static void WarnAndOfferShop(std::int32_t text, const std::string& yes, std::int32_t gun);
  std::int32_t SelectedGun() const;
  void StepChallenge(bool next);
  Page page_ = Page::Unlock;
};

void InstallChallengeScreens();

}  // namespace VIrizuzu
