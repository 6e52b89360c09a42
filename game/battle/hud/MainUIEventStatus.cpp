// The HUD's status displays: health and the low-health blink, ammunition and the empty notice,
// consumable counters, armour, the mission progress bar, boss bars, the rage bar and timer, the
// alert text and the hit splashes.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/HudNeighbours.h"
#include "game/battle/hud/HudRules.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/world/SoundManager.h"
#include "game/battle/hud/TargetPanel.h"
#include "game/battle/player/ArmorController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigMission.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/UIWidgets.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieProtection.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {

namespace {

constexpr float kLowHpShare = 0.3f;
constexpr float kAidShare = 0.2f;
constexpr float kBlinkSeconds = 1.0f;
constexpr float kFlashFrames = 20.0f;
constexpr int32_t kMoreBulletMod = 2;
// Compared with == in the venom methods, which works because 5.0 has an exact float form; a caller
// must pass this very value to leave the return to the splash's own timer.
constexpr float kVenomKeep = 5.0f;

void SetWidgetsAlpha(hm::SceneObject& object, float alpha) {
  object.EachInChildren<hm::Widget>(true, [alpha](hm::Widget& w) { w.SetAlpha(alpha); });
}

}  // namespace

// The first few changes, then a line per second at most: for the windowed checks and the logs of a
// run.
void MainUIEvent::LogStatus(int32_t loaded, int32_t clip) {
  // The unscaled clock keeps the one-second gap real while slow motion runs.
  const float now = hm::Time::unscaledTime();
  if (statusLogs >= kFreeStatusLogs && now - lastStatusLog < 1.0f) return;
  ++statusLogs;
  lastStatusLog = now;
  const PlayerController* p = HudLinks::Player();
  hm::LogInfo("hud: hp " + std::to_string(p ? p->curHP() : 0) + "/" + std::to_string(p ? p->maxHP() : 0) + ", ammo " +
              std::to_string(loaded) + "/" + std::to_string(clip));
}

// --- health ---

void MainUIEvent::ShowHpLowEffect(float percent) {
  // Despite its name, percent is a fraction from curHP / maxHP. The limit itself counts as low: 30
  // of 100 gives 0.3, which is not greater than kLowHpShare, so the blink starts.
  Gameplay* gameplay = HudLinks::RunningGameplay();
  if (percent > kLowHpShare) {
    if (gameplay) gameplay->isPlayerLowHP = false;
    SetActive(tweenLowHPTip, false);
    return;
  }
  if (gameplay) gameplay->isPlayerLowHP = true;
  if (SoundManager* sound = SoundManager::IsInstanceValid() ? SoundManager::instance() : nullptr) {
    sound->UpdateSoundHPPlayer(percent);
  }
  // One blink of the overlays from the start; the tip stays until health is above 30 per cent.
  ++lowHpBlinks;
  // Zero starts the blink and a negative age means idle, so a further health change at low health
  // restarts the blink from dark.
  lowHpBlinkAge = 0.0f;
  SetActive(tweealphLowHPOB, true);
  SetActive(tweenLowHPTip, true);
  if (percent <= kAidShare) CheckActiveGrenadeAndAidEffect();
  const PlayerController* p = HudLinks::Player();
  // Must follow the check above: at zero health both conditions hold, and the disable has to come
  // last.
  if (p && p->curHP() < 1) DisableGrenadeAndAidEffect();
}

void MainUIEvent::UpdateLowHpBlink(float deltaTime) {
  hm::SceneObject* overlays = tweealphLowHPOB.Get();
  // A negative age is the idle mark set at the end of this method.
  if (!overlays || lowHpBlinkAge < 0.0f) return;
  lowHpBlinkAge += deltaTime;
  // Clamping at 1 makes the last step write an alpha of exactly 0, so no faint overlay is left
  // behind. Over the one-second blink, age 0.25 gives alpha 0.5, age 0.5 gives 1 and age 0.75
  // gives 0.5 again.
  const float t = std::min(1.0f, lowHpBlinkAge / kBlinkSeconds);
  // Up and back down; the tip keeps its own colour.
  const float a = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
  for (hm::Transform* child : overlays->transform()->children()) {
    if (tweenLowHPTip && child->sceneObject() == tweenLowHPTip.Get()) continue;
    SetWidgetsAlpha(*child->sceneObject(), a);
  }
  if (t >= 1.0f) lowHpBlinkAge = -1.0f;
}

void MainUIEvent::UpdateHPAndCounters() {
  PlayerController* p = HudLinks::Player();
  // The isChange flags on the player are one-shot requests: each is cleared once handled, even
  // when its label is absent. An early return leaves the flags it skips set for the next call.
  if (!p) return;
  // Without a maximum the health part waits (flag kept, retried each frame); the counters below
  // still refresh, so a player without a health row keeps its ammunition on screen.
  if (p->isChangeHP && p->maxHP() >= 1) {
    const float share = static_cast<float>(p->curHP()) / static_cast<float>(p->maxHP());
    if (HP_Bar) HP_Bar->SetValue(share);
    ShowHpLowEffect(share);
    p->isChangeHP = false;
  }
  // Stands before the system check because UpdateAmmo does its own checks and keeps its own change
  // test.
  UpdateAmmo();
  const HSystem* sys = HudLinks::System();
  if (!sys) return;
  if (p->isChangeAidKitCount) {
    if (txtAidKitCount) txtAidKitCount->SetText(std::to_string(sys->aidKitCount()));
    p->isChangeAidKitCount = false;
  }
  if (p->isChangeGrenadesCount) {
    if (txtGrenadesCount) txtGrenadesCount->SetText(std::to_string(sys->grenadesCount()));
    p->isChangeGrenadesCount = false;
  }
}

// --- ammunition ---

void MainUIEvent::UpdateAmmo() {
  GunController* gun = Gun();
  HSystem* sys = HudLinks::System();
  if (!gun || !sys) return;
  const int32_t loaded = gun->curBullet();
  const int32_t clip = gun->clipSize;
  // The flag forces a refresh when the loaded count alone shows no difference; comparing the count
  // catches changes that did not raise the flag.
  if (!gun->isChangeBulletNum && loaded == lastBulletNum) return;
  // Cleared before the work below, so a flag raised during that work, for instance by the reload,
  // survives for the next call.
  gun->isChangeBulletNum = false;
  lastBulletNum = loaded;
  // The label's own colour tags carry the counter's two greys.
  if (bulletNum) {
    bulletNum->SetText("[e1e1e1]" + std::to_string(loaded) + "[-][9b9b9b]/" + std::to_string(clip) + "[-]");
  }
  LogStatus(loaded, clip);
  const HudRules::AmmoRatio ratio = HudRules::RatioOf(loaded, clip);
  if (ratio.belowHalf) {
    // The reload hint is held back while zombies are active. This method only ever switches it on.
    const ZombiePoolManager* pool = sys->zombilePool.Get();
    if (!pool || pool->NumOfActiveZombie() <= 0) SetActiveBtnReloadEffect(true);
  }
  // A gun without a config row counts as having no spare rounds, so only its loaded rounds keep
  // the notice away.
  const int32_t spare = gun->gunConfig ? sys->GetCurBulletGun(gun->gunID) : 0;
  if (spare > 0 || loaded > 0) {
    SetActive(noticeEmpty, false);
  } else {
    const MissionType mission = sys->missiontype;
    // Reached only with both magazine and stock empty. These cases get one clip added to the stock
    // and then a reload; the stock has to be filled first for the reload to draw on it. With a
    // clip size of 30 that is 30 rounds each time the gun runs dry.
    const bool freeClip = sys->curBoostItemUsed[static_cast<std::size_t>(BoostItems::NoLimitBullet)] ||
                          mission == MissionType::Trial || mission == MissionType::CrossbowEventTrialTarget ||
                          mission == MissionType::CrossbowEventTrialZombie;
    if (freeClip) {
      sys->AddBulletGun(gun->gunID, clip);
      gun->DoReload();
    } else if (sys->userData.isAutoBuyAmmo) {
      // With auto buy on, the notice appears only when no purchase is possible, which includes a
      // gun without a config row.
      SetActive(noticeEmpty, !(gun->gunConfig && sys->CheckCanBuySomeBullet(gun->gunID)));
    } else {
      SetActive(noticeEmpty, true);
    }
  }
  if (noticeEmptyLb) noticeEmptyLb->SetText(sys->userData.isAutoBuyAmmo ? "Auto buy : on" : "Auto buy : off");
}

// --- armour ---

void MainUIEvent::UpdateArmorBar() {
  const PlayerController* p = HudLinks::Player();
  const ArmorController* armor = p ? p->armor.Get() : nullptr;
  if (!armor) return;
  const auto c = static_cast<float>(armor->currentArmor);
  const int32_t t = armor->totalArmor;
  // Losses drain smoothly and gains show at once. The speed is a fifth of the total per second,
  // worked out in integers: with a total of 100 the bar falls 20 per second, so losing 50 takes
  // 2.5 seconds. A step that lands below the real value is corrected by the other branch on the
  // next call.
  if (valueCurrentArmor > c) valueCurrentArmor -= static_cast<float>(t / 5) * hm::Time::deltaTime();
  else valueCurrentArmor = c;
  if (armorBar) armorBar->SetValue(t == 0 ? 0.0f : valueCurrentArmor / static_cast<float>(t));
}

// --- mission progress ---

void MainUIEvent::UpdateMissionProgress(float deltaTime) {
  MyProgressBar* bar = missionProgress.Get();
  const Gameplay* gameplay = HudLinks::RunningGameplay();
  // While the bar is hidden the shown count stands still, and it catches up once the bar is
  // visible again.
  if (!bar || !gameplay || !bar->sceneObject()->activeInHierarchy()) return;
  if (!thumbLooked) {
    // Set before the search, so a bar without a "Thumb" child is searched once and not every
    // frame.
    thumbLooked = true;
    if (hm::Transform* t = bar->transform()->Find("Thumb")) Thumb = t->sceneObject()->GetComponent<hm::UISprite>();
  }
  const auto destroyed = static_cast<float>(gameplay->currentZombieDestroyed);
  if (valueCurrentZombieDestroyed < destroyed) {
    // The speed uses the gap from the last settled value, not the remaining gap, so the bar moves
    // evenly and arrives in about one second. From 10 to 14 it runs at 4 per second; if the count
    // reaches 16 on the way, the speed rises to 6.
    valueCurrentZombieDestroyed += (destroyed - valueCurrentZombieDestroyed_bak) * deltaTime;
    // Held at full while the bar moves, so the countdown, and with it the red flashing, only
    // begins once the bar has arrived.
    totalFrameToFlash = kFlashFrames;
  } else {
    valueCurrentZombieDestroyed = valueCurrentZombieDestroyed_bak = destroyed;
    // Counts calls rather than seconds, so the flash lasts longer at a lower frame rate.
    if (totalFrameToFlash > 0.0f) totalFrameToFlash -= 1.0f;
  }
  if (hm::UISprite* thumb = Thumb.Get()) {
    const int32_t frames = static_cast<int32_t>(totalFrameToFlash);
    // Red during the lower half of each deltaFrameToFlash cycle, and white as soon as the
    // countdown reaches zero.
    const bool red = frames > 0 && (frames % deltaFrameToFlash) < deltaFrameToFlash / 2;
    thumb->SetColor(red ? redColor : whiteColor);
  }
  if (gameplay->totalZombie != 0) bar->SetValue(valueCurrentZombieDestroyed / static_cast<float>(gameplay->totalZombie));
}

void MainUIEvent::SetProgressVisible(bool value) {
  const MissionType mission = HudLinks::Mission();
  const auto show = [](const auto& ref, bool on) {
    if (ref) ref->sceneObject()->SetActive(on);
  };
  // The mission bar and the boss bar normally take turns: value true shows the first, false the
  // second. These missions show neither, whatever the caller asks.
  if (mission == MissionType::Endless || mission == MissionType::AR ||
      mission == MissionType::CrossbowEventTrialTarget || mission == MissionType::CrossbowEventTrialBullseye) {
    show(missionProgress, false);
    SetActive(boss, false);
    return;
  }
  const Gameplay* gameplay = HudLinks::RunningGameplay();
  if (mission == MissionType::Challenge) {
    // The conditional produces a temporary optional, and binding it to a const reference keeps it
    // alive to the end of the block.
    const auto& challenge = gameplay ? gameplay->GetCurChallenge() : std::nullopt;
    // In a challenge the argument is ignored: only the kind that is about clearing the map has a
    // use for the bar.
    show(missionProgress, challenge && challenge->challengeType == ChallengeType::ClearTheMap);
    SetActive(boss, false);
    return;
  }
  show(missionProgress, value);
  SetActive(boss, !value);
  if (!value || !gameplay || !gameplay->currBattle) return;
  const auto challenges = ConfigManager::instance().configChallengeMission();
  const auto row = challenges ? challenges->GetConfigByID(gameplay->currBattle->ChallengeId) : nullptr;
  // Other missions can carry a challenge of their own. A missing row counts as clearing the map,
  // so the bar shown above stays; only a row of another kind hides it again.
  const auto kind = row ? static_cast<ChallengeType>(row->challengetype) : ChallengeType::ClearTheMap;
  if (row && kind != ChallengeType::ClearTheMap && kind != ChallengeType::KillZombieAsMostAsPossible) {
    show(missionProgress, false);
  }
}

void MainUIEvent::RelaxGame() {
  tweenerScale.Complete();
  if (missionProgress) missionProgress->sceneObject()->SetActive(false);
  SetActive(boss, false);
}

void MainUIEvent::UpdateMissionProgressPos(const UpgradeWeaponRecord* gunConfig) {
  if (!gunConfig || !missionProgress) return;
  const float more = PlayerServices::Current().GetActiveModStat(kMoreBulletMod);
  // The position depends on how many digits the clip size has, so the mod's extra rounds must be
  // included: 8 rounds give -100, but 8 plus 2 from the mod make 10 and give -120. The cast drops
  // any fraction of the mod's value.
  const int32_t n = gunConfig->clipSize() + static_cast<int32_t>(more);
  hm::Transform* t = missionProgress->transform();
  hm::Vector3 p = t->localPosition();
  p.x = n < 10 ? -100.0f : n < 100 ? -120.0f : -143.0f;
  const GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  if (gui && gui->manualScale && gui->manualScale->isIphoneX) p = p + hm::Vector3{-20, -10, 0};
  t->SetLocalPosition(p);
}

// --- boss bars ---

// While the shield grows back the bar shows the cool-down still to go.
float MainUIEvent::BossArmourFill(const ZombieBase& boss) {
  const ZombieBase::Protector* shield = boss.protector.get();
  // A dead boss shows empty armour whatever its shield still reports.
  if (!shield || boss.isDead()) return 0.0f;
  if (shield->State() == ZombieBase::Protector::STATE_REGEN) return 1.0f - shield->getKooldownPercent();
  return shield->getHpPercent();
}

void MainUIEvent::UpdateBossBars(float deltaTime) {
  const HSystem* sys = HudLinks::System();
  const ZombieBase* b = sys ? sys->boss.Get() : nullptr;
  if (!b) return;
  if (bossAP) bossAP->SetValue(BossArmourFill(*b));
  const auto total = static_cast<float>(b->totalHP);
  const auto current = static_cast<float>(b->curTotalHP());
  // A reference to the member, so the shown value carries over between frames.
  float& v = valueCurrentBossHeath;
  // Damage drains at half of the total per second, and healing shows at once. With 1000 in total,
  // a drop from 1000 to 700 takes 0.6 seconds. A dead boss drains to zero by the first condition.
  if ((b->isDead() && v > 0.0f) || v > current) v -= total * 0.5f * deltaTime;
  else v = current;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  v = std::clamp(v, 0.0f, std::max(0.0f, total));
  if (bossHP) bossHP->SetValue(total == 0.0f ? 0.0f : v / total);
}

// --- rage bar ---

void MainUIEvent::UpdatePowBar(float deltaTime) {
  if (HudLinks::Mission() == MissionType::AR) return;
  PlayerController* p = HudLinks::Player();
  const HSystem* sys = HudLinks::System();
  Gameplay* gameplay = HudLinks::RunningGameplay();
  if (!p || !sys) return;
  const bool paused = sys->gameCurState() == GameState::GAME_STATE_IGM;
  // Two phases share this method: while rage runs it shows the countdown and returns, so the fill
  // below does not move; otherwise it animates the fill.
  if (p->pow) {
    SetActive(powFireEffect, !paused);
    if (gameplay) {
      const float left = gameplay->timePow - gameplay->currentTimePow;
      if (minuteTimePow) minuteTimePow->SetText(HSystem::ParseMinute(left));
      if (secondTimePow) secondTimePow->SetText(HSystem::ParseSecond(left));
      if (milisecondTimePow) milisecondTimePow->SetText(HSystem::ParseMilisecond(left));
      // The driver's slow motion has run out.
      if (gameplay->zombiesState == Gameplay::eZombiesState::None) {
        p->pow = false;
        // powed blocks the ready prompt further down. Clearing it here lets an Endless run offer
        // rage again.
        if (gameplay->missionType == MissionType::Endless) p->powed = false;
        BeginDisableFireEffect();
      }
    }
    return;
  }
  if (startPow) {
    startPow = false;
    if (hm::SceneObject* panel = powPanel.Get()) {
      // Finish the previous scale tween first, or two tweens would write the panel's scale at
      // once.
      tweenerScale.Complete();
      tweenerScale = hm::Tweens::Scale(*panel->transform(), {kHiddenScale, kHiddenScale, kHiddenScale}, kTweenSeconds)
                         .SetEase(hm::Ease::OutQuad);
    }
  }
  // Rises at bonusRageTemp per second, so at most one second from empty: from 0.3 to 0.5 takes 0.4
  // seconds. A drop is shown at once.
  if (bonusRage < bonusRageTemp) bonusRage += bonusRageTemp * deltaTime;
  else bonusRage = bonusRageTemp;
  if (!gameplay || gameplay->GetPowDamageReceived() == 0) return;
  const float fill = bonusRage;
  if (QuadRadianAnim* bar = powBar.Get(); bar && bar->sceneObject()->activeInHierarchy()) bar->setCircleAngle(fill);
  // The tip turns with the fill: 0.25 gives -90 degrees.
  if (hm::SceneObject* tip = thumbBarEffect.Get()) tip->transform()->SetLocalEulerAngles({0, 0, -fill * 360.0f});
  if (fill >= 1.0f && !p->powed) {
    SetActive(goPow, true);
    SetActive(powEffect, !paused);
    // A full bar means a whole turn, so the tip is put back to its unrotated pose, which also
    // removes any overshoot of the fill.
    if (hm::SceneObject* tip = thumbBarEffect.Get()) tip->transform()->SetLocalRotation(hm::Quaternion::Identity());
    SetActive(thumbEffect, false);
  }
}

// --- alert ---

void MainUIEvent::ActiveAlert(int32_t time, const std::string& str, int32_t size, const std::string& color, float y) {
  // time is the number of pops, not seconds. Each pop grows the label from lastAlertLocalScale to
  // 2, followed by a hold.
  hm::UILabel* a = alert.Get();
  hm::LogInfo("hud: alert \"" + str + "\"");
  if (!a) return;
  dem = time;
  tweenerAlert.Complete(false);
  a->SetText(str);
  a->SetFontSize(size);
  a->SetColor(HUtil::HexToColor(color));
  hm::Vector3 p = a->transform()->localPosition();
  p.y = y;
  a->transform()->SetLocalPosition(p);
  // Every alert starts from the stored scale, since the previous one may have left the label
  // hidden or at full size.
  a->transform()->SetLocalScale(lastAlertLocalScale);
  tweenerAlert = hm::Tweens::Scale(*a->transform(), {2, 2, 0}, kTweenSeconds)
                     .SetEase(hm::Ease::OutSine)
                     .OnComplete([this] { AlertFinishMove(); });
}

void MainUIEvent::AlertFinishMove() {
  // With time = 2: the first pop leaves dem at 1, so the hold is followed by a second pop; that
  // one leaves 0, and its hold ends with the label hidden. A time of 1 or less gives a single pop.
  --dem;
  AlertStep(false, dem <= 0);
}

// A half-second hold at full size, then another pop or the end.
void MainUIEvent::AlertStep(bool restart, bool last) {
  hm::UILabel* a = alert.Get();
  if (!a) return;
  tweenerAlert.Complete(false);
  if (restart) a->transform()->SetLocalScale(lastAlertLocalScale);
  // Without a restart the label is already at this scale, so the tween changes nothing visible and
  // serves as the timer for the hold.
  tweenerAlert = hm::Tweens::Scale(*a->transform(), {2, 2, 0}, kTweenSeconds).OnComplete([this, restart, last] {
    // Fetched again because the label may have gone while the tween ran.
    hm::UILabel* label = alert.Get();
    if (!label) return;
    if (restart) {
      AlertFinishMove();
    } else if (last) {
      label->transform()->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    } else {
      AlertStep(true, false);
    }
  });
}

// --- hit splashes ---

namespace {

// A splash is a HUD widget, drawn only under the HUD: it goes under the HUD at the crosshair's centre
// and plays from its start. `keep` means the HUD never returns it, so its own timer does.
hm::SceneObject* ShowSplash(const std::string& path, hm::Transform& hud, const TargetPanel* target, bool keep) {
  EffectPoolManager* pool = path.empty() ? nullptr : EffectPoolManager::instance();
  hm::SceneObject* fx = pool ? pool->SpawnEff(path) : nullptr;
  if (!fx) return nullptr;
  // Switched off while it is moved, so it is never drawn at its former place.
  fx->SetActive(false);
  fx->transform()->SetParent(&hud, false);
  // Set in world space and after the new parent, because the crosshair's centre need not share the
  // splash's parent.
  if (target && target->Center) fx->transform()->SetPosition(target->Center->transform()->position());
  fx->SetActive(true);
  // A reused splash may come back with its tweens already run out, so each one is rewound before
  // it plays.
  for (hm::PropertyTween* tween : fx->GetComponentsInChildren<hm::PropertyTween>(true)) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  if (auto* timer = keep ? fx->GetComponent<AutoDespawn>() : nullptr) timer->Init();
  return fx;
}

}  // namespace

void MainUIEvent::BehitVenom(float time) {
  if (effectBehitVenom.empty()) return;
  // Exactly one side returns the splash: at kVenomKeep its own timer does, and for any other time,
  // such as 3, the pool is told to take it back after that time.
  const bool keep = time == kVenomKeep;
  hm::SceneObject* fx = ShowSplash(effectBehitVenom, *transform(), targetPanel.Get(), keep);
  if (fx && !keep) EffectPoolManager::instance()->DeSpawnEffByTime(fx->transform(), time);
}

void MainUIEvent::BehitVenomOrange(float time) {
  const bool keep = time == kVenomKeep;
  hm::SceneObject* fx = ShowSplash(effectBehitVenomOrgange, *transform(), targetPanel.Get(), keep);
  if (fx && !keep) EffectPoolManager::instance()->DeSpawnEffByTime(fx->transform(), time);
}

void MainUIEvent::BehitToad() { ShowSplash(effectBehitToad, *transform(), targetPanel.Get(), true); }

void MainUIEvent::GiveHeadHitRage() {
  if (HudNeighbours::Current().CurActiveRegion() > 1) GiveBonusRage(kHeadHitRage);
}

}  // namespace VIrizuzu
