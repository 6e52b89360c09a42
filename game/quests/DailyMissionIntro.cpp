/*
 * Shows the introduction to a daily mission with its trial gun and starts the mission when the
 * player accepts. Awake records the screen shape and the back button's position, which Layout uses
 * on each Show. Show then fills in the picture, gun and text and sets fade_ to zero, after which
 * Update fades the content in frame by frame. Hide closes the screen, and OnPlayClick hides it
 * before handing over to the region map.
 */
#include "game/quests/DailyMissionIntro.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/RegionMap.h"
#include "game/online/BundleUtil.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kTextInvite = 10272;
// The fade length is in seconds; the shift is in the back button's local units.
constexpr float kFade = 1.0f, kNotchShift = 50.0f;

void SetActive(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(on);
}

void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

// Sets the same alpha on the widgets found under the content, replacing whatever alpha each had.
void SetContentAlpha(hm::SceneObject* content, float alpha) {
  if (!content) return;
  for (hm::Widget* w : content->GetComponentsInChildren<hm::Widget>(true)) w->SetAlpha(alpha);
}

}  // namespace

void DailyMissionIntro::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "background", ctx, background);
  hm::ReadRef(props, "lbGunName", ctx, lbGunName);
  hm::ReadRef(props, "lbDescription", ctx, lbDescription);
  hm::ReadRef(props, "content", ctx, content);
  hm::ReadRef(props, "downloadingIcon", ctx, downloadingIcon);
  hm::ReadRef(props, "failedIcon", ctx, failedIcon);
  hm::ReadRef(props, "gun3DRoot", ctx, gun3DRoot);
  hm::ReadRef(props, "btnBack", ctx, btnBack);
  hm::ReadRef(props, "mainContent", ctx, mainContent);
  hm::ReadRef(props, "npc", ctx, npc);
}

// The back button's x is stored here, before Layout moves it. The height test prevents a division
// by zero and leaves both shape flags at their defaults. The notch test matches exactly 2436 by
// 1125, so the same screen held upright does not count.
void DailyMissionIntro::Awake() {
  const int w = hm::Screen::width(), h = hm::Screen::height();
  if (h > 0) {
    notched = w == 2436 && h == 1125;
    narrow = static_cast<float>(w) / static_cast<float>(h) < ManualScale::kRatio43;
  }
  if (hm::Transform* back = btnBack.Get()) backX_ = back->localPosition().x;
}

// Placed from the template's own position, so showing again never moves it further.
void DailyMissionIntro::Layout() {
  hm::Transform* back = btnBack.Get();
  if (notched && back) back->SetLocalPosition({backX_ + kNotchShift, back->localPosition().y, back->localPosition().z});
  // The flag covers only the narrow-screen changes below; the notch shift above runs on each Show
  // and gives the same x each time.
  if (!narrow || laidOut_) return;
  laidOut_ = true;
  ManualScale::SetUpButton(back, 0.8f, 29.0f, 281.0f);
  if (hm::Transform* main = mainContent.Get()) main->SetLocalScale({0.85f, 0.85f, 1.0f});
  if (hm::Transform* girl = npc.Get()) girl->SetLocalPosition({girl->localPosition().x, -80.0f, girl->localPosition().z});
}

void DailyMissionIntro::Show(std::int32_t region) {
  Layout();
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  sceneObject()->SetActive(true);
  if (hm::UITexture* bg = background.Get()) {
    std::string name = "RegionBG_" + std::to_string(region);
    auto picture = BundleUtil::LoadRegionBG(region, name);
    // When the region has no picture, region 1's is used. The name changes with it because the
    // texture path below is built from it; if that fails too, the background keeps its texture.
    if (!picture) {
      name = "RegionBG_1";
      picture = BundleUtil::LoadRegionBG(1, name);
    }
    if (picture) bg->SetTexture("RegionBGs/" + name, picture->width(), picture->height());
  }
  SetActive(downloadingIcon, false);
  SetActive(failedIcon, false);
  const HSystem* sys = HSystem::Existing();
  const auto weapons = ConfigManager::instance().configItem();
  // Null when there is no system, weapon table or matching record; RefreshGun then shows the
  // failed icon and the gun name is empty.
  itemConfig = sys && weapons ? weapons->GetConfigByID(sys->userData.MissionTrialId) : nullptr;
  HideAllGun();
  RefreshGun();
  // Text already in des is kept. The default, once stored, also stays for later calls.
  if (des.empty()) des = HUtil::GetString(kTextInvite);
  const std::string name = itemConfig ? HUtil::GetString(itemConfig->idName) : std::string();
  SetText(lbGunName, name);
  // The gun name goes into the description as its first argument, wrapped in colour markup that
  // ends at [-].
  SetText(lbDescription, HUtil::FormatComposite(des, {"[DE7F0A]" + name + "[-]"}));
  // Made transparent at once, so the content does not flash at full strength before the first
  // Update.
  SetContentAlpha(content.Get(), 0.0f);
  fade_ = 0.0f;
  isShow = true;
  hm::LogInfo("daily intro: shown for region " + std::to_string(region));
}

// Shows the gun only after Prepare succeeds; a missing record or a failed Prepare ends with the
// failed icon.
void DailyMissionIntro::RefreshGun() {
  if (!itemConfig) {
    SetActive(failedIcon, true);
    return;
  }
  if (!GunShowcase::Prepare(*itemConfig)) {
    SetActive(failedIcon, true);
    SetActive(downloadingIcon, false);
    return;
  }
  UpdateGun3DDisplay();
}

void DailyMissionIntro::UpdateGun3DDisplay() {
  SetActive(downloadingIcon, false);
  SetActive(failedIcon, false);
  hm::SceneObject* root = gun3DRoot.Get();
  // The gun is drawn only if both the record and the root exist. A missing root leaves both icons
  // hidden.
  if (itemConfig && root && !guns_.Show(*itemConfig, *root)) SetActive(failedIcon, true);
}

void DailyMissionIntro::Update() {
  // A negative fade_ means no fade is running, so the widgets are left alone.
  if (fade_ < 0.0f) return;
  // Uses unscaled time, so the fade runs even while game time is slowed or stopped. The limit
  // keeps alpha at 1 or below: 0.98 plus a 0.05 frame gives 1, not 1.03.
  fade_ = std::min(kFade, fade_ + hm::Time::unscaledDeltaTime());
  SetContentAlpha(content.Get(), fade_ / kFade);
  // Ends the fade after the final alpha has been applied, so the content stays fully visible.
  if (fade_ >= kFade) fade_ = -1.0f;
}

void DailyMissionIntro::Hide() {
  // Set before the screen closes, so the flag is already in place if closing enables the region
  // map.
  RegionMap::doNotUpdateWhenEnable = true;
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
  isShow = false;
}

// Hides first, so the intro is gone when the mission starts; without a current region map it only
// closes.
void DailyMissionIntro::OnPlayClick() {
  Hide();
  if (RegionMap* map = RegionMap::Current()) map->StartMissionOk(true);
}

// These strings are the names by which the component and its two handlers are found, so they must
// match the ones templates use.
void DailyMissionIntro::Register() {
  hm::ComponentRegistry::Register<DailyMissionIntro>("DailyMissionIntro");
  hm::Messages<DailyMissionIntro>::On("Hide", &DailyMissionIntro::Hide);
  hm::Messages<DailyMissionIntro>::On("OnPlayClick", &DailyMissionIntro::OnPlayClick);
}

DailyMissionIntro* GuiManager::dailyMissionIntro() {
  return FindOrDrawScreen<DailyMissionIntro>(world(), DailyMissionIntro::kTemplate);
}

}  // namespace VIrizuzu
