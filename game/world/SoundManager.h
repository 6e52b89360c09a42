#pragma once
// Plays every sound of the game, all of them 2D: one-shots by resource path or by EffectID (the
// effect table turns ids into paths), the background music that follows the scene, three loop
// slots and a reserved head-shot source. Lives on a persistent object of the system scene.
//
// Clips load once and stay cached by path. Each path has a pool of at most five sources used in
// turn, so one sound overlaps itself up to five times and a sixth play restarts the oldest. A
// controlled play takes its source out of the pool for the caller to keep.
//
// The profile's sound settings are read at every call: with effects off no one-shot, controlled,
// loop or head-shot play happens (result 0 or none); with music off the music fades out.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/world/EffectID.h"
#include "game/framework/SingletonMono.h"

namespace hm {
class AudioClip;
class AudioSource;
class SceneObject;
class Template;
}  // namespace hm

namespace VIrizuzu {

struct EffConfig;
struct GunConfigRecord;
enum class Skill_Type : int32_t;
enum class ZombieModel : int32_t;
enum class ZombiePart : int32_t;

class SoundManager : public GFramework::SingletonMono<SoundManager> {
 public:
  using SourceList = std::vector<hm::Ref<hm::AudioSource>>;

  static constexpr int kPoolSize = 5;
  static constexpr int kLoopSlots = 3;
  static constexpr float kMusicFade = 2.0f;  // seconds
  static constexpr float kHeadShotDelay = 0.25f;
  static constexpr float kHeadShotVolume = 0.75f;
  static constexpr float kBulletFreeHitDelay = 0.05f;
  // The flame thrower's shot is never restarted while it plays and always takes the first source.
  static constexpr std::string_view kFlameThrowerShot = "Guns_FlameThrower_Shoot_0001";
  static constexpr const char* kAudioTemplatePath = "Prefab/EffectEnviroment/Eff_Audio";

  hm::Ref<hm::AudioSource> bgAuSourceSound;
  std::shared_ptr<const hm::Template> prefabAudioSource;
  float curBGVolume = 0.0f;
  std::array<hm::Ref<hm::AudioSource>, kLoopSlots> aSLoopSound;
  std::unordered_map<std::string, SourceList> dicNameAuPoolAu;
  std::unordered_map<std::string, hm::Ref<hm::SceneObject>> dicGOContain;
  SourceList* listAudioSource = nullptr;  // the pool of the latest look-up
  hm::Ref<hm::SceneObject> newGO;         // its holder
  std::unordered_map<std::string, std::shared_ptr<const hm::AudioClip>> dicAudioClip;
  std::unordered_map<std::string, int> dicListAuIndex;  // round-robin cursor of each path's pool
  hm::SystemRandom ran;                                 // zombie and player sound choices
  int64_t timeRecheck = 0;  // clock ticks before which the low-health sound does not start again
  hm::Ref<hm::AudioSource> hsAuSourceSound;

  // The manager when one lives in the scenes; unlike instance() it never creates one (code that
  // also runs in bare test scenes and benchmarks calls it).
  static SoundManager* Live();

  void Start() override;
  void OnDestroy() override;

  // ---- by path ----
  // Plays once on a pooled source; the clip's length in seconds, 0 when nothing played.
  float PlayAudio2D(const std::string& path, float delay = 0.0f, float volume = 1.0f, float addPitch = 0.0f);
  // Plays once at the source's own volume and pitch; with isControl the source leaves the pool and
  // belongs to the caller. None when effects are off or the clip is missing.
  hm::AudioSource* PlayAudio2DHaveControl(const std::string& path, bool isControl);
  // Loads the clip and plays it silently so that clip and source are ready (whatever the settings).
  void CacheAudio2D(const std::string& path);
  // Preloads every "sound" row of the effect table.
  void InitAllResource();
  void InitsEff(const std::vector<std::shared_ptr<EffConfig>>& rows);
  void InitEff(const std::string& path);
  void InitSoundGunAtLoad(const GunConfigRecord* gun);

  // The cached clip of a path, loaded on first use (built-in resources, then the sound bundle);
  // none for a path that loads no clip, which is not cached.
  std::shared_ptr<const hm::AudioClip> GetAudioClip(const std::string& path);
  // The next source of the path's pool (see the class comment); never null.
  hm::AudioSource* GetAudioSource(const std::string& path);

  // ---- music and loops ----
  void SetEnableSoundBG();
  hm::AudioSource* PlayBGMusic2DHaveControl(const std::string& path, bool isControl);
  void PlayBackSound();
  void StopSoundBack();       // fades to silence; the source keeps playing
  void ForceStopSoundBack();  // stops at once
  void PauseSoundBack();
  void SetBackSoundVolume(float volume);
  void SetBackSoundVolume(float volume, float delay);
  // Slots 0 to 2; any other slot is ignored (and logged).
  void PlayLoopSound(int slot, const std::string& path);
  void StopLoopSound(int slot);

  // ---- game events (a null gun record plays nothing) ----
  void GunShootStart(const GunConfigRecord* gun);
  void GunShoot(const GunConfigRecord* gun);
  void GunShootEnd(const GunConfigRecord* gun);
  void GunShoot(int32_t shootsoundid, float volume);
  void GunBulletEmpty(const GunConfigRecord* gun);
  void GunEmptyReload(const GunConfigRecord* gun);
  hm::AudioSource* GunReload(const GunConfigRecord* gun);
  hm::AudioSource* GunLoad(const GunConfigRecord* gun);
  void SkillShot(Skill_Type type);
  void SkillHit(Skill_Type type);
  // Defined with the zombies (game/zombies/ZombieHitSound.cpp): it reads the struck part off the detector.
  // A zombie struck on `part` (none: no hit detector told which).
  void ZombieBeHit(std::optional<ZombiePart> part, ZombieModel model);
  void ZombieDead(bool isStand, ZombiePart zombiePart, ZombieModel model);
  void ZombieExplosivePart(ZombiePart part);
  void ZombieAppear(ZombieModel model);
  void ZombieAttack(const hm::SceneObject* target, ZombieModel model);
  void WindowBroken();
  void PlayerBehit();
  void UpdateSoundHPPlayer(float percent);
  void BulletFreeHit(EffectType type);
  void PlayHeadShotSound();
  void FenceBehit() {}
  void FenceDead() {}
  void PlayerLowHP(float /*percent*/) {}
  void PlayerDead() {}

  float PlayEffect(EffectID id, float delay = 0.0f, float volume = 1.0f, float addPitch = 0.0f);

 private:
  hm::AudioSource* PlayControlled(const std::string& path, bool isControl, bool allowed);
  hm::AudioSource* NewSource(hm::SceneObject& holder);
  void TakeOutOfPool(const hm::AudioSource* source);
  int32_t Draw(int32_t count);

  hm::Tween musicFade_;
};

// The sound ids the game events choose (none where nothing plays); `r` is the manager's draw, a
// non-negative number taken modulo the choices.
namespace SoundChoice {
std::optional<EffectID> ZombieBeHit(bool hasDetector, ZombiePart part, ZombieModel model, int32_t r);
EffectID ZombieDead(bool isStand, ZombieModel model, int32_t r);
EffectID ZombieAttack(ZombieModel model, int32_t r);
EffectID PlayerBehit(int32_t r);
std::optional<EffectID> SkillShot(Skill_Type type);
std::optional<EffectID> SkillHit(Skill_Type type);
std::optional<EffectID> BulletFreeHit(EffectType type);
}  // namespace SoundChoice

}  // namespace VIrizuzu
