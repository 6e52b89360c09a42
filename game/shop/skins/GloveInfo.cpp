/*
 * Fills two read-only glove panels from a glove's table row: a detail panel that is handed its
 * row, and a dialog that looks the live event's glove up by name. Texts come from the row's text
 * ids and pictures from a sprite name, which is checked against the atlas before the picture takes
 * its native size. The dialog sets its icon on the first Show but rewrites its texts on every
 * Show. The registration at the end ties both components and their button messages to the names
 * used in templates.
 */
#include "game/shop/skins/GloveInfo.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigSkin.h"
#include "game/events/EventStatics.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {

void ItemGloveDetail::SetData(const HandSkinRecord& glove) {
  SetText(glovename, HUtil::GetString(glove.nameID));
  if (hm::UISprite* s = pic.Get()) {
    s->SetSpriteName(glove.picName);
    // A name the atlas lacks has no native size to take, so the sprite keeps the size it already
    // had.
    if (HUtil::CheckAtlasGloveHaveSprite(*s)) s->MakePixelPerfect();
  }
  SetText(Hint, HUtil::GetString(glove.hintID));
  SetText(Detail, glove.GetDetailString());
}

void ItemGloveDetail::Hide() { sceneObject()->SetActive(false); }

void ItemGloveDetail::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "glovename", ctx, glovename);
  hm::ReadRef(props, "Detail", ctx, Detail);
  hm::ReadRef(props, "Hint", ctx, Hint);
  hm::ReadRef(props, "pic", ctx, pic);
}

void GuiHandSkinInfo::Show(bool isHandSkin) {
  sceneObject()->SetActive(true);
  if (!isLoadDataUI) {
    // The flag is set before the lookup, so the icon is tried once per dialog object, whether or
    // not the atlas has the sprite.
    isLoadDataUI = true;
    if (hm::UISprite* icon = iconHand.Get()) {
      icon->SetSpriteName(EventStatics::eventGlove);
      if (HUtil::CheckAtlasGloveHaveSprite(*icon)) {
        icon->MakePixelPerfect();
        icon->transform()->SetLocalScale({0.7f, 0.7f, 1});
      }
    }
  }
  SetActive(_BaseDialog, true);
  UpdateText(isHandSkin);
}

void GuiHandSkinInfo::UpdateText(bool isHandSkin) {
  SetText(txtBtnOK, "OK");
  // The owned line is written before the row lookup because it depends on the argument alone:
  // white with text 100095 when owned, red with text 100096 when not.
  if (hm::UILabel* l = txtDes2.Get()) {
    l->SetColor(isHandSkin ? hm::Color{1, 1, 1, 1} : hm::Color{1, 0, 0, 1});
    l->SetText(HUtil::GetString(isHandSkin ? kTextOwned : kTextNotOwned));
  }
  const auto gloves = ConfigManager::instance().configHandSkin();
  const auto glove = gloves ? gloves->GetConfigByName(EventStatics::eventGlove) : nullptr;
  if (!glove) {
    // A live event naming a glove the table lacks: the dialog says only whether it is owned.
    hm::LogWarning("glove information: no glove row named " + EventStatics::eventGlove);
    // Clears the three texts that need a row, so nothing from the template or an earlier Show
    // stays visible. The button and the owned line are already set.
    for (const auto* l : {&txtTitle, &txtDes1, &txtGunInfo}) SetText(*l, "");
    return;
  }
  SetText(txtTitle, HUtil::GetString(glove->nameID));
  SetText(txtDes1, HUtil::GetString(glove->hintID));
  SetText(txtGunInfo, glove->GetDetailString());
}

void GuiHandSkinInfo::Hide() {
  // Opened straight from a reward tile, not through the popup queue: closing releases nothing there.
  SetActive(_BaseDialog, false);
  sceneObject()->SetActive(false);
}

void GuiHandSkinInfo::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(_BaseDialog); HM_REF(txtBtnOK); HM_REF(txtTitle); HM_REF(txtDes1); HM_REF(txtDes2); HM_REF(txtGunInfo);
  HM_REF(iconHand);
#undef HM_REF
}

GuiHandSkinInfo* GuiManager::guiHandSkinInfo() {
  return FindOrDrawScreen<GuiHandSkinInfo>(world(), GuiHandSkinInfo::kTemplate);
}

void RegisterGloveInfo() {
  hm::ComponentRegistry::Register<ItemGloveDetail>("ItemGloveDetail");
  hm::ComponentRegistry::Register<GuiHandSkinInfo>("GuiHandSkinInfo");
  // Handlers are found by these strings, so renaming one here cuts off the template buttons that
  // send it.
  hm::Messages<ItemGloveDetail>::On("Hide", &ItemGloveDetail::Hide);
  hm::Messages<GuiHandSkinInfo>::On("OnBtnOk", &GuiHandSkinInfo::OnBtnOk);
  hm::Messages<GuiHandSkinInfo>::On("Hide", &GuiHandSkinInfo::Hide);
}

}  // namespace VIrizuzu
