#pragma once
// The zombie showcase at the end of a battle loading: the coming mission's zombies as turning
// models, one at a time, with each kind's name and typed description. The controller decides
// whether there is something to show; the screen holds the loading until the player continues.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/framework/GameTypes.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class ClipPlayer;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class TweenTextMatrix;
class ZombieBase;
struct BattleConfig;
struct ZombieRecord;
enum class ZombieModel : int32_t;

struct PreviewZBInfo {
  std::int32_t idZB = 0;
  std::int32_t idHat = 0;
  std::int32_t idShield = 0;
  bool operator==(const PreviewZBInfo&) const = default;
};

class ZombiePreviewer : public hm::Component {
 public:
  hm::Ref<ZombieBase> zbBase;
  hm::Vector3 posShow;
  std::int32_t indexAniShield = 0;
  std::shared_ptr<const ZombieRecord> zrConfig;
  PreviewZBInfo info;
  hm::Ref<hm::Transform> parent;
  hm::Vector3 curRot;
  std::string keyFind;
  std::string nameZB;

  // The description key of a kind with or without hat and shield: a Boomer with a hat is "1810".
  static std::string KeyFind(std::int32_t kind, bool hat, bool shield);
  // The shown name of a kind; empty for kinds the showcase has no model of.
  static std::string DisplayName(ZombieModel kind);
  static bool HasModelSource(ZombieModel kind);

  void Setup(const PreviewZBInfo& zb, hm::Transform* holder, const hm::Vector3& stand);
  void ShowModel(const std::vector<std::string>& arrClipAni, const std::vector<std::string>& arrClipAniAttack,
                 hm::UILabel* infoLB, hm::UILabel* nameLB);
  void HideModel();
  void Rot(float deltal_x, float deltal_y);
  // A fresh model of the kind (also sets nameZB); none without a source.
  ZombieBase* LoadPrefabByType(ZombieModel kind);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  bool BuildModel();
  void Animate(const std::vector<std::string>& idle, const std::vector<std::string>& attack);
  hm::Ref<hm::ClipPlayer> clips_;
  float idleAfter_ = 0;
};

class UiZombie3D : public hm::Component {
 public:
  static constexpr const char* kPathPreviewer = "Prefab/UI/GuiOptimizeMemory/ZombiePreviewer";
  static constexpr float kWaitAfterText = 0.5f;

  // Clip asset paths by model kind; shield carriers use their previewer's slot.
  std::vector<std::string> arrClipAni;
  std::vector<std::string> arrClipAniAttack;
  hm::Ref<hm::SceneObject> goShowZB;
  hm::Ref<hm::Transform> posShow;
  bool isShow = true;
  hm::Ref<hm::Transform> titleBG, bg, rotateControl;
  hm::Ref<hm::UILabel> info;
  hm::Ref<hm::UILabel> nameZB;
  hm::Ref<TweenTextMatrix> tweenTextMatrix;
  hm::Ref<hm::SceneObject> btnNext, btnBack;
  hm::Ref<hm::UILabel> lbTouchToReady;
  std::string pathPreviewer = kPathPreviewer;
  std::vector<PreviewZBInfo> listIFZB;
  std::vector<hm::Ref<ZombiePreviewer>> listView;
  std::int32_t indexShow = 0;
  float timeWait = 0;
  bool isCompleteTextEff = false;

  // Whether a mission of this kind may show the showcase at all.
  static bool KindShows(MissionType kind);

  void Show(const std::vector<PreviewZBInfo>& list);
  void Hide();
  void ShowModel(std::int32_t index);
  void NextZB();
  void BackZB();
  void OnDrag(float deltal_x, float deltal_y);
  void OnDragMessage(hm::Vector2 delta) { OnDrag(delta.x, delta.y); }
  void OnClick();
  void OnBtnOKClick() { OnClick(); }
  void OnComplete() { isCompleteTextEff = true; }
  // Whether a tap now continues into the battle (the bot waits for this).
  bool CanContinue() const { return isCompleteTextEff && timeWait <= 0; }

  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void FirstShow();
  void Release();
  void ReplayTweens(std::int32_t group);
  bool firstShown_ = false;
  // The model's 3D view (camera, light, holder), out of the scaled UI tree once shown.
  hm::Ref<hm::SceneObject> view_;
};

class UiZombie3DController : public GuiController {
 public:
  hm::Ref<UiZombie3D> uiZombie3D;
  bool reCheck = true;
  std::vector<PreviewZBInfo> listIFZB;

  UiZombie3DController();
  // Asked every frame at the last step of a battle loading: true when the showcase opens at once.
  bool CheckPreview();
  // The zombies of the coming mission that the showcase has a model of, in the battle's order.
  std::vector<PreviewZBInfo> GetListIDZB() const;
  // Opens the showcase through the screen manager; a showcase that cannot open releases the
  // loading, so the battle never waits on a missing screen.
  void Open();

  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};

void RegisterZombieShowcase();

}  // namespace VIrizuzu
