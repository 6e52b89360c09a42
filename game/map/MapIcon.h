#pragma once
// One icon on a region map, one per kind of region mission: its look from the icon table, the
// progress of its chain, the trial's countdown to the end of its day, and for world ops and PvP the
// season's status text and the PvP content's download.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct IconRecord;
class RegionMap;
enum class ModeStatus : std::int32_t;

class MapIcon : public hm::Component {
 public:
  enum class UI_CDNStatus : std::int32_t {
    NONE = 0, SMALL_FREEZE = 1, READY_TO_PLAY = 2, REQUEST_DOWNLOAD = 3, ON_DOWNLOADING = 4, ERROR = 5
  };

  hm::Ref<hm::UISprite> iconImage;
  hm::Ref<hm::UILabel> iconName;
  hm::Ref<hm::UILabel> iconTime;
  hm::Ref<hm::SceneObject> progress1;
  hm::Ref<hm::SceneObject> progress2;
  hm::Ref<hm::SceneObject> downloadInfo;
  hm::Ref<hm::UILabel> downloadtext;

  std::int32_t regionId = 0;
  std::int32_t missionType = 0;
  hm::Ref<RegionMap> regionMap;
  // Clock ticks at which the countdown ends.
  std::int64_t timeend = 0;
  UI_CDNStatus CDNStatus = UI_CDNStatus::NONE;
  float tempProcessValue = 0.0f;

  // `curMission` is the player's counter of the kind, `totalMisison` the kind's mission count.
  void Init(RegionMap* regionmap, std::int32_t regionid, const IconRecord& iconrecord, std::int32_t curMission,
            std::int32_t totalMisison, std::int64_t time);
  void OnMapIconClick();

  void TrialMissionInit();
  void WorldOpsIconInit();
  void CheckCDN_PVP_Content();
  void UpdateWorldOpsIcon();
  void UpdatePvPIcon();
  void UpdateStatusCDNState();
  void GoWorldOPS();
  void GoPvP();
  // The mode's door by its season status: the lobby, or the message saying why not.
  static void Enter(ModeStatus status, bool pvp);

  // The status text of a season.
  static const char* StatusText(ModeStatus status);
  // 23:59:59 of the day of `ticks`.
  static std::int64_t EndOfDay(std::int64_t ticks);
  // The progress bar's fill for a chain counter: (curMission - 1) / total, 0 without missions.
  static float Progress(std::int32_t curMission, std::int32_t total);

  hm::UIProgressBar* progressBar() const;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
  static void Register();

 private:
  void ShowStatus(ModeStatus status, std::int64_t remainingSeconds);
  void UpdateCountdown();
  void AskRetry();
  bool questionUp_ = false;
};

}  // namespace VIrizuzu
