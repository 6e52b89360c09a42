/*
 * Runs one zombie's animation state machine on top of a clip player. Setting a variable, or the
 * clock reaching the current state's length, raises isNeedUpdateAnimation_; Update then evaluates
 * the candidates of the current state, and at most one transition per call changes the state and
 * starts its clip. State ids, clock and variables live in animVars_, while the tables are shared
 * with the other managers of the set and are fetched through the views on each access. Update
 * evaluates no transition until InitAppearState has settled the start state and set
 * isSetDefaultState_.
 */
#include "game/zombies/AnimationManager.h"

#include <exception>
#include <utility>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {
namespace {

constexpr const char* kIdleClip = "Idle";
constexpr const char* kSpeedVar = "Speed";
constexpr float kAppearFade = 0.1f;
// A fraction, so it scales: a 1.5 second clip unlocks at 0.3 seconds. The constant below is in
// seconds, so the same clip reports its state change done at 1.3.
constexpr float kUnlockBeHitAt = 0.2f;        // of the clip length
constexpr float kChangeStateDoneBefore = 0.2f;  // seconds before the clip's end

// Throws for an undeclared name instead of giving a default. Update and ResetSpeeds catch that,
// but GetBool, GetInteger and GetFloat pass it on to their caller.
template <class Map>
auto Lookup(const Map& map, const std::string& name, const char* kind) {
  const auto it = map.find(name);
  if (it == map.end()) throw AnimationEvalError(std::string(kind) + " variable \"" + name + "\" is not declared");
  return it->second;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The kind an appear type needs in a set; None: not supported there.
AnimationStateType AppearKind(AnimGlobalState set, AnimAppearType type) {
  using S = AnimationStateType;
  using A = AnimAppearType;
  // Pairs that are not listed give None, which InitAppearState reports as unsupported. Update
  // always asks with AnimAppearType::None; of the sets switched on here only Scientist maps that
  // to a kind, and Walk handles it before coming here. Butcher, Chief and Queen therefore stay
  // without a start state until InitAppearState is called with a type they list.
  switch (set) {
    case AnimGlobalState::Walk:
      switch (type) {
        case A::ClimbUp: return S::AppearClimbUp;
        case A::CreepOut: return S::AppearCreepOut;
        case A::FallDown: return S::AppearFallDown;
        case A::JumpLeft: return S::AppearJumpLeft;
        case A::JumpRight: return S::AppearJumpRight;
        case A::Jump_Window1: return S::AppearJumpWindow1;
        case A::Jump_Window2: return S::AppearJumpWindow2;
        case A::Jump_Window3: return S::AppearJumpWindow3;
        case A::Jump_Window4: return S::AppearJumpWindow4;
        case A::Jump_Tube: return S::AppearJumpTube;
        case A::Jump_Container: return S::AppearJumpContainer;
        case A::Jump_Lancan: return S::AppearJumpLancan;
        default: return S::None;
      }
    case AnimGlobalState::Butcher:
      return type == A::Angry ? S::Angry : type == A::Jump ? S::Jump : S::None;
    case AnimGlobalState::Scientist:
      return type == A::ClimbUp ? S::AppearClimbUp : type == A::None ? S::Idle : S::None;
    case AnimGlobalState::Chief:
    case AnimGlobalState::Queen:
      return type == A::Jump ? S::Jump : S::None;
    default: return S::None;
  }
}

bool PicksAppearByType(AnimGlobalState set) {
  return set == AnimGlobalState::Walk || set == AnimGlobalState::Butcher || set == AnimGlobalState::Scientist ||
         set == AnimGlobalState::Chief || set == AnimGlobalState::Queen;
}

// A state's wrap mode as the clip plays it: its own, else its clip's.
hm::WrapMode EffectiveWrap(const hm::ClipState& state) {
  if (state.wrapMode() != hm::WrapMode::Default || !state.clip()) return state.wrapMode();
  return state.clip()->wrapMode();
}

}  // namespace

// ---- variables ----

bool AnimationVars::GetBool(const std::string& name) const { return Lookup(boolVar, name, "bool"); }
int32_t AnimationVars::GetInteger(const std::string& name) const { return Lookup(intVar, name, "int"); }
float AnimationVars::GetFloat(const std::string& name) const { return Lookup(floatVar, name, "float"); }

bool AnimationVars::ContainsVariable(const std::string& varName) const {
  return boolVar.contains(varName) || intVar.contains(varName) || floatVar.contains(varName);
}

AnimationInfo::eAttackAnimation AnimationInfo::GetAttackAnimation() const {
  // Decided by case-sensitive parts of the state name, tested in the order Left, Right, Head.
  // "AttackLeftUp" gives LeftHandUp and "AttackRight" gives RightHandDown, since Up is the only
  // height looked for; a name with none of the three counts as Throw.
  const bool up = Contains(stateName, "Up");
  if (Contains(stateName, "Left")) return up ? eAttackAnimation::LeftHandUp : eAttackAnimation::LeftHandDown;
  if (Contains(stateName, "Right")) return up ? eAttackAnimation::RightHandUp : eAttackAnimation::RightHandDown;
  if (Contains(stateName, "Head")) return eAttackAnimation::Head;
  return eAttackAnimation::Throw;
}

// ---- views ----

namespace {
// The slot's loader through `load` (which fills an empty slot); none without a loader.
template <class L>
std::shared_ptr<L> SlotLoader(int32_t slot, std::shared_ptr<L> (AnimationLoader::*load)(int32_t)) {
  AnimationLoader* loader = AnimationLoader::Current();
  return loader ? (loader->*load)(slot) : nullptr;
}
template <class L>
int CountOf(const std::shared_ptr<L>& loaded) {
  return loaded ? loaded->count() : 0;
}
}  // namespace

std::shared_ptr<AnimationMapLoader> AnimationMap::Loader() const {
  return SlotLoader(globalSateIdx, &AnimationLoader::MapLoaded);
}

int AnimationMap::count() const { return CountOf(Loader()); }

float AnimationMap::GetClipTime(int32_t animID) const {
  const auto map = Loader();
  // A missing clip has length 0 here instead of throwing as the transitions loader does. With a
  // state time of 0 the clock in Update never starts.
  if (!map || animID < 0 || animID >= map->count()) return 0.0f;
  const auto& clip = map->animData[static_cast<size_t>(animID)].clip;
  return clip ? clip->length() : 0.0f;
}

std::shared_ptr<AnimationStatesLoader> AnimationStates::Loader() const {
  return SlotLoader(globalSateIdx, &AnimationLoader::StatesLoaded);
}

int AnimationStates::count() const { return CountOf(Loader()); }

float AnimationStates::GetStateTime(int32_t stateID) const {
  const auto states = Loader();
  if (!owner || !states || stateID < 0 || stateID >= states->count()) return 0.0f;
  return owner->GetClipTime(states->stateData[static_cast<size_t>(stateID)].animID);
}

std::vector<int32_t> AnimationStates::GetListStateType(AnimationStateType stype) const {
  const auto states = Loader();
  return states ? states->GetListStateType(stype) : std::vector<int32_t>{};
}

int32_t AnimationStates::GetStateType(AnimationStateType stype) const {
  // None, Dead, ChangeState and kinds numbered above 22 give -1 even when the set has such states.
  // For the rest the answer is the lowest state id of that kind, or -1.
  if (stype == AnimationStateType::None || stype == AnimationStateType::Dead ||
      stype == AnimationStateType::ChangeState || static_cast<int32_t>(stype) > 22) {
    return -1;
  }
  const auto ids = GetListStateType(stype);
  return ids.empty() ? -1 : ids.front();
}

// ---- the manager ----

AnimationManager::AnimationManager(AnimGlobalState gState, hm::SceneObject* owner)
    : globalSate_(gState), owner_(owner) {
  curMoveSpeed_ = 1.0f;
  animVars_ = std::make_unique<AnimationVars>();
  animVars_->owner = this;
  CopyVariables();
  const auto slot = static_cast<int32_t>(gState);
  animMap_ = std::make_unique<AnimationMap>(slot, this);
  // Without a states view yet, the default state starts with no time of its own.
  {
    AnimationStates states(slot, this);
    const auto loaded = states.Loader();
    // animStates_ and animTrans_ are still null, so this sets the ids only: the state time stays
    // 0, and the candidate list is built by the explicit UpdateCurTransition below.
    SetCurStateID(loaded ? loaded->defaultState : -1);
  }
  animStates_ = std::make_unique<AnimationStates>(slot, this);
  animTrans_ = std::make_unique<AnimationTransitions>(slot, this);
  animTrans_->UpdateCurTransition(curStateID());
  ResetSpeeds();
  AddCompletionEvents();
  SetUpPlayer();
  if (hm::ClipPlayer* player = animation()) {
    if (const auto map = animMap_->Loader()) {
      for (const AnimationMapData& entry : map->animData) {
        if (!entry.clip) continue;
        hm::ClipState* state = player->AddClip(entry.clip, entry.name);
        state->SetLayer(entry.layer);
        // Each clip starts as Once whatever its table row says. StartClip and
        // PlayCurrentFromRandomTime switch a state to Loop when needed.
        state->SetWrapMode(hm::WrapMode::Once);
      }
    }
    player->Sample();
    player->Play(kIdleClip);
  }
  isNeedUpdateAnimation_ = true;
}

AnimationManager::~AnimationManager() = default;

void AnimationManager::CopyVariables() {
  AnimationLoader* loader = AnimationLoader::Current();
  if (!loader) return;
  if (!loader->animVars) loader->LoadVariables();
  // Each manager gets its own copy of the maps, so setting a variable on one zombie does not
  // change another.
  animVars_->boolVar = loader->animVars->boolVar;
  animVars_->intVar = loader->animVars->intVar;
  animVars_->floatVar = loader->animVars->floatVar;
}

// The clips belong to the set, not to this manager, so events must be added once per clip however
// many managers are built. eventCount on the shared map entry remembers that.
void AnimationManager::AddCompletionEvents() {
  const auto map = animMap_->Loader();
  const auto states = animStates_->Loader();
  if (!map || !states) return;
  auto entryOf = [&](int32_t stateID) -> AnimationMapData* {
    const int32_t animID = states->stateData[static_cast<size_t>(stateID)].animID;
    if (animID < 0 || animID >= map->count()) return nullptr;
    AnimationMapData& entry = map->animData[static_cast<size_t>(animID)];
    return entry.clip ? &entry : nullptr;
  };
  auto timedEvents = [&](AnimationStateType kind, const char* function) {
    for (const int32_t id : states->GetListStateType(kind)) {
      AnimationMapData* entry = entryOf(id);
      const auto& times = states->stateData[static_cast<size_t>(id)].eventInfos;
      // For times 0.3 and 0.6 on a 2 second clip the first manager adds events at 0.6 and 1.2
      // seconds and leaves the count at 2; the next one sees 2 >= 2 and skips the clip. A state
      // without times is skipped at 0 >= 0.
      if (!entry || entry->eventCount >= static_cast<int32_t>(times.size())) continue;
      for (const float f : times) {
        hm::AnimationEvent event;
        event.time = f * entry->clip->length();
        event.functionName = function;
        entry->clip->AddEvent(std::move(event));
        ++entry->eventCount;
      }
    }
  };
  timedEvents(AnimationStateType::Attack, "AttackDone");
  timedEvents(AnimationStateType::Throw, "ThrowDone");
  timedEvents(AnimationStateType::PowHit, "PowHitDone");
  auto onceEvent = [&](AnimationStateType kind, auto make) {
    for (const int32_t id : states->GetListStateType(kind)) {
      AnimationMapData* entry = entryOf(id);
      if (!entry || entry->eventCount != 0) continue;
      entry->clip->AddEvent(make(entry->clip->length()));
      ++entry->eventCount;
    }
  };
  onceEvent(AnimationStateType::BeHit, [](float length) {
    hm::AnimationEvent event;
    event.time = kUnlockBeHitAt * length;
    event.functionName = "UnlockBeHit";
    return event;
  });
  onceEvent(AnimationStateType::Dead,
            [](float length) { return hm::AnimationEvent::WithFloat(0.0f, "DeadDone", length); });
  onceEvent(AnimationStateType::ChangeState, [](float length) {
    return hm::AnimationEvent::WithFloat(length - kChangeStateDoneBefore, "ChangeStateDone", length);
  });
}

void AnimationManager::SetUpPlayer() {
  hm::SceneObject* owner = owner_.Get();
  if (!owner) return;
  hm::ClipPlayer* player = owner->GetComponent<hm::ClipPlayer>();
  if (!player) player = owner->AddComponent<hm::ClipPlayer>();
  animation_ = player;
  player->cullingType = hm::AnimationCulling::AlwaysAnimate;
  player->playAutomatically = false;
  player->wrapMode = hm::WrapMode::Default;
}

hm::ClipPlayer* AnimationManager::animation() const { return animation_.Get(); }

// ---- per frame ----

void AnimationManager::Update() {
  if (!isSetDefaultState_) {
    InitAppearState(AnimAppearType::None);
    return;
  }
  if (animVars_->curDeltaTime < animVars_->curStateTime) {
    // The clock runs at the animation speed so that it keeps pace with the clip. With a state time
    // of 1, frames of 0.25 seconds at speed 2 add 0.5 each; the second reaches 1, raises the flag
    // once, and the outer test then stops the clock. That evaluation gives exit-time conditions a
    // chance although no variable changed.
    animVars_->curDeltaTime += hm::Time::deltaTime() * curAnimSpeed_;
    if (animVars_->curDeltaTime >= animVars_->curStateTime) isNeedUpdateAnimation_ = true;
  }
  if (!isNeedUpdateAnimation_) return;
  try {
    Evaluate();
  } catch (const std::exception& e) {
    LogFailure(e.what());  // the step ends; the flag stays set, so the next frame tries again
  }
}

void AnimationManager::Evaluate() {
  ApplyMoveSpeed();
  const int32_t transID = animTrans_->TransEligibleOfCurState(curStateID(), animVars_.get());
  const auto trans = transData();
  // Nothing eligible: the flag drops, and the candidates are not tested again until something
  // raises it, such as a variable being set.
  if (transID < 0 || !trans || transID >= trans->count()) {
    isNeedUpdateAnimation_ = false;
    return;
  }
  // A copy, because SwitchState calls the OnStateChanged handlers, and those could reload the
  // tables before StartClip reads the transition.
  const AnimationTransitionData transition = trans->transData[static_cast<size_t>(transID)];
  SwitchState(transition.destStateID);
  // A destination without a clip row leaves the flag set, so the next frame evaluates again from
  // that state and can pass straight through it.
  if (curAnimID() == -1) return;
  StartClip(transition);
  isNeedUpdateAnimation_ = false;
}

void AnimationManager::ApplyMoveSpeed() {
  const float speed = GetFloat(kSpeedVar);
  if (speed == curMoveSpeed_) return;
  curMoveSpeed_ = speed;
  const auto states = animStates_ ? animStates_->Loader() : nullptr;
  if (!states) return;
  for (const int32_t id : states->GetListStateType(AnimationStateType::Move)) {
    const AnimationStateData& state = states->stateData[static_cast<size_t>(id)];
    // The clip plays in proportion to the state's reference speed: with animation speed 1, Speed 2
    // and a reference of 4 it runs at 0.5.
    SetClipSpeed(state.animID, curAnimSpeed_ * curMoveSpeed_ / state.speed);
  }
}

void AnimationManager::StartClip(const AnimationTransitionData& transition) {
  hm::ClipPlayer* player = animation();
  if (!player) return;
  hm::ClipState* previous = prevAnimID() != -1 ? ClipStateOf(prevAnimID()) : nullptr;
  hm::ClipState* current = ClipStateOf(curAnimID());
  if (previous) previous->SetLayer(0);
  if (current) current->SetLayer(1);
  if (previous) {
    // Gives the state back to its clip's own mode, undoing a Once or Loop set earlier;
    // EffectiveWrap below then sees what the clip itself asks for.
    previous->SetWrapMode(hm::WrapMode::Default);
    const AnimationStateData* now = StateAt(curStateID());
    if (now && now->type == AnimationStateType::Dead) {
      // Entering a Dead state stops the player before the new clip starts; for other kinds a
      // looping previous clip is played on instead.
      player->Stop();
    } else if (EffectiveWrap(*previous) == hm::WrapMode::Loop) {
      player->Play(previous->name());
    }
  }
  const AnimationMapData* entry = MapEntry(curAnimID());
  // Must follow the Default set above, or a looping clip that follows itself would lose its Loop.
  if (current && entry && entry->wrapMode == hm::WrapMode::Loop) current->SetWrapMode(hm::WrapMode::Loop);
  if (entry) {
    switch (transition.playMode) {
      case AnimPlayMode::CrossFade:
        player->CrossFadeQueued(entry->name, transition.fadeLength, hm::QueueMode::PlayNow);
        break;
      case AnimPlayMode::Blend: player->Blend(entry->name, 1.0f, transition.fadeLength); break;
      case AnimPlayMode::Play: player->Play(entry->name, hm::PlayMode::StopAll); break;
    }
  }
  // Comes after the clip is started so that the queued copy a cross-fade creates gets the
  // animation speed too.
  for (hm::ClipState* state : player->states()) state->SetSpeed(curAnimSpeed_);
}

void AnimationManager::SwitchState(int32_t nextStateID) {
  // The old id is read first because SetCurStateID overwrites it. Handlers run with the new state
  // already current but its clip not yet started.
  const int32_t before = curStateID();
  SetCurStateID(nextStateID);
  if (OnStateChanged.Count() == 0) return;
  const AnimationInfo previous = InfoOf(before);
  const AnimationInfo current = InfoOf(nextStateID);
  OnStateChanged.Invoke(previous, current);
}

AnimationInfo AnimationManager::InfoOf(int32_t stateID) const {
  AnimationInfo info;
  if (const AnimationStateData* state = StateAt(stateID)) {
    info.stateName = state->name;
    if (const hm::ClipState* clip = ClipStateOf(state->animID)) info.speed = clip->speed();
  }
  return info;
}

// ---- appear ----

void AnimationManager::InitAppearState(AnimAppearType apType) {
  if (!PicksAppearByType(globalSate_)) {
    PlayCurrentFromRandomTime(false);
    return;
  }
  // True for Walk alone. Scientist with None falls through to AppearKind, which answers Idle.
  const bool walkOrScientistIdle =
      apType == AnimAppearType::None && globalSate_ == AnimGlobalState::Walk;
  if (walkOrScientistIdle) {
    PlayCurrentFromRandomTime(true);
    return;
  }
  const AnimationStateType kind = AppearKind(globalSate_, apType);
  if (kind == AnimationStateType::None) {
    hm::LogError("Appear type not supported!!!");
    return;
  }
  ApplyAppearState(kind);
}

void AnimationManager::PlayCurrentFromRandomTime(bool loop) {
  hm::ClipPlayer* player = animation();
  const AnimationMapData* entry = MapEntry(curAnimID());
  hm::ClipState* state = ClipStateOf(curAnimID());
  if (player && entry && state) {
    // A random phase keeps zombies that start together from moving in step.
    state->SetTime(hm::Random::Engine().Range(0.0f, state->length()));
    if (loop) {
      state->SetWrapMode(hm::WrapMode::Loop);
      player->Play(entry->name, hm::PlayMode::StopAll);
    } else {
      player->CrossFade(entry->name, kAppearFade);
    }
  }
  // Set even when the player or clip is missing, otherwise Update would come back here on every
  // frame and never evaluate transitions.
  isSetDefaultState_ = true;
}

void AnimationManager::ApplyAppearState(AnimationStateType kind) {
  const int32_t stateID = animStates_ ? animStates_->GetStateType(kind) : -1;
  if (stateID < 0) {
    // A set without that kind of state cannot appear that way; the next update falls back.
    LogFailure("set " + std::to_string(static_cast<int32_t>(globalSate_)) + " has no appear state of kind " +
               std::to_string(static_cast<int32_t>(kind)));
    return;
  }
  // Goes around SwitchState, so OnStateChanged handlers are not told about the start state.
  SetCurStateID(stateID);
  if (const AnimationMapData* entry = MapEntry(curAnimID()); entry && animation()) {
    animation()->Play(entry->name, hm::PlayMode::StopAll);
  }
  isSetDefaultState_ = true;
}

// ---- speeds ----

void AnimationManager::SetAnimationSpeed(float animSp) {
  curAnimSpeed_ = animSp;
  if (hm::ClipPlayer* player = animation()) {
    for (hm::ClipState* state : player->states()) state->SetSpeed(curAnimSpeed_);
  }
  // Has to follow the loop above, which has just given Move clips the plain speed. At animation
  // speed 0.5, Speed 2 and a reference of 4 they end at 0.25.
  if (const auto states = animStates_ ? animStates_->Loader() : nullptr) {
    for (const int32_t id : states->GetListStateType(AnimationStateType::Move)) {
      const AnimationStateData& state = states->stateData[static_cast<size_t>(id)];
      SetClipSpeed(state.animID, curAnimSpeed_ * curMoveSpeed_ / state.speed);
    }
  }
  hm::SceneObject* owner = owner_.Get();
  const ZombieBase* zombie = owner ? owner->GetComponent<ZombieBase>() : nullptr;
  if (hm::ClipPlayer* shield = zombie ? zombie->ShieldAnimation() : nullptr) {
    for (hm::ClipState* state : shield->states()) state->SetSpeed(curAnimSpeed_);
  }
}

void AnimationManager::SetClipSpeed(int32_t animID, float speed) {
  hm::ClipPlayer* player = animation();
  const AnimationMapData* entry = MapEntry(animID);
  if (!player || !entry || !entry->clip) return;
  // The clip's state and the queued copies a cross-fade made of it.
  for (hm::ClipState* state : player->states()) {
    if (state->clip() == entry->clip) state->SetSpeed(speed);
  }
}

// ---- variables ----

void AnimationManager::SetBool(const std::string& name, bool value) {
  // Writing an undeclared name creates it, for this manager only. The flag is raised even when the
  // value is unchanged, so transitions are evaluated once more; SetInteger and SetFloat work the
  // same way.
  animVars_->boolVar[name] = value;
  isNeedUpdateAnimation_ = true;
}

void AnimationManager::SetInteger(const std::string& name, int32_t value) {
  animVars_->intVar[name] = value;
  isNeedUpdateAnimation_ = true;
}

void AnimationManager::SetFloat(const std::string& name, float value) {
  animVars_->floatVar[name] = value;
  isNeedUpdateAnimation_ = true;
}

bool AnimationManager::GetBool(const std::string& name) const { return animVars_->GetBool(name); }
int32_t AnimationManager::GetInteger(const std::string& name) const { return animVars_->GetInteger(name); }
float AnimationManager::GetFloat(const std::string& name) const { return animVars_->GetFloat(name); }

// ---- reuse and end ----

void AnimationManager::Reset(AnimGlobalState gState, hm::SceneObject* owner) {
  globalSate_ = gState;
  owner_ = owner;
  animation_ = owner ? owner->GetComponent<hm::ClipPlayer>() : nullptr;
  const auto slot = static_cast<int32_t>(gState);
  animVars_->owner = this;
  // Cleared before SetCurStateID, which copies the current id into the previous one; otherwise an
  // id of the old set would be looked up in the new one. Variable values are not cleared.
  animVars_->prevStateID = -1;
  animVars_->curStateID = -1;
  animVars_->curStateTime = 0.0f;
  animVars_->curDeltaTime = 0.0f;
  animMap_ = std::make_unique<AnimationMap>(slot, this);
  animStates_ = std::make_unique<AnimationStates>(slot, this);
  const auto states = animStates_->Loader();
  SetCurStateID(states ? states->defaultState : -1);
  if (animTrans_) animTrans_->Reset(slot, this);
  else animTrans_ = std::make_unique<AnimationTransitions>(slot, this);
  // Needed although SetCurStateID may have updated the list: a kept transitions view still pointed
  // at the old slot then.
  animTrans_->UpdateCurTransition(curStateID());
  ResetSpeeds();
  SetUpPlayer();
  if (hm::ClipPlayer* player = animation()) player->Play(kIdleClip);
  isNeedUpdateAnimation_ = true;
}

void AnimationManager::Deactive() {
  if (hm::ClipPlayer* player = animation()) {
    player->Stop();
    // Clip names come from the map, so the views may only be dropped after this loop. Evaluate
    // uses animTrans_ without a check, so Reset has to rebuild the views before transitions run
    // again.
    if (const auto map = animMap_ ? animMap_->Loader() : nullptr) {
      for (const AnimationMapData& entry : map->animData) player->RemoveClip(entry.name);
    }
  }
  animMap_.reset();
  animStates_.reset();
  animTrans_.reset();
}

// ---- properties ----

std::shared_ptr<AnimationMapLoader> AnimationManager::animData() const {
  return animMap_ ? animMap_->Loader() : nullptr;
}

std::shared_ptr<AnimationStatesLoader> AnimationManager::stateData() const {
  return animStates_ ? animStates_->Loader() : nullptr;
}

std::shared_ptr<AnimationTransitionsLoader> AnimationManager::transData() const {
  return animTrans_ ? animTrans_->Loader() : nullptr;
}

int32_t AnimationManager::prevStateID() const { return animVars_->prevStateID; }
int32_t AnimationManager::curStateID() const { return animVars_->curStateID; }

void AnimationManager::SetCurStateID(int32_t stateID) {
  animVars_->prevStateID = animVars_->curStateID;
  animVars_->curStateID = stateID;
  animVars_->curDeltaTime = 0.0f;
  animVars_->curStateTime = animStates_ ? animStates_->GetStateTime(stateID) : 0.0f;
  if (animTrans_) animTrans_->UpdateCurTransition(stateID);
}

float AnimationManager::curStateTime() const { return animVars_->curStateTime; }
float AnimationManager::curDeltaTime() const { return animVars_->curDeltaTime; }
// Does not raise the update flag. The clock raises it only when a step in Update carries it up to
// the state time.
void AnimationManager::SetCurDeltaTime(float t) { animVars_->curDeltaTime = t; }

int32_t AnimationManager::prevAnimID() const {
  const AnimationStateData* state = StateAt(animVars_->prevStateID);
  return state ? state->animID : -1;
}

int32_t AnimationManager::curAnimID() const {
  const AnimationStateData* state = StateAt(animVars_->curStateID);
  return state ? state->animID : -1;
}

const std::optional<std::vector<int32_t>>* AnimationManager::curListTransID() const {
  return animTrans_ ? &animTrans_->curListTransID : nullptr;
}

float AnimationManager::GetStateTime(int32_t stateID) const {
  return animStates_ ? animStates_->GetStateTime(stateID) : 0.0f;
}

float AnimationManager::GetClipTime(int32_t animID) const { return animMap_ ? animMap_->GetClipTime(animID) : 0.0f; }

hm::ClipState* AnimationManager::GetCurrentAnimationState() const {
  hm::ClipPlayer* player = animation();
  if (!player) return nullptr;
  hm::ClipState* best = nullptr;
  for (hm::ClipState* state : player->states()) {
    // The heaviest enabled state wins, and on equal weights the first. During a fade this can
    // still be the outgoing clip, whatever curStateID says.
    if (state->enabled() && (!best || state->weight() > best->weight())) best = state;
  }
  return best;
}

const AnimationStateData* AnimationManager::StateAt(int32_t stateID) const {
  const auto states = stateData();
  if (!states || stateID < 0 || stateID >= states->count()) return nullptr;
  // A bare pointer into the shared loader: the local shared pointer ends with this call, so use
  // the result at once and do not keep it across a table load. MapEntry has the same limit.
  return &states->stateData[static_cast<size_t>(stateID)];
}

const AnimationMapData* AnimationManager::MapEntry(int32_t animID) const {
  const auto map = animData();
  if (!map || animID < 0 || animID >= map->count()) return nullptr;
  return &map->animData[static_cast<size_t>(animID)];
}

hm::ClipState* AnimationManager::ClipStateOf(int32_t animID) const {
  const AnimationMapData* entry = MapEntry(animID);
  hm::ClipPlayer* player = animation();
  return entry && player ? player->GetState(entry->name) : nullptr;
}

// ---- direct play ----

void AnimationManager::CrossFade(const std::string& animName, float fadeLength) {
  // The direct calls go straight to the player: state id, clock and candidates stay as they are,
  // so the next transition still leaves from the old state.
  if (hm::ClipPlayer* player = animation()) player->CrossFade(animName, fadeLength);
}

void AnimationManager::CrossFadeQueued(const std::string& animName, float fadeLength) {
  if (hm::ClipPlayer* player = animation()) player->CrossFadeQueued(animName, fadeLength, hm::QueueMode::PlayNow);
}

void AnimationManager::Blend(const std::string& animName, float /*fadeLength*/) {
  if (hm::ClipPlayer* player = animation()) player->Blend(animName);
}

void AnimationManager::Play(const std::string& animName, float /*fadeLength*/) {
  if (hm::ClipPlayer* player = animation()) player->Play(animName, hm::PlayMode::StopAll);
}

void AnimationManager::PlayQueued(const std::string& animName, float /*fadeLength*/) {
  if (hm::ClipPlayer* player = animation()) player->PlayQueued(animName, hm::QueueMode::PlayNow);
}

void AnimationManager::LogFailure(const std::string& what) {
  // One line per manager, whatever the failure, since Update retries a failed evaluation every
  // frame and would flood the log.
  if (loggedFailure_) return;
  loggedFailure_ = true;
  hm::LogError("AnimationManager of set " + std::to_string(static_cast<int32_t>(globalSate_)) + ": " + what);
}

void AnimationManager::ResetSpeeds() {
  try {
    // Starting from the variable's value means ApplyMoveSpeed acts only once Speed changes. If
    // Speed is undeclared the catch keeps the last value, and building a manager does not throw
    // for it.
    curMoveSpeed_ = GetFloat(kSpeedVar);
  } catch (const AnimationEvalError& e) {
    LogFailure(e.what());
  }
  curAnimSpeed_ = 1.0f;
}

}  // namespace VIrizuzu
