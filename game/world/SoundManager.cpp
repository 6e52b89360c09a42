/*
 * Plays the game's sounds and music, from choosing an effect id to starting an audio source. Game
 * events choose an id, turn it into a path and reach PlayAudio2D, which fetches a cached clip and
 * a source from a small pool kept for that path. A source that must be kept is taken out of its
 * pool, as for the music and the headshot sound. The music is one lasting source whose clip
 * follows the scene and whose volume is moved by a single fade.
 */
#include "game/world/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/online/BundleUtil.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ShellLink.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {
namespace {

// With no HSystem there are no settings to read, and sounds count as on.
bool EffectsOn() {
  const HSystem* sys = HSystem::instance();
  return !sys || sys->userData.isEnableSoundEffect;
}

bool MusicOn() {
  const HSystem* sys = HSystem::instance();
  return !sys || sys->userData.isEnableSoundBG;
}

bool IsFlameThrowerShot(std::string_view path) {
  return path.find(SoundManager::kFlameThrowerShot) != std::string_view::npos;
}

std::string PathOf(EffectID id) { return HUtil::GetPathEffByID(static_cast<int32_t>(id)); }
std::string PathOf(int32_t id) { return HUtil::GetPathEffByID(id); }

// Bundles are searched by the last part of a path: "Sound/GunSounds/shot" becomes "shot", and a
// path without a slash is kept whole.
std::string_view AssetName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Counts on the ids of one sound family following each other without gaps in EffectID.
EffectID Offset(EffectID first, int32_t by) { return static_cast<EffectID>(static_cast<int32_t>(first) + by); }

}  // namespace

// ---- choices ----

namespace SoundChoice {

// Picks the sound of a hit from the part struck. The Desmodus model is tested first, so it sounds
// even when no part was detected; other models then stay silent. r matters just for the body and
// must not be negative, as it ends up as an array index: 7 gives index 2, s_zb_inj_04.
std::optional<EffectID> ZombieBeHit(bool hasDetector, ZombiePart part, ZombieModel model, int32_t r) {
  if (model == ZombieModel::Desmodus) return EffectID::Bat_Behit;
  if (!hasDetector) return std::nullopt;
  switch (part) {
    case ZombiePart::BodyUpper:
    case ZombiePart::BodyBelow: {
      // The third injury sound is left out of the body's choices.
      static constexpr EffectID kBody[] = {EffectID::s_zb_inj_01, EffectID::s_zb_inj_02, EffectID::s_zb_inj_04,
                                           EffectID::s_zb_inj_05, EffectID::s_zb_inj_06};
      return kBody[r % 5];
    }
    case ZombiePart::LeftArmUpper:
    case ZombiePart::LeftArmBelow:
    case ZombiePart::RightArmUpper:
    case ZombiePart::RightArmBelow: return EffectID::s_zb_inj_01;
    case ZombiePart::LeftLegUpper:
    case ZombiePart::LeftLegBelow:
    case ZombiePart::RightLegUpper:
    case ZombiePart::RightLegBelow: return EffectID::s_zb_inj_07;
    default: return std::nullopt;
  }
}

EffectID ZombieDead(bool isStand, ZombieModel model, int32_t r) {
  if (model == ZombieModel::Desmodus) return EffectID::Bat_Death;
  return isStand ? Offset(EffectID::s_zb_death_01, r % 3) : EffectID::s_player_death_01;
}

EffectID ZombieAttack(ZombieModel model, int32_t r) {
  return model == ZombieModel::Desmodus ? EffectID::Bat_Attack : Offset(EffectID::s_zb_attack01, r % 7);
}

EffectID PlayerBehit(int32_t r) { return Offset(EffectID::s_player_hit01, r % 6); }

std::optional<EffectID> SkillShot(Skill_Type type) {
  switch (static_cast<int32_t>(type)) {
    case 1: return EffectID::fire_shot;
    case 2: return EffectID::blizzard_shot;
    default: return std::nullopt;
  }
}

std::optional<EffectID> SkillHit(Skill_Type type) {
  switch (static_cast<int32_t>(type)) {
    case 1: return EffectID::fire_explosion;
    case 2: return EffectID::blizzard_explosion;
    default: return std::nullopt;
  }
}

std::optional<EffectID> BulletFreeHit(EffectType type) {
  switch (type) {
    case EffectType::Wall: return EffectID::s_BulletFreeHitWall;
    case EffectType::Ground: return EffectID::s_BulletFreeHitGround;
    case EffectType::Iron: return EffectID::s_BulletFreeHitIron;
    default: return std::nullopt;
  }
}

}  // namespace SoundChoice

// ---- life ----

SoundManager* SoundManager::Live() {
  // instance() is reached only when one is already valid or the world holds a SoundManager;
  // otherwise the answer is null.
  if (IsInstanceValid()) return instance();
  const hm::World* world = hm::World::Current();
  return world && world->FindObjectOfType<SoundManager>() ? instance() : nullptr;
}

void SoundManager::Start() {
  // The callback holds this, so OnDestroy has to unsubscribe with the same key. It brings the
  // music in line with the current scene and setting.
  ShellLink::SubscribeLoads(this, nullptr, [this] { SetEnableSoundBG(); });
  if (hm::World* world = hm::World::Current()) world->MarkPersistent(sceneObject());
  prefabAudioSource = hm::Template::Load(kAudioTemplatePath);
}

void SoundManager::OnDestroy() { ShellLink::UnsubscribeLoads(this); }

// ---- clips and pools ----

std::shared_ptr<const hm::AudioClip> SoundManager::GetAudioClip(const std::string& path) {
  if (path.empty()) return nullptr;
  if (const auto cached = dicAudioClip.find(path); cached != dicAudioClip.end()) return cached->second;
  // The built-in resources refuse paths that leave the content folder (and say so).
  std::shared_ptr<const hm::AudioClip> clip = hm::AudioClip::Load(path);
  const auto& bundle = BundleUtil::soundBundle;
  if (!clip && bundle && bundle->Contains(AssetName(path))) {
    hm::AudioClip::RegisterKind();
    clip = bundle->Load<hm::AudioClip>(AssetName(path));
  }
  // Failures are not remembered, so a clip that turns up later, for instance with a bundle, can
  // still be found.
  if (clip) dicAudioClip.emplace(path, clip);
  return clip;
}

hm::AudioSource* SoundManager::NewSource(hm::SceneObject& holder) {
  hm::AudioSource* source = holder.AddComponent<hm::AudioSource>();
  source->playOnAwake = false;
  return source;
}

// Hands out the path's sources in turn, adding one whenever the cursor has run past those in the
// pool. With a kPoolSize of 3, for example, three calls create three sources, and the fourth wraps
// the cursor to 0 and reuses the first, even if it is still playing. If a source was taken out, a
// later round fills the gap with a new one.
hm::AudioSource* SoundManager::GetAudioSource(const std::string& path) {
  SourceList& pool = dicNameAuPoolAu[path];
  hm::Ref<hm::SceneObject>& holder = dicGOContain[path];
  if (!holder) {
    // First use, or the holder was destroyed from outside: start the pool afresh.
    holder = hm::World::Current()->CreateObject(path, transform());
    pool.clear();
    dicListAuIndex[path] = 0;
  }
  listAudioSource = &pool;
  newGO = holder;
  int& cursor = dicListAuIndex[path];
  if (cursor >= kPoolSize) cursor = 0;
  if (cursor < static_cast<int>(pool.size())) {
    if (IsFlameThrowerShot(path)) return pool.front().Get();
    return pool[static_cast<std::size_t>(cursor++)].Get();
  }
  hm::AudioSource* source = NewSource(*holder);
  pool.emplace_back(source);
  ++cursor;
  return source;
}

// Call it straight after the GetAudioSource that gave the source: a call for another path in
// between would make it search the wrong pool. Once out, the source is no longer handed to other
// plays and so is not cut off by them.
void SoundManager::TakeOutOfPool(const hm::AudioSource* source) {
  if (!listAudioSource) return;
  std::erase_if(*listAudioSource, [source](const hm::Ref<hm::AudioSource>& s) { return s.Get() == source; });
}

// Returns the clip's length in seconds, without the delay or the change of pitch, or 0 when
// nothing was started. UpdateSoundHPPlayer uses it to space its repeats.
float SoundManager::PlayAudio2D(const std::string& path, float delay, float volume, float addPitch) {
  if (!EffectsOn()) return 0.0f;
  const auto clip = GetAudioClip(path);
  if (!clip) return 0.0f;
  hm::AudioSource* source = GetAudioSource(path);
  if (IsFlameThrowerShot(path) && source->isPlaying()) return 0.0f;
  source->SetClip(clip);
  source->SetVolume(volume);
  source->SetPitch(1.0f + addPitch);
  source->PlayDelayed(delay);
  return clip->length();
}

float SoundManager::PlayEffect(EffectID id, float delay, float volume, float addPitch) {
  return PlayAudio2D(PathOf(id), delay, volume, addPitch);
}

// isControl decides who has the source afterwards: true takes it out of the pool for the caller,
// false keeps it there, where a later play of the same path may take it over.
hm::AudioSource* SoundManager::PlayControlled(const std::string& path, bool isControl, bool allowed) {
  if (!allowed) return nullptr;
  const auto clip = GetAudioClip(path);
  if (!clip) return nullptr;
  hm::AudioSource* source = GetAudioSource(path);
  source->SetClip(clip);
  source->Play();
  if (isControl) TakeOutOfPool(source);
  return source;
}

hm::AudioSource* SoundManager::PlayAudio2DHaveControl(const std::string& path, bool isControl) {
  return PlayControlled(path, isControl, EffectsOn());
}

hm::AudioSource* SoundManager::PlayBGMusic2DHaveControl(const std::string& path, bool isControl) {
  return PlayControlled(path, isControl, MusicOn());
}

void SoundManager::CacheAudio2D(const std::string& path) {
  const auto clip = GetAudioClip(path);
  if (!clip) return;
  hm::AudioSource* source = GetAudioSource(path);
  source->SetClip(clip);
  // Played silently; PlayAudio2D sets the volume anew each time, so the zero does not reach its
  // sounds.
  source->SetVolume(0.0f);
  source->Play();
}

void SoundManager::InitAllResource() {
  const auto table = ConfigManager::instance().configEff();
  if (!table) {
    hm::LogWarning("SoundManager: no effect table, nothing preloaded");
    return;
  }
  InitsEff(table->GetAllConfig());
}

void SoundManager::InitsEff(const std::vector<std::shared_ptr<EffConfig>>& rows) {
  for (const auto& row : rows) {
    if (row && row->type == "sound") InitEff(row->path);
  }
}

void SoundManager::InitEff(const std::string& path) { GetAudioClip(path); }

void SoundManager::InitSoundGunAtLoad(const GunConfigRecord* gun) {
  if (!gun) return;
  for (const int32_t id : {gun->soundReload, gun->soundShoot, gun->soundShootEnd, gun->soundShootStart, gun->soundLoad}) {
    InitEff(PathOf(id));
  }
}

// ---- music ----

void SoundManager::SetEnableSoundBG() {
  if (!MusicOn()) {
    StopSoundBack();
    return;
  }
  // The source is created once and kept out of the pool; s_InMap is just its first clip, and
  // PlayBackSound then sets the one for the scene.
  if (!bgAuSourceSound) {
    bgAuSourceSound = PlayBGMusic2DHaveControl(PathOf(EffectID::s_InMap), true);
    if (!bgAuSourceSound) hm::LogWarning("SoundManager: the music clip is missing; no music");
  }
  PlayBackSound();
}

void SoundManager::PlayBackSound() {
  hm::AudioSource* music = bgAuSourceSound.Get();
  if (!music) return;
  std::optional<EffectID> chosen;
  // Without an HSystem, or in a scene not named below, nothing is chosen and the current clip
  // stays.
  if (const HSystem* sys = HSystem::instance()) {
    const auto scene = static_cast<int32_t>(sys->curSceneID);
    if (scene == static_cast<int32_t>(SceneID::Map)) {
      chosen = EffectID::s_InMap;
    } else if (scene == static_cast<int32_t>(SceneID::Splash) || scene == static_cast<int32_t>(SceneID::End)) {
      StopSoundBack();
      return;
    } else if (scene >= static_cast<int32_t>(SceneID::Hospital) && scene <= static_cast<int32_t>(SceneID::Harbour)) {
      // Covers the scene numbers from Hospital to Harbour, both included, so the order of SceneID
      // matters.
      chosen = EffectID::s_InBattle_Train;
    }
  }
  if (chosen) {
    if (auto clip = GetAudioClip(PathOf(*chosen))) music->SetClip(std::move(clip));
  }
  music->SetLoop(true);
  SetBackSoundVolume(1.0f);
  // StopSoundBack only fades, so the source may still be running here and just needs its volume
  // back.
  if (!music->isPlaying()) music->Play();
}

namespace {

hm::Tween FadeVolume(hm::AudioSource& source, float volume) {
  // Real time: the pause screens stop game time while the music fades.
  return hm::Tweens::To([&source] { return source.volume(); }, [&source](float v) { source.SetVolume(v); }, volume,
                        SoundManager::kMusicFade)
      .SetTarget(&source)
      .SetIgnoreTimeScale(true);
}

}  // namespace

// Replaces a running fade, since two at once would pull the same volume in different directions.
// curBGVolume takes the target right away, while the audible volume gets there over kMusicFade.
void SoundManager::SetBackSoundVolume(float volume) {
  hm::AudioSource* music = bgAuSourceSound.Get();
  if (!MusicOn() || !music) return;
  musicFade_.Kill();
  musicFade_ = FadeVolume(*music, volume);
  curBGVolume = volume;
}

void SoundManager::SetBackSoundVolume(float volume, float delay) {
  // The music setting is checked after the wait, so a change made meanwhile counts.
  StartRoutine([](SoundManager* self, float v, float seconds) -> hm::Routine {
    co_await hm::WaitSeconds(seconds);
    self->SetBackSoundVolume(v);
  }(this, volume, delay));
}

// Fades to silence but leaves the source playing. There is no MusicOn check because
// SetEnableSoundBG calls this just when music has been turned off, and curBGVolume keeps the last
// volume asked for.
void SoundManager::StopSoundBack() {
  hm::AudioSource* music = bgAuSourceSound.Get();
  if (!music) return;
  musicFade_.Kill();
  musicFade_ = FadeVolume(*music, 0.0f);
}

void SoundManager::ForceStopSoundBack() {
  if (hm::AudioSource* music = bgAuSourceSound.Get()) {
    musicFade_.Kill();
    music->Stop();
  }
}

void SoundManager::PauseSoundBack() {
  if (hm::AudioSource* music = bgAuSourceSound.Get()) music->Pause();
}

// ---- loops ----

void SoundManager::PlayLoopSound(int slot, const std::string& path) {
  if (!EffectsOn()) return;
  if (slot < 0 || slot >= kLoopSlots) {
    hm::LogWarning("SoundManager: no loop slot " + std::to_string(slot) + " (0 to 2); '" + path + "' not played");
    return;
  }
  hm::Ref<hm::AudioSource>& kept = aSLoopSound[static_cast<std::size_t>(slot)];
  if (!kept) kept = NewSource(*hm::World::Current()->CreateObject("Sound/spin_" + std::to_string(slot), transform()));
  hm::AudioSource* source = kept.Get();
  // A busy slot keeps its sound even if another path is asked for; call StopLoopSound first to
  // change it.
  if (source->isPlaying()) return;
  source->SetClip(GetAudioClip(path));
  source->SetLoop(true);
  source->SetVolume(1.0f);
  source->Play();
}

// Stopping ignores the effects setting, so a loop can be ended after effects were switched off.
void SoundManager::StopLoopSound(int slot) {
  if (slot < 0 || slot >= kLoopSlots) {
    hm::LogWarning("SoundManager: no loop slot " + std::to_string(slot) + " to stop");
    return;
  }
  if (hm::AudioSource* source = aSLoopSound[static_cast<std::size_t>(slot)].Get()) source->Stop();
}

// ---- game events ----

int32_t SoundManager::Draw(int32_t count) { return ran.Next() % count; }

void SoundManager::GunShootStart(const GunConfigRecord* gun) {
  // An id of -1 means the gun has no such sound.
  if (gun && gun->soundShootStart != -1) PlayAudio2D(PathOf(gun->soundShootStart));
}

void SoundManager::GunShoot(const GunConfigRecord* gun) {
  if (gun) PlayAudio2D(PathOf(gun->soundShoot));
}

void SoundManager::GunShootEnd(const GunConfigRecord* gun) {
  if (gun && gun->soundShootEnd != -1) PlayAudio2D(PathOf(gun->soundShootEnd));
}

void SoundManager::GunShoot(int32_t shootsoundid, float volume) { PlayAudio2D(PathOf(shootsoundid), 0.0f, volume); }

void SoundManager::GunBulletEmpty(const GunConfigRecord* gun) {
  if (gun) PlayEffect(EffectID::GunBulletEmpty);
}

void SoundManager::GunEmptyReload(const GunConfigRecord* gun) {
  if (gun) PlayEffect(EffectID::GunEmptyReload);
}

hm::AudioSource* SoundManager::GunReload(const GunConfigRecord* gun) {
  return gun ? PlayAudio2DHaveControl(PathOf(gun->soundReload), false) : nullptr;
}

hm::AudioSource* SoundManager::GunLoad(const GunConfigRecord* gun) {
  return gun ? PlayAudio2DHaveControl(PathOf(gun->soundLoad), false) : nullptr;
}

void SoundManager::SkillShot(Skill_Type type) {
  if (const auto id = SoundChoice::SkillShot(type)) PlayEffect(*id);
}

void SoundManager::SkillHit(Skill_Type type) {
  if (const auto id = SoundChoice::SkillHit(type)) PlayEffect(*id);
}

void SoundManager::ZombieDead(bool isStand, ZombiePart /*zombiePart*/, ZombieModel model) {
  // A number is drawn just when the choice uses it, so the generator does not advance for the
  // other cases; 3 matches the number of death sounds.
  const int32_t r = model != ZombieModel::Desmodus && isStand ? Draw(3) : 0;
  PlayEffect(SoundChoice::ZombieDead(isStand, model, r));
}

void SoundManager::ZombieExplosivePart(ZombiePart /*part*/) { PlayEffect(EffectID::s_partEx_splash01); }

void SoundManager::ZombieAppear(ZombieModel model) {
  const int k = hm::Random::Engine().Range(0, 6);
  // A k of 1 gives -0.2, so the sound plays at pitch 0.8.
  const float pitch = static_cast<float>(k - 3) / 10.0f;
  PlayEffect(model == ZombieModel::Desmodus ? EffectID::Bat_Appear : EffectID::s_zb_init_01, 0.0f, 1.0f, pitch);
}

void SoundManager::ZombieAttack(const hm::SceneObject* target, ZombieModel model) {
  if (!target) return;
  const int32_t r = model != ZombieModel::Desmodus ? Draw(7) : 0;
  PlayEffect(SoundChoice::ZombieAttack(model, r));
}

void SoundManager::WindowBroken() { PlayEffect(EffectID::WindowBroken); }

void SoundManager::PlayerBehit() { PlayEffect(SoundChoice::PlayerBehit(Draw(6))); }

// Can be called as often as wished: the low-health sound is repeated only after the last one has
// run its length. A length of 1.5 seconds moves timeRecheck 1.5 * kTicksPerSecond ticks past now.
// If the clip is missing the length is 0, and a call at a later tick tries again.
void SoundManager::UpdateSoundHPPlayer(float /*percent*/) {
  if (!EffectsOn()) return;
  const int64_t now = hm::Clock::UtcTicks();
  if (now <= timeRecheck) return;
  const float length = PlayEffect(EffectID::s_player_low_health01);
  timeRecheck = now + std::llround(static_cast<double>(length) * static_cast<double>(hm::kTicksPerSecond));
}

void SoundManager::BulletFreeHit(EffectType type) {
  if (const auto id = SoundChoice::BulletFreeHit(type)) PlayEffect(*id, kBulletFreeHitDelay);
}

void SoundManager::PlayHeadShotSound() {
  if (!EffectsOn()) return;
  // One source is set up on the first headshot and reused, so a headshot during the sound does not
  // restart or double it.
  if (!hsAuSourceSound) {
    const std::string path = PathOf(EffectID::Headshot);
    auto clip = GetAudioClip(path);
    if (!clip) return;
    hm::AudioSource* source = GetAudioSource(path);
    TakeOutOfPool(source);
    source->SetClip(std::move(clip));
    source->SetVolume(kHeadShotVolume);
    hsAuSourceSound = source;
  }
  if (!hsAuSourceSound->isPlaying()) hsAuSourceSound->PlayDelayed(kHeadShotDelay);
}

// An empty part means no detector was hit; None then merely fills the argument. A random number is
// drawn just for the body, the one place with several sounds to choose from.
void SoundManager::ZombieBeHit(std::optional<ZombiePart> part, ZombieModel model) {
  const bool body = part && (*part == ZombiePart::BodyUpper || *part == ZombiePart::BodyBelow);
  const int32_t r = model != ZombieModel::Desmodus && body ? Draw(5) : 0;
  if (const auto id = SoundChoice::ZombieBeHit(part.has_value(), part.value_or(ZombiePart::None), model, r)) {
    PlayEffect(*id);
  }
}

}  // namespace VIrizuzu
