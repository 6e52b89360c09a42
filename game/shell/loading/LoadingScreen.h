#pragma once
// The loading screen's widgets: the progress panel that follows anything reporting progress, the
// tip panel, and the small fill bar of screens that wait for a download.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct ConfigLoadingTipRecord;

enum class ProgressableStatus : int32_t { Pending = 0, Running = 1, Finished = 2 };

class IProgressable {
 public:
  virtual ~IProgressable() = default;
  virtual float GetProgress() = 0;  // 0 to 1
  virtual ProgressableStatus GetProgressStatus() = 0;
};

class LoadingTipCotroller;

class UILoadingController : public hm::Component {
 public:
  static constexpr const char* kCaptionMarkup = " . . . [FF0000]";

  hm::Ref<hm::UIProgressBar> progress;
  hm::Ref<hm::UILabel> percent;
  hm::Ref<hm::UILabel> caption;
  hm::Ref<hm::UILabel> curLoadText;
  hm::Ref<hm::SceneObject> bgLoading;
  hm::Ref<LoadingTipCotroller> loadingTipController;
  hm::Ref<hm::SceneObject> _baseDialog;

  // Followed object (not owned; it must detach itself before it dies, as the loading driver does).
  IProgressable* progressableObject = nullptr;
  ProgressableStatus curStatus = ProgressableStatus::Pending;

  bool isManualProcess = false;
  float manualProcessValue = 0;
  std::optional<std::string> detailDownloadInfos;
  float timeToStartProcess = 0;

  hm::Event<> onDownloadFinished;
  hm::Event<> onManualDownloadFinish;

  void SetObject(IProgressable* obj);
  void UpdateAll() { UpdateProgress(); }
  void UpdateProgress();
  void SetManualProcess(float v);
  void SetDetailDownload(std::string s) { detailDownloadInfos = std::move(s); }

  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void UpdateFollowed();
  void UpdateManual();
};

class LoadingTipCotroller : public hm::Component {
 public:
  // The object at position i shows the tip with id i + 1.
  std::vector<hm::Ref<hm::SceneObject>> tip;
  hm::Ref<hm::UIPanel> panel;

  void MyEnable(const ConfigLoadingTipRecord& record);
  void MyDisable();

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// The touch-to-play prompt's button: a click tells the loading driver the player is ready.
class TouchToPlayPrompt : public hm::Component {
 public:
  void OnClick();
  static void RegisterMessages();
};

class HMiniLoading : public hm::Component {
 public:
  hm::Ref<hm::UISprite> foreground;
  hm::Ref<hm::UILabel> des;
  float fValueTotal = 0;  // 0: no total yet
  float fRunningValue = 0;
  bool isRequestShowLoading = false;

  void SetValueTotal(float fv);
  void SetRunningValue(float fv) { fRunningValue = fv; }
  void SetFValueOnly(float fv);
  void SetDes(std::string str);
  void RequestShowLoading() { isRequestShowLoading = true; }
  void ResetCurrent();

  void Start() override { SetFValueOnly(0); }
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
