#pragma once
// The cloud sync screen (local level, gold and cash beside the cloud copy's summary, an upload and a
// download button, each confirmed by a question), the comparison screen (five values of the local
// profile beside a cloud profile, coloured by which side is larger) and the older save/load screen
// built on the same rows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class UIButton;
class UILabel;
}  // namespace hm

namespace DataNetworkTransfer {
class UserData;
}

namespace VIrizuzu {

class GuiManager;

class SyncDataGui : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/SyncData/SyncData";
  static constexpr float POPUP_WAITING_TIMEOUT = 17.0f;
  enum class SyncType : std::int32_t { None = 0, Upload = 1, Download = 2 };

  hm::Ref<hm::UILabel> localLevel, localGolds, localCashes;
  hm::Ref<hm::UILabel> cloudLevel, cloudGolds, cloudCashes;
  hm::Ref<hm::SceneObject> cloudGroupInfo, cloudNoDataInfo;
  hm::Ref<hm::SceneObject> localAction, localWaiting, cloudAction, cloudWaiting;
  hm::Ref<hm::UIButton> localButton, cloudButton, buttonCancel;
  SyncType currentSyncType = SyncType::None;
  // Scaled game seconds at which the screen closes itself; -1: none.
  float waitingTimeout = -1;

  // The screen, drawn on first use; none without its template.
  static SyncDataGui* Open(GuiManager& gui);

  void ShowMe();
  void HideMe();
  void SetButtonStatus(SyncType type);
  void OnUploadDataToCloud_Click();
  void OnDownloadDataFromCloud_Click();
  void OnCancel_Click() { HideMe(); }

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();
};

// What both cloud comparison screens share: five rows of the local profile beside a cloud profile.
class CloudRowsScreen : public hm::Component {
 public:
  static constexpr std::size_t kRows = 5;
  static constexpr hm::Color kGreen = hm::Color::Green();
  static constexpr hm::Color kRed = hm::Color::Red();
  static constexpr hm::Color kWhite = hm::Color::White();

  hm::Ref<hm::SceneObject> btnGroup, dataLines;
  hm::Ref<hm::UILabel> labelSaveLoad;
  std::vector<hm::Ref<hm::UILabel>> dataLocal, dataCloud;  // kRows each, from the template
  bool isInitialData = false;
  std::optional<nlohmann::json> cloudDataNode;

  // Mission level, cash, gold, grenades, aid kits.
  static std::array<std::int32_t, kRows> Rows(const DataNetworkTransfer::UserData& profile);
  // The colour of a cell holding `mine` beside `other`.
  static hm::Color CellColour(std::int32_t mine, std::int32_t other);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  // Writes the rows: the moving side (the cloud's for a load, the local one for a save) coloured
  // against the other, the rest white. Without a node the cloud cells read "0", all white. False
  // without a system object (nothing written).
  bool WriteRows(bool isLoad, const nlohmann::json* node);
  void ShowRows() const;
  // Empties the rows and deactivates the screen.
  void ClearRows();
};

class CompareDataEvent : public CloudRowsScreen {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/SyncData/CompareData";

  bool isLoadCloud = false;

  static CompareDataEvent* Open(GuiManager& gui);

  void ShowMe();
  void HideMe();
  // Fills the rows for a load (true) or a save; without a node the rows stay as they were.
  void SetData(bool isLoad, const nlohmann::json* node);
  void BtnSaveLoadClick();
  void BtnCancelClick() { HideMe(); }

  static void Register();
};

// The older save/load screen: the comparison rows with a button that sends the save or the load
// itself and reports the end to the title screen's road when opened from there.
class GuiSyncDataEvent_Obsolete : public CloudRowsScreen {
 public:
  enum class SaveLoadType : std::int32_t { SaveData = 1, LoadData = 2 };

  hm::Ref<hm::SceneObject> labelWait;
  bool isMainMenuCalled = false;
  SaveLoadType saveLoadType = SaveLoadType::SaveData;

  void Show();
  void Hide();
  void SetSaveLoadType(SaveLoadType type);
  void SetMainMenuCalled(bool flag) { isMainMenuCalled = flag; }
  void SetData(bool isLoad, const nlohmann::json* node);
  void OnBtnSaveLoadClick();
  void OnBtnCancelClick();
  // The server's answers (1 done, -3 failed; others are ignored).
  void OnSaveReply(std::int32_t code);
  void OnLoadReply(std::int32_t code);
  bool waitingReply() const { return waitingReply_; }

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  // Ends the title screen's road with 1 done, 2 failed or 3 cancelled, when it opened the screen.
  void Report(std::int32_t result) const;
  // The answer's box; its OK hides it, reports `result` and hides the screen.
  void ShowEndBox(const std::string& text, std::int32_t result);
  bool waitingReply_ = false;
};

class GuiSyncDataController_Obsolete : public GuiController {
 public:
  hm::Ref<GuiSyncDataEvent_Obsolete> guiEvent;

  GuiSyncDataController_Obsolete() { PrefabName = "SyncData/SaveLoad"; }
  hm::SceneObject* Init() override;
  // params[0]: the SaveLoadType as a boxed 32-bit integer (save when absent); params[1]: opened
  // from the title screen, a boxed bool (false when absent).
  void Show(const ScreenParams& params) override;
};

}  // namespace VIrizuzu
