/*
 * Fills the animation loaders from their tables and derives what lookups need: a copy of each
 * clip, state ids grouped by kind, parsed conditions and the list of any-state transitions.
 * AnimationLoader puts a new loader into a slot before filling it, so a slot whose table fails or
 * is absent still holds a loader and the Loaded accessors do not read it again. Transitions depend
 * on the rest of their set: GetStateTime only looks at states already in the slot, then
 * GetClipTime loads the clip map if it must. Errors found while converting rows are caught and
 * logged here, not passed to the caller.
 */
#include "game/zombies/AnimationLoader.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "game/framework/CDebug.h"
#include "game/framework/tables/ConfigLoader.h"
#include "game/shell/HSystem.h"
#include "game/zombies/AnimationConditions.h"

namespace VIrizuzu {
namespace {

constexpr const char* kClipFolder = "Zombies/Animation/";

bool IsNoTable(const std::string& path) { return path == AnimConst::kNoTable; }

// Failures of the row conversion read like the table framework's own.
void LogTableFailure(const std::string& table, const std::string& where, const std::string& path,
                     const std::exception& e) {
  hm::LogError("Load Config " + table + " Error = AnimationTableError: " + e.what() + "; Stack = " + where + "(" +
               path + ")");
}

template <class Table>
std::shared_ptr<Table> ReadTable(const std::string& path) {
  return GFramework::ConfigLoader::LoadDataConfig<Table>({path});
}

hm::WrapMode WrapOf(const std::string& text) {
  if (text == "Loop") return hm::WrapMode::Loop;
  if (text == "Once") return hm::WrapMode::Once;
  return hm::WrapMode::Default;
}

const AnimConfig& SlotConfig(int32_t gState) { return AnimConst::animCof()[static_cast<size_t>(gState)]; }

}  // namespace

// ---- variables ----

void AnimationVarsLoader::LoadVariable(const std::string& varFN) {
  const auto table = ReadTable<VariableData>(varFN);
  if (table->isEmpty()) return;
  boolVar.clear();
  intVar.clear();
  floatVar.clear();
  try {
    for (const auto& row : table->records()) {
      // Stays true for a type that is none of the three, so such a row is skipped without an
      // error. Each type has its own map: an int and a float may both be called "hp", but a second
      // int "hp" throws, and the rows before it stay declared.
      bool fresh = true;
      if (row->type == "bool") fresh = boolVar.emplace(row->name, true).second;
      else if (row->type == "int") fresh = intVar.emplace(row->name, 0).second;
      else if (row->type == "float") fresh = floatVar.emplace(row->name, 0.0f).second;
      if (!fresh) throw AnimationTableError("variable \"" + row->name + "\" is declared twice as " + row->type);
    }
  } catch (const AnimationTableError& e) {
    LogTableFailure(table->GetName(), "AnimationVarsLoader.LoadVariable", varFN, e);
  }
}

void AnimationVarsLoader::UnLoad() {
  boolVar.clear();
  intVar.clear();
  floatVar.clear();
}

// ---- clip map ----

void AnimationMapLoader::LoadAllAnimationInFile(const std::string& animFN) {
  if (IsNoTable(animFN)) return;
  const auto table = ReadTable<AnimationData>(animFN);
  if (table->isEmpty()) return;
  animData.clear();
  for (const auto& row : table->records()) {
    AnimationMapData entry;
    entry.id = row->id;
    entry.name = row->name;
    entry.layer = row->layer;
    entry.wrapMode = WrapOf(row->wrapMode);
    // LoadAnim returns a clone, so the wrap mode and name set below, and the events managers add
    // later, do not touch the asset.
    entry.clip = LoadAnim(kClipFolder + row->fileName);
    if (entry.clip) {
      entry.clip->SetWrapMode(entry.wrapMode);
      entry.clip->SetName(entry.name);
    } else {
      GFramework::CDebug::LogWarning(row->name + " :: " + row->fileName + " is null");
    }
    // The row is kept even without a clip, because states refer to clips by position in animData:
    // dropping row 2 would make animID 3 play what was row 4.
    animData.push_back(std::move(entry));
  }
}

std::shared_ptr<hm::AnimationClip> AnimationMapLoader::LoadAnim(const std::string& animName) {
  const auto asset = hm::AnimationClip::Load(animName);
  clip = asset ? asset->Clone() : nullptr;
  return clip;
}

// ---- states ----

void AnimationStatesLoader::LoadAllState(const std::string& stateFN) {
  if (IsNoTable(stateFN)) return;
  const auto table = ReadTable<StateData>(stateFN);
  if (table->isEmpty()) return;
  const auto& rows = table->records();
  stateData.assign(rows.size(), AnimationStateData{});
  try {
    std::set<int32_t> seen;
    for (const auto& row : rows) {
      // Rows are stored by id, so n rows with distinct ids within 0 to n-1 fill every slot. With
      // three rows the ids 2, 0, 1 pass; 0, 1, 3 fails at 3, and 0, 1, 1 fails at the repeated 1.
      if (row->id < 0 || row->id >= static_cast<int32_t>(rows.size()) || !seen.insert(row->id).second) {
        throw AnimationTableError("state id " + std::to_string(row->id) + " is not one of 0 to " +
                                  std::to_string(rows.size() - 1) + " once each");
      }
      const StateTypeColumn column = ParseStateTypeColumn(row->type);
      AnimationStateData& state = stateData[static_cast<size_t>(row->id)];
      state.id = row->id;
      state.name = row->name;
      state.animID = row->animID;
      state.type = column.type;
      state.speed = column.speed;
      state.eventInfos = column.eventInfos;
    }
  } catch (const AnimationTableError& e) {
    LogTableFailure(table->GetName(), "AnimationStatesLoader.LoadAllState", stateFN, e);
    // Leaves before the default state and the kind lists are set, so a new loader keeps
    // defaultState at -1 and a manager built on it starts without a state.
    return;
  }
  defaultState = 0;
  stateMoveType = GenListStateType(AnimationStateType::Move);
  stateAttackType = GenListStateType(AnimationStateType::Attack);
  stateThrowType = GenListStateType(AnimationStateType::Throw);
  stateBehitType = GenListStateType(AnimationStateType::BeHit);
  stateDeadType = GenListStateType(AnimationStateType::Dead);
  statePowHitType = GenListStateType(AnimationStateType::PowHit);
}

// Ids come out ascending, which makes the front of a list the lowest id of its kind. Slots no row
// has filled still carry id -1 and are left out.
std::vector<int32_t> AnimationStatesLoader::GenListStateType(AnimationStateType stype) const {
  std::vector<int32_t> ids;
  if (stype == AnimationStateType::None) return ids;
  for (size_t i = 0; i < stateData.size(); ++i) {
    if (stateData[i].id >= 0 && stateData[i].type == stype) ids.push_back(static_cast<int32_t>(i));
  }
  return ids;
}

std::vector<int32_t> AnimationStatesLoader::GetListStateType(AnimationStateType stype) const {
  switch (stype) {
    case AnimationStateType::Move: return stateMoveType;
    case AnimationStateType::Attack: return stateAttackType;
    case AnimationStateType::Throw: return stateThrowType;
    case AnimationStateType::BeHit: return stateBehitType;
    case AnimationStateType::Dead: return stateDeadType;
    case AnimationStateType::PowHit: return statePowHitType;
    default: return GenListStateType(stype);
  }
}

void AnimationStatesLoader::UnLoad() {
  stateData.clear();
  for (auto* list : {&stateMoveType, &stateAttackType, &stateThrowType, &stateBehitType, &stateDeadType,
                     &statePowHitType}) {
    list->clear();
  }
}

// ---- transitions ----

AnimationTransitionsLoader::AnimationTransitionsLoader(int32_t gState, AnimationLoader& loader)
    : globalSateIdx(gState), loader_(loader) {}

// Defined here because the header only declares AnimationConditions, and destroying the
// unique_ptrs in transCon needs the full type.
AnimationTransitionsLoader::~AnimationTransitionsLoader() = default;

void AnimationTransitionsLoader::LoadAllTransition(const std::string& transFN) {
  if (IsNoTable(transFN)) return;
  const auto table = ReadTable<TransitionData>(transFN);
  if (table->isEmpty()) return;
  try {
    transData.clear();
    for (const auto& row : table->records()) {
      // The id has to equal the number of rows stored so far: the first row is 0, the next 1.
      // Managers use a transition id as an index into transData, so a gap or a swap would start
      // the wrong transition.
      if (row->id != static_cast<int32_t>(transData.size())) {
        throw AnimationTableError("transition id " + std::to_string(row->id) + " is not its row number " +
                                  std::to_string(transData.size()));
      }
      transData.push_back(AnimationTransitionData{row->id, row->sourceStateID, row->destStateID, row->condition,
                                                  ParsePlayMode(row->playMode), row->fadeLength});
    }
    // Runs once all rows are in. An exit-time condition needs its state's clip length, and a
    // missing state or clip throws into the catch below, which also skips the any-state list.
    ParseCondition();
  } catch (const AnimationTableError& e) {
    LogTableFailure(table->GetName(), "AnimationTransitionsLoader.LoadAllTransition", transFN, e);
    return;
  }
  InitListAnyStateTransID();
}

void AnimationTransitionsLoader::ParseCondition() {
  transCon.clear();
  for (const AnimationTransitionData& t : transData) {
    transCon[t.id] = std::make_unique<AnimationConditions>(*this, t);
  }
}

void AnimationTransitionsLoader::InitListAnyStateTransID() {
  listAnyStateTransID.clear();
  for (const AnimationTransitionData& t : transData) {
    if (t.sourceStateID == AnimConst::ANIM_ANY_STATE) listAnyStateTransID.push_back(t.id);
  }
}

// Uses States, not StatesLoaded, so the set's states must already be in their slot; an empty slot
// throws just like an unknown id. State 3 with animID 7 gives the length of clip row 7.
float AnimationTransitionsLoader::GetStateTime(int32_t stateID) const {
  const auto states = loader_.States(globalSateIdx);
  if (!states || stateID < 0 || stateID >= states->count()) {
    throw AnimationTableError("exit time of state " + std::to_string(stateID) + ", which the set lacks");
  }
  return GetClipTime(states->stateData[static_cast<size_t>(stateID)].animID);
}

// Throws where AnimationMap::GetClipTime returns 0, since a length of 0 would make a wrong exit
// time: with a fade of 0.3 it would be -0.3.
float AnimationTransitionsLoader::GetClipTime(int32_t animID) const {
  const auto map = loader_.MapLoaded(globalSateIdx);
  if (!map || animID < 0 || animID >= map->count() || !map->animData[static_cast<size_t>(animID)].clip) {
    throw AnimationTableError("clip " + std::to_string(animID) + " of the set is missing");
  }
  return map->animData[static_cast<size_t>(animID)].clip->length();
}

void AnimationTransitionsLoader::UnLoad() {
  transData.clear();
  transCon.clear();
  listAnyStateTransID.clear();
}

// ---- the loader ----

AnimationLoader::AnimationLoader() = default;
AnimationLoader::~AnimationLoader() = default;

AnimationLoader* AnimationLoader::Current() {
  HSystem* system = HSystem::instance();
  return system ? &system->AnimLoader() : nullptr;
}

// The order matters. States must be in place before transitions ask for exit times, and with the
// maps loaded first those requests find them; otherwise they would load a map that
// LoadAllAnimation then replaces with fresh clones.
void AnimationLoader::LoadAll() {
  LoadVariables();
  LoadAllAnimation();
  LoadAllStates();
  LoadAllTransitions();
}

void AnimationLoader::LoadVariables() {
  // The variables loader is refilled in place, unlike the slots, whose loader is replaced. The
  // clear comes first, so an empty table leaves no variables; managers keep the values they copied
  // earlier.
  if (animVars) animVars->UnLoad();
  else animVars = std::make_shared<AnimationVarsLoader>();
  animVars->LoadVariable(AnimConst::animVarFilename);
}

void AnimationLoader::LoadAllAnimation() {
  for (int32_t i = 0; i < kSlots; ++i) {
    if (SlotConfig(i).isNeedLoaded) LoadAnimation(i);
  }
}

void AnimationLoader::LoadAllStates() {
  for (int32_t i = 0; i < kSlots; ++i) {
    if (SlotConfig(i).isNeedLoaded) LoadStates(i);
  }
}

void AnimationLoader::LoadAllTransitions() {
  for (int32_t i = 0; i < kSlots; ++i) {
    if (SlotConfig(i).isNeedLoaded) LoadTransitions(i);
  }
}

namespace {
bool CheckSlot(int32_t gState, const char* what) {
  if (AnimationLoader::IsSlot(gState)) return true;
  hm::LogError(std::string("AnimationLoader.") + what + ": no animation set " + std::to_string(gState));
  return false;
}
}  // namespace

void AnimationLoader::LoadAnimation(int32_t gStates) {
  if (!CheckSlot(gStates, "LoadAnimation")) return;
  auto fresh = std::make_shared<AnimationMapLoader>(gStates);
  // The slot only gives up its share of the old loader: whoever still holds that pointer goes on
  // reading the old clips, while new lookups get this one.
  animMap[static_cast<size_t>(gStates)] = fresh;
  fresh->LoadAllAnimationInFile(SlotConfig(gStates).animMapFilename);
}

void AnimationLoader::LoadStates(int32_t gStates) {
  if (!CheckSlot(gStates, "LoadStates")) return;
  auto fresh = std::make_shared<AnimationStatesLoader>(gStates);
  animStates[static_cast<size_t>(gStates)] = fresh;
  fresh->LoadAllState(SlotConfig(gStates).animStateFilename);
}

void AnimationLoader::LoadTransitions(int32_t gState) {
  if (!CheckSlot(gState, "LoadTransitions")) return;
  auto fresh = std::make_shared<AnimationTransitionsLoader>(gState, *this);
  animTrans[static_cast<size_t>(gState)] = fresh;
  fresh->LoadAllTransition(SlotConfig(gState).animTransFilename);
}

void AnimationLoader::UnLoadAllAnimation() {
  for (int32_t i = 0; i < kSlots; ++i) {
    if (!SlotConfig(i).isNeedLoaded) UnLoadAnimation(i);
  }
}

void AnimationLoader::UnLoadAllStates() {
  for (int32_t i = 0; i < kSlots; ++i) {
    if (!SlotConfig(i).isNeedLoaded) UnLoadStates(i);
  }
}

void AnimationLoader::UnLoadAllTransitions() {
  for (int32_t i = 0; i < kSlots; ++i) {
    if (!SlotConfig(i).isNeedLoaded) UnLoadTransitions(i);
  }
}

void AnimationLoader::UnLoadAnimation(int32_t gStates) {
  if (IsSlot(gStates)) animMap[static_cast<size_t>(gStates)].reset();
}

void AnimationLoader::UnLoadStates(int32_t gStates) {
  if (IsSlot(gStates)) animStates[static_cast<size_t>(gStates)].reset();
}

void AnimationLoader::UnLoadTransitions(int32_t gState) {
  if (IsSlot(gState)) animTrans[static_cast<size_t>(gState)].reset();
}

// Drops the preloaded sets and the variables too. The Loaded accessors refill slots on demand, and
// a new manager reloads the variables when it finds none.
void AnimationLoader::UnLoad() {
  animVars.reset();
  for (auto& s : animMap) s.reset();
  for (auto& s : animStates) s.reset();
  for (auto& s : animTrans) s.reset();
}

std::shared_ptr<AnimationMapLoader> AnimationLoader::Map(int32_t gState) const {
  return IsSlot(gState) ? animMap[static_cast<size_t>(gState)] : nullptr;
}

std::shared_ptr<AnimationStatesLoader> AnimationLoader::States(int32_t gState) const {
  return IsSlot(gState) ? animStates[static_cast<size_t>(gState)] : nullptr;
}

std::shared_ptr<AnimationTransitionsLoader> AnimationLoader::Transitions(int32_t gState) const {
  return IsSlot(gState) ? animTrans[static_cast<size_t>(gState)] : nullptr;
}

std::shared_ptr<AnimationMapLoader> AnimationLoader::MapLoaded(int32_t gState) {
  // The range test keeps a bad slot quiet: it yields none here, while calling LoadAnimation
  // directly would log an error.
  if (IsSlot(gState) && !Map(gState)) LoadAnimation(gState);
  return Map(gState);
}

std::shared_ptr<AnimationStatesLoader> AnimationLoader::StatesLoaded(int32_t gState) {
  if (IsSlot(gState) && !States(gState)) LoadStates(gState);
  return States(gState);
}

std::shared_ptr<AnimationTransitionsLoader> AnimationLoader::TransitionsLoaded(int32_t gState) {
  if (IsSlot(gState) && !Transitions(gState)) LoadTransitions(gState);
  return Transitions(gState);
}

}  // namespace VIrizuzu
