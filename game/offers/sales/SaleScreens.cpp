/*
 * Runs the gun and boost sale popups, the sale-off event panel and the date and country checks of
 * the store sale. A controller's Show unpacks its params and hands them to its popup, which
 * records the sale and its deadline in HSystem before it fills the labels. Closing a popup, or
 * finding nothing to show, pops the popup queue, so a path that does neither would hold the queue
 * up. The event panel has no controller here: instance() finds or makes it and prepares it, and
 * its Show and Hide do nothing until that preparation has succeeded.
 */
#include "game/offers/sales/SaleScreens.h"

#include <algorithm>
#include <any>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/assets/Template.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/bank/GuiPayment.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigWeapon.h"
#include "game/events/EventNotiPopup.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/sales/GunSalePrices.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/PopupController.h"
#include "game/shop/ControlShop.h"

namespace VIrizuzu {
namespace {

// A date that cannot be converted becomes tick 0 instead of failing during static initialisation.
std::int64_t LocalDate(int year, int month, int day) { return hm::DateToTicks(year, month, day).value_or(0); }

void SetText(const hm::Ref<hm::UILabel>& l, const std::string& text) {
  if (hm::UILabel* label = l.Get()) label->SetText(text);
}
void SetShown(const hm::Ref<hm::SceneObject>& o, bool on) {
  if (hm::SceneObject* obj = o.Get()) obj->SetActive(on);
}
// The sprite is resized to its native size only when its atlas has the name; otherwise it keeps
// the size it had.
void ShowSprite(const hm::Ref<hm::UISprite>& s, const std::string& name) {
  hm::UISprite* sprite = s.Get();
  if (!sprite) return;
  sprite->SetSpriteName(name);
  if (HUtil::CheckAtlatHaveSprite(*sprite)) sprite->MakePixelPerfect();
}
// Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for a
// negative char, which bytes above 127 can be.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}
std::string Local(std::string_view english) { return HUtil::GetString(english, false); }

// Ends this popup's turn in the queue. Call it once per showing: a second call would take another
// entry off.
void PopQueue() {
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
}

std::int64_t Now() { return HUtil::GetNumberOfSecondsFromMilestone(); }

}  // namespace

// Both windows are in local ticks, to be compared with Clock::LocalTicks. The validity checks
// leave the end out, so the day named as the end is already outside the sale.
std::int64_t SaleoffEventController::m_dStartEventTime = LocalDate(2016, 8, 12);
std::int64_t SaleoffEventController::m_dEndEventTime = LocalDate(2016, 8, 20);
std::int64_t StoreSaleoffController::m_dStartEventTime = LocalDate(2016, 10, 14);
std::int64_t StoreSaleoffController::m_dEndEventTime = LocalDate(2016, 11, 3);

// ---- gun sale ----

void SaleUI::ShowSale(std::int32_t id, bool trialbtn) {
  HSystem* sys = HSystem::instance();
  // The gun already on sale is refused here, so showing it again does not extend its deadline. The
  // panel is left as it was, and the controller sees from its active state whether the queue must
  // move on.
  if (!sys || id == sys->idGunSale()) return;
  // Id and deadline are recorded before the weapon row is looked up, so an id without a row still
  // becomes the current sale.
  sys->idGunSale(id);
  sys->userData.timeSaleEnd = Now() + Default_SaleInSeconds;
  sys->isGameResourceChanged = true;
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByID(id) : nullptr;
  if (!row) {
    hm::LogWarning("gun sale: no weapon row " + std::to_string(id) + "; the sale is recorded, nothing shown");
    return;
  }
  sceneObject()->SetActive(true);
  ShowSprite(iconGun, row->picName);
  SetText(remainTime, Local("ONE TIME OFFER!"));
  SetText(namegun, HUtil::GetString(row->idName));
  SetText(price, std::to_string(row->priceSale));
  SetText(priceOld, std::to_string(row->priceUnlock));
  // Unlock price type 2 puts the iconGameMoneyOld icon beside the old price, and every other type
  // puts iconPayMoneyOld there, so exactly one of the two is on.
  const bool cashOld = row->priceTypeUnlock == 2;
  SetShown(iconGameMoneyOld, cashOld);
  SetShown(iconPayMoneyOld, !cashOld);
  SetText(percent, Local("SALE") + " " + std::to_string(GunSale::PercentOff(row->priceUnlock, row->priceSale)) + "%");
  SetShown(btnTry, trialbtn);
}

void SaleUI::OnEnable() {
  GuiManager* gui = GuiManager::instance();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  // On screens flagged for manual scaling the whole control group shrinks to 80 percent in width
  // and height; depth stays 1.
  if (shape && shape->isScale && allControl) allControl->transform()->SetLocalScale({0.8f, 0.8f, 1});
}

// Closing takes a confirmation, because leaving gives the offer up. Without a message box the
// click does nothing and the popup stays.
void SaleUI::BtnCloseSlick() {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  // The answer comes later, when the popup may be gone, so the callback holds a Ref and checks it
  // instead of using a raw this.
  hm::Ref<SaleUI> self(this);
  box->Show(HMessageType::Question, Local("Warning!"), Local("Do you want to leave this offer"),
            [self] {
              if (HMessageBox* b = HMessageBox::instance()) b->Hide();
              // Id 0 stands for no gun on sale. It also lets the same gun be offered again, since
              // ShowSale refuses only the id that is current.
              if (HSystem* sys = HSystem::instance()) sys->idGunSale(0);
              if (SaleUI* ui = self.Get()) ui->Hide();
            },
            [] {
              // Staying closes just the question; the sale, its deadline and the popup are
              // untouched.
              if (HMessageBox* b = HMessageBox::instance()) b->Hide();
            });
}

void SaleUI::BtnShopClick() {
  const HSystem* sys = HSystem::instance();
  // An existing shop opens straight at the gun on sale. Without one the map opens its shop, and no
  // gun is passed along. The sale id is kept either way, unlike on a confirmed close.
  if (ControlShop* shop = ExistingShop(); shop && sys) shop->ShowShop(sys->idGunSale(), false, false);
  else if (ControlMap2D* map = ControlMap2D::Existing()) map->OpenShop();
  Hide();
}

void SaleUI::BtnTryClick() {
  HSystem* sys = HSystem::instance();
  // The mission type is set before Battle is called, so that the battle starts with Trial already
  // in place.
  if (sys) sys->missiontype = MissionType::Trial;
  if (ControlMap2D* map = ControlMap2D::Existing(); map && sys) map->Battle(sys->userData.MissionTrialId);
  Hide();
}

// The way out shared by the shop, try and confirmed close buttons. The panel goes off before the
// queue is popped, so it is already inactive if the queue brings up another popup at once.
void SaleUI::Hide() {
  sceneObject()->SetActive(false);
  PopQueue();
}

void SaleUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "iconGun", ctx, iconGun);
  // Fields are grouped by type because a braced list of pairs needs one element type: labels in
  // this loop, scene objects in the next. The key is the property name in the template data.
  for (const auto& [key, field] : {std::pair{"namegun", &namegun}, std::pair{"remainTime", &remainTime},
                                   std::pair{"price", &price}, std::pair{"percent", &percent},
                                   std::pair{"priceOld", &priceOld}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
  for (const auto& [key, field] : {std::pair{"iconGameMoneyOld", &iconGameMoneyOld},
                                   std::pair{"iconPayMoneyOld", &iconPayMoneyOld}, std::pair{"btnTry", &btnTry},
                                   std::pair{"allControl", &allControl}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
}

// ---- boost sale ----

std::int32_t BoostSaleUI::GetPriceSaleOffBoost(BoostItems boost) {
  // Four boosts have a sale price. The 0 for the others means "cannot be shown on sale", and both
  // ShowSale and the controller test for it.
  switch (boost) {
    case BoostItems::NoLimitBullet: return SALE_OFF_PRICE_INFIBULLET;
    case BoostItems::NeverReload: return SALE_OFF_PRICE_NORELOAD;
    case BoostItems::DoubleGold: return SALE_OFF_PRICE_DOUBLECASH;
    case BoostItems::NeverRepair: return SALE_OFF_PRICE_NEVERREPAIR;
    default: return 0;
  }
}

std::int32_t BoostSaleUI::GetIdItemByBoostID(BoostItems boost) {
  const auto value = static_cast<std::int32_t>(boost);
  // Boost values 0 to 7 map to pack ids 10 to 17, so 3 gives 13; a value outside that range, such
  // as 8, gives 0.
  return value >= 0 && value <= 7 ? value + 10 : 0;
}

void BoostSaleUI::ShowSale(BoostItems boost) {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  // Recorded first, as for the gun sale, but with no test for the same boost: each call starts the
  // deadline afresh. The controller relies on this order when it calls with a boost that has no
  // price.
  sys->idBoostSale(static_cast<std::int32_t>(boost));
  sys->userData.timeSaleBoostEnd = Now() + Default_SaleInSeconds;
  sys->isGameResourceChanged = true;
  const std::int32_t sale = GetPriceSaleOffBoost(boost);
  if (sale == 0) return;
  const auto packs = ConfigManager::instance().configBasicGamePack();
  const auto pack = packs ? packs->GetConfigByTypeA(GetIdItemByBoostID(boost)) : nullptr;
  if (!pack) {
    hm::LogWarning("boost sale: no pack row for boost " + std::to_string(static_cast<int>(boost)));
    return;
  }
  ShowSprite(iconGun, pack->icon);
  SetText(namegun, HUtil::GetString(pack->idText));
  // The pack's current price serves as the crossed price here, and the cast drops any fraction
  // before the percentage is worked out.
  const auto old = static_cast<std::int32_t>(pack->newPrice);
  SetText(priceOld, std::to_string(old));
  SetText(price, std::to_string(sale));
  SetText(percent, std::to_string(GunSale::PercentOff(old, sale)) + "%");
}

void BoostSaleUI::Update() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  // Keeps the low 32 bits of the difference and reads them as signed, so a deadline passed 60
  // seconds ago gives -60. Exactly 0 still counts as running.
  const auto remaining = static_cast<std::int32_t>(static_cast<std::uint32_t>(sys->userData.timeSaleBoostEnd - Now()));
  if (remaining < 0) {
    // Id -1 means no boost on sale. The test keeps the setter from being called again on every
    // later update.
    if (sys->idBoostSale() != -1) sys->idBoostSale(-1);
    SetText(remainTime, Local("Time Out."));
    // The button stays off until the controller's next Show turns it on again.
    if (hm::UIButton* b = btnShop.Get()) b->SetIsEnabled(false);
    return;
  }
  // The bracketed code is a colour tag that turns the time after it green.
  SetText(remainTime, Local("Remain Time") + " [00FF00]" + HUtil::TimeToString(remaining));
}

void BoostSaleUI::BtnShopClick() {
  if (GuiPayment* bank = GuiPayment::instance()) bank->ShowPayment(BankShopTab::Extra);
  BtnCloseClick();
}

// Closing only hides the popup: the boost on sale and its deadline stay, unlike the gun sale,
// which a confirmed close ends.
void BoostSaleUI::BtnCloseClick() {
  sceneObject()->SetActive(false);
  PopQueue();
}

void BoostSaleUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "iconGun", ctx, iconGun);
  hm::ReadRef(props, "btnShop", ctx, btnShop);
  for (const auto& [key, field] : {std::pair{"namegun", &namegun}, std::pair{"remainTime", &remainTime},
                                   std::pair{"price", &price}, std::pair{"percent", &percent},
                                   std::pair{"priceOld", &priceOld}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
}

// ---- controllers ----

hm::SceneObject* SaleUIController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  // A template that does not load, or that lacks the popup component, makes Init fail with null.
  // On success the screen starts hidden, and Show decides whether it appears.
  if (!screen || !TakeComponent(*screen, saleUI, templatePath())) return nullptr;
  screen->SetActive(false);
  return GuiController::Init();
}

void SaleUIController::Show(const ScreenParams& params) {
  std::int32_t gun = 0;
  bool trial = false;
  if (!params.empty()) {
    // The pointer form of any_cast gives null for any other type, so a param must hold exactly
    // std::int32_t, and the next one exactly bool; a mismatch keeps the default. With gun still 0
    // and no sale running, ShowSale returns at once and the queue moves on.
    if (const auto* v = std::any_cast<std::int32_t>(&params[0])) gun = *v;
  }
  if (params.size() > 1) {
    if (const auto* v = std::any_cast<bool>(&params[1])) trial = *v;
  }
  if (SaleUI* ui = saleUI.Get()) ui->ShowSale(gun, trial);
  GuiController::Show(params);
  // Nothing shown (the same gun again, or no row): the queue must not wait for a close.
  if (!saleUI || !saleUI->sceneObject()->activeSelf()) PopQueue();
}

void SaleUIController::Hide(const ScreenParams& params) {
  // The popup's own Hide pops the queue, so it is called only while the panel is active. A popup
  // closed by its button has already popped, and a second pop would drop the next entry.
  if (SaleUI* ui = saleUI.Get(); ui && ui->sceneObject()->activeSelf()) ui->Hide();
  GuiController::Hide(params);
}

SaleUIController* SaleUIController::Of(GuiManager& gui) { return KeptController<SaleUIController>(gui, kName); }

hm::SceneObject* BoostSaleUIController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen || !TakeComponent(*screen, saleUI, templatePath())) return nullptr;
  screen->SetActive(false);
  return GuiController::Init();
}

void BoostSaleUIController::Show(const ScreenParams& params) {
  BoostItems boost = BoostItems::None;
  if (!params.empty()) {
    // Only a BoostItems value is accepted; a plain integer leaves None, which has no price and
    // takes the branch below.
    if (const auto* v = std::any_cast<BoostItems>(&params[0])) boost = *v;
  }
  BoostSaleUI* ui = saleUI.Get();
  // Without a popup or a price the base Show is skipped and the queue is popped at once, since no
  // close button will be there to do it.
  if (!ui || BoostSaleUI::GetPriceSaleOffBoost(boost) == 0) {
    if (ui) ui->ShowSale(boost);  // recorded, nothing shown
    PopQueue();
    return;
  }
  ui->sceneObject()->SetActive(true);
  // An earlier sale that ran out has left the button disabled, so it is enabled before each new
  // showing.
  if (hm::UIButton* b = ui->btnShop.Get()) b->SetIsEnabled(true);
  ui->ShowSale(boost);
  GuiController::Show(params);
}

void BoostSaleUIController::Hide(const ScreenParams& params) {
  // Same guard as for the gun sale: closing pops the queue, so it must happen only while the popup
  // is open.
  if (BoostSaleUI* ui = saleUI.Get(); ui && ui->sceneObject()->activeSelf()) ui->BtnCloseClick();
  GuiController::Hide(params);
}

void BoostSaleUIController::CorrectPosition() {
  if (BoostSaleUI* ui = saleUI.Get()) ui->transform()->SetLocalPosition({0, 0, 0});
}

BoostSaleUIController* BoostSaleUIController::Of(GuiManager& gui) {
  return KeptController<BoostSaleUIController>(gui, kName);
}

// ---- sale-off event ----

SaleoffEventController* SaleoffEventController::instance() {
  GuiManager* gui = GuiManager::instance();
  if (!gui) return nullptr;
  hm::Transform* parent = gui->screenParent();
  // The panel is found again by its object name, so the name given after creation must match this
  // one exactly; otherwise each call would build another panel.
  if (hm::Transform* existing = parent ? parent->Find("221HEventDialogs") : nullptr) {
    if (auto* c = existing->sceneObject()->GetComponent<SaleoffEventController>()) return c;
  }
  const auto source = hm::Template::Load(kPath);
  hm::SceneObject* screen = source ? source->Instantiate(*gui->world(), parent) : nullptr;
  SaleoffEventController* panel = screen ? screen->GetComponent<SaleoffEventController>() : nullptr;
  if (!panel) {
    hm::LogError("sale-off event: no panel at " + std::string(kPath));
    return nullptr;
  }
  screen->SetName("221HEventDialogs");
  // Preparation is done once, when the panel is created. Later calls return the found panel as it
  // stands, with the texts and package chosen then.
  panel->InitDataEvent();
  return panel;
}

// The texts are kept in members because two of them have slots to fill later: the sale info takes
// the percentage, and the time text takes the countdown on each update.
void SaleoffEventController::SetupEventText() {
  m_sTitleEvent = HUtil::GetString(kTextTitle);
  m_sDescEvent = HUtil::GetString(kTextDesc);
  m_sDesctimeEvent = HUtil::GetString(kTextTimeDesc);
  m_sSaleOffInfo = HUtil::GetString(kTextSaleInfo);
}

bool SaleoffEventController::isValidCountries() {
  const HSystem* sys = HSystem::instance();
  return sys && std::ranges::find(effectCountries, sys->countryAutoDetect) != effectCountries.end();
}

bool SaleoffEventController::IsValidEventTime() {
  const std::int64_t now = hm::Clock::LocalTicks();
  return m_dStartEventTime <= now && now < m_dEndEventTime;
}

void SaleoffEventController::InitDataEvent() {
  sceneObject()->SetActive(false);
  // After the end prepared_ stays false, which turns Show and Hide into no-ops. A panel made
  // before the start is prepared all the same, so callers test the start with IsValidEventTime.
  if (hm::Clock::LocalTicks() > m_dEndEventTime) return;
  SetupEventText();
  SetText(eventTitle, Upper(m_sTitleEvent));
  SetText(eventDesc, m_sDescEvent);
  isShowed = false;
  const HSystem* sys = HSystem::instance();
  // Without an HSystem the player counts as a free user. This one flag picks item, price, amount
  // and percentage together, so they always belong to the same package.
  const bool paid = sys && sys->isPaidUser();
  if (EventPackObject* pack = packageInfo.Get()) {
    pack->InitPackage(paid ? itemPaidUser : itemFreeUser, paid ? m_fPriceForPaidUser : m_fPriceForFreeUser,
                      paid ? m_iAmountForPaidUser : m_iAmountForFreeUser,
                      HUtil::FormatComposite(m_sSaleOffInfo, {static_cast<std::int64_t>(
                                                                   paid ? m_iSaleOffPaidUserPercent : m_iSaleOffFreeUserPercent)}));
  }
  prepared_ = true;
}

void SaleoffEventController::Show() {
  if (!prepared_) return;
  sceneObject()->SetActive(true);
  // The end values are set on every showing because Hide runs the same tween the other way round,
  // from 1 to 0.
  if (hm::ScaleTween* tw = twScale.Get()) {
    tw->from = {0, 0, 0};
    tw->to = {1, 1, 1};
    tw->duration = 0.3f;
    tw->ResetToBeginning();
    tw->PlayForward();
  }
  // From here Update writes the countdown, so the label already holds a time when ShowParts
  // reveals it.
  isShowed = true;
  if (ControlMap2D* map = ControlMap2D::Existing(); map && map->mainMenu) map->mainMenu->SetActive(false);
  StartRoutine(ShowParts());
}

hm::Routine SaleoffEventController::ShowParts() {
  // Either argument may be null: an object without a tween simply appears, and a tween without an
  // object still plays.
  const auto appear = [](hm::SceneObject* o, hm::ScaleTween* tw) {
    if (o) o->SetActive(true);
    if (!tw) return;
    tw->from = {0, 0, 0};
    tw->to = {1, 1, 1};
    tw->duration = 0.3f;
    tw->ResetToBeginning();
    tw->PlayForward();
  };
  // The waits add up: the package comes at 0.3 s, as the panel's own 0.3 s growth ends, the
  // countdown at 0.8 s and the back button at 0.9 s.
  co_await hm::WaitSeconds(0.3f);
  if (EventPackObject* pack = packageInfo.Get()) {
    pack->sceneObject()->SetActive(true);
    pack->Show();
  }
  co_await hm::WaitSeconds(0.5f);
  appear(eventEndDesc ? eventEndDesc->sceneObject() : nullptr, twScaleLabelTimer.Get());
  co_await hm::WaitSeconds(0.1f);
  appear(btnBack.Get(), twScalebtnBack.Get());
}

void SaleoffEventController::Hide() {
  if (!prepared_) return;
  if (hm::ScaleTween* tw = twScale.Get()) {
    tw->from = {1, 1, 1};
    tw->to = {0, 0, 0};
    tw->duration = 0.5f;
    tw->ResetToBeginning();
    tw->PlayForward();
  }
  // The routine is started only on a panel active in the hierarchy. The main menu comes back at
  // once, without waiting for the closing animation.
  if (sceneObject()->activeInHierarchy()) StartRoutine(CloseParts());
  if (ControlMap2D* map = ControlMap2D::Existing(); map && map->mainMenu) map->mainMenu->SetActive(true);
}

hm::Routine SaleoffEventController::CloseParts() {
  // The panel goes off 0.4 s into the 0.5 s shrink, just before the tween ends.
  co_await hm::WaitSeconds(0.4f);
  // The parts are switched off one by one so that the next ShowParts can bring them in again in
  // turn.
  if (eventEndDesc) eventEndDesc->sceneObject()->SetActive(false);
  SetShown(btnBack, false);
  if (EventPackObject* pack = packageInfo.Get()) pack->sceneObject()->SetActive(false);
  isShowed = false;
  sceneObject()->SetActive(false);
}

void SaleoffEventController::Update() {
  if (!isShowed) return;
  // Clamped at 0, so a panel left open past the end shows no negative time. Running out does not
  // close it.
  const std::int64_t left = std::max<std::int64_t>(m_dEndEventTime - hm::Clock::LocalTicks(), 0);
  SetText(eventEndDesc, HUtil::FormatComposite(m_sDesctimeEvent, {HUtil::TimeToString(left)}));
}

void SaleoffEventController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "eventTitle", ctx, eventTitle);
  hm::ReadRef(props, "eventDesc", ctx, eventDesc);
  hm::ReadRef(props, "eventEndDesc", ctx, eventEndDesc);
  hm::ReadRef(props, "packageInfo", ctx, packageInfo);
  hm::ReadRef(props, "btnBack", ctx, btnBack);
  hm::ReadRef(props, "twScale", ctx, twScale);
  hm::ReadRef(props, "twScaleLabelTimer", ctx, twScaleLabelTimer);
  hm::ReadRef(props, "twScalebtnBack", ctx, twScalebtnBack);
}

// ---- store sale labels ----

bool StoreSaleoffController::IsValidCountries() {
  const HSystem* sys = HSystem::instance();
  if (!sys) return false;
  // The cheat flag passes the check in any country; otherwise only the first listed country does.
  // Without an HSystem the answer is no.
  return sys->isUseCheat || sys->countryAutoDetect == effectCountries.front();
}

bool StoreSaleoffController::IsValidEventTime() {
  const std::int64_t now = hm::Clock::LocalTicks();
  return m_dStartEventTime <= now && now < m_dEndEventTime;
}

void RegisterSaleScreens() {
  hm::ComponentRegistry::Register<SaleUI>("SaleUI");
  hm::ComponentRegistry::Register<BoostSaleUI>("BoostSaleUI");
  hm::ComponentRegistry::Register<SaleUIController>(SaleUIController::kName);
  hm::ComponentRegistry::Register<BoostSaleUIController>(BoostSaleUIController::kName);
  hm::ComponentRegistry::Register<SaleoffEventController>("SaleoffEventController");
  // Button handlers are bound by type and name, so SaleUI and BoostSaleUI can both answer
  // BtnShopClick, each with its own method.
  hm::Messages<SaleUI>::On("BtnCloseSlick", &SaleUI::BtnCloseSlick);
  hm::Messages<SaleUI>::On("BtnShopClick", &SaleUI::BtnShopClick);
  hm::Messages<SaleUI>::On("BtnTryClick", &SaleUI::BtnTryClick);
  hm::Messages<BoostSaleUI>::On("BtnShopClick", &BoostSaleUI::BtnShopClick);
  hm::Messages<BoostSaleUI>::On("BtnCloseClick", &BoostSaleUI::BtnCloseClick);
  hm::Messages<SaleoffEventController>::On("OnBtnBack", &SaleoffEventController::OnBtnBack);
}

}  // namespace VIrizuzu
