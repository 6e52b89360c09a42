#pragma once
// Short notices (toasts) for finished quests, tasks and achievements, one at a time on a board
// moved into view, and the options page of the five notification switches.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

namespace hm {
class SceneObject;
class Transform;
class UIBoxCollider;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

enum class NotifycationType : std::int32_t { Quest = 0, DailyQuest = 1, Achievement = 2, EventQuest = 3 };

class HNofitication : public hm::Component {
 public:
  static constexpr float kShowSeconds = 3.0f;
  static constexpr std::string_view kTitleColour = "E7701E|";

  struct NotificationInfo {
    NotifycationType Type = NotifycationType::Quest;
    std::string Des;
  };

  hm::Ref<hm::Transform> group, positionIn, positionOut;
  hm::Ref<hm::UILabel> lblTitle, lblCaption;
  hm::Ref<hm::UIPanel> thisPanel;
  hm::Ref<hm::UIBoxCollider> boardCollider;
  float timeToHide = 0.0f;
  NotifycationType CurType = NotifycationType::Quest;
  bool isShow = false;

  // The run's board, or none.
  static HNofitication* instance();

  void ShowQuest(std::string_view title, std::string_view message) { Queue(NotifycationType::Quest, title, message); }
  void ShowDailyQuest(std::string_view title, std::string_view message) {
    Queue(NotifycationType::DailyQuest, title, message);
  }
  void ShowAchi(std::string_view title, std::string_view message) { Queue(NotifycationType::Achievement, title, message); }
  void ShowEventQuest(std::string_view title, std::string_view message) {
    Queue(NotifycationType::EventQuest, title, message);
  }
  void ShowAuto(std::string_view title, std::string_view message);
  void MoveIn();
  void MoveOut();
  void NotificationClick();
  void Init() {}

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  struct Entry {
    std::string key;
    NotificationInfo info;
  };
  void Queue(NotifycationType type, std::string_view title, std::string_view message);
  void ShowFirstWaiting();
  hm::UIBoxCollider* Collider();

  // Waiting toasts keyed by coloured title, in slots: a new key takes the slot freed last, so it
  // can come before toasts queued earlier.
  std::vector<std::optional<Entry>> slots_;
  std::vector<std::size_t> freeSlots_;
};

// The options page's five notification switches; Back restores what Show found.
class NotificationGuiEvent : public hm::Component {
 public:
  hm::Ref<hm::UILabel> lbDaily, lbDailyQuest, lbEvent, lbGunRepaired, lbPromoPack;
  hm::Ref<hm::UISprite> spDaily, spDailyQuest, spEvent, spGunRepaired, spPromoPack;
  hm::Color blue{0.2f, 0.55f, 1.0f, 1.0f};
  hm::Color red{0.9f, 0.2f, 0.2f, 1.0f};
  bool isNotifyDailySave = true, isNotifyDailyQuestSave = true, isNotifyEventSave = true,
       isNotifyGunRepairedSave = true, isNotifyPromoPackSave = true;

  void Show();
  void NotifyDailyClick();
  void NotifyDailyQuestClick();
  void NotifyEventClick();
  void NotifyGunRepairedClick();
  void NotifyPromoPackClick();
  void SetOnColor(hm::UISprite* sprite) const;
  void SetOffColor(hm::UISprite* sprite) const;
  void Back();
  void Save();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void ShowSwitch(bool on, const hm::Ref<hm::UILabel>& label, const hm::Ref<hm::UISprite>& sprite) const;
  void Flip(bool& flag, const hm::Ref<hm::UILabel>& label, const hm::Ref<hm::UISprite>& sprite) const;
  void Close();
};

}  // namespace VIrizuzu
