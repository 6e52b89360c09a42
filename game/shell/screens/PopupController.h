#pragma once
// Queues the dialogs that parts of the game want to put in front of the player on their own, and
// opens them one at a time, each only where it belongs (world map, region map or anywhere) and only
// when nothing else is in the way. The dialog reports its closing with Pop.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace VIrizuzu {

class PopupController : public hm::Component {
 public:
  enum class POPUP_NAME : std::int32_t {
    ASKTOSYNCDATA = 0, ASKTOLOGINGAME = 1, ASKTOUPLOADDATA = 2, UPLOADSUCCESS = 3, UPLOADFAIL = 4,
    LOGINFAIL = 5, GAMERATING = 6, GAMEFEEDBACK = 7, INVITEREWARD = 8, RECALLREWARD = 9, DAILYREWARD = 10,
    DAILYPACK = 11, LEVELUP = 12, EVENTBANNER = 13, EVENTLOGINREWARD = 14, RECOMMENDGUN = 15,
    FULLUPGRADEGUN = 16, NOTICEENDOFWO = 17, CHECKWOSTATUS = 18, NOTICEENDOFPVP = 19, CHECKPVPSTATUS = 20,
    PERSONALREWARD = 21, WORLDOPSREWARD = 22, PVPREWARD = 23, STARTERPACKINTRO = 24, STARTERPACK = 25,
    SPECIALOFFER = 26, EVENTPACK = 27, PROMOTIONPACK = 28, FREEBOOSTFROMENDLESS = 29, FREENORELOADDAILY = 30,
    NEWFEATURE = 31, SALEOFFBOOST = 32, SALEOFFGUN = 33, WATCHVIDEOADS = 34, FEEDBACKSNIPER = 35, REMINDFB = 36,
    RESTART_WHEN_COMPLETE_CDN = 37, DOWNLOAD_CDN_FAILED = 38, MESSAGEBOX = 39, UNKNOWN = 40,
  };
  enum class POPUP_TYPE : std::int32_t { CONTROLLER = 0, MESSAGEBOX = 1, FUNCTION = 2 };
  enum class DISPLAY_TYPE : std::int32_t { WORLDMAP = 0, REGIONMAP = 1, ANYWHERE = 2 };

  using Params = std::vector<std::any>;

  struct PopupObject {
    std::function<void(const Params&)> CallPopup;
    POPUP_NAME PopupName = POPUP_NAME::UNKNOWN;
    POPUP_TYPE PopupType = POPUP_TYPE::FUNCTION;
    DISPLAY_TYPE DisplayType = DISPLAY_TYPE::ANYWHERE;
    Params Parameters;
    float Delay = 0.0f;

    void Open() const {
      if (CallPopup) CallPopup(Parameters);
    }
    PopupObject Clone() const { return *this; }
  };

  // The same order as the difference of the two names.
  static int ComparePopupType(const PopupObject& p1, const PopupObject& p2);

  static PopupController* Instance();

  std::vector<PopupObject> PopupList_WorldMap;
  std::vector<PopupObject> PopupList_RegionMap;
  std::vector<PopupObject> PopupList_AnyWhere;
  std::optional<PopupObject> CurPopup;

  void Push(std::function<void(const Params&)> callPopup, POPUP_NAME popupName, POPUP_TYPE popupType,
            DISPLAY_TYPE displayType, Params parameters = {}, float delay = 0.0f);
  void Pop();
  bool HavePopup(DISPLAY_TYPE displayType, POPUP_NAME popupName) const;
  std::int32_t GetTotalPopup() const;

  // How long an opened popup may show nothing (or nothing any more) before the queue moves on.
  static constexpr float kNothingShownSeconds = 1.0f;

  void OnEnable() override;
  void Update() override;

 private:
  std::vector<PopupObject>* QueueOf(DISPLAY_TYPE place);
  const std::vector<PopupObject>* QueueOf(DISPLAY_TYPE place) const;
  // Takes the head of a queue as the current popup and starts opening it; false when nothing is
  // current afterwards.
  bool Take(DISPLAY_TYPE place);
  hm::Routine OpenCurrent(DISPLAY_TYPE place, float delay);
  bool MustGiveUp(DISPLAY_TYPE place) const;
  hm::Routine ClearAfterPop();
  // Something a popup may have put in front of the player: a dialog, a back-key panel above the
  // one there before, the message box, the highlight or a dialog the neighbours know of.
  bool SomethingShown() const;
  // A popup whose action showed nothing, or whose screen closed without Pop, holds the queue no more.
  void ReleaseIfNothingShown();
  // The UI panels that came up since the current popup opened join the ones it shows.
  void NotePanelsShown();

  bool opened_ = false;
  bool popping_ = false;
  float lastShownAt_ = 0.0f;
  const void* backTopBefore_ = nullptr;
  const void* dialogBefore_ = nullptr;
  std::vector<const hm::SceneObject*> panelsBefore_;
  std::vector<hm::Ref<hm::SceneObject>> panelsShown_;
  // What NotePanelsShown's last walk rested on; the same again finds nothing new.
  struct PanelsSeen {
    std::uint64_t listed = 0, shape = 0;
    const void* world = nullptr;
    const void* region = nullptr;
    bool operator==(const PanelsSeen&) const = default;
  };
  static PanelsSeen PanelsNow();
  std::optional<PanelsSeen> panelsSeen_;
};

}  // namespace VIrizuzu
