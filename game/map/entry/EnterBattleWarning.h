#pragma once
// The loadout's warning dialog: the equipped guns are weaker than the mission asks (enter anyway or
// upgrade), or content still has to download.
#include <cstdint>
#include <functional>
#include <string>

namespace VIrizuzu {

class EnterBattleWarning {
 public:
  enum class WarningType : std::int32_t { Power = 0, Download = 1 };

  void Show(std::int32_t gunid);
  void ShowWarningDownload();
  void OnBtnYes();
  void OnBtnNo();
  void OnBtnBack() { Hide(); }
  void OnBtnBackOnly() { Hide(); }
  void Hide() { active = false; }

  std::string lbTitle;
  std::string lbCaption;
  std::string lbYes;
  std::string lbNo;
  std::int32_t _gunid = -1;
  WarningType warningtype = WarningType::Power;
  bool active = false;

  // Wired by the owning loadout screen; empty ones do nothing.
  std::function<void()> enterBattle;
  std::function<void(std::int32_t gunid)> openShop;
};

}  // namespace VIrizuzu
