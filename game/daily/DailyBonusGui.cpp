/*
 * Queues, fills and pays out the login calendar. The controller takes the server date when it
 * arrives and puts the calendar on the popup queue; once its turn comes, Show passes the date to
 * the page, which turns it into a day number and lets DailyCalendar decide whether a reward is
 * due. A due reward's counters stay in pending_ until the action button stores them, pays the row
 * kept in dailyBonusConfig and saves the game. Closing the page brings back the main menu and pops
 * the queue, so a path that takes a turn without showing anything must pop it too.
 */
#include "game/daily/DailyBonusGui.h"
#include "game/daily/DialogDailyPack.h"
#include "game/daily/DialogLoginReward.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/render/Texture.h"
#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdsManager.h"
#include "game/config/ConfigWeapon.h"
#include "game/events/EventQuestManager.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2D.h"
#include "game/online/BundleUtil.h"
#include "game/quests/DailyQuestManager.h"
#include "game/events/EventGunTrial.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/PopupController.h"
#include "game/shop/ControlShop.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {
namespace {

// The same name registers the component and finds the kept controller, so both uses have to stay
// equal.
constexpr const char* kControllerName = "DailyBonusGuiController";

// Accepts a null object, and calls SetActive only when the object's own flag differs from the
// wanted one.
void SetShown(hm::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void SetText(hm::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Gives up the calendar's turn in the popup queue; without it the popups behind would keep
// waiting.
void PopQueue() {
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
}

void ShowMainMenu(bool shown) {
  if (ControlMap2D* map = ControlMap2D::Existing()) SetShown(map->mainMenu.Get(), shown);
}

// The wording is translated with its placeholder still in it and the number is put in afterwards,
// so day 3 reads "DAY 3" in English and each language can place the number where it needs it.
std::string DayText(std::int32_t day) {
  return HUtil::FormatComposite(HUtil::GetString("DAY {0}", false), {static_cast<std::int64_t>(day)});
}

// Boost pictures live in the battle-entry atlas, the other rewards in the result screen's.
void SetIcon(hm::UISprite* icon, const std::string& name, float scale) {
  if (!icon) return;
  const char* atlas = name.starts_with("Boost_") ? "Atlas/BattleEntry" : "Atlas/Result";
  // When the atlas doesn't load, the icon keeps the one it had.
  if (auto a = hm::UIAtlas::Load(atlas)) icon->SetAtlas(std::move(a));
  icon->SetSpriteName(name);
  // Sizes the icon from the sprite just named, so it has to follow the atlas and the name; the
  // scale then applies on top.
  icon->MakePixelPerfect();
  icon->transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace

// ---- a cell ----

void ItemDailyBonus::ShowMarks(bool taken, bool today) {
  SetShown(iconGot.Get(), taken);
  SetShown(iconGotBg.Get(), taken);
  // Despite its name, goGot marks today's cell, not a cell already taken.
  SetShown(goGot.Get(), today);
}

// Fills one cell of the page. For today's cell both `taken` and `today` are true, so the tick is
// first shown with the other marks and then hidden again at the end.
void ItemDailyBonus::_Init(const DailyBonusConfig& row, bool taken, bool today) {
  config = row;
  ItemDailyBonus* info = infoItem.Get();
  if (row.type == DailyBonusGui::kGun) {
    SetShown(gunObj.Get(), true);
    if (hm::UISprite* i = icon.Get()) SetShown(i->sceneObject(), false);
    // The network marker goes on first and comes off only when SetIconGunData finds the gun's
    // picture.
    SetShown(errorNetwork.Get(), true);
    if (info) SetShown(info->errorNetwork.Get(), true);
    SetIconGunData(row, taken, today);
    return;
  }
  SetShown(gunObj.Get(), false);
  if (hm::UISprite* i = icon.Get()) SetShown(i->sceneObject(), true);
  SetShown(errorNetwork.Get(), false);
  SetIcon(icon.Get(), row.icon, 0.8f);
  SetText(day.Get(), DayText(row.day));
  SetText(num.Get(), std::to_string(row.num));
  ShowMarks(taken, today);
  // Past and coming days stop here; only today's reward is copied to the detail cell.
  if (!today) return;
  SetInfoItem();
  // Today's tick waits for the claim.
  SetShown(iconGot.Get(), false);
  SetShown(iconGotBg.Get(), false);
}

// Copies this cell's reward to the detail cell, with a larger icon (1.2 against 0.8). Does nothing
// without a detail cell or when the cell refers to itself.
void ItemDailyBonus::SetInfoItem() {
  ItemDailyBonus* info = infoItem.Get();
  if (!info || info == this) return;
  info->config = config;
  SetIcon(info->icon.Get(), config.icon, 1.2f);
  if (hm::UISprite* i = info->icon.Get()) SetShown(i->sceneObject(), true);
  // The detail cell may still show a gun from an earlier fill, so the gun parts are switched off
  // explicitly.
  SetShown(info->gunObj.Get(), false);
  SetShown(info->errorNetwork.Get(), false);
  SetText(info->day.Get(), DayText(config.day));
  SetText(info->num.Get(), std::to_string(config.num));
}

// For a gun row `num` is the gun's item id, not an amount, so the label shows the gun's name. An
// id missing from the item table is logged and leaves the name empty, while the rest of the cell
// is still filled.
void ItemDailyBonus::SetIconGunData(const DailyBonusConfig& row, bool taken, bool today) {
  const auto items = ConfigManager::instance().configItem();
  const auto gun = items ? items->GetConfigByID(row.num) : nullptr;
  const std::string name = gun ? HUtil::GetString(gun->idName) : std::string();
  if (!gun) hm::LogWarning("login calendar: day " + std::to_string(row.day) + " names gun " + std::to_string(row.num) + ", not in the item table");
  if (hm::UISprite* i = icon.Get()) i->transform()->SetLocalScale({0.8f, 0.8f, 1});
  SetText(day.Get(), DayText(row.day));
  SetText(num.Get(), name);
  ShowMarks(taken, today);
  ItemDailyBonus* info = infoItem.Get();
  if (today) {
    if (info && info != this) {
      info->config = row;
      if (hm::UISprite* i = info->icon.Get()) SetShown(i->sceneObject(), false);
      SetShown(info->gunObj.Get(), true);
      SetText(info->day.Get(), DayText(row.day));
      SetText(info->num.Get(), name);
    }
    SetShown(iconGot.Get(), false);
    SetShown(iconGotBg.Get(), false);
  }
  // Clears the old picture first, so a gun whose picture is not available doesn't appear with the
  // previous one.
  if (hm::UITexture* t = gunImage.Get()) t->SetTexture("");
  const auto picture = BundleUtil::GunImage(row.icon);
  if (!picture) return;  // the cell keeps its network marker
  // The icon name serves as folder and file name: "abc" gives "Guns/abc/Images/abc".
  const std::string path = "Guns/" + row.icon + "/Images/" + row.icon;
  if (hm::UITexture* t = gunImage.Get()) t->SetTexture(path, picture->width(), picture->height());
  SetShown(errorNetwork.Get(), false);
  if (today && info && info != this) info->SetInfoItemGunData(path, picture->width(), picture->height());
}

// Runs on the detail cell itself, so gunImage and errorNetwork here are its own. It is reached
// only once the picture has been found.
void ItemDailyBonus::SetInfoItemGunData(const std::string& picture, int width, int height) {
  if (hm::UITexture* t = gunImage.Get()) t->SetTexture(picture, width, height);
  SetShown(errorNetwork.Get(), false);
}

void ItemDailyBonus::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "errorNetwork", ctx, errorNetwork);
  hm::ReadRef(props, "gunObj", ctx, gunObj);
  hm::ReadRef(props, "gunImage", ctx, gunImage);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "day", ctx, day);
  hm::ReadRef(props, "num", ctx, num);
  hm::ReadRef(props, "goGot", ctx, goGot);
  hm::ReadRef(props, "iconGot", ctx, iconGot);
  hm::ReadRef(props, "iconGotBg", ctx, iconGotBg);
  hm::ReadRef(props, "infoItem", ctx, infoItem);
}

// ---- the calendar ----

void DailyBonusGui::ShowMe(std::int64_t dateTicks) {
  if (TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, 0)) return;
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  // Without a server date the day is the device's.
  DailyCalendar::Clock clock = DailyCalendar::Clock::Server;
  // Under the cheat flag the day doesn't depend on dateTicks, and a negative result isn't replaced
  // by the device's day below.
  std::int32_t today = sys->isUseCheat ? HUtil::GetNumberOfDayFromMilestone()
                                       : HUtil::GetNumberOfDayFromMilestoneFMaster(dateTicks);
  if (today < 0 && !sys->isUseCheat) {
    today = DailyBonusGuiController::DeviceDay();
    clock = DailyCalendar::Clock::Device;
  }
  // Even the chosen clock can lie before the milestone; no day can be counted then, so the turn is
  // given up.
  if (today < 0) {
    PopQueue();
    return;
  }
  const DailyCalendar::Opening opening =
      DailyCalendar::Open({sys->userData.dayFirstGetGift, sys->userData.countLastDayGift}, today, clock);
  isGiveGift = opening.give;
  if (opening.give) {
    // Counted only at the claim, saved with the reward.
    pending_ = opening.counters;
  } else {
    // Nothing is due: the counters go straight into the profile, and an empty pending_ keeps the
    // button from paying.
    pending_.reset();
    sys->userData.dayFirstGetGift = opening.counters.first;
    sys->userData.countLastDayGift = opening.counters.last;
  }
  // A day that turns during the run brings its own page.
  if (!isInit || isGiveGift) {
    // Also sets dailyBonusConfig, which the claim pays, so it must run whenever a gift is due.
    // With nothing due, a page already filled is left alone.
    InitItemDailyReward(DailyCalendar::Position(opening.counters));
    isInit = true;
  }
  // The page has been filled by now even though it isn't shown, so ShowViewOnly has something to
  // display.
  if (!isGiveGift) {
    PopQueue();
    return;
  }
  isShowViewOnly = false;
  SetText(lbBtnClam.Get(), "CLAIM");
  ShowScreen();
  ShowMainMenu(false);
}

// Called from the claim after the counters are stored and before the reward is paid, so the
// SaveGame that follows covers all of it.
void DailyBonusGui::NewDayWork(HSystem& sys) {
  sys.dailyQuestManager().Init(true);
  sys.eventQuestManager().Init(true);
  sys.SetFreeSpinInNewDay(false);
  sys.SetFreeVideoWatched(0);
  if (AdsManager* ads = AdsManager::Instance()) ads->ReSetNewDay();
  // Assigned, not added, so what was left from the day before doesn't pile up.
  sys.userData.RemainTimeOfPlayEndless = 1;
  sys.RefreshEndlessWaveReward();
  sys.ResetTimeChallengeForLogger();
  sys.ResetFreeBoxTime();
  EventGunTrial::MonkeyEventResetDaily(sys);
}

// Shows the cells as the last fill left them. pending_ is untouched, so looking at the page
// doesn't use up a waiting reward.
void DailyBonusGui::ShowViewOnly() {
  isShowViewOnly = true;
  SetText(lbBtnClam.Get(), "OK");
  ShowScreen();
}

void DailyBonusGui::ShowScreen() {
  isOpenningDailyPack = true;
  SetShown(sceneObject(), true);
}

// Finds the page that holds `position` and fills its cells with consecutive days. With firstDay 8
// and todayCell 2, cell 0 shows day 8, cell 2 shows day 10 as today, and cells 0 to 2 count as
// taken.
void DailyBonusGui::InitItemDailyReward(std::int32_t position) {
  ConfigManager& config = ConfigManager::instance();
  const auto mainTable = config.configDailyBonus();
  const auto loopTable = config.configDailyBonusLoop();
  // A table that isn't loaded counts as having no rows.
  const std::int32_t mainRows = mainTable ? static_cast<std::int32_t>(mainTable->count()) : 0;
  const std::int32_t loopRows = loopTable ? static_cast<std::int32_t>(loopTable->count()) : 0;
  const auto page = DailyCalendar::PageOf(position, mainRows, loopRows);
  if (!page) {
    hm::LogError("login calendar: no rows for position " + std::to_string(position));
    return;
  }
  isFirstDataReward = page->mainTable;
  const auto& table = page->mainTable ? mainTable : loopTable;
  for (std::int32_t i = 0; i < MAXGIF; ++i) {
    const auto row = table->GetConfigByDay(page->firstDay + i);
    // Set before the missing-row check, so a day without a row resets the reward instead of
    // keeping the row of an earlier page.
    if (i == page->todayCell) dailyBonusConfig = row ? *row : DailyBonusConfig{};
    if (!row) {
      hm::LogWarning("login calendar: no row for day " + std::to_string(page->firstDay + i));
      continue;
    }
    // The template may hold fewer cells than a page has days; today's reward is recorded above
    // even when it has no cell.
    if (i < static_cast<std::int32_t>(listItemDaily.size())) {
      if (ItemDailyBonus* cell = listItemDaily[static_cast<std::size_t>(i)].Get()) {
        cell->_Init(*row, page->todayCell >= i, page->todayCell == i);
      }
    }
  }
}

// `num` is an amount except for kGun, where it is the item id to unlock. A type with no case of
// its own is passed on as the boost's id: type 12 with num 2 becomes AddBoostItems(12, 2, true).
void DailyBonusGui::GiveGift(HSystem& sys, const DailyBonusConfig& row) {
  switch (row.type) {
    case kGold: sys.AddPayMoney(row.num); break;
    case kCash: sys.AddGameMoney(row.num, -1); break;
    case kGrenades: sys.UpdateGrenades(row.num, true); break;
    case kAidKits: sys.UpdateAidKit(row.num, true); break;
    case kGun:
      sys.UnlockItemGun(row.num);
      sys.InventoryUpdate(row.num, DataPlayerDefault::Default_LevelGun);
      // The shop is refreshed only if it already exists, so that an open one shows the new gun.
      if (ControlShop* shop = ExistingShop()) shop->RefreshAllItem();
      break;
    default: sys.AddBoostItems(row.type, row.num, true); break;
  }
}

void DailyBonusGui::GiveGiftDailyReward() {
  HSystem* sys = HSystem::instance();
  // In view-only mode the button just closes the page. Since pending_ is emptied by the first
  // claim, a second press pays nothing.
  if (!isShowViewOnly && sys && pending_) {
    sys->userData.dayFirstGetGift = pending_->first;
    sys->userData.countLastDayGift = pending_->last;
    pending_.reset();
    // The day's renewals go with its count: a run that dies before the claim renews nothing twice.
    NewDayWork(*sys);
    GiveGift(*sys, dailyBonusConfig);
    sys->isGameResourceChanged = true;
    // One save after counters, renewals and reward, so the stored profile holds them together.
    sys->SaveGame();
  }
  BtnBackClick();
  DailyBonusGuiController* controller = DailyBonusGuiController::Kept();
  if (!isShowViewOnly && controller && controller->firstTimeDailyRewardRegion) {
    // Cleared before the region map is entered, so a later claim doesn't enter it again.
    controller->firstTimeDailyRewardRegion = false;
    ScreenNeighbours::Current().MapEnterRegion();
  }
}

// Goes through the screen manager when the controller is registered there, which reaches HideMe by
// way of the controller's Hide; otherwise the page closes itself.
void DailyBonusGui::BtnBackClick() {
  isOpenningDailyPack = false;
  GuiManager* gui = GuiManager::Existing();
  DailyBonusGuiController* controller = gui ? KeptController<DailyBonusGuiController>(*gui, kControllerName) : nullptr;
  if (controller && gui->IsRegistered(*controller)) gui->Hide(*controller);
  else HideMe();
}

// The common end of both modes. The queue is popped last, when the screen is off and the main menu
// is back.
void DailyBonusGui::HideMe() {
  SetShown(sceneObject(), false);
  isOpenningDailyPack = false;
  ShowMainMenu(true);
  PopQueue();
}

// Ids 10 to 17 index the names from 0: 10 gives "NoLimitBullet", 12 gives "IncreaseDamage50", and
// 9 or 18 gives "unknown".
std::string DailyBonusGui::GetBoostItemsName(std::int32_t itemID) {
  static constexpr const char* kNames[] = {"NoLimitBullet",   "NeverReload", "IncreaseDamage50", "IncreaseFireSpeed30",
                                           "DoubleGold",      "DoubleXP",    "DoubleFatalRate",  "NeverRepair"};
  return itemID >= 10 && itemID <= 17 ? kNames[itemID - 10] : "unknown";
}

void DailyBonusGui::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // The order of this list is the order of the days, since cell i receives the page's first day
  // plus i.
  hm::ReadRefs(props, "listItemDaily", ctx, listItemDaily);
  hm::ReadRef(props, "lbBtnClam", ctx, lbBtnClam);
}

// ---- the controller ----

hm::SceneObject* DailyBonusGuiController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  if (!TakeComponent(*screen, dailyBonusGui, templatePath())) return nullptr;
  // The screen starts at zero scale, which a Show that isn't view-only raises to one, and the page
  // object stays inactive until ShowScreen.
  screen->transform()->SetLocalScale(hm::Vector3::Zero());
  SetShown(dailyBonusGui->sceneObject(), false);
  return GuiController::Init();
}

void DailyBonusGuiController::Show(const ScreenParams& params) {
  bool viewOnly = false;
  if (!params.empty()) {
    // The pointer form of any_cast gives null for another type instead of throwing, so missing or
    // foreign parameters mean the claim mode.
    if (const auto* value = std::any_cast<bool>(&params[0])) viewOnly = *value;
  }
  if (DailyBonusGui* gui = dailyBonusGui.Get()) {
    if (viewOnly) {
      gui->ShowViewOnly();
    } else {
      gui->ShowMe(realDateTime);
      ProcessGetGoldFacebook();
      if (hm::SceneObject* screen = guiObject.Get()) {
        screen->transform()->SetLocalScale(hm::Vector3::One());
        screen->transform()->SetLocalPosition({});
      }
    }
  } else {
    PopQueue();
  }
  GuiController::Show(params);
}

void DailyBonusGuiController::Hide(const ScreenParams& params) {
  GuiController::Hide(params);
  // HideMe also pops the queue, so hiding through the manager needs no further call for that.
  if (DailyBonusGui* gui = dailyBonusGui.Get()) gui->HideMe();
}

void DailyBonusGuiController::Reset(const ScreenParams& params) {
  dayGetRealTime = 0;
  // From here QueueAuto goes by the device's day again, until InitWithServerTime sets the flag.
  isConnectingSV = false;
  GuiController::Reset(params);
}

void DailyBonusGuiController::ProcessGetGoldFacebook() {
  const std::int32_t today = HUtil::GetNumberOfDayFromMilestoneFMaster(realDateTime);
  HSystem* sys = HSystem::instance();
  // Day 0 is left out as well, because 0 in dayGetFreeFB means that no day has been recorded.
  if (today <= 0 || !sys) return;
  auto& u = sys->userData;
  // The first recorded day resets nothing. After that only a later day does: with 12 stored, day
  // 13 clears the invite count, while day 12 or 11 changes nothing.
  if (u.dayGetFreeFB == 0) {
    u.dayGetFreeFB = today;
  } else if (u.dayGetFreeFB < today) {
    u.dayGetFreeFB = today;
    u.isReceiveGoldInvited = false;
    u.numPeopleInvited = 0;
  }
  sys->ShowIconFacebookAndGoogle();
}

DailyBonusGuiController* DailyBonusGuiController::Kept() {
  GuiManager* gui = GuiManager::Existing();
  return gui ? KeptController<DailyBonusGuiController>(*gui, kControllerName) : nullptr;
}

// Checks the date and the controller before storing anything, so a refused date leaves the earlier
// state as it was.
bool DailyBonusGuiController::InitWithServerTime(std::int64_t dateTicks) {
  const std::int32_t day = HUtil::GetNumberOfDayFromMilestoneFMaster(dateTicks);
  if (day < 0) {
    hm::LogWarning("server date refused: before the calendar's first day");
    return false;
  }
  DailyBonusGuiController* controller = Kept();
  if (!controller) {
    hm::LogWarning("server date: no screen manager to keep it");
    return false;
  }
  controller->realDateTime = dateTicks;
  controller->timegetservertime = static_cast<std::int32_t>(hm::Time::realtimeSinceStartup());
  if (HSystem* sys = HSystem::instance()) TakeServerDate(*sys, dateTicks);
  controller->dayGetRealTime = day;
  controller->isConnectingSV = true;
  hm::LogInfo("server date: day " + std::to_string(day));
  // A date that comes after the map's first display still opens the calendar once.
  if (const ControlMap2D* map = ControlMap2D::Existing(); map && map->FirstDisplayDone()) QueueAuto();
  return true;
}

void DailyBonusGuiController::TakeServerDate(HSystem& sys, std::int64_t dateTicks) {
  // A refresh time of 0 means none has been set, so this runs once the level is reached and not
  // again while a time is stored.
  if (sys.userData.level >= HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION && sys.userData.TimeServerRefreshRewardEndless == 0) {
    sys.UpdateRealTimeToRefreshRewardsEndless(dateTicks, true);
    hm::Prefs::Current().SetString("TimeServerRefreshRewardEndless", std::to_string(sys.userData.TimeServerRefreshRewardEndless));
  }
  // Keeps the first server date of the run as the base for the day count below.
  if (sys.serverTimeStartPlayingGame == 0) sys.serverTimeStartPlayingGame = dateTicks;
  // Integer division drops the started day: 23 hours after the first date gives 0, 25 hours gives
  // 1.
  sys.playingTimeInDay = static_cast<std::int32_t>((dateTicks - sys.serverTimeStartPlayingGame) / hm::kTicksPerDay);
}

// Uses the same conversion as the server date, so both kinds of day count from the same milestone
// and can be compared.
std::int32_t DailyBonusGuiController::DeviceDay() {
  return HUtil::GetNumberOfDayFromMilestoneFMaster(hm::Clock::LocalTicks());
}

// With a server date the calendar waits for the network; without one it runs on the device's day.
bool DailyBonusGuiController::CanShowDailyRewards() {
  const DailyBonusGuiController* controller = Kept();
  if (!controller) return false;
  return !controller->isConnectingSV || hm::Reachability::Status() != hm::NetworkReachability::NotReachable;
}

bool DailyBonusGuiController::Queue(bool viewOnly, float delay) {
  PopupController* queue = PopupController::Instance();
  if (!queue || !CanShowDailyRewards()) return false;
  // A calendar already waiting in the world map's list isn't added twice; the caller gets false.
  if (queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::DAILYREWARD)) return false;
  // The callback may run much later, so it captures nothing and looks up the screen manager
  // afresh. viewOnly travels in the parameter list and arrives in Show as params[0].
  queue->Push(
      [](const PopupController::Params& params) {
        GuiManager* gui = GuiManager::Existing();
        if (!gui) {
          hm::LogError("login calendar: no screen manager; the queue moves on");
          PopQueue();
          return;
        }
        gui->Show(*KeptController<DailyBonusGuiController>(*gui, kControllerName), params);
      },
      PopupController::POPUP_NAME::DAILYREWARD, PopupController::POPUP_TYPE::CONTROLLER,
      PopupController::DISPLAY_TYPE::WORLDMAP, {viewOnly}, delay);
  return true;
}

bool DailyBonusGuiController::QueueAuto(float delay) {
  DailyBonusGuiController* controller = Kept();
  if (!controller) return false;
  // On the device's clock a day that turns during the run opens the calendar once more.
  const std::int32_t day = controller->isConnectingSV ? controller->dayGetRealTime : DeviceDay();
  // After an opening on day 40, further calls return false until the day is no longer 40.
  if (controller->showedDailyRewards && day == controller->autoShownDay_) return false;
  if (!Queue(false, delay)) return false;
  // Marked only after the calendar is really queued, so an attempt refused for lack of network or
  // a queue can be repeated later.
  controller->showedDailyRewards = true;
  controller->autoShownDay_ = day;
  return true;
}

// Must run before templates using these components are built, as they are found by these names.
// The message name ties the action button to the claim.
void RegisterDailyBonus() {
  RegisterDialogDailyPack();
  RegisterDialogLoginReward();
  hm::ComponentRegistry::Register<ItemDailyBonus>("ItemDailyBonus");
  hm::ComponentRegistry::Register<DailyBonusGui>("DailyBonusGui");
  hm::ComponentRegistry::Register<DailyBonusGuiController>(kControllerName);
  hm::Messages<DailyBonusGui>::On("GiveGiftDailyReward", &DailyBonusGui::GiveGiftDailyReward);
}

}  // namespace VIrizuzu
