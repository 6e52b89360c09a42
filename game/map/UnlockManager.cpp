/*
 * Opens locked features by setting bits in the profile's set and waking the components that wait
 * on them. An UnlockObj whose bit is not set registers under its id and hides its objects each
 * frame. It opens when the manager selects it or when its own Update sees the bit. Both ways end
 * in Active, which shows the objects and destroys the component.
 */
#include "game/map/UnlockManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {
hm::Ref<UnlockManager>& Live() {
  static hm::Ref<UnlockManager> live;
  return live;
}
}  // namespace

UnlockManager* UnlockManager::instance() { return Live().Get(); }

void UnlockManager::Awake() { Live() = this; }

void UnlockManager::OnDestroy() {
  if (Live().Get() == this) Live() = nullptr;
}

std::int64_t UnlockManager::OpenedBits() {
  const HSystem* sys = HSystem::Existing();
  return sys ? sys->userData.curDataUnlockObj : 0;
}

void UnlockManager::AddBits(std::int64_t bits) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  std::int64_t& set = sys->userData.curDataUnlockObj;
  // Nothing new means nothing is marked as changed: 6 | 4 is still 6, while 6 | 8 gives 14 and
  // goes on.
  if ((set | bits) == set) return;
  set |= bits;
  // Opened features stay opened after a restart.
  sys->isGameResourceChanged = true;
}

void UnlockManager::CheckUnlockObj(std::int64_t unlockID) {
  // Two's complement cut (the standard defines it since C++20).
  ActiveUnlockObj(static_cast<std::int32_t>(unlockID));
}

template <class Match>
void UnlockManager::OpenWaiting(Match match) {
  std::vector<std::string> opened;
  // Active never edits the registry itself (the component leaves it at the end of the frame), so
  // the walk is safe; the ids go after it.
  for (auto& [id, ref] : dictUnlockObjs) {
    UnlockObj* obj = ref.Get();
    if (!obj) {
      opened.push_back(id);
    } else if (match(*obj)) {
      obj->Active();
      opened.push_back(id);
    }
  }
  for (const std::string& id : opened) dictUnlockObjs.erase(id);
}

void UnlockManager::ActiveUnlockObj(std::int32_t unlockID) {
  AddBits(static_cast<std::int64_t>(unlockID));
  const std::int64_t set = OpenedBits();
  // Tested against the whole set, not just unlockID, so a component whose bit was set earlier by
  // AddBits alone opens too.
  OpenWaiting([set](const UnlockObj& obj) { return (set & obj.curUnlockIndex) != 0; });
}

void UnlockManager::AddUnlockObj(UnlockObj& obj) {
  if (obj.curUnlockID.empty()) return;
  dictUnlockObjs[obj.curUnlockID] = hm::Ref<UnlockObj>(&obj);
}

void UnlockManager::RemoveUnlockObj(const std::string& id) { dictUnlockObjs.erase(id); }

bool UnlockManager::CreateUnlockObjComponent(hm::SceneObject* obj, const std::string& unlockID,
                                             std::int32_t unlockIndex) {
  // An older entry under this id goes first, so it cannot linger when Init finds the feature
  // already open and registers nothing.
  RemoveUnlockObj(unlockID);
  if (!obj) return false;
  UnlockObj* unlock = obj->GetComponent<UnlockObj>();
  if (!unlock) unlock = obj->AddComponent<UnlockObj>();
  unlock->curUnlockID = unlockID;
  unlock->curUnlockIndex = unlockIndex;
  unlock->lsObj.emplace_back(obj);
  return unlock->Init();
}

void UnlockManager::UnlockButtonChangeRegion() {
  if ((OpenedBits() & RG_CHANGE_RG) != 0) return;
  AddBits(RG_CHANGE_RG);
  const auto it = dictUnlockObjs.find("RG_CHANGE_RG");
  if (it == dictUnlockObjs.end()) return;
  if (UnlockObj* obj = it->second.Get()) obj->Active();
  dictUnlockObjs.erase(it);
}

void UnlockManager::UnlockAll() {
  AddBits(_ALL);
  // Every waiting component opens, even one whose bit, such as 4096, lies outside _ALL.
  OpenWaiting([](const UnlockObj&) { return true; });
  dictUnlockObjs.clear();
}

// ---- UnlockObj ----

bool UnlockObj::Init() {
  isInit = true;
  if (!IsOpen()) {
    AddNodeUnlock();
    return true;
  }
  ShowObj(true);
  DeleteNodeUnlock();
  return false;
}

bool UnlockObj::Active() {
  ShowObj(true);
  DeleteNodeUnlock();
  return true;
}

void UnlockObj::ShowObj(bool show) {
  for (const auto& ref : lsObj) {
    hm::SceneObject* o = ref.Get();
    if (o && o->activeSelf() != show) o->SetActive(show);
  }
}

void UnlockObj::AddNodeUnlock() {
  waiting_ = true;
  if (UnlockManager* manager = UnlockManager::instance()) manager->AddUnlockObj(*this);
}

void UnlockObj::DeleteNodeUnlock() {
  // The component lives on until the end of the frame. waiting_ stops Update from acting on it
  // meanwhile, and gone_ keeps a second Active from destroying it again.
  waiting_ = false;
  if (gone_) return;
  gone_ = true;
  if (world()) world()->Destroy(this);
}

void UnlockObj::Start() {
  // A component set up by CreateUnlockObjComponent has been through Init already and must not
  // register twice.
  if (!isInit) Init();
}

// Checks the bit itself each frame because the story masks only call AddBits. While locked, it
// hides the objects again if something else has shown them.
void UnlockObj::Update() {
  if (!waiting_) return;
  if (IsOpen()) Active();
  else ShowObj(false);
}

void UnlockObj::OnDestroy() {
  UnlockManager* manager = UnlockManager::instance();
  if (!manager || curUnlockID.empty()) return;
  const auto it = manager->dictUnlockObjs.find(curUnlockID);
  // A newer component may have taken the same id, and its entry has to stay.
  if (it != manager->dictUnlockObjs.end() && it->second.Get() == this) manager->dictUnlockObjs.erase(it);
}

void UnlockObj::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  curUnlockID = props.value("curUnlockID", curUnlockID);
  curUnlockIndex = props.value("curUnlockIndex", curUnlockIndex);
  hm::ReadRefs(props, "lsObj", ctx, lsObj);
}

}  // namespace VIrizuzu
