/*
 * Runs the in-battle and after-battle PvP views: the score board, the kill feed, the respawn wait
 * and the result with its medal payout. The board sorts the battle's players, fills its rows and,
 * when shown rather than refreshed, stores the local player's place in rank. The result screen
 * looks up its reward by that rank, so its board must be shown before the reward is worked out.
 * The feed remembers who last killed the local player, and the respawn board marks that row.
 * GuiManager makes each screen on first request, from its template or as a bare component, so
 * drawn parts may be absent and are checked before use.
 */
#include "game/pvp/PvPScreens.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSetup.h"
#include "game/battle/Gameplay.h"
#include "game/battle/dialogs/DialogBoxes.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/ShotPopup.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/map/ControlMap2D.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/OptionController.h"
#include "engine/ui/ProgressBar.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/online/BundleUtil.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/GunPicture.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/RankIconControl.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu {

namespace {
constexpr int32_t kTextRespawnCountdown = 10625;
constexpr int32_t kTextNoGoldTitle = 5262, kTextNoGoldCaption = 3012;

// The local player is recognised by the scene object's name alone. The blue row, the stored rank
// and the remembered killer all hang on it, so an object named otherwise gets none of them.
bool IsLocal(const BattlePlayer& p) { return p.sceneObject() && p.sceneObject()->name() == "You"; }

void SetText(hm::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// The lobby atlas's flag of `country`; a country it lacks leaves the sprite as it was.
void ShowFlag(hm::UISprite& flag, const std::string& country) {
  // The sprite is touched only after the atlas is known to hold the name, so an unknown country
  // never leaves it pointing at a missing picture.
  const auto atlas = LobbyAtlas();
  if (!atlas || !atlas->HasSprite(country)) return;
  flag.SetAtlas(atlas);
  flag.SetSpriteName(country);
}

// The 3:4 layout: the screen shape's answer, or the screen's own proportions where no shape is set.
bool Narrow34() {
  const GuiManager* gui = GuiManager::Existing();
  if (const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr) return shape->isScale;
  const int height = hm::Screen::height();
  // A height of zero counts as not narrow, which also keeps the division from running. Both sides
  // are cast first because an integer division would drop the fraction that the comparison needs.
  return height > 0 && static_cast<float>(hm::Screen::width()) / static_cast<float>(height) < ManualScale::kRatio43;
}

// The pause screen, when open, gives way to the result.
void HideOptionsScreen() {
  GuiManager* gui = GuiManager::Existing();
  auto* options = gui ? gui->world()->FindObjectOfType<OptionControllerController>(true) : nullptr;
  if (options && options->isShowing) gui->Hide(*options);
}

// The battle HUD steps aside while the respawn screen is up.
void SetHudShown(bool shown) {
  GuiManager* gui = GuiManager::Existing();
  if (!gui) return;
  // The kill feed belongs to the HUD: under the respawn board it would run beneath the rows.
  if (PVPKillerLog* feed = gui->pvpKillerLog()) feed->sceneObject()->SetActive(shown);
  MainUIController* hud = MainUIController::Current();
  if (!hud) return;
  if (shown) gui->Show(*hud);
  else gui->Hide(*hud);
}
}  // namespace

// --- the score board ---

void PVPBattleScoreItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbPosition", ctx, lbPosition);
  hm::ReadRef(props, "lbName", ctx, lbName);
  hm::ReadRef(props, "lbArmour", ctx, lbArmour);
  hm::ReadRef(props, "lbKillDead", ctx, lbKillDead);
  hm::ReadRef(props, "lbScore", ctx, lbScore);
  hm::ReadRef(props, "rankIcon", ctx, rankIcon);
  hm::ReadRef(props, "flag", ctx, flag);
  hm::ReadRef(props, "highlightBG", ctx, highlightBG);
  hm::ReadRef(props, "gunPicture", ctx, gunPicture);
}

// Each reference is replaced by what the remap gives for it. A reference field added to the row
// needs a line here as well as in ReadProperties, or it goes on pointing at its old target after a
// remap.
void PVPBattleScoreItem::RemapRefs(const hm::RefRemap& remap) {
  lbPosition = remap.Map(lbPosition.Get());
  lbName = remap.Map(lbName.Get());
  lbArmour = remap.Map(lbArmour.Get());
  lbKillDead = remap.Map(lbKillDead.Get());
  lbScore = remap.Map(lbScore.Get());
  rankIcon = remap.Map(rankIcon.Get());
  flag = remap.Map(flag.Get());
  highlightBG = remap.Map(highlightBG.Get());
  gunPicture = remap.Map(gunPicture.Get());
}

// Writes one prepared row into whichever widgets the template supplied. Fill calls this on every
// refresh, so anything costly in here needs a check like the one on the gun picture.
void PVPBattleScoreItem::SetInfo(const PVPBattleScoreRow& row) {
  SetText(lbPosition.Get(), std::to_string(row.position));
  SetText(lbName.Get(), row.name);
  if (hm::UISprite* f = flag.Get()) ShowFlag(*f, row.country);
  SetText(lbArmour.Get(), std::to_string(row.armour));
  // Three kills and one death read "3/1".
  SetText(lbKillDead.Get(), std::to_string(row.kills) + "/" + std::to_string(row.deaths));
  SetText(lbScore.Get(), std::to_string(row.score));
  // The picture is loaded once per gun, not at every physics step.
  if (hm::UITexture* gun = gunPicture.Get(); gun && shownGun_ != row.gunId) {
    // The id is noted before the picture is asked for and the result is not looked at, so the same
    // gun is not requested again until the player changes weapon.
    shownGun_ = row.gunId;
    ShowGunPicture(*gun, row.gunId, GUN_2D_SCALE);
  }
  SetHighLightBG(row.highlight);
}

// None only switches the sprite off and leaves its old colour, so a state that switches it on has
// to set its own colour, as Killer (red) and You (blue) do.
void PVPBattleScoreItem::SetHighLightBG(PVPBattleScoreRow::Highlight st) {
  hm::UISprite* bg = highlightBG.Get();
  if (!bg) return;
  bg->SetEnabled(st != PVPBattleScoreRow::None);
  if (st == PVPBattleScoreRow::Killer) bg->SetColor({1, 0, 0, 0.392f});
  if (st == PVPBattleScoreRow::You) bg->SetColor({0, 0, 1, 0.392f});
}

void PVPBattleScore::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "template", ctx, rowTemplate);
  hm::ReadRef(props, "grid", ctx, grid);
}

// Sorts in place, highest score first. Equal scores may change order when a higher one jumps over
// them: A 5, B 5, C 9 becomes C, B, A, because C swaps places with A. A list already in order is
// left alone, so ties do not flicker between refreshes.
void PVPBattleScore::SortListPlayerByScore(std::vector<BattlePlayer*>& players) {
  // Written as i + 1 < size because size is unsigned: for an empty list, size - 1 would wrap to a
  // huge number and the loop would run.
  for (std::size_t i = 0; i + 1 < players.size(); ++i) {
    for (std::size_t j = i + 1; j < players.size(); ++j) {
      if (players[i]->Score < players[j]->Score) std::swap(players[i], players[j]);
    }
  }
}

// Takes over a new set of players and stores the local one's rank. The players are held through
// Refs and looked up again at each fill, so one whose Ref no longer yields a player drops off the
// board.
void PVPBattleScore::Show(const std::vector<BattlePlayer*>& players, bool highlight) {
  isHighLight = highlight;
  players_.clear();
  for (BattlePlayer* p : players) players_.emplace_back(p);
  Fill(true);
}

// Redraws the players of the last Show in their current order without touching rank, which
// therefore keeps the place it had when the board was last shown.
void PVPBattleScore::Refresh() { Fill(false); }

// Makes rows up to the index on demand and keeps them for reuse. They go under the grid, or
// straight under the board where there is none.
PVPBattleScoreItem* PVPBattleScore::RowView(std::size_t index) {
  while (rows_.size() <= index) {
    hm::Transform* parent = grid ? grid->transform() : transform();
    const hm::SceneObject* source = rowTemplate.Get();
    hm::SceneObject* row = source ? world()->Instantiate(*source, parent)
                                  : world()->CreateObject("Row" + std::to_string(rows_.size()), parent);
    // A bare row, or a template lacking the component, gets an item whose widgets are unset.
    // SetInfo then draws nothing, yet the data in Items is still filled.
    auto* item = row->GetComponent<PVPBattleScoreItem>();
    if (!item) item = row->AddComponent<PVPBattleScoreItem>();
    // The template's own icon is preferred, even an inactive one. Adding one otherwise gives Fill
    // an icon to take the badge name from.
    if (!item->rankIcon) item->rankIcon = row->GetComponentInChildren<RankIconControl>(true);
    if (!item->rankIcon) item->rankIcon = row->AddComponent<RankIconControl>();
    rows_.emplace_back(item);
  }
  return rows_[index].Get();
}

void PVPBattleScore::Fill(bool writeRank) {
  std::vector<BattlePlayer*> list;
  for (const auto& ref : players_) {
    if (BattlePlayer* p = ref.Get()) list.push_back(p);
  }
  SortListPlayerByScore(list);
  // The sorted list, without players that are gone, replaces the stored one. The next refresh
  // starts from this order, which is what keeps tied players steady.
  players_.assign(list.begin(), list.end());
  Items.resize(list.size());
  const PVPKillerLog* feed = PvPScreens::KillFeed();
  bool laidOut = true;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const BattlePlayer& p = *list[i];
    PVPBattleScoreRow& row = Items[i];
    row.position = static_cast<int32_t>(i) + 1;
    row.name = p.aliasName;
    row.country = p.country;
    row.level = p.level;
    row.armour = p.MaxHP;
    row.kills = p.killCount;
    row.deaths = p.DeadCount;
    row.score = p.Score;
    // A player without weapons gets gun id 0, which avoids indexing an empty list.
    row.gunId = p.weapons.empty() ? 0 : p.weapons[static_cast<std::size_t>(p.currentWeapon)].itemId;
    // The player's own row wins over the killer mark. The killer is matched by alias, and an empty
    // nameKiller matches nobody, so before the first death no row turns red.
    row.highlight = IsLocal(p) ? PVPBattleScoreRow::You
                    : isHighLight && feed && !feed->nameKiller.empty() && p.aliasName == feed->nameKiller
                        ? PVPBattleScoreRow::Killer
                        : PVPBattleScoreRow::None;
    // Must be read before RowView and SetActive below, which create and switch on the row;
    // afterwards each row would look as if it had been there all along. The index test comes first
    // so that rows_ is not read past its end.
    laidOut = laidOut && i < rows_.size() && rows_[i] && rows_[i]->sceneObject()->activeSelf();
    PVPBattleScoreItem* view = RowView(i);
    view->sceneObject()->SetActive(true);
    if (RankIconControl* icon = view->rankIcon.Get()) {
      // The icon is set up again only when the level differs, since this runs on every refresh.
      if (icon->level != p.level) icon->InitIcon(p.level);
      row.rankBadge = icon->nameIcon;
    }
    view->SetInfo(row);
    // The result screen pays by this number, so only a deliberate Show writes it.
    if (writeRank && IsLocal(p)) list[i]->rank = row.position;
  }
  // Rows left over from a longer list are hidden, not destroyed. Going from six players to five
  // hides the row at index 5 and asks for one new layout; the next refresh finds it already
  // inactive and asks for none.
  for (std::size_t i = list.size(); i < rows_.size(); ++i) {
    if (PVPBattleScoreItem* view = rows_[i].Get(); view && view->sceneObject()->activeSelf()) {
      view->sceneObject()->SetActive(false);
      laidOut = false;
    }
  }
  // The grid is laid out again only when a row appeared or vanished. A mere change of order needs
  // no layout, because the rows stay put and their contents change.
  if (hm::UIGrid* g = grid.Get(); g && !laidOut) g->Reposition();
}

// --- the kill feed ---

void PVPKillerLogItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "flag1", ctx, flag1);
  hm::ReadRef(props, "flag2", ctx, flag2);
  hm::ReadRef(props, "name1", ctx, name1);
  hm::ReadRef(props, "name2", ctx, name2);
  hm::ReadRef(props, "kill_grenade", ctx, kill_grenade);
  hm::ReadRef(props, "kill_gun", ctx, kill_gun);
  hm::ReadRef(props, "BG", ctx, BG);
  hm::ReadRef(props, "tweenalpha", ctx, tweenalpha);
  hm::ReadRef(props, "tweenpos", ctx, tweenpos);
}

void PVPKillerLogItem::RemapRefs(const hm::RefRemap& remap) {
  flag1 = remap.Map(flag1.Get());
  flag2 = remap.Map(flag2.Get());
  kill_grenade = remap.Map(kill_grenade.Get());
  BG = remap.Map(BG.Get());
  name1 = remap.Map(name1.Get());
  name2 = remap.Map(name2.Get());
  kill_gun = remap.Map(kill_gun.Get());
  tweenalpha = remap.Map(tweenalpha.Get());
  tweenpos = remap.Map(tweenpos.Get());
}

namespace {
float WidthOf(const hm::Widget* w) { return w ? static_cast<float>(w->width()) : 0.0f; }

// Moves along x only, keeping the height and depth that the template gave the part.
void PlaceX(hm::Component* c, float x) {
  if (!c) return;
  const hm::Vector3 at = c->transform()->localPosition();
  c->transform()->SetLocalPosition({x, at.y, at.z});
}

// A name sized to its text at x; its width.
float PlaceName(hm::UILabel* name, const std::string& text, float x) {
  if (!name) return 0;
  // The order matters: the text is set, the label is fitted to it, and only then is the width
  // read. The caller places the next part from that width, and measured earlier it could still be
  // the previous name's.
  name->SetText(text);
  name->MakePixelPerfect();
  PlaceX(name, x);
  return WidthOf(name);
}
}  // namespace

// Left to right: killer flag and name, the gun (or the grenade), victim flag and name, over a
// background as wide as all of it.
void PVPKillerLogItem::Show(const BattlePlayer& killer, const BattlePlayer& dead, int32_t gunid) {
  // From here a is the x where the gun's space begins and b is the width of that space. With a
  // flag 30 wide and a name 60 wide, the name goes to 32 and a becomes 30 + 60 + 12 = 102.
  if (hm::UISprite* f = flag1.Get()) ShowFlag(*f, killer.country);
  float a = WidthOf(flag1.Get());
  a += PlaceName(name1.Get(), killer.aliasName, a + 2) + 12;
  float b = 0;
  hm::UITexture* gun = kill_gun.Get();
  // A negative gun id, or a picture that yields no width, gives a negative value here. The grenade
  // icon then takes the gun's place, so exactly one of the two is switched on when both exist.
  const int picture = gun && gunid >= 0 ? ShowGunPicture(*gun, gunid, GUN_2D_SCALE) : -1;
  if (gun) gun->sceneObject()->SetActive(picture >= 0);
  if (hm::UISprite* grenade = kill_grenade.Get()) grenade->sceneObject()->SetActive(picture < 0);
  if (picture >= 0) {
    b = static_cast<float>(static_cast<int>(static_cast<float>(picture) * GUN_2D_SCALE));
    // The gun is placed by its middle. With a at 102 and a drawn width of 50 it goes to 127; an
    // odd width of 51 is halved to 25, which keeps the offset whole.
    PlaceX(gun, a + static_cast<float>(static_cast<int>(b) / 2));
  } else if (hm::UISprite* grenade = kill_grenade.Get()) {
    b = WidthOf(grenade);
    PlaceX(grenade, a + b / 2);
  }
  if (hm::UISprite* f = flag2.Get()) {
    ShowFlag(*f, dead.country);
    PlaceX(f, a + b + 10);
  }
  // Continuing with a at 102, b at 50 and a second flag 30 wide: that flag goes to 162 and the
  // victim's name to 102 + 50 + 30 + 12 = 194.
  const float at = a + b + WidthOf(flag2.Get()) + 12;
  const float nameWidth = PlaceName(name2.Get(), dead.aliasName, at);
  // The background starts left of the killer's flag, as its template places it, and leaves the
  // same margin after the victim's name.
  if (hm::UISprite* bg = BG.Get()) {
    // A background placed at x -5 gives a margin of 5. With the victim's name 70 wide at 194, the
    // width is 70 + 194 + 10 = 274, which leaves 5 on either side.
    const float margin = -bg->transform()->localPosition().x;
    bg->SetWidth(static_cast<int>(nameWidth + at + 2 * margin));
  }
  // A reused line may still have its upward move running, which would carry it off the bottom slot
  // it is put in next.
  if (hm::PositionTween* move = tweenpos.Get()) move->SetEnabled(false);
  transform()->SetLocalPosition({0, 0, 0});
  sceneObject()->SetActive(true);
  // The line stays opaque for kShowSeconds, then fades over kFadeSeconds. PVPKillerLog::Update
  // retires it by the sum of the same two constants, so the timing has to change there, not here.
  // The reset is needed because a reused line's tween has already run.
  if (hm::AlphaTween* fade = tweenalpha.Get()) {
    fade->from = 1;
    fade->delay = PVPKillerLog::kShowSeconds;
    fade->duration = PVPKillerLog::kFadeSeconds;
    fade->ResetToBeginning();
    fade->PlayForward();
  }
}

// Slides the line to its new height, or puts it there at once if the template has no position
// tween.
void PVPKillerLogItem::MoveUp(float y) {
  hm::PositionTween* move = tweenpos.Get();
  if (!move) {
    transform()->SetLocalPosition({0, y, 0});
    return;
  }
  // Starts from wherever the line is now, so a line pushed up again in mid-move carries on without
  // a jump.
  move->from = transform()->localPosition();
  move->to = {0, y, 0};
  move->duration = kMoveSeconds;
  move->SetOnFinished([](hm::PropertyTween& t) { t.SetEnabled(false); });
  move->ResetToBeginning();
  move->PlayForward();
}

// Only hides the line; the object goes back to the pool and is shown again for a later kill.
void PVPKillerLogItem::Despawn() { sceneObject()->SetActive(false); }

void PVPKillerLog::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "template", ctx, lineTemplate);
}

// The pool gets its full size before the template is looked at. Without a template the lines have
// no view, but names, ages and the remembered killer are still tracked.
void PVPKillerLog::MakeLines() {
  pools.resize(kLines);
  const hm::SceneObject* source = lineTemplate.Get();
  if (!source) return;
  for (Line& line : pools) {
    hm::SceneObject* made = world()->Instantiate(*source, transform());
    made->SetActive(false);
    line.view = made->GetComponent<PVPKillerLogItem>();
  }
}

void PVPKillerLog::ShowPVPKiller(const BattlePlayer& killer, const BattlePlayer& dead, int32_t gunid) {
  // The feed's lines are made once; with all of them on screen the oldest is taken.
  if (pools.empty() && actives.empty()) MakeLines();
  // Actives run from oldest to newest, and the new line takes height 0. With three lines up, they
  // move to 3, 2 and 1 line heights.
  const std::size_t n = actives.size();
  for (std::size_t i = 0; i < n; ++i) {
    actives[i].y = static_cast<float>(n - i) * kLineHeight;
    if (PVPKillerLogItem* view = actives[i].view.Get()) view->MoveUp(actives[i].y);
  }
  Line line;
  if (!pools.empty()) {
    line = pools.back();
    pools.pop_back();
  } else if (!actives.empty()) {
    // The oldest line is at the front. It was told to move up a moment ago in the loop above; Show
    // stops that move and puts it at the bottom.
    line = actives.front();
    actives.erase(actives.begin());
  }
  line.killer = killer.aliasName;
  line.victim = dead.aliasName;
  line.killerCountry = killer.country;
  line.victimCountry = dead.country;
  line.gunid = gunid;
  line.y = 0;
  line.age = 0;
  if (PVPKillerLogItem* view = line.view.Get()) view->Show(killer, dead, gunid);
  actives.push_back(line);
  // Kept until the local player's next death or Clear, not just while the line is visible, because
  // the respawn board may ask for it after the line has faded.
  if (IsLocal(dead)) nameKiller = killer.aliasName;
}

// Puts the visible lines back into the pool, so no line is lost between battles, and forgets the
// killer so that a later board does not mark a row from an old death.
void PVPKillerLog::Clear() {
  for (Line& line : actives) {
    if (PVPKillerLogItem* view = line.view.Get()) view->Despawn();
    pools.push_back(line);
  }
  actives.clear();
  nameKiller.clear();
}

void PVPKillerLog::Update() {
  for (Line& line : actives) line.age += hm::Time::deltaTime();
  // Checking the front is enough: lines are appended with age 0 and all grow older by the same
  // step, so no later line can expire before the first.
  while (!actives.empty() && actives.front().age >= kShowSeconds + kFadeSeconds) {
    if (PVPKillerLogItem* view = actives.front().view.Get()) view->Despawn();
    pools.push_back(actives.front());
    actives.erase(actives.begin());
  }
}

// --- the respawn screen ---

void PVPRespawnUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "content", ctx, content);
  hm::ReadRef(props, "battlescoreboard", ctx, battlescoreboard);
  hm::ReadRef(props, "btnRespawn", ctx, btnRespawn);
  hm::ReadRef(props, "lbCountdown", ctx, lbCountdown);
  hm::ReadRef(props, "lbRemaining", ctx, lbRemaining);
}

// The flag follows the request even when no panel is drawn. Only the panel is switched, not the
// screen's own object, so the countdown can go on while the content is hidden.
void PVPRespawnUI::SetContent(bool on) {
  contentShown = on;
  if (hm::SceneObject* panel = content.Get()) panel->SetActive(on);
}

// Starts a fresh wait each time. The board is filled once here with the killer's row marked, which
// also updates the local player's rank.
void PVPRespawnUI::Show() {
  timerespawn = kWaitSeconds;
  isShow = true;
  sceneObject()->SetActive(true);
  SetHudShown(false);
  SetContent(true);
  if (PVPBattleScore* board = battlescoreboard.Get(); board && Gameplay::Existing()) {
    board->Show(Gameplay::Existing()->PvPPlayers(), true);
  }
  DrawTimes();
}

// Brings the panel back after the options screen covered it. If the wait ended meanwhile this does
// nothing; otherwise it would hide the HUD of a battle that is running again.
void PVPRespawnUI::ShowContent() {
  if (!isShow) return;
  SetContent(true);
  SetHudShown(false);
}

// Clearing isShow is what stops the countdown, as the screen's own object stays active.
void PVPRespawnUI::Hide() {
  isShow = false;
  SetHudShown(true);
  SetContent(false);
}

// Seconds are cut, not rounded, so 4.9 left reads as 4. The number replaces "{0}" in the text, is
// added after a text that has no such mark, and stands alone when the text is empty.
std::string PVPRespawnUI::CountdownText() const {
  std::string format = HUtil::GetString(kTextRespawnCountdown);
  const std::string seconds = std::to_string(static_cast<int32_t>(timerespawn));
  if (const auto at = format.find("{0}"); at != std::string::npos) return format.replace(at, 3, seconds);
  return format.empty() ? seconds : format + " " + seconds;
}

void PVPRespawnUI::DrawTimes() {
  SetText(lbCountdown.Get(), CountdownText());
  const Gameplay* battle = Gameplay::Existing();
  if (!battle) return;
  // The match's clock is its challenge's, the one the objective line shows.
  const auto& checker = battle->GetCurChallenge();
  // Without a challenge the clock reads zero, and a time that has run below zero is held there.
  const float left = checker ? checker->SurviveTime() : 0.0f;
  SetText(lbRemaining.Get(), HUtil::SecondToShortString(std::max(0, static_cast<int32_t>(left))));
}

// When the wait runs out the screen only closes itself. Unlike the paid click, it does not call
// RespawnNow.
void PVPRespawnUI::Update() {
  if (!isShow) return;
  timerespawn -= hm::Time::deltaTime();
  DrawTimes();
  if (timerespawn > 0) return;
  Hide();
  // A "not enough gold" box left open would cover the battle the player is back in.
  if (GuiManager* gui = GuiManager::Existing()) {
    if (HMessageBox* box = gui->dMessageBox(); box && box->sceneObject()->activeSelf()) box->sceneObject()->SetActive(false);
  }
}

// Buys the way out of the wait. Too little gold opens a box and leaves the countdown running, so
// the player can still wait it out.
void PVPRespawnUI::OnRespawnClick() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  if (sys->payMoney() < kRespawnGold) {
    GuiManager* gui = GuiManager::Existing();
    if (HMessageBox* box = gui ? gui->dMessageBox() : nullptr) {
      box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextNoGoldTitle), HUtil::GetString(kTextNoGoldCaption),
                [box] { box->sceneObject()->SetActive(false); }, nullptr);
    }
    return;
  }
  // The charge comes before the screen closes and the player returns, so a refused payment changes
  // nothing else.
  if (!sys->AddPayMoney(-kRespawnGold)) return;
  Hide();
  // A finger still on the fire button when the player died must not fire on the way back.
  if (MainUIEvent* hud = MainUIEvent::Existing()) hud->OnFireBtnPressEvent(false);
  if (Gameplay::Existing()) {
    if (BattlePlayer* local = Gameplay::Existing()->LocalPvPPlayer()) local->RespawnNow();
  }
}

// Hides the panel behind the options screen but leaves isShow set. The wait therefore keeps
// counting, and ShowContent can bring the panel back.
void PVPRespawnUI::OnClickIGM() {
  if (!ShowBattleOptionsScreen()) hm::LogError("pvp respawn: the options screen could not be opened");
  if (HSystem* sys = HSystem::instance()) sys->SwitchState(GameState::GAME_STATE_IGM);
  SetContent(false);
}

// --- the result ---

void PVPBattleReward::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  // This part is not a component of its own: the result screen passes it the same properties. Some
  // keys differ from their fields, such as "levelBar", which goes to levelProgress because
  // levelBar holds the bar's fraction.
  hm::ReadRef(props, "btnNext", ctx, btnNext);
  hm::ReadRef(props, "lbRankPoint", ctx, lbRankPoint);
  hm::ReadRef(props, "lbLevelBar", ctx, lbLevelBar);
  hm::ReadRef(props, "lbScoreCount", ctx, lbScore);
  hm::ReadRef(props, "lbLevelReward", ctx, lbLevelReward);
  hm::ReadRef(props, "lbRankReward", ctx, lbRankReward);
  hm::ReadRef(props, "lbTotalCount", ctx, lbTotal);
  hm::ReadRef(props, "curLevelIcon", ctx, curLevelIcon);
  hm::ReadRef(props, "nextLevelIcon", ctx, nextLevelIcon);
  hm::ReadRef(props, "levelBar", ctx, levelProgress);
  hm::ReadRef(props, "cheatExpInput", ctx, cheatExpInput);
  hm::ReadRef(props, "cheatExpButton", ctx, cheatExpButton);
}

// Works out the payout and starts its count-ups, but credits no medals; AddPvPResource does that
// later. It relies on the rank that the score board stored when it was shown.
void PVPBattleReward::ShowReward(const BattlePlayer& mainPlayer) {
  if (hm::SceneObject* next = btnNext.Get()) next->SetActive(false);
  ConfigManager& registry = ConfigManager::instance();
  mpRank = mainPlayer.rank;
  mpScore = mainPlayer.Score;
  SetText(lbRankPoint.Get(), std::to_string(mpScore));
  const auto ranks = registry.configPvPRankReward();
  const auto row = ranks ? ranks->GetConfigByRank(mpRank) : nullptr;
  if (!row) hm::LogError("pvp result: no rank-reward row for place " + std::to_string(mpRank) + "; it pays nothing");
  rrExp = row ? row->exp : 0;
  rankReward = row ? row->reward : 0;
  HSystem* sys = HSystem::instance();
  // The experience goes in before the level is read. If it lifts the player a level, the icons,
  // the bar and the level reward below are those of the new level.
  if (sys) sys->XP_pvp(sys->XP_pvp() + rrExp);
  DrawLevel();
  const auto levels = registry.configLevelPvP();
  const auto level = levels && sys ? levels->GetConfigByLevel(sys->level_pvp()) : nullptr;
  levelReward = level ? level->levelReward : 0;
  // This is the number of medals paid. A score of 120 with a level reward of 30 and a rank reward
  // of 50 gives 200.
  totalScore = mpScore + levelReward + rankReward;
  // The clock and queue are cleared before anything is scheduled, because start times are stored
  // as clock plus delay. Leftovers from an earlier showing would otherwise mix with the new
  // counts.
  clock_ = 0;
  pending_.clear();
  countLabel_ = nullptr;
  // The counts must be queued by rising start time, as Tick looks only at the head of the queue.
  // The total comes last, after its three parts have begun.
  RunLikeGameZBK_HS(0.0f, mpScore, lbScore.Get());
  RunLikeGameZBK_HS(0.5f, levelReward, lbLevelReward.Get());
  RunLikeGameZBK_HS(1.0f, rankReward, lbRankReward.Get());
  RunLikeGameZBK_HS(1.5f, totalScore, lbTotal.Get());
  ShowBtnNext(kNextAfter);
  Cheat_UpExp_OnChange();
}

// The level icons, the bar and its label for the (new) PvP level.
void PVPBattleReward::DrawLevel() {
  // Without a system object the display falls back to level 1 with no experience, so it can still
  // be drawn.
  const HSystem* sys = HSystem::instance();
  const auto levels = ConfigManager::instance().configLevelPvP();
  const int32_t levelNow = sys ? sys->level_pvp() : 1;
  const auto level = levels && sys ? levels->GetConfigByLevel(levelNow) : nullptr;
  const int32_t xp = sys ? sys->XP_pvp() : 0;
  const int32_t need = level ? level->exp : 0;
  // A row needing no experience is full, not a division by zero.
  levelBar = need > 0 ? static_cast<float>(xp) / static_cast<float>(need) : 1.0f;
  levelBarText = std::to_string(xp) + " / " + std::to_string(need);
  if (RankIconControl* icon = curLevelIcon.Get()) icon->InitIcon(levelNow);
  if (RankIconControl* icon = nextLevelIcon.Get()) icon->InitIcon(levelNow + 1);
  if (hm::UIProgressBar* bar = levelProgress.Get()) bar->SetValue(levelBar);
  SetText(lbLevelBar.Get(), levelBarText);
}

// Raises the PvP level, not the place in the match. The payout already worked out stays as it is.
void PVPBattleReward::Cheat_UpRank_OnClick() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  sys->level_pvp(sys->level_pvp() + 1);
  DrawLevel();
}

// Accepts only a whole positive number that fits 32 bits. "50" gives 50, while an empty text, "0",
// "-5", "+5", " 5", "12a" and an overflowing number give nothing: from_chars takes neither a
// leading blank nor a plus sign, and the end check rejects trailing characters.
std::optional<int32_t> PVPBattleReward::CheatExp(const std::string& typed) {
  int32_t value = 0;
  const char* end = typed.data() + typed.size();
  const auto [at, error] = std::from_chars(typed.data(), end, value);
  if (error != std::errc() || at != end || value <= 0) return std::nullopt;
  return value;
}

// Parses the field again and changes nothing on unusable text, so it does not depend on the button
// having been disabled.
void PVPBattleReward::Cheat_UpExp_OnClick() {
  HSystem* sys = HSystem::instance();
  const hm::UIInput* input = cheatExpInput.Get();
  const std::optional<int32_t> exp = input ? CheatExp(input->value()) : std::nullopt;
  if (!sys || !exp) return;
  sys->XP_pvp(sys->XP_pvp() + *exp);
  DrawLevel();
}

// Runs on each edit of the field and once from ShowReward, so the button is also right before
// anything has been typed.
void PVPBattleReward::Cheat_UpExp_OnChange() {
  const hm::UIInput* input = cheatExpInput.Get();
  if (hm::UIButton* button = cheatExpButton.Get()) button->SetIsEnabled(input && CheatExp(input->value()));
}

// Only queues the count; Tick starts it once the clock reaches its time. The label shows 0 until
// then.
void PVPBattleReward::RunLikeGameZBK_HS(float delay, int32_t numDes, hm::UILabel* label) {
  if (label) label->SetText("0");
  pending_.push_back({clock_ + delay, numDes, label});
}

// The time is relative to the reward clock, so the clock has to be reset before this call. A
// negative nextAt_ means that nothing is waiting.
void PVPBattleReward::ShowBtnNext(float time) { nextAt_ = clock_ + time; }

void PVPBattleReward::EffText(hm::UILabel* label) {
  hm::ScaleTween* pop = label ? label->sceneObject()->GetComponent<hm::ScaleTween>() : nullptr;
  if (!pop) return;
  pop->ResetToBeginning();
  pop->PlayForward();
}

void PVPBattleReward::OnFinishScale() {
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->StopSoundBack();
}

// Jumps the running count to its final number. With no count running it does nothing.
void PVPBattleReward::CompleteCount() {
  if (hm::UILabel* label = countLabel_.Get()) label->SetText(HUtil::GetStringFormatNum(countTarget_));
  countLabel_ = nullptr;
}

void PVPBattleReward::StartCount(const CountUp& count) {
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->PlayEffect(EffectID::TitTitTit);
  // Has to come before the fields below are overwritten, since it writes the old target into the
  // old label. Without it, a count overtaken by the next one would stay at a partial number.
  CompleteCount();
  tempNum = 0;
  countTarget_ = count.target;
  countTime_ = 0;
  countLabel_ = count.label;
  if (hm::UILabel* label = countLabel_.Get()) label->SetText("0");
  EffText(countLabel_.Get());
}

// Takes unscaled time, so the numbers keep counting and the Next button still appears when the
// game's time scale is zero.
void PVPBattleReward::Tick(float unscaledDelta) {
  clock_ += unscaledDelta;
  // A long frame can make several counts due at once. They start in order, and each start
  // completes the one before, so no label is skipped.
  while (!pending_.empty() && pending_.front().at <= clock_) {
    const CountUp count = pending_.front();
    pending_.erase(pending_.begin());
    StartCount(count);
  }
  if (countLabel_) {
    countTime_ += unscaledDelta;
    // The cap at 1 keeps a late frame from overshooting the target. Halfway through kCountSeconds
    // a target of 200 shows 100.
    const float t = std::min(1.0f, countTime_ / kCountSeconds);
    tempNum = static_cast<float>(countTarget_) * t;
    if (hm::UILabel* label = countLabel_.Get()) label->SetText(HUtil::GetStringFormatNum(static_cast<int32_t>(tempNum)));
    if (t >= 1.0f) countLabel_ = nullptr;
  }
  if (nextAt_ >= 0 && clock_ >= nextAt_) {
    // Back to negative so that the button is switched on once, not on each later tick.
    nextAt_ = -1;
    if (hm::SceneObject* next = btnNext.Get()) next->SetActive(true);
  }
}

// Doubles the whole total, not just the score: 200 becomes 400. It must run before AddPvPResource,
// which credits whatever totalScore holds at that moment.
void PVPBattleReward::DoubleReward() {
  totalScore *= 2;
  // The doubled total counts up at once, finishing whatever was still counting.
  for (const CountUp& count : pending_) {
    if (hm::UILabel* label = count.label.Get()) label->SetText(HUtil::GetStringFormatNum(count.target));
  }
  pending_.clear();
  // Due at once, so the next Tick starts it, and that start also completes any count still
  // running. The total's label goes back to 0 and climbs to the doubled number.
  RunLikeGameZBK_HS(0.0f, totalScore, lbTotal.Get());
}

// Credits totalScore and passes the place on to the bot manager. Nothing here prevents a second
// payment; callers go through SavePvPResource, which does.
void PVPBattleReward::AddPvPResource() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  sys->AddPvPMedalInvi(totalScore);
  if (sys->pvpManager().PvPBotMng) sys->pvpManager().PvPBotMng->ApplyPainPoint(mpRank);
  sys->isGameResourceChanged = true;
  hm::LogInfo("pvp result: place " + std::to_string(mpRank) + ", score " + std::to_string(mpScore) + ", " +
              std::to_string(totalScore) + " medals");
}

void PVPResultUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "battlescoreboard", ctx, battlescoreboard);
  hm::ReadRef(props, "goBtnVideo", ctx, goBtnVideo);
  hm::ReadRef(props, "lbx2Cash", ctx, lbx2Cash);
  hm::ReadRef(props, "lbPlace", ctx, lbPlace);
  hm::ReadRef(props, "battleReward", ctx, rewardPanel);
  hm::ReadRef(props, "cheatObj", ctx, cheatObj);
  hm::ReadRef(props, "rankPoint", ctx, rankPoint);
  battleReward.ReadProperties(props, ctx);
}

// The listener holds a Ref instead of the bare pointer and looks the screen up at each edit, doing
// nothing if none is found.
void PVPResultUI::Start() {
  hm::UIInput* input = battleReward.cheatExpInput.Get();
  if (!input) return;
  const hm::Ref<PVPResultUI> self(this);
  input->onChange.push_back([self] {
    if (PVPResultUI* screen = self.Get()) screen->battleReward.Cheat_UpExp_OnChange();
  });
}

// The cheat panel is switched on or off at every showing, and its counter starts from 0 each time.
void PVPResultUI::ShowCheats() {
  const HSystem* sys = HSystem::instance();
  const bool cheats = sys && sys->isUseCheat;
  if (hm::SceneObject* panel = cheatObj.Get()) panel->SetActive(cheats);
  if (!cheats) return;
  cheatPoint = 0;
  if (hm::UILabel* label = rankPoint.Get()) label->SetText("0");
}

// The counter has no lower limit, so steps down from 0 show negative numbers. It changes only its
// own label, not the score or the payout.
void PVPResultUI::StepCheatPoint(int32_t step) {
  cheatPoint += step;
  if (hm::UILabel* label = rankPoint.Get()) label->SetText(std::to_string(cheatPoint));
}

// The battle stops behind the board: effects, the gun's animation, the music, the gun itself.
void PVPResultUI::StopBattle() {
  HSystem* sys = HSystem::instance();
  if (sys) sys->isGameEnded = true;
  if (Combo* combo = Combo::Current()) combo->EndCombo();
  if (MainUIEvent* hud = BattleHud()) {
    hud->DisableEffect();
    hud->StopGunAnimation();
  }
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->ForceStopSoundBack();
  const PlayerController* controller = sys ? sys->player.Get() : nullptr;
  if (GunController* gun = controller ? controller->gun.Get() : nullptr) gun->isEndBattle = true;
}

// Applied once, since the screen is reused and keeps the layout. While the screen is not narrow,
// isScale34 stays false and the test is made again at the next showing.
void PVPResultUI::Apply34Layout() {
  if (isScale34) return;
  PVPBattleScore* board = battlescoreboard.Get();
  if (!board || !Narrow34()) return;
  isScale34 = true;
  board->transform()->SetLocalScale({kScale34, kScale34, 1.0f});
  board->transform()->SetLocalPosition({kBoardX34, kBoardY34, 0.0f});
  if (hm::SceneObject* panel = rewardPanel.Get()) {
    const hm::Vector3 at = panel->transform()->localPosition();
    panel->transform()->SetLocalScale({kRewardScale34, kRewardScale34, 1.0f});
    // Only x is fixed for the reward panel; its height and depth stay as the template set them.
    panel->transform()->SetLocalPosition({kRewardX34, at.y, at.z});
  }
}

void PVPResultUI::Show() {
  // Both payout flags are cleared for the new match. Left set, they would block the credit and the
  // doubling for every later result.
  isSaveResource = false;
  isRewardDoubled = false;
  shown = true;
  sceneObject()->SetActive(true);
  // The screen's scale-in ends by stopping the music (OnFinishScale), every time it opens.
  if (hm::ScaleTween* in = sceneObject()->GetComponent<hm::ScaleTween>()) {
    in->ResetToBeginning();
    in->PlayForward();
  }
  Gameplay* battle = Gameplay::Existing();
  // Must precede ShowReward: showing the board stores the final rank that the reward is looked up
  // by. No killer is marked on the final board.
  if (PVPBattleScore* board = battlescoreboard.Get(); board && battle) board->Show(battle->PvPPlayers(), false);
  StopBattle();
  BattlePlayer* local = battle ? battle->LocalPvPPlayer() : nullptr;
  // If the match ends while the player is waiting to respawn, that screen is closed so that its
  // countdown does not go on behind the result.
  if (local && local->IsDead()) {
    if (PVPRespawnUI* respawn = PvPScreens::Respawn()) respawn->Hide();
  }
  HideOptionsScreen();
  if (local) battleReward.ShowReward(*local);
  ShowTotals();
  Apply34Layout();
  ShowCheats();
  // Kept after ShowReward because, with no video to offer, it credits the medals straight away,
  // and before that call the total would be an old one.
  ShowAdsVideoButton();
}

void PVPResultUI::Update() {
  // The shown flag stops the count-ups as soon as the screen is closed.
  if (shown) battleReward.Tick(hm::Time::unscaledDeltaTime());
}

void PVPResultUI::ShowTotals() {
  if (hm::UILabel* l = lbPlace.Get()) l->SetText("#" + std::to_string(battleReward.mpRank));
}

// A ready video is not enough: the rules object is needed too, because the doubled reward comes
// back through it.
bool PVPResultUI::VideoOnOffer() {
  const AdManager* link = AdManager::Instance();
  return link && link->IsRewardedAdAvailable() && AdsManager::Instance();
}

void PVPResultUI::ShowAdsVideoButton() {
  // The rules' per-session cap counts only once they have set one.
  const bool capped = AdsManager::maxAdThisSession > 0 && AdsManager::indexDoubleReward >= AdsManager::maxAdThisSession;
  const bool offer = VideoOnOffer() && !capped;
  if (hm::SceneObject* button = goBtnVideo.Get()) button->SetActive(offer);
  // Nothing to wait for: the medals are credited at once.
  if (!offer) {
    SavePvPResource();
    return;
  }
  if (hm::UILabel* l = lbx2Cash.Get()) l->SetText("x2 " + HUtil::GetString("Medal", false));
}

void PVPResultUI::OnClickShowVideoAds() {
  // Once the medals are credited or doubled, another video could add nothing, so the click is
  // ignored.
  if (isSaveResource || isRewardDoubled) return;
  HSystem* sys = HSystem::instance();
  if (!sys || !sys->HasInternetStatus() || !sys->isNetworkAvailable()) {
    BattleDialogs::ShowOkBox(BattleDialogs::kTitleNoInternet, BattleDialogs::kTextNoInternet);
    return;
  }
  if (AdsManager* rules = AdsManager::Instance()) {
    rules->DoubleRewardClick();
    // Set before the video is started, so the rules already hold the purpose when it ends.
    rules->mediationState = MEDIATION_STATE::DOUBLE_CASH_PVP;
  }
  // Watched to the end, the rules call DoubleReward through their reward targets.
  PlayRewardedVideoFor(MEDIATION_STATE::DOUBLE_CASH_PVP);
}

// Doubles the pending payout at most once per showing and credits nothing itself; Close does that.
// A reward arriving after the credit is ignored, as the sum has already been paid.
void PVPResultUI::DoubleReward() {
  if (isSaveResource || isRewardDoubled) return;
  isRewardDoubled = true;
  if (hm::SceneObject* button = goBtnVideo.Get()) button->SetActive(false);
  battleReward.DoubleReward();
}

// The single gate to the payout. It can be reached twice, at once when no video is on offer and
// again from Close, and the flag lets only the first call of a showing pay.
void PVPResultUI::SavePvPResource() {
  if (isSaveResource) return;
  isSaveResource = true;
  battleReward.AddPvPResource();
}

void PVPResultUI::Close() {
  // A second press on the button ends here, so the change of state below is not repeated.
  if (!shown) return;
  shown = false;
  sceneObject()->SetActive(false);
  // Back on the map the queued pop-ups open, over the ordinary energy bar.
  if (GuiManager* gui = GuiManager::Existing()) {
    gui->autoShowQ = true;
    if (ControlMap2D* map = gui->bigMap.Get()) map->ActiveAPBar(ControlMap2D::kApOffline);
  }
  if (HSystem* sys = HSystem::instance()) sys->SwitchState(GameState::GAME_STATE_LOADING_MAP);
  // With a video on offer this is where the medals are paid, single or doubled. Without one they
  // were credited when the screen opened, and this call does nothing.
  SavePvPResource();
}

// --- where the screens live ---

namespace PvPScreens {
// These three return null without a GuiManager, so callers check the result. With one, merely
// asking creates the screen if it does not exist yet.
PVPKillerLog* KillFeed() { return GuiManager::Existing() ? GuiManager::Existing()->pvpKillerLog() : nullptr; }
PVPRespawnUI* Respawn() { return GuiManager::Existing() ? GuiManager::Existing()->pvpRespawnUI() : nullptr; }
PVPResultUI* Result() { return GuiManager::Existing() ? GuiManager::Existing()->pvpResultUI() : nullptr; }
}  // namespace PvPScreens

namespace {
constexpr const char* kPvPResultPath = "Prefab/UI/PvP/PVPResultUI";
constexpr const char* kPvPRespawnPath = "Prefab/UI/PvP/PVPRespawnUI";
constexpr const char* kPvPKillerLogPath = "Prefab/UI/PvP/PVPKillerLog";
}  // namespace

// The drawn screen from its template; without one the screen still works, unseen.
template <class T>
T* GuiManager::PvPScreen(hm::Ref<T>& field, std::string_view path, const char* name) {
  // A screen is made once and then reused, so its state outlives a battle and each Show has to
  // reset what it needs.
  if (T* screen = field.Get()) return screen;
  hm::SceneObject* made = CreateScreen(path);
  if (T* drawn = made ? made->GetComponentInChildren<T>(true) : nullptr) {
    field = drawn;
    return drawn;
  }
  // A template that was created but holds no such component is removed before the bare screen is
  // made; otherwise it would stay in the scene with nothing driving it.
  if (made) world()->Destroy(made);
  field = world()->CreateObject(name, screenParent())->AddComponent<T>();
  return field.Get();
}

PVPRespawnUI* GuiManager::pvpRespawnUI() {
  PVPRespawnUI* screen = PvPScreen(pvpRespawnUI_, kPvPRespawnPath, "PVPRespawnUI");
  // A bare screen, or a template naming no board, still gets one. Opening the respawn screen can
  // then fill the rows and store the rank even if nothing is drawn.
  if (!screen->battlescoreboard) screen->battlescoreboard = screen->sceneObject()->AddComponent<PVPBattleScore>();
  return screen;
}

PVPKillerLog* GuiManager::pvpKillerLog() { return PvPScreen(pvpKillerLog_, kPvPKillerLogPath, "PVPKillerLog"); }

PVPResultUI* GuiManager::pvpResultUI() {
  PVPResultUI* screen = PvPScreen(pvpResultUI_, kPvPResultPath, "PVPResultUI");
  // The reward depends on this board: its Show stores the local player's rank, so without a board
  // the result would be worked out from an outdated place.
  if (!screen->battlescoreboard) screen->battlescoreboard = screen->sceneObject()->AddComponent<PVPBattleScore>();
  return screen;
}

// Ties the type names to their classes, so it has to run before a template using these names is
// loaded.
void RegisterPvPScreenComponents() {
  hm::ComponentRegistry::Register<PVPBattleScore>("PVPBattleScore");
  hm::ComponentRegistry::Register<PVPKillerLog>("PVPKillerLog");
  hm::ComponentRegistry::Register<PVPRespawnUI>("PVPRespawnUI");
  hm::ComponentRegistry::Register<PVPResultUI>("PVPResultUI");
  using R = hm::Messages<PVPResultUI>;
  // Handlers are found by these strings, not by the C++ names. Renaming a method here is harmless,
  // but changing its string cuts off whatever sends that message.
  R::On("OnClickShowVideoAds", &PVPResultUI::OnClickShowVideoAds);
  R::On("Close", &PVPResultUI::Close);
  R::On("OnFinishScale", &PVPResultUI::OnFinishScale);
  R::On("Cheat_IncPoint_OnClick", &PVPResultUI::Cheat_IncPoint_OnClick);
  R::On("Cheat_DesPoint_OnClick", &PVPResultUI::Cheat_DesPoint_OnClick);
  R::On("Cheat_UpRank_OnClick", &PVPResultUI::Cheat_UpRank_OnClick);
  R::On("Cheat_UpExp_OnClick", &PVPResultUI::Cheat_UpExp_OnClick);
  hm::ComponentRegistry::Register<PVPBattleScoreItem>("PVPBattleScoreItem");
  hm::ComponentRegistry::Register<PVPKillerLogItem>("PVPKillerLogItem");
  using S = hm::Messages<PVPRespawnUI>;
  S::On("OnRespawnClick", &PVPRespawnUI::OnRespawnClick);
  S::On("OnClickIGM", &PVPRespawnUI::OnClickIGM);
}

}  // namespace VIrizuzu
