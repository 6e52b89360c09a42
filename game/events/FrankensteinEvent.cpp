/*
 * Draws the boss-challenge screen and its row of reward tiles from the score, battle id and claim
 * marks held in HSystem's user data and LazyEventController. ShowEvent builds the tiles once and
 * afterwards only refreshes them, while each tile works out its own locked, claimable or claimed
 * look in UpdateStatus. A claim goes from the tile straight to the controller and is saved there
 * and then; the battle id and the cheat score are left to the save in Hide. OnStartClick hides the
 * screen, sets up the mission state and hands over to the loadout screen.
 */
#include "game/events/FrankensteinEvent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/EntryScreens.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigPlacement.h"
#include "game/events/EventScreenKit.h"
#include "game/events/EventScreenRules.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shop/skins/GloveInfo.h"

namespace VIrizuzu {

using namespace EventKit;

namespace {

constexpr std::int32_t kTextTitle = 29040, kTextDescription = 29041;
const hm::Color kGrey{150 / 255.f, 150 / 255.f, 150 / 255.f, 1};

// Null while no HSystem exists, so every user of it here tests the result and does nothing in that
// case.
HSystem* Sys() { return HSystem::Existing(); }

}  // namespace

// ---------------------------------------------------------------- a tile

void FrankensteinRewardItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "background", ctx, background);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "extraBackground1", ctx, extraBackground1);
  hm::ReadRef(props, "extraBackground2", ctx, extraBackground2);
  hm::ReadRef(props, "checkMark", ctx, checkMark);
  hm::ReadRef(props, "lblScore", ctx, lblScore);
  hm::ReadRef(props, "lblNumber", ctx, lblNumber);
}

void FrankensteinRewardItem::SetData(ConfigLazyEventBossChallengeReward::RecordPtr reward) {
  // The record is stored before the null test: a null reward leaves the old visuals on the tile,
  // but UpdateStatus and ClaimReward then refuse to act on it.
  record = std::move(reward);
  if (!record) return;
  pulsing = false;
  SetActive(extraBackground1, false);
  SetActive(extraBackground2, false);
  SetText(lblScore, std::to_string(record->Score));
  SetText(lblNumber, std::to_string(record->Number));
  if (hm::UISprite* s = icon.Get()) {
    if (IsGlove()) {
      SetActive(extraBackground1, true);
      SetActive(extraBackground2, true);
      s->SetSpriteName(EventStatics::eventGlove);
      // The glove's own scale and offset apply only when this check accepts the sprite; otherwise
      // the icon keeps the transform it had.
      if (HUtil::CheckAtlasGloveHaveSprite(*s)) {
        s->transform()->SetLocalScale({0.26f, 0.26f, 1});
        s->transform()->SetLocalPosition({0, 58, 0});
      }
      // A glove is a single item, so its count is hidden.
      if (hm::UILabel* l = lblNumber.Get()) l->sceneObject()->SetActive(false);
    } else {
      s->SetSpriteName(LazyEventController::GetSpriteNameByRewardId(record->RewardId));
      s->transform()->SetLocalScale({0.6f, 0.6f, 1});
    }
  }
  // Comes last because lock state, tint and check mark depend on the record and the user's score,
  // not on the layout set above.
  UpdateStatus();
}

// Colours the parts that show the lock state; the check mark and the score label keep their own
// colours. The extra backgrounds are held as scene objects, so their sprite has to be looked up,
// and one without a sprite is skipped.
void FrankensteinRewardItem::Tint(const hm::Color& colour) {
  for (auto* w : {static_cast<hm::Widget*>(background.Get()), static_cast<hm::Widget*>(icon.Get()),
                  static_cast<hm::Widget*>(lblNumber.Get())}) {
    if (w) w->SetColor(colour);
  }
  for (auto* o : {extraBackground1.Get(), extraBackground2.Get()}) {
    if (!o) continue;
    if (auto* s = o->GetComponent<hm::UISprite>()) s->SetColor(colour);
  }
}

void FrankensteinRewardItem::EnableItem() {
  Tint(hm::Color::White());
  pulsing = true;
}

void FrankensteinRewardItem::DisableItem() {
  Tint(kGrey);
  pulsing = false;
  // The pulse may have stopped at any size, for example 1.03, and Update no longer touches the
  // scale once pulsing is false.
  transform()->SetLocalScale({1, 1, 1});
}

// Recomputes the look from scratch, so it can be called any number of times. With a threshold of
// 300, a score of 299 greys the tile, 300 makes it white and pulsing, and a claimed rank then gets
// its check mark and stands still.
void FrankensteinRewardItem::UpdateStatus() {
  HSystem* sys = Sys();
  if (!record || !sys) return;
  SetActive(checkMark, false);
  SetActive(extraBackground1, IsGlove());
  SetActive(extraBackground2, IsGlove());
  if (sys->userData.lazyEventFrankensteinScore < record->Score) DisableItem();
  else EnableItem();
  // Must follow EnableItem, which switches the pulse on again; a claimed tile stays white but must
  // not pulse.
  if (sys->lazyEventController().IsClaimFrankensteinAtRank(record->RankId)) ClaimRewardDone();
}

void FrankensteinRewardItem::ClaimRewardDone() {
  SetActive(checkMark, true);
  pulsing = false;
  transform()->SetLocalScale({1, 1, 1});
}

// One click serves two purposes: it claims a reward that is reached and unclaimed, and on a glove
// tile it opens the information dialog whether or not anything was claimed.
void FrankensteinRewardItem::ClaimReward() {
  HSystem* sys = Sys();
  if (!record || !sys) return;
  LazyEventController& core = sys->lazyEventController();
  if (sys->userData.lazyEventFrankensteinScore >= record->Score && !core.IsClaimFrankensteinAtRank(record->RankId)) {
    // The rank is marked before the reward is given, so a repeated click fails the test above and
    // pays nothing. The save comes after both, so the mark and the reward are written together.
    core.SetClaimFrankensteinRewardRank(record->RankId);
    ClaimRewardDone();
    core.GiveRewardFrankenstein(*record);
    sys->isGameResourceChanged = true;
    sys->SaveGameLocal(false);
  }
  if (!IsGlove()) return;
  GuiManager* gui = GuiManager::Existing();
  // Ownership is asked after the claim, so a glove granted by this very click is already taken
  // into account.
  if (GuiHandSkinInfo* info = gui ? gui->guiHandSkinInfo() : nullptr) info->Show(sys->IsOwnGlove(EventStatics::eventGlove));
  else hm::LogWarning("events: the glove information dialog cannot be drawn");
}

void FrankensteinRewardItem::Update() {
  if (!pulsing) return;
  pulseTime_ += hm::Time::deltaTime();
  // Swings between 0.95 and 1.05, one full cycle taking 2π/6, about 1.05 seconds.
  const float s = 1.0f + 0.05f * std::sin(pulseTime_ * 6.0f);
  transform()->SetLocalScale({s, s, 1});
}

// ---------------------------------------------------------------- the screen

void FrankensteinEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "content", ctx, content);
  hm::ReadRef(props, "devControls", ctx, devControls);
  hm::ReadRef(props, "tileList", ctx, tileList);
  hm::ReadRef(props, "lblScore", ctx, lblScore);
  hm::ReadRef(props, "lblTitle", ctx, lblTitle);
  hm::ReadRef(props, "lblDescription", ctx, lblDescription);
  hm::ReadRef(props, "lblBattleId", ctx, lblBattleId);
  hm::ReadRef(props, "banner", ctx, banner);
  hm::ReadRef(props, "scoreIcon", ctx, scoreIcon);
  hm::ReadRef(props, "progressBar", ctx, progressBar);
}

void FrankensteinEvent::ShowEvent() {
  HSystem* sys = Sys();
  if (!sys) return;
  if (hm::SceneObject* c = content.Get()) {
    if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(c);
    else c->SetActive(true);
  }
  sceneObject()->SetActive(true);
  // 0 means that no battle has been picked yet; any other id is kept, so the same battle is
  // offered on the next visit.
  if (sys->userData.frankensteinBattelId == 0)
    sys->userData.frankensteinBattelId = sys->lazyEventController().GetRandomBattleFrankenstein();
  UpdateBattleInfo();
  SetText(lblScore, std::to_string(sys->userData.lazyEventFrankensteinScore));
  SetActive(devControls, sys->isUseCheat);
  if (firstTime) {
    // Tiles, texts and the score icon are set up on the first show only. InitRewardList appends to
    // the row, so a second run would lay duplicate tiles over the first.
    firstTime = false;
    InitRewardList();
    std::string title = HUtil::GetString(kTextTitle);
    // The unsigned char parameter matters: toupper is undefined for negative values, which bytes
    // above 127 become where char is signed.
    std::ranges::transform(title, title.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SetText(lblTitle, title);
    SetText(lblDescription, HUtil::GetString(kTextDescription));
    GuiManager* gui = GuiManager::Existing();
    if (hm::UISprite* s = scoreIcon.Get(); s && gui && gui->uiAtlasEventCDN) {
      s->SetAtlas(gui->uiAtlasEventCDN);
      s->SetSpriteName("Boss_Challenge_Icon");
      if (const hm::UILabel* l = lblScore.Get()) {
        // Puts the icon right after the printed score, so the label's text must already be set. A
        // label at x 100 with 80 of printed width and an icon 40 wide gives 100 + 80 + 20 = 200.
        const float x = l->transform()->localPosition().x + l->printedSize().x + static_cast<float>(s->width()) / 2.0f;
        s->transform()->SetLocalPosition({x, s->transform()->localPosition().y, 0});
      }
    }
  } else {
    UpdateRewardList();
  }
  UpdateScoreProgress();
}

// Saves even if there is no content to hide. Only the content is hidden; the component's own
// object stays active.
void FrankensteinEvent::Hide() {
  if (HSystem* sys = Sys()) sys->SaveGame();
  if (hm::SceneObject* c = content.Get()) {
    if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(c);
    else c->SetActive(false);
  }
}

void FrankensteinEvent::UpdateBattleInfo() {
  HSystem* sys = Sys();
  if (!sys) return;
  const std::int32_t id = sys->userData.frankensteinBattelId;
  SetText(lblBattleId, "BattleId: " + std::to_string(id));
  const auto battles = sys->lazyEventController().configBattleFrankenstein();
  const auto battle = battles ? battles->GetConfigByID(id) : nullptr;
  const auto positions = ConfigManager::instance().configPosition();
  const auto position = battle && positions ? positions->GetConfigByID(battle->idPosition) : nullptr;
  // The banner sprite is the position's picture name with "0" appended, so "abc" becomes "abc0".
  // If the battle or its position is not found, the previous banner stays while the label already
  // shows the new id.
  if (position) SetSprite(banner, position->picAtPos + "0");
}

void FrankensteinEvent::InitRewardList() {
  HSystem* sys = Sys();
  hm::Transform* parent = tileList.Get();
  const auto source = hm::Template::Load(FrankensteinRewardItem::kTemplate);
  if (!sys || !parent || !source) return;
  const auto list = sys->lazyEventController().GetFrankensteinRewardList();
  const auto n = static_cast<std::int32_t>(list.size());
  for (std::int32_t i = 0; i < n; ++i) {
    hm::SceneObject* made = source->Instantiate(*world(), parent);
    FrankensteinRewardItem* tile = made ? made->GetComponent<FrankensteinRewardItem>() : nullptr;
    if (!tile) {
      hm::LogError("events: the boss-challenge tile template lacks its component");
      // Every copy of the template would lack the component too, so the stray object is destroyed
      // and the loop ends.
      if (made) world()->Destroy(made);
      break;
    }
    made->transform()->SetLocalScale({1, 1, 1});
    made->transform()->SetLocalPosition({BossRules::TileX(i, n), 0, 0});
    tile->SetData(list[static_cast<std::size_t>(i)]);
    tiles.emplace_back(tile);
  }
  // Also reached when the loop broke off early; the tiles made up to then can still be refreshed.
  isSetupCompleted = true;
}

void FrankensteinEvent::UpdateRewardList() {
  for (auto& t : tiles) {
    if (FrankensteinRewardItem* tile = t.Get()) tile->UpdateStatus();
  }
}

// Does nothing until the tiles have been built, so it may be called before the screen was ever
// shown.
void FrankensteinEvent::UpdateFrankRewards() {
  if (isSetupCompleted) UpdateRewardList();
}

void FrankensteinEvent::UpdateScoreProgress() {
  HSystem* sys = Sys();
  hm::UISprite* bar = progressBar.Get();
  if (!sys || !bar) return;
  const std::int32_t s = sys->userData.lazyEventFrankensteinScore;
  // An empty bar is hidden altogether; it appears from a score of 1.
  bar->sceneObject()->SetActive(s >= 1);
  std::vector<std::int32_t> scores;
  for (const auto& row : sys->lazyEventController().GetFrankensteinRewardList()) scores.push_back(row->Score);
  bar->SetFillAmount(BossRules::Progress(scores, s));
}

void FrankensteinEvent::OnStartClick() {
  HSystem* sys = Sys();
  if (!sys) return;
  // Hide also saves, so a battle picked with the buttons is stored before the loadout opens. The
  // screen is already closed if no loadout is found below.
  Hide();
  ControlResult::ResetScore();
  sys->missiontype = MissionType::Frankenstein;
  sys->FixedWrongEquipWeapon();
  sys->boostUsedInBattle.clear();
  BattleEntry* entry = BattleEntry::Get();
  if (!entry) {
    hm::LogWarning("events: no loadout screen for the boss challenge");
    return;
  }
  entry->equip().ShowMe();
  entry->Redraw();
}

void FrankensteinEvent::OnBtnCheat() {
  HSystem* sys = Sys();
  // Tested again here although ShowEvent hides the controls, since the message can arrive without
  // them.
  if (!sys || !sys->isUseCheat) return;
  sys->userData.lazyEventFrankensteinScore += 1000;
  SetText(lblScore, std::to_string(sys->userData.lazyEventFrankensteinScore));
  UpdateScoreProgress();
  UpdateFrankRewards();
}

void FrankensteinEvent::OnRandomBattleClick() {
  // The id is written to the user data first because UpdateBattleInfo reads it from there; the
  // next and previous buttons work the same way.
  if (HSystem* sys = Sys()) sys->userData.frankensteinBattelId = sys->lazyEventController().GetRandomBattleFrankenstein();
  UpdateBattleInfo();
}

void FrankensteinEvent::OnNextBattleClick() {
  if (HSystem* sys = Sys())
    sys->userData.frankensteinBattelId =
        sys->lazyEventController().GetNextBattleFrankenstein(sys->userData.frankensteinBattelId);
  UpdateBattleInfo();
}

void FrankensteinEvent::OnPreBattleClick() {
  if (HSystem* sys = Sys())
    sys->userData.frankensteinBattelId =
        sys->lazyEventController().GetPreBattleFrankenstein(sys->userData.frankensteinBattelId);
  UpdateBattleInfo();
}

void FrankensteinEvent::Register() {
  hm::ComponentRegistry::Register<FrankensteinEvent>("FrankensteinEvent");
  hm::ComponentRegistry::Register<FrankensteinRewardItem>("FrankensteinRewardItem");
  using M = hm::Messages<FrankensteinEvent>;
  // The strings are the lookup keys for messages, so a method can be renamed freely but its string
  // must stay in step with the senders.
  M::On("Hide", &FrankensteinEvent::Hide);
  M::On("OnStartClick", &FrankensteinEvent::OnStartClick);
  M::On("OnBtnCheat", &FrankensteinEvent::OnBtnCheat);
  M::On("OnRandomBattleClick", &FrankensteinEvent::OnRandomBattleClick);
  M::On("OnNextBattleClick", &FrankensteinEvent::OnNextBattleClick);
  M::On("OnPreBattleClick", &FrankensteinEvent::OnPreBattleClick);
  hm::Messages<FrankensteinRewardItem>::On("ClaimReward", &FrankensteinRewardItem::ClaimReward);
}

}  // namespace VIrizuzu
