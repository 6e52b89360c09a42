#pragma once
// The cloud sync screen (local level, gold and cash beside the cloud copy's summary, an upload and a
// download button, each confirmed by a question) and the comparison screen (five values of the
// local profile beside a cloud profile, coloured by which side is larger).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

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

class CompareDataEvent : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/SyncData/CompareData";
  static constexpr std::size_t kRows = 5;
  static constexpr hm::Color kGreen = hm::Color::Green();
  static constexpr hm::Color kRed = hm::Color::Red();
  static constexpr hm::Color kWhite = hm::Color::White();

  hm::Ref<hm::SceneObject> btnGroup, dataLines;
  hm::Ref<hm::UILabel> labelSaveLoad;
  std::vector<hm::Ref<hm::UILabel>> dataLocal, dataCloud;  // kRows each, from the template
  bool isInitialData = false;
  std::optional<nlohmann::json> cloudDataNode;
  bool isLoadCloud = false;

  static CompareDataEvent* Open(GuiManager& gui);
  // Mission level, cash, gold, grenades, aid kits.
  static std::array<std::int32_t, kRows> Rows(const DataNetworkTransfer::UserData& profile);
  // The colour of a cell holding `mine` beside `other`.
  static hm::Color CellColour(std::int32_t mine, std::int32_t other);

  void ShowMe();
  void HideMe();
  // Fills the rows for a load (true) or a save; without a node the rows stay as they were.
  void SetData(bool isLoad, const nlohmann::json* node);
  void BtnSaveLoadClick();
  void BtnCancelClick() { HideMe(); }

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void ShowRows() const;
};

}  // namespace VIrizuzu
