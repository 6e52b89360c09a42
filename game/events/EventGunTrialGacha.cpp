// The gacha boxes of a form-3 gun-trial week and the screen's side of an opening.
#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"
#include "game/bank/DialogNotEnough.h"
#include "game/battle/lootbox/OpenBoxScreen.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventScreenKit.h"
#include "game/events/LazyEventController.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilTime.h"
#include "game/online/ProfileRecords.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

using namespace EventKit;
using OpenType = GachaRules::OpenType;

namespace {

// The first text takes one argument, the "have/need" pair, the second takes the smallest and
// largest piece count, and the third is a plain prefix for the countdown.
constexpr std::int32_t kTextKills = 29011, kTextPieces = 29012, kTextNextFree = 29013;

// Stored next-free times and the checks against them both use this one clock, so they stay
// comparable.
std::int64_t Now() { return hm::Clock::FileTimeUtc(); }

// Null while no GuiManager exists, so a caller that sets the atlas on a sprite tests it first.
std::shared_ptr<const hm::UIAtlas> MultiEventAtlas() {
  GuiManager* gui = GuiManager::Existing();
  return gui ? gui->uiAtlasMonkeyEvent : nullptr;
}

// Measures the text as printed now, cut to a whole number, so call it after SetText. A missing
// label counts as width 0.
std::int32_t TextWidth(const hm::Ref<hm::UILabel>& label) {
  const hm::UILabel* l = label.Get();
  return l ? static_cast<std::int32_t>(l->printedSize().x) : 0;
}

// Moves only along x, so the y and z laid out in the prefab survive. A null widget is ignored.
void PlaceX(hm::Widget* w, float x) {
  if (!w) return;
  const hm::Vector3 p = w->transform()->localPosition();
  w->transform()->SetLocalPosition({x, p.y, p.z});
}

}  // namespace

// ---------------------------------------------------------------- the screen's side

std::int64_t EventGunTrial::GetNextFreeByBoxId(std::int32_t id) const {
  // 0 stands for "nothing stored": no profile entry, no map yet, or no time for this box.
  const MiniEventStoreData* data = curuserData();
  if (!data || !data->timenextfree) return 0;
  const std::int64_t* t = data->timenextfree->find(id);
  return t ? *t : 0;
}

void EventGunTrial::SetNextFreeByBoxId(std::int32_t id, std::int64_t time) {
  MiniEventStoreData* data = curuserData();
  if (!data) return;
  // The map is optional in the profile entry and is created on the first write.
  if (!data->timenextfree) data->timenextfree = OrderedMap<std::int32_t, std::int64_t>{};
  (*data->timenextfree)[id] = time;
}

// In a gacha week rankclaimed holds packed counters instead of claimed ranks. Each number carries
// the box, the way of opening, the total count and today's count, and CounterOf tells whether it
// belongs to the pair asked for. No match means the box was never opened that way.
std::int32_t EventGunTrial::GetTimeOpen(std::int32_t boxid, OpenType opentype) const {
  const MiniEventStoreData* data = curuserData();
  if (!data || !data->rankclaimed) return 0;
  for (const std::int32_t c : *data->rankclaimed)
    if (GachaRules::CounterOf(c, boxid, opentype)) return GachaRules::TimesOf(c);
  return 0;
}

std::int32_t EventGunTrial::GetTimeOpenInDay(std::int32_t boxid, OpenType opentype) const {
  const MiniEventStoreData* data = curuserData();
  if (!data || !data->rankclaimed) return 0;
  for (const std::int32_t c : *data->rankclaimed)
    if (GachaRules::CounterOf(c, boxid, opentype)) return GachaRules::TodayOf(c);
  return 0;
}

// Overwrites the counter of this box and way in place and appends only when none matches, so
// repeated openings do not grow the list. Both counts are packed into one number, so the caller
// has to pass both even if only one changed.
void EventGunTrial::SetTimeOpen(std::int32_t boxid, OpenType opentype, std::int32_t opentime, std::int32_t openinday) {
  MiniEventStoreData* data = curuserData();
  if (!data) return;
  if (!data->rankclaimed) data->rankclaimed = std::vector<std::int32_t>{};
  auto& list = *data->rankclaimed;
  const std::int32_t code = GachaRules::EncodeCounter(boxid, opentype, opentime, openinday);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (GachaRules::CounterOf(*it, boxid, opentype)) {
      *it = code;
      return;
    }
  }
  list.push_back(code);
}

// Takes no payment itself: the box's Open methods charge first and then call this. Without an
// HSystem it returns before anything is drawn or counted.
void EventGunTrial::OpenGacha(std::int32_t boxid, OpenType opentype) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  curboxid = boxid;
  curopentype = opentype;
  // The number of this opening, counting itself: with 2 stored it becomes 3, the reward rows for
  // opening 3 are asked for, and 3 is written back below. Both counts stop at kMaxCount so that
  // they still fit the packed counter.
  curopentime = std::min(GachaRules::kMaxCount, GetTimeOpen(boxid, opentype) + 1);
  curopeninday = std::min(GachaRules::kMaxCount, GetTimeOpenInDay(boxid, opentype) + 1);
  const auto rewards = ConfigManager::instance().configForm3GachaReward();
  const auto rows = rewards ? rewards->GetRewardList(boxid, static_cast<std::int32_t>(opentype), curopentime)
                            : ConfigForm3GachaReward::RecordList{};
  // The draw happens once. The same list is granted here and later shown by the opening screen, so
  // the two cannot differ.
  curGachaRewards = sys->lazyEventController().GetGachaRewardFrom3(rows);
  // Granted, counted and saved here, when it is paid: a quit during the opening loses nothing.
  sys->lazyEventController().GiveEventReward(curGachaRewards);
  // Has to come before SaveGame, or the save would hold the rewards without the opening that
  // produced them.
  SetTimeOpen(curboxid, curopentype, curopentime, curopeninday);
  sys->isGameResourceChanged = true;
  sys->SaveGame();
  UpdateProgressPieceForm3();
  const auto boxes = ConfigManager::instance().configForm3GachaBox();
  const auto box = boxes ? boxes->GetBoxByType(boxid) : nullptr;
  OpenBoxScreen* screen = OpenBoxScreen::Get();
  // Without an opening screen only the show is skipped, as the rewards are already granted and
  // saved.
  if (!screen) return;
  // The callback runs later, when the event screen may be gone, so it goes through a Ref and
  // checks it instead of holding a raw pointer.
  hm::Ref<EventGunTrial> self = this;
  screen->StartOpenBox(curGachaRewards, MultiEventAtlas(), box ? box->boxsprite : "", box ? box->boxopensprite : "",
                       [self] {
                         if (EventGunTrial* s = self.Get()) s->OpenBoxScreenDone();
                       });
}

void EventGunTrial::OpenBoxScreenDone() { UpdateProgressPieceForm3(); }

// ---------------------------------------------------------------- a box

void EventGunTrialGachaBox::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  // Only the widgets come from the prefab. The owner and the box record are not read here and must
  // be set before the box can show free openings or kill progress.
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "banner", ctx, banner);
  hm::ReadRef(props, "priceIcon", ctx, priceIcon);
  hm::ReadRef(props, "killBar", ctx, killBar);
  hm::ReadRef(props, "pieceIcon", ctx, pieceIcon);
  hm::ReadRef(props, "priceLabel", ctx, priceLabel);
  hm::ReadRef(props, "description", ctx, description);
  hm::ReadRef(props, "killLabel", ctx, killLabel);
  hm::ReadRef(props, "timerLabel", ctx, timerLabel);
  hm::ReadRef(props, "btnOpen", ctx, btnOpen);
  hm::ReadRef(props, "timerGroup", ctx, timerGroup);
  hm::ReadRef(props, "killGroup", ctx, killGroup);
  hm::ReadRef(props, "orSeparator", ctx, orSeparator);
  hm::ReadRef(props, "desParent", ctx, desParent);
}

// Fills the cached counts before Refresh, because the button text prints totalfree and the kill
// requirement depends on curopenindaybymission. A null record leaves the widgets as they were.
void EventGunTrialGachaBox::SetUp(ConfigForm3GachaBox::RecordPtr box) {
  boxrecord = std::move(box);
  if (!boxrecord) return;
  if (hm::UISprite* s = banner.Get()) {
    if (GuiManager* gui = GuiManager::Existing(); gui && gui->uiAtlasMonkeyEventStatics)
      s->SetAtlas(gui->uiAtlasMonkeyEventStatics);
    s->SetSpriteName(boxrecord->bannersprite);
  }
  if (boxrecord->freebytime > 0) totalfree = GetTotalFreeOpen();
  const EventGunTrial* screen = owner.Get();
  curopenindaybymission = screen ? screen->GetTimeOpenInDay(boxrecord->BoxType, OpenType::FreeByKillZombie) : 0;
  UpdateBoxDes();
  Refresh();
}

// A way exists for a box when its config value is above zero. This says nothing about whether the
// player can use it now.
bool EventGunTrialGachaBox::HaveOpenType(OpenType type) const {
  if (!boxrecord) return false;
  switch (type) {
    case OpenType::FreeByTime: return boxrecord->freebytime > 0;
    case OpenType::FreeByKillZombie: return boxrecord->freebykillzombies > 0;
    case OpenType::PriceGold: return boxrecord->pricegold > 0;
    case OpenType::PriceTicket: return boxrecord->pricetoken > 0;
    case OpenType::None: return false;
  }
  return false;
}

// The paid ways always pass, since gold and tickets are checked only on the click; the price
// therefore stays visible to a player who cannot pay. Whether the box offers the way at all is not
// tested here, so callers check the config value first.
bool EventGunTrialGachaBox::CanOpenBoxByType(OpenType type) const {
  switch (type) {
    case OpenType::PriceGold:
    case OpenType::PriceTicket: return true;
    case OpenType::FreeByTime: return GetTotalFreeOpen() > 0;
    case OpenType::FreeByKillZombie: return owner.Get() && owner.Get()->GetTokenData() >= GetRequiredZombies();
    case OpenType::None: return false;
  }
  return false;
}

std::int32_t EventGunTrialGachaBox::GetRequiredZombies() const {
  // The requirement is worked out from today's kill openings, so it can change after each one.
  // With no record it is INT32_MAX, which keeps a missing box from looking free.
  return boxrecord ? GachaRules::RequiredKills(*boxrecord, curopenindaybymission) : INT32_MAX;
}

// The number of free openings is never stored. It is computed from the saved next-free time, the
// current time, the interval and the maximum, so it also grows while the game is closed.
std::int32_t EventGunTrialGachaBox::GetTotalFreeOpen() const {
  const EventGunTrial* screen = owner.Get();
  if (!boxrecord || !screen) return 0;
  return GachaRules::HeldFree(screen->GetNextFreeByBoxId(boxrecord->BoxType), Now(), boxrecord->freebytime,
                              boxrecord->maxfree);
}

// The order matters: UpdateStatus picks curopentype, and UpdateShowHide lays out the widgets from
// it.
void EventGunTrialGachaBox::Refresh() {
  UpdateStatus();
  UpdateShowHide();
}

void EventGunTrialGachaBox::UpdateStatus() {
  if (!boxrecord) {
    curopentype = OpenType::None;
    return;
  }
  const bool canTime = boxrecord->freebytime > 0 && CanOpenBoxByType(OpenType::FreeByTime);
  const bool canKill = boxrecord->freebykillzombies > 0 && CanOpenBoxByType(OpenType::FreeByKillZombie);
  curopentype = GachaRules::ChooseWay(*boxrecord, canTime, canKill);
}

void EventGunTrialGachaBox::UpdateBtnOpenStatus() {
  hm::UILabel* label = priceLabel.Get();
  hm::UISprite* icon = priceIcon.Get();
  // An earlier free text may have shrunk the label, so the scale is reset before each new text.
  if (label) label->transform()->SetLocalScale({1, 1, 1});
  if (!label || !boxrecord) return;
  switch (curopentype) {
    case OpenType::FreeByTime: {
      if (icon) icon->sceneObject()->SetActive(false);
      label->SetText(HUtil::GetString("FREE", false) +
                     HUtil::FormatComposite("({0}/{1})", {std::int64_t{totalfree}, std::int64_t{boxrecord->maxfree}}));
      label->transform()->SetLocalPosition({0, 0, 0});
      const float w = label->printedSize().x;
      // Shrinks long translations to 170 units: a text 200 wide gets scale 0.85.
      if (w >= 171.0f) label->transform()->SetLocalScale({170.0f / w, 170.0f / w, 1});
      break;
    }
    case OpenType::FreeByKillZombie:
      if (icon) icon->sceneObject()->SetActive(false);
      label->SetText(HUtil::GetString("OPEN", false));
      label->transform()->SetLocalPosition({0, 0, 0});
      break;
    case OpenType::PriceGold:
    case OpenType::PriceTicket: {
      const bool gold = curopentype == OpenType::PriceGold;
      label->SetText(std::to_string(gold ? boxrecord->pricegold : boxrecord->pricetoken));
      // Half the gap between figure and coin: without it the coin touches the figure.
      const std::int32_t pad = 4;
      if (icon) {
        icon->sceneObject()->SetActive(true);
        if (!gold) {
          if (auto atlas = MultiEventAtlas()) icon->SetAtlas(atlas);
        }
        icon->SetSpriteName(gold ? "Icon_Gold1" : "GachaTicket");
        if (gold) icon->SetDimensions(58, 33);
        else icon->SetDimensions(33, 48);
      }
      // Read after SetDimensions, because the two icons have different widths.
      const std::int32_t iconW = icon ? icon->width() : 0;
      // Each part moves by half the other's width, which centres the pair. With a gold icon 58
      // wide and a figure 60 wide, the label goes to -33 and the icon to 34.
      PlaceX(label, static_cast<float>(-(iconW / 2) - pad));
      PlaceX(icon, static_cast<float>(TextWidth(priceLabel) / 2 + pad));
      break;
    }
    case OpenType::None: break;
  }
}

void EventGunTrialGachaBox::UpdateShowHide() {
  if (!boxrecord) return;
  const bool hasTime = boxrecord->freebytime > 0, hasKill = boxrecord->freebykillzombies > 0,
             hasGold = boxrecord->pricegold > 0, hasTicket = boxrecord->pricetoken > 0;
  const bool canTime = hasTime && CanOpenBoxByType(OpenType::FreeByTime);
  const bool canKill = hasKill && CanOpenBoxByType(OpenType::FreeByKillZombie);
  SetActive(btnOpen, curopentype != OpenType::None);
  if (curopentype != OpenType::None) UpdateBtnOpenStatus();
  // The countdown shows only while neither free way is open, even if the box can also be bought.
  const bool timer = hasTime && !canTime && !canKill;
  SetActive(timerGroup, timer);
  if (hm::SceneObject* t = timerGroup.Get()) {
    const hm::Vector3 p = t->transform()->localPosition();
    t->transform()->SetLocalPosition({p.x, hasGold || hasTicket ? -110.0f : -185.0f, p.z});
  }
  SetActive(killGroup, hasKill);
  if (hasKill) {
    const std::int32_t need = GetRequiredZombies();
    const std::int32_t token = owner.Get() ? owner.Get()->GetTokenData() : 0;
    SetText(killLabel, Format(kTextKills, {std::to_string(token) + "/" + std::to_string(need)}));
    // The bar stops at full when there are more kills than needed: 30 of 120 gives 0.25, 150 of
    // 120 gives 1. A need of zero shows a full bar and avoids the division.
    if (hm::UISprite* bar = killBar.Get())
      bar->SetFillAmount(need > 0 ? std::min(1.0f, static_cast<float>(token) / static_cast<float>(need)) : 1.0f);
  }
  const bool freeWay = curopentype == OpenType::FreeByTime || curopentype == OpenType::FreeByKillZombie;
  // The flags add up as 0 or 1. A box with gold and a timer counts 2, so the separator shows while
  // gold is the current way and disappears once a free opening is ready.
  SetActive(orSeparator, (hasGold + hasTicket + hasTime + hasKill) >= 2 && !freeWay);
}

void EventGunTrialGachaBox::UpdateBoxDes() {
  const auto rewards = ConfigManager::instance().configForm3GachaReward();
  if (!boxrecord || !rewards) return;
  std::int32_t min = 0, max = 0;
  rewards->GetMinMaxPartReward(boxrecord->BoxType, min, max);
  if (min > max) min = max = 0;  // no gun-piece rows
  SetText(description, Format(kTextPieces, {std::int64_t{min}, std::int64_t{max}}));
  const std::int32_t labelW = TextWidth(description);
  const std::int32_t iconW = pieceIcon.Get() ? pieceIcon.Get()->width() : 0;
  PlaceX(description.Get(), static_cast<float>(-(iconW / 2)));
  PlaceX(pieceIcon.Get(), static_cast<float>(labelW / 2));
  if (hm::SceneObject* parent = desParent.Get()) {
    const std::int32_t sum = labelW + iconW;
    // The scale sits on the parent, so text and icon shrink together: a sum of 300 gives 0.9.
    const float s = sum >= 271 ? 270.0f / static_cast<float>(sum) : 1.0f;
    parent->transform()->SetLocalScale({s, s, 1});
  }
}

// Follows the way chosen at the last refresh, which may be out of date, so the Open methods check
// their own conditions again.
void EventGunTrialGachaBox::OpenBoxClick() {
  switch (curopentype) {
    case OpenType::FreeByTime: OpenFreeByTime(); break;
    case OpenType::FreeByKillZombie: OpenFreeByKill(); break;
    case OpenType::PriceGold: OpenByGold(); break;
    case OpenType::PriceTicket: OpenByTicket(); break;
    case OpenType::None: break;
  }
}

void EventGunTrialGachaBox::OpenFreeByTime() {
  EventGunTrial* screen = owner.Get();
  const std::int32_t held = GetTotalFreeOpen();
  if (!screen || !boxrecord || held < 1) {
    Refresh();
    return;
  }
  // Written before OpenGacha because that call saves the game; the used free opening and its
  // reward then land in the same save.
  screen->SetNextFreeByBoxId(boxrecord->BoxType, GachaRules::NextAfterFreeOpening(held, Now(), boxrecord->freebytime));
  screen->OpenGacha(boxrecord->BoxType, OpenType::FreeByTime);
  // Updated before Refresh, since the button prints this cached count.
  totalfree = GetTotalFreeOpen();
  Refresh();
}

void EventGunTrialGachaBox::OpenFreeByKill() {
  EventGunTrial* screen = owner.Get();
  if (!screen || !boxrecord) return;
  const std::int32_t need = GetRequiredZombies();
  // The button may show a way the kills no longer pay for.
  if (screen->GetTokenData() < need) {
    Refresh();
    return;
  }
  // The kills are spent before OpenGacha so that its save includes them. The need was read
  // beforehand, as the opening raises the day's count it depends on.
  screen->SetTokenData(screen->GetTokenData() - need);
  screen->OpenGacha(boxrecord->BoxType, OpenType::FreeByKillZombie);
  // Read again so that Refresh shows the requirement for the next opening.
  curopenindaybymission = screen->GetTimeOpenInDay(boxrecord->BoxType, OpenType::FreeByKillZombie);
  Refresh();
}

void EventGunTrialGachaBox::OpenByGold() {
  EventGunTrial* screen = owner.Get();
  HSystem* sys = HSystem::Existing();
  if (!screen || !sys || !boxrecord || boxrecord->pricegold < 1) return;
  // A negative amount is a payment. Its outcome is reported through isSpentGoldSuccess, which has
  // to be read straight after the call.
  sys->AddPayMoney(-boxrecord->pricegold);
  if (!sys->isSpentGoldSuccess) return;
  screen->OpenGacha(boxrecord->BoxType, OpenType::PriceGold);
}

void EventGunTrialGachaBox::OpenByTicket() {
  EventGunTrial* screen = owner.Get();
  MiniEventStoreData* data = screen ? screen->curuserData() : nullptr;
  if (!data || !boxrecord || boxrecord->pricetoken < 1) return;
  if (data->ticket < boxrecord->pricetoken) {
    DialogNotEnough::Open(eTypeMoney::Ticket, 0, -1);
    return;
  }
  // Deducted before OpenGacha for the sake of its save, and the screen's figures are updated
  // before the opening show starts.
  data->ticket -= boxrecord->pricetoken;
  screen->UpdateCurrentScore();
  screen->OpenGacha(boxrecord->BoxType, OpenType::PriceTicket);
}

// Watches only the timed way and refreshes the box when the number of held openings changes, for
// example when the countdown runs out. A change in kills alone triggers nothing here.
void EventGunTrialGachaBox::Update() {
  if (!boxrecord || boxrecord->freebytime <= 0) return;
  const std::int32_t held = GetTotalFreeOpen();
  if (held != totalfree) {
    totalfree = held;
    Refresh();
  }
  // The countdown text is rewritten on each update, but only while no free opening is held.
  if (held == 0 && owner.Get()) {
    const std::int64_t left = GachaRules::SecondsToNextFree(owner.Get()->GetNextFreeByBoxId(boxrecord->BoxType), Now());
    SetText(timerLabel, HUtil::GetString(kTextNextFree) + " " + HUtil::SecondToStringFull(left));
  }
}

}  // namespace VIrizuzu
