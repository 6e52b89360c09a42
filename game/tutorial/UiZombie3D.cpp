/*
 * Builds the list of zombies for the coming battle, shows them one by one as models and lets the
 * loading go on when the player is done. The controller reads the battle's zombie string into a
 * list, and Open leads through the screen manager to the screen's Show, which makes one inactive
 * previewer per entry. A previewer loads its model only when its turn comes. The screen gates its
 * continue tap on two shared values, isCompleteTextEff and timeWait, which each newly shown model
 * resets. Ways out go through Release, which frees the loading before it closes the screen.
 */
#include "game/tutorial/UiZombie3D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "game/battle/Gameplay.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/RegionManager.h"
#include "game/social/CloudSync.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/TransitionManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/TweenTextMatrix.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/ZombieTypes.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {
namespace {

using ZM = ZombieModel;

struct KindInfo {
  ZM kind;
  const char* name;
};

// The kinds the showcase accepts, with their shown names. The names do not follow the enumerators
// (Machinist is shown as "Police zombie", Policeman as "Meat Boy"), so match entries by kind. A
// kind without an entry has no name, and both HasModelSource and LoadPrefabByType refuse it.
constexpr KindInfo kKinds[] = {
    {ZM::Homeless, "Homeless zombie"}, {ZM::CrawlCeiling, "Spider zombie"}, {ZM::Rocky, "ROCKY zombie"},
    {ZM::Dog, "Dog zombie"},           {ZM::Machinist, "Police zombie"},   {ZM::Desmodus, "Bat Zombie"},
    {ZM::Venom, "Venom zombie"},       {ZM::Policeman, "Meat Boy"},        {ZM::Boomer, "Bomber"},
    {ZM::Troll, "Armster"},            {ZM::Toad, "Toad"},                 {ZM::Butcher, "Butcher"},
    {ZM::Scientist, "Professor"},      {ZM::Chief, "Chief zombie"},        {ZM::Queen, "Queen Bat"},
    {ZM::GiantSnake, "Giant Snake"},   {ZM::Singer, "Zombie Singer"},      {ZM::Sailor, "Zombie Sailor"},
};

const KindInfo* InfoOf(ZM kind) {
  const auto it = std::find_if(std::begin(kKinds), std::end(kKinds), [kind](const KindInfo& k) { return k.kind == kind; });
  return it == std::end(kKinds) ? nullptr : &*it;
}

// Kinds animated by their own animator rather than a clip player.
bool AnimatorKind(ZM kind) {
  return kind == ZM::Rocky || kind == ZM::Troll || kind == ZM::Butcher || kind == ZM::Queen || kind == ZM::Singer ||
         kind == ZM::Sailor;
}

// The showcase's own camera draws only its layer: the model and every piece under it go there.
void SetLayerRecursively(hm::Transform& t, int layer) {
  t.sceneObject()->SetLayer(layer);
  for (hm::Transform* child : t.children()) SetLayerRecursively(*child, layer);
}

// These kinds skip the mesh setup in BuildModel. Animate makes the same test, so a kind added here
// must be considered there as well.
bool NoMeshBuild(ZM kind) { return AnimatorKind(kind) || kind == ZM::GiantSnake; }

bool ShowcaseBlocked(MissionType kind) {
  return kind == MissionType::Sniper || kind == MissionType::CrossbowEventTrialTarget ||
         kind == MissionType::CrossbowEventTrialZombie || kind == MissionType::CrossbowEventTrialBullseye;
}

MissionType CurrentKind() {
  const HSystem* sys = HSystem::Existing();
  return sys ? sys->missiontype : MissionType::Normal;
}

bool PvPMission() {
  HSystem* sys = HSystem::Existing();
  // last_battle_type counts only while a region mission is selected, so a PvP value kept from an
  // earlier battle does not affect other mission kinds.
  return sys && sys->missiontype == MissionType::RegionMission &&
         sys->regionManager().last_battle_type == RegionMissionType::PvP;
}

// The battle about to be played: the loaded battle's row, else the selected mission's.
std::shared_ptr<BattleConfig> CurrentBattle() {
  if (const Gameplay* gameplay = Gameplay::Existing(); gameplay && gameplay->currBattle) return gameplay->currBattle;
  HSystem* sys = HSystem::Existing();
  return sys ? sys->GetConfigByID(sys->GetCurMissionSelect().battleInfoID) : nullptr;
}

void ReleaseLoading() {
  if (LoadingManager::IsInstanceValid()) LoadingManager::instance()->IsReadyPlay2();
}

void ShowLogo(bool show) {
  if (TransitionManager* overlay = TransitionManager::instance()) overlay->ShowGameLogo(show);
}

void SetScale(const hm::Ref<hm::SceneObject>& object, float s) {
  if (object) object->transform()->SetLocalScale({s, s, s});
}

// A null transform is skipped, so the layout code can pass optional references straight in. The x
// and z of the position are kept.
void SetLocalY(hm::Transform* t, float y) {
  if (!t) return;
  hm::Vector3 p = t->localPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

std::vector<std::string> Strings(const nlohmann::json& props, const char* key) {
  std::vector<std::string> out;
  if (const auto it = props.find(key); it != props.end() && it->is_array()) {
    // An entry that is not a string becomes an empty one instead of being dropped, because the
    // position in the list is the clip slot: ["a", null, "b"] must keep "b" at slot 2. Animate
    // treats an empty path as no clip.
    for (const auto& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
  }
  return out;
}

std::string Upper(std::string text) {
  // The cast matters: std::toupper is undefined for a negative char, which a byte above 127 may
  // be.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// ---- one previewer ----

std::string ZombiePreviewer::KeyFind(std::int32_t kind, bool hat, bool shield) {
  // The last two characters are always the hat and shield flags, so keys of different kinds cannot
  // collide: kind 3 with a shield gives "301", kind 30 with neither gives "3000".
  return std::to_string(kind) + (hat ? "1" : "0") + (shield ? "1" : "0");
}

std::string ZombiePreviewer::DisplayName(ZombieModel kind) {
  const KindInfo* k = InfoOf(kind);
  return k ? k->name : std::string();
}

bool ZombiePreviewer::HasModelSource(ZombieModel kind) {
  // Both halves are needed, the table entry for the name and the pool's source for the model.
  // GetListIDZB filters with this, so LoadPrefabByType finds a source for the entries that reach
  // it from there.
  return InfoOf(kind) != nullptr && ZombiePoolManager::SourceOf(kind) != nullptr;
}

// Only records what to show and leaves the object inactive; the model is loaded by the first
// ShowModel. `stand` is not applied here but to the model itself in BuildModel, since some kinds
// replace it.
void ZombiePreviewer::Setup(const PreviewZBInfo& zb, hm::Transform* holder, const hm::Vector3& stand) {
  info = zb;
  posShow = stand;
  parent = holder;
  transform()->SetParent(holder, false);
  transform()->SetLocalPosition({});
  sceneObject()->SetActive(false);
}

ZombieBase* ZombiePreviewer::LoadPrefabByType(ZombieModel kind) {
  const ZombiePoolManager::TemplateSource* source = ZombiePoolManager::SourceOf(kind);
  if (!source || !InfoOf(kind)) return nullptr;
  nameZB = DisplayName(kind);
  std::shared_ptr<const hm::Template> asset;
  // With a bundle, source->name is a bare name that needs the folder prefix for the built-in copy;
  // without one it is already the full template path.
  if (source->bundle) {
    asset = ZombieServices::Current().LoadRegionZombie(source->bundle, source->name);
    // The region kinds come built in as well.
    if (!asset) asset = hm::Template::Load(std::string("Prefab/Zombie/") + source->name);
  } else {
    asset = hm::Template::Load(source->name);
  }
  if (!asset) {
    hm::LogWarning("showcase: no model for zombie kind " + std::to_string(static_cast<int>(kind)));
    return nullptr;
  }
  hm::SceneObject* model = hm::Instantiate(*asset, transform());
  ZombieBase* zombie = model ? model->GetComponentInChildren<ZombieBase>(true) : nullptr;
  // The caller gets only a null pointer, so a model without a ZombieBase has to be removed here or
  // it would stay under the previewer.
  if (!zombie && model) hm::Destroy(model);
  return zombie;
}

// Returns false when the zombie has no record or no usable model. zbBase then stays empty, so the
// next ShowModel tries again; once it is set, the model is kept until the previewer is destroyed.
bool ZombiePreviewer::BuildModel() {
  const auto table = ConfigManager::instance().configZombie();
  zrConfig = table ? table->GetZombieRecord(info.idZB) : nullptr;
  if (!zrConfig) return false;
  // The name and description show even when the model cannot be made.
  keyFind = KeyFind(zrConfig->zombieType, info.idHat != 0, info.idShield != 0);
  const auto kind = static_cast<ZM>(zrConfig->zombieType);
  ZombieBase* zombie = LoadPrefabByType(kind);
  if (!zombie) return false;
  zbBase = zombie;
  if (!NoMeshBuild(kind)) {
    zombie->InitMeshes();
    // The spawner shows a zombie's body when it enters a battle; the showcase has no spawner.
    ZombieModelData::instance().ActivateModel(kind, ModelStatus::Full, zombie);
  }
  hm::Transform* t = zombie->transform();
  hm::Vector3 at = posShow;
  // Cancels the stand's height and keeps its x and z: a stand at y -225 gives y 0. Desmodus, Troll
  // and Sailor below ignore the stand and use fixed positions.
  if (kind == ZM::CrawlCeiling) at.y -= posShow.y;
  if (kind == ZM::Desmodus) at = {0, -95.76416f, 0};
  // Disables the ZombieBase component alone; the object stays active, so the model still draws.
  zombie->SetEnabled(false);
  hm::Vector3 scale{200, 200, 200};
  if (kind == ZM::Troll) {
    at = {0, 101.2573f, -500};
    scale = {120, 120, 120};
  } else if (kind == ZM::Scientist) {
    // Factors apply to the common 200, giving 180 here and 60 for GiantSnake, while Troll and
    // Sailor set absolute scales.
    scale = scale * 0.9f;
  } else if (kind == ZM::GiantSnake) {
    scale = scale * 0.3f;
  } else if (kind == ZM::Sailor) {
    at = {0, -225, -200};
    scale = {70, 70, 70};
  }
  t->SetLocalPosition(at);
  t->SetLocalScale(scale);
  if (ZombieEquipment* equipment = zombie->sceneObject()->GetComponentInChildren<ZombieEquipment>(true);
      equipment && (info.idHat != 0 || info.idShield != 0)) {
    // An id of 0 means no item. The ids are narrowed to 16 bits, so values above 65535 would wrap
    // to another item.
    equipment->InitEquipment(static_cast<uint16_t>(info.idHat), static_cast<uint16_t>(info.idShield), 0);
  }
  const int layer = sceneObject()->layer();
  // Runs after InitEquipment, so hat and shield pieces added under the model get the previewer's
  // layer too.
  SetLayerRecursively(*transform(), layer);
  for (hm::BoxCollider* box : zombie->sceneObject()->GetComponentsInChildren<hm::BoxCollider>(true)) box->SetEnabled(false);
  for (hm::SkinnedMeshRenderer* skin : sceneObject()->GetComponentsInChildren<hm::SkinnedMeshRenderer>(true)) {
    // activeSelf reads the object's own flag and not that of its parents, so only pieces switched
    // off themselves lose their renderer.
    if (!skin->sceneObject()->activeSelf()) skin->SetEnabled(false);
  }
  return true;
}

void ZombiePreviewer::Animate(const std::vector<std::string>& idle, const std::vector<std::string>& attack) {
  if (!zbBase || !zrConfig) return;
  const auto kind = static_cast<ZM>(zrConfig->zombieType);
  if (AnimatorKind(kind) || kind == ZM::GiantSnake) return;  // their own animator poses them
  // Picks the index into both clip lists. A Boomer, kind 18, uses slot 18, but any zombie with a
  // shield uses indexAniShield whatever its kind. A negative value turns into a huge size_t, which
  // the range test in clipAt rejects like any other slot past the end.
  const std::size_t slot = info.idShield != 0 ? static_cast<std::size_t>(indexAniShield) : static_cast<std::size_t>(kind);
  const auto clipAt = [slot](const std::vector<std::string>& paths) {
    return slot < paths.size() && !paths[slot].empty() ? hm::AnimationClip::Load(paths[slot]) : nullptr;
  };
  auto idleClip = clipAt(idle);
  auto attackClip = clipAt(attack);
  // Either both clips are added or neither, so a non-null clips_ tells ShowModel that "Attack" and
  // "Idle" both exist.
  if (!idleClip || !attackClip) return;
  hm::SceneObject* model = zbBase->sceneObject();
  hm::ClipPlayer* player = model->GetComponent<hm::ClipPlayer>();
  if (!player) player = model->AddComponent<hm::ClipPlayer>();
  player->playAutomatically = false;
  player->AddClip(idleClip, "Idle");
  player->AddClip(attackClip, "Attack");
  clips_ = player;
  idleAfter_ = 0.9f * attackClip->length();
}

void ZombiePreviewer::ShowModel(const std::vector<std::string>& arrClipAni,
                                const std::vector<std::string>& arrClipAniAttack, hm::UILabel* infoLB,
                                hm::UILabel* nameLB) {
  hm::Time::SetTimeScale(1);
  sceneObject()->SetActive(true);
  bool animated = false;
  // The clips start only on the call that builds the model. Coming back to a previewer reuses its
  // model and refreshes just the texts and the rotation.
  if (!zbBase && BuildModel()) {
    Animate(arrClipAni, arrClipAniAttack);
    animated = clips_.Get() != nullptr;
  }
  if (nameLB) nameLB->SetText(Upper(nameZB));
  if (infoLB) {
    const auto table = ConfigManager::instance().configInfoZB();
    const auto row = table ? table->GetConfigByKeyFind(keyFind) : nullptr;
    // A missing row clears the label, so the description of the zombie shown before does not stay
    // under the new name.
    infoLB->SetText(row ? HUtil::GetString(row->IdString) : std::string());
  }
  // Each showing starts again at half a turn, whatever angle the last drag left.
  curRot = {0, 180, 0};
  if (zbBase) zbBase->transform()->SetLocalRotation(hm::Quaternion::Euler(curRot.x, curRot.y, curRot.z));
  if (animated) {
    // The attack is faded in first and Idle is queued behind it; Idle loops, so the model keeps
    // moving for as long as it is shown.
    clips_->CrossFade("Attack", 0.2f);
    if (hm::ClipState* idle = clips_->GetState("Idle")) idle->SetWrapMode(hm::WrapMode::Loop);
    clips_->CrossFadeQueued("Idle", 0.2f, hm::QueueMode::CompleteOthers);
  }
}

void ZombiePreviewer::HideModel() { sceneObject()->SetActive(false); }

void ZombiePreviewer::Rot(float deltal_x, float /*deltal_y*/) {
  // Only the turn around the vertical axis changes. UiZombie3D::OnDrag halves the movement first,
  // so a drag of 40 arrives as 20 and takes the angle from 180 to 160.
  curRot.y -= deltal_x;
  if (zbBase) zbBase->transform()->SetLocalRotation(hm::Quaternion::Euler(curRot.x, curRot.y, curRot.z));
}

void ZombiePreviewer::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  indexAniShield = props.value("indexAniShield", indexAniShield);
}

// ---- the screen ----

bool UiZombie3D::KindShows(MissionType kind) { return !ShowcaseBlocked(kind); }

void UiZombie3D::FirstShow() {
  // Runs once per screen: a second pass would subscribe OnComplete twice and detach the view
  // again.
  if (firstShown_) return;
  firstShown_ = true;
  // The model draws with its own camera over the screen, away from the scaled UI tree.
  if (hm::Transform* holder = goShowZB ? goShowZB->transform() : nullptr; holder && holder->parent()) {
    // Once detached, the view no longer follows the screen's active state or lifetime. Show, Hide
    // and OnDestroy therefore each handle view_ on its own.
    view_ = holder->parent()->sceneObject();
    view_->transform()->SetParent(nullptr, false);
  }
  if (tweenTextMatrix) tweenTextMatrix->OnComplete.Subscribe(this, [this] { OnComplete(); });
  const GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  const ManualScale* layout = gui ? gui->manualScale.Get() : nullptr;
  // The two layouts exclude each other and isScale wins when both are set.
  if (layout && layout->isScale) {
    transform()->SetLocalScale({0.8f, 0.8f, 1});
    SetLocalY(nameZB ? nameZB->transform() : nullptr, 333.4f);
    SetLocalY(titleBG.Get(), 369.85f);
    if (bg) bg->SetLocalScale({1, 1.3f, 1});
    SetLocalY(info ? info->transform() : nullptr, 248);
    SetLocalY(lbTouchToReady ? lbTouchToReady->transform() : nullptr, -335);
  } else if (layout && layout->isIphoneX) {
    SetLocalY(lbTouchToReady ? lbTouchToReady->transform() : nullptr, -260);
  }
}

void UiZombie3D::Show(const std::vector<PreviewZBInfo>& list) {
  FirstShow();
  listIFZB = list;
  if (HSystem* sys = HSystem::Existing()) sys->isOpenIntroNewZombie = true;
  ShowLogo(false);
  sceneObject()->SetActive(true);
  if (hm::SceneObject* view = view_.Get()) view->SetActive(true);
  // A showcase shown again starts from its first model on an empty holder.
  indexShow = 0;
  for (const hm::Ref<ZombiePreviewer>& view : listView) {
    // Removed at once rather than at the end of the frame, so the old models are gone before new
    // previewers are made under the same holder.
    if (view) hm::DestroyImmediate(view->sceneObject());
  }
  listView.clear();
  // By now the screen is open and the loading is waiting for it, so a refusal must go through
  // Release rather than just return. A PvP mission can get here with an empty list, because
  // CheckPreview accepts it without looking at the list.
  const bool canShow = CurrentBattle() && isShow && !listIFZB.empty() && KindShows(CurrentKind());
  if (!canShow) {
    Release();
    return;
  }
  const auto asset = hm::Template::Load(pathPreviewer);
  hm::Transform* holder = goShowZB ? goShowZB->transform() : transform();
  const hm::Vector3 stand = posShow ? posShow->localPosition() : hm::Vector3{};
  for (const PreviewZBInfo& zb : listIFZB) {
    // Without the template a bare object takes its place, and the component is added below if it
    // lacks one. Every entry thus gets a previewer, which keeps the indexes of listView and
    // listIFZB equal.
    hm::SceneObject* object = asset ? hm::Instantiate(*asset, holder) : world()->CreateObject("ZombiePreviewer", holder);
    ZombiePreviewer* view = object->GetComponent<ZombiePreviewer>();
    if (!view) view = object->AddComponent<ZombiePreviewer>();
    view->Setup(zb, holder, stand);
    listView.emplace_back(view);
  }
  ShowModel(indexShow);
  if (HSystem* sys = HSystem::Existing()) sys->autoPlay().CheckNewAction();
}

void UiZombie3D::Release() {
  ReleaseLoading();
  GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  // The controller is found by the object name that GuiManager::uiZombie3DController gives it, so
  // the two strings must change together. When it is not found, the screen hides itself directly.
  hm::Transform* holder = gui ? gui->transform()->Find("UiZombie3DController") : nullptr;
  if (auto* controller = holder ? holder->sceneObject()->GetComponent<UiZombie3DController>() : nullptr) {
    gui->Hide(*controller);
  } else {
    Hide();
  }
}

void UiZombie3D::ShowModel(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(listView.size())) return;
  if (ZombiePreviewer* view = listView[static_cast<std::size_t>(index)].Get()) {
    // Must come before PlayEffText(false) below, which reveals whatever text its label holds at
    // that moment.
    view->ShowModel(arrClipAni, arrClipAniAttack, info.Get(), nameZB.Get());
  }
  // Reset before the reveal starts, since the end of the reveal sets the flag. timeWait then
  // stands at 0.5 s and does not run until the text is complete.
  isCompleteTextEff = false;
  timeWait = kWaitAfterText;
  if (tweenTextMatrix) tweenTextMatrix->PlayEffText(false);
  if (lbTouchToReady) lbTouchToReady->SetText({});
  const std::int32_t last = static_cast<std::int32_t>(listView.size()) - 1;
  // Scale 0 hides a button without deactivating it. With three models, index 0 hides Back and
  // index 2 hides Next; a single model hides both.
  SetScale(btnBack, index == 0 ? 0.0f : 1.0f);
  SetScale(btnNext, index == last ? 0.0f : 1.0f);
}

void UiZombie3D::NextZB() {
  const std::int32_t last = static_cast<std::int32_t>(listView.size()) - 1;
  ++indexShow;
  if (indexShow <= last) {
    ShowModel(indexShow);
    if (ZombiePreviewer* previous = listView[static_cast<std::size_t>(indexShow - 1)].Get()) previous->HideModel();
  } else {
    // Past the end the index goes back to the last model: with three models, 2 becomes 3 and then
    // 2 again. The max covers an empty list, where last is -1. The tweens replay in either case.
    indexShow = std::max(last, 0);
  }
  ReplayTweens(2);
}

void UiZombie3D::BackZB() {
  --indexShow;
  // At the first model the index is put back to 0 and nothing is reloaded. Otherwise indexShow + 1
  // is the model just left, which is valid because the index was one higher before the decrement.
  if (indexShow < 0) {
    indexShow = 0;
  } else {
    ShowModel(indexShow);
    if (ZombiePreviewer* following = listView[static_cast<std::size_t>(indexShow + 1)].Get()) following->HideModel();
  }
  ReplayTweens(1);
}

void UiZombie3D::ReplayTweens(std::int32_t group) { hm::PropertyTween::ReplayGroup(*sceneObject(), group); }

void UiZombie3D::OnDrag(float deltal_x, float deltal_y) {
  if (indexShow < 0 || indexShow >= static_cast<std::int32_t>(listView.size())) return;
  if (ZombiePreviewer* view = listView[static_cast<std::size_t>(indexShow)].Get()) {
    view->Rot(deltal_x * 0.5f, deltal_y * 0.5f);
  }
}

void UiZombie3D::OnClick() {
  // The exact opposite of CanContinue. A tap during the reveal completes the text, and one during
  // the 0.5 s wait changes nothing, so continuing takes a further tap after the wait. The flag is
  // also set here because without a tweenTextMatrix nothing else would set it.
  if (timeWait > 0 || !isCompleteTextEff) {
    if (tweenTextMatrix) tweenTextMatrix->CompleteEff();
    isCompleteTextEff = true;
    return;
  }
  // The player's own continue while the guide's tutorial plays.
  if (HTutorialManager::isTutorialPlay) {
    if (CloudSync* cloud = CloudSync::Current()) cloud->AskSyncDataAtTutorial();
  }
  Release();
}

void UiZombie3D::Hide() {
  // Undoes what Show set up: previewers, screen, detached view, logo and the open flag. The models
  // are destroyed, so a later Show builds them afresh.
  for (const hm::Ref<ZombiePreviewer>& view : listView) {
    if (view) hm::DestroyImmediate(view->sceneObject());
  }
  listView.clear();
  sceneObject()->SetActive(false);
  if (hm::SceneObject* view = view_.Get()) view->SetActive(false);
  ShowLogo(true);
  if (HSystem* sys = HSystem::Existing()) sys->isOpenIntroNewZombie = false;
}

void UiZombie3D::OnDestroy() {
  // The view was moved out of the screen's tree by FirstShow, so destroying the screen does not
  // take it along.
  if (hm::SceneObject* view = view_.Get()) world()->Destroy(view);
}

void UiZombie3D::Update() {
  // The second test also makes the prompt appear once: after timeWait has reached 0 the later
  // frames return here.
  if (!isCompleteTextEff || timeWait <= 0) return;
  timeWait -= hm::Time::deltaTime();
  if (timeWait <= 0 && lbTouchToReady) lbTouchToReady->SetText("TOUCH TO CONTINUE");
}

void UiZombie3D::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // A missing key empties the clip lists, whereas pathPreviewer and isShow keep their current
  // values.
  arrClipAni = Strings(props, "arrClipAni");
  arrClipAniAttack = Strings(props, "arrClipAniAttack");
  pathPreviewer = props.value("pathPreviewer", pathPreviewer);
  isShow = props.value("isShow", isShow);
  hm::ReadRef(props, "goShowZB", ctx, goShowZB);
  hm::ReadRef(props, "posShow", ctx, posShow);
  hm::ReadRef(props, "titleBG", ctx, titleBG);
  hm::ReadRef(props, "bg", ctx, bg);
  hm::ReadRef(props, "rotateControl", ctx, rotateControl);
  hm::ReadRef(props, "info", ctx, info);
  hm::ReadRef(props, "nameZB", ctx, nameZB);
  hm::ReadRef(props, "tweenTextMatrix", ctx, tweenTextMatrix);
  hm::ReadRef(props, "btnNext", ctx, btnNext);
  hm::ReadRef(props, "btnBack", ctx, btnBack);
  hm::ReadRef(props, "lbTouchToReady", ctx, lbTouchToReady);
}

// ---- the controller ----

UiZombie3DController::UiZombie3DController() {
  PrefabName = "UiZombie3D";
  autoDeactiveOnLoadMap = false;
}

void UiZombie3DController::OnEnable() {
  // Without a loading manager nothing is subscribed and the next enable tries again; subscribed_
  // prevents a second subscription when the object is enabled repeatedly.
  if (subscribed_ || !LoadingManager::IsInstanceValid()) return;
  LoadingManager::instance()->LoadingSceneStart.Subscribe(this, [this] { reCheck = true; });
  subscribed_ = true;
}

void UiZombie3DController::OnDestroy() {
  // The callback captures this controller, so it must be removed before the object goes away.
  if (subscribed_ && LoadingManager::IsInstanceValid()) LoadingManager::instance()->LoadingSceneStart.UnsubscribeAll(this);
  GuiController::OnDestroy();
}

std::vector<PreviewZBInfo> UiZombie3DController::GetListIDZB() const {
  std::vector<PreviewZBInfo> out;
  const auto battle = CurrentBattle();
  const auto table = ConfigManager::instance().configZombie();
  if (!battle || !table) return out;
  // A view into the battle's own string; the local `battle` pointer keeps that string alive
  // throughout the loop.
  std::string_view rest = battle->strSetZombie;
  while (!rest.empty()) {
    const std::size_t bar = rest.find(HUtil::SPEC_SLIT_CHAR);
    const std::string_view piece = rest.substr(0, bar);
    rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The whole piece has to be a number within range. Pieces "12", "7x", "" and "7" give the ids
    // 12 and 7. Repeated ids are kept and each gets its own previewer.
    if (error != std::errc{} || end != piece.data() + piece.size()) continue;
    const auto row = table->GetZombieRecord(id);
    // Kinds the showcase has no model of are left out rather than shown empty.
    if (!row || !ZombiePreviewer::HasModelSource(static_cast<ZombieModel>(row->zombieType))) continue;
    out.push_back({id, row->hatId, row->shieldId});
  }
  return out;
}

bool UiZombie3DController::CheckPreview() {
  // The list is built on the first call after a loading starts and reused on later frames, so the
  // string is not parsed every time.
  if (reCheck) {
    listIFZB = GetListIDZB();
    reCheck = false;
  }
  if (PvPMission()) return true;
  return UiZombie3D::KindShows(CurrentKind()) && !listIFZB.empty();
}

void UiZombie3DController::Open() {
  GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  if (gui) gui->Show(*this);
  // uiZombie3D is set by Init, so it is tested after Show, which may be what creates the screen.
  // Without this release the loading would keep waiting.
  if (!gui || !uiZombie3D) {
    hm::LogError("showcase: the zombie showcase cannot open; the battle starts");
    ReleaseLoading();
  }
}

hm::SceneObject* UiZombie3DController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  // Stays empty if the template has no UiZombie3D; Show, Hide and Open each test for that.
  uiZombie3D = screen->GetComponentInChildren<UiZombie3D>(true);
  return GuiController::Init();
}

void UiZombie3DController::Show(const ScreenParams& params) {
  if (uiZombie3D) uiZombie3D->Show(listIFZB);
  GuiController::Show(params);
}

void UiZombie3DController::Hide(const ScreenParams& params) {
  GuiController::Hide(params);
  if (uiZombie3D) uiZombie3D->Hide();
}

// ---- screen manager ----

UiZombie3DController* GuiManager::uiZombie3DController() {
  // Looks the controller up by name on each call and creates it when it is not there, so no
  // pointer is cached that could outlive the object.
  hm::Transform* existing = transform()->Find("UiZombie3DController");
  if (existing) {
    if (auto* c = existing->sceneObject()->GetComponent<UiZombie3DController>()) return c;
  }
  hm::SceneObject* holder = world()->CreateObject("UiZombie3DController", transform());
  return holder->AddComponent<UiZombie3DController>();
}

void RegisterZombieShowcase() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<UiZombie3D>("UiZombie3D");
  ComponentRegistry::Register<ZombiePreviewer>("ZombiePreviewer");
  ComponentRegistry::Register<UiZombie3DController>("UiZombie3DController");
  using M = hm::Messages<UiZombie3D>;
  M::On("OnClick", &UiZombie3D::OnClick);
  M::On("OnBtnOKClick", &UiZombie3D::OnBtnOKClick);
  M::On("NextZB", &UiZombie3D::NextZB);
  M::On("BackZB", &UiZombie3D::BackZB);
  // Bound to the Vector2 form, which splits the movement into the two floats that OnDrag takes.
  M::On("OnDrag", &UiZombie3D::OnDragMessage);
}

}  // namespace VIrizuzu
