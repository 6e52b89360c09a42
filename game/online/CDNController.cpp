/*
 * Brings named packs of pictures into a local folder and then paints the kept copies over the
 * built-in textures on screen. A pack's routine joins two lists, the built-in table of files per
 * pack and the server's list of stamps, and fetches the files whose kept copy has another stamp.
 * The texture update is a separate routine that reads only the folder, so it can run without a
 * server. packDownloading is the shared record of running packs: an entry appears before its
 * routine starts and goes when the routine ends, and the combined download and update waits for it
 * to become empty. Work is spread over frames, so state may change at each co_await.
 */
#include "game/online/CDNController.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/framework/tables/TableErrors.h"
#include "game/framework/tables/TableReader.h"
#include "game/online/NetworkInfos.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

namespace fs = std::filesystem;

// Shifts a stamp counted from the year 1 to the 1970 epoch: 62'135'683'200 less kFirstStamp is
// 86'400 seconds, which is 1970-01-02. Values out of range give none, among them 0, the default of
// a row's time.
std::optional<fs::file_time_type> StampTime(std::int64_t stamp) {
  if (stamp < CDNController::kFirstStamp || stamp > CDNController::kLastStamp) return std::nullopt;
  const std::chrono::sys_seconds at{std::chrono::seconds{stamp - CDNController::kFirstStamp}};
  return std::chrono::file_clock::from_sys(at);
}

// The cached copy carries the server's stamp as its last-write time.
bool UpToDate(const fs::path& path, std::int64_t stamp) {
  std::error_code ec;
  const auto at = StampTime(stamp);
  if (!at || !fs::is_regular_file(path, ec)) return false;
  const auto written = fs::last_write_time(path, ec);
  if (ec) return false;
  using std::chrono::floor;
  using std::chrono::seconds;
  // Both times are cut to whole seconds because the stamp has no finer part. The test is for
  // equality, not for newer, so a server stamp that moves back also causes a new download.
  return floor<seconds>(std::chrono::file_clock::to_sys(written)) == floor<seconds>(std::chrono::file_clock::to_sys(*at));
}

// Written beside, then moved over the old copy: a failed write never leaves half a file.
bool Store(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::int64_t stamp) {
  std::error_code ec;
  // An error here is not examined, since opening the file below then fails and reports it.
  fs::create_directories(path.parent_path(), ec);
  fs::path part = path;
  // The partial file lies in the same folder as the target, so the rename does not have to cross
  // volumes.
  part += ".part";
  {
    // The inner block closes the stream before the rename, which some platforms refuse for an open
    // file.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  fs::rename(part, path, ec);
  if (ec) {
    fs::remove(part, ec);
    return false;
  }
  // The stamp is set last, on the file in its final place. If that fails the new bytes stay but
  // the result is false, and a time that does not match makes UpToDate ask for the file again.
  if (const auto at = StampTime(stamp)) fs::last_write_time(path, *at, ec);
  return !ec;
}

// An aborted request ends the wait as well, so a routine does not hang on it; the caller then
// finds out through succeeded().
bool Waiting(const hm::WebRequest& request) { return !request.isDone() && !request.isAborted(); }

}  // namespace

CDNController* CDNController::Of(HSystem& sys) {
  hm::SceneObject* object = sys.sceneObject();
  if (CDNController* own = object->GetComponent<CDNController>()) return own;
  return object->AddComponent<CDNController>();
}

void CDNController::Awake() {
  const std::string base = NetworkInfos::Instance().CdnServer();
  // "Packs/" is appended directly, so the setting has to bring its own closing slash and no
  // scheme. With an empty setting serverUrl keeps its value.
  if (!base.empty()) serverUrl = "https://" + base + "Packs/";
  if (folder.empty()) folder = hm::AppPaths::dataDir();
}

std::string CDNController::GetResourceName(std::string_view path, std::string_view root) {
  std::string name(path);
  // The root is removed by length without being compared, so it must really be the start of the
  // path. "Textures/My Guns/ak.png" with root "Textures/" ends as "My_Guns_ak".
  if (!root.empty()) name.erase(0, std::min(root.size(), name.size()));
  if (const auto dot = name.rfind('.'); dot != std::string::npos && dot != 0) name.erase(dot);
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

bool CDNController::IsPlainName(std::string_view name) {
  // Names become part of a file path and of a request address. Slashes, colons, spaces, a leading
  // dot and ".." are therefore refused, while "@" is allowed because downloadable textures are
  // named "CDN@...".
  if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '@' || c == '.';
    if (!ok) return false;
  }
  return name.find("..") == std::string_view::npos;
}

std::vector<CDNController::CDNPackInfo> CDNController::ReadPackInfo(std::string_view text) {
  std::vector<CDNPackInfo> rows;
  try {
    for (const auto& row : GFramework::ReadTableText<CDNPackInfo>(text)) {
      if (IsPlainName(row->name)) rows.push_back(*row);
      else hm::LogWarning("packs: \"" + row->name + "\" is not a plain file name; dropped");
    }
  } catch (const GFramework::TableReadError& e) {
    // A table that does not read leaves an empty list. The callers store it in packInfo, so the
    // table is not read a second time.
    hm::LogError(std::string("packs: ") + kPackTable + ": " + e.what());
  }
  return rows;
}

std::optional<std::vector<CDNController::CDNData>> CDNController::ReadData(std::string_view text) {
  std::vector<CDNData> rows;
  try {
    for (const auto& row : GFramework::ReadTableText<CDNData>(text)) {
      if (!IsPlainName(row->name)) {
        hm::LogWarning("packs: \"" + row->name + "\" in the server's list is not a plain file name; dropped");
      } else if (!StampTime(row->time)) {
        hm::LogWarning("packs: the stamp of " + row->name + " is out of range; dropped");
      } else {
        rows.push_back(*row);
      }
    }
  } catch (const GFramework::TableReadError& e) {
    hm::LogWarning(std::string("version file error :") + e.what());
    // None, unlike an empty list, leaves data unset, so the next pack to run requests the list
    // again.
    return std::nullopt;
  }
  return rows;
}

void CDNController::downloadPack(const std::string& pack) {
  if (packDownloading.contains(pack)) return;
  // The entry is made before the routine starts: from here isDownloading() is true and a second
  // call for the same pack returns at once.
  packDownloading[pack] = 0.0f;
  StartRoutine(CDNDownloadPack(pack));
}

float CDNController::getDownloadingProgress(std::string_view pack) const {
  const auto it = packDownloading.find(pack);
  // A pack without an entry counts as complete, whether it has finished, failed or was never asked
  // for.
  return it == packDownloading.end() ? 1.0f : it->second;
}

void CDNController::DownloadAllPacks() {
  if (!packInfo) packInfo = ReadPackInfo(hm::Resources::LoadText(kPackTable).value_or(std::string()));
  // Many rows share a pack, and the set leaves one download for each.
  std::set<std::string> packs;
  for (const CDNPackInfo& row : *packInfo) packs.insert(row.pack);
  for (const std::string& pack : packs) downloadPack(pack);
}

void CDNController::DownloadAllPacksThenUpdate() {
  DownloadAllPacks();
  // The entries of all packs already exist here, so the waiting routine cannot find the map empty
  // before the packs have begun.
  StartRoutine(UpdateAfterPacks());
}

hm::Routine CDNController::UpdateAfterPacks() {
  while (isDownloading()) co_await hm::NextFrame{};
  updateTextures();
}

void CDNController::LoadInfos() {
  if (buildInfo.empty()) return;
  // With exceptions turned off, bad text gives a discarded value, which is replaced by a JSON null
  // below.
  jsonInfo = nlohmann::json::parse(buildInfo, nullptr, false);
  if (jsonInfo.is_discarded()) {
    hm::LogWarning("packs: the build information is not JSON");
    jsonInfo = nullptr;
  }
}

std::string CDNController::TextureName(const hm::Texture2D& texture) {
  const std::string& path = texture.contentPath();
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void CDNController::updateTextures() {
  // A call during a running update is dropped, not queued; textures that appear meanwhile need
  // another call after it ends.
  if (textureUpdating) return;
  textureUpdating = true;
  StartRoutine(CDNUpdateTextures());
}

std::vector<std::shared_ptr<const hm::Texture2D>> CDNController::CollectTextures() const {
  std::vector<std::shared_ptr<const hm::Texture2D>> found;
  const auto add = [&found](std::shared_ptr<const hm::Texture2D> texture) {
    // Compared by pointer, so a texture shared by several widgets and materials is decoded once.
    if (texture && std::ranges::find(found, texture) == found.end()) found.push_back(std::move(texture));
  };
  for (const hm::UITexture* widget : world()->FindObjectsOfType<hm::UITexture>(true)) {
    // A coarse test that spares loading ordinary pictures. The exact rule, that the last segment
    // starts with the prefix, is applied in CDNUpdateTextures, which also sorts out the renderers'
    // textures added unfiltered below.
    if (!widget->texturePath.empty() && widget->texturePath.find(kCdnPrefix) != std::string::npos) {
      add(hm::Texture2D::Load(widget->texturePath));
    }
  }
  for (const hm::Renderer* renderer : world()->FindObjectsOfType<hm::Renderer>(true)) {
    for (const auto& material : renderer->sharedMaterials()) {
      if (!material) continue;
      for (const std::string& property : TextureProperties) add(material->GetTexture(property));
    }
  }
  return found;
}

// A widget of a downloadable picture waits hidden for its pixels (the built-in file only gives its size).
void CDNController::ShowWidgetsOf(const hm::Texture2D& texture) const {
  for (hm::UITexture* widget : world()->FindObjectsOfType<hm::UITexture>(true)) {
    if (widget->texturePath == texture.contentPath()) widget->sceneObject()->SetActive(true);
  }
}

hm::Routine CDNController::CDNUpdateTextures() {
  // The list is gathered once and holds its textures alive across the frame waits, even if their
  // widgets go away.
  for (const auto& texture : CollectTextures()) {
    const std::string name = TextureName(*texture);
    // Skipped textures do not reach the wait at the end of the loop and so cost no frame.
    if (!name.starts_with(kCdnPrefix) || !IsPlainName(name)) continue;
    const fs::path path = CachedPath(name);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
      hm::LogInfo("file doens't cached =>" + name);
    } else if (fs::file_size(path, error) > kMaxFileBytes || error) {
      hm::LogWarning("cached error : " + name + " over the size limit");
    } else {
      std::ifstream in(path, std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
      const auto kept = hm::Texture2D::Decode(bytes);
      if (!kept) {
        hm::LogWarning("cached error : " + name + " is not a picture");
      } else if (kept->width() != texture->width() || kept->height() != texture->height()) {
        hm::LogWarning("cached error : " + name + " is " + std::to_string(kept->width()) + " x " +
                       std::to_string(kept->height()) + ", the built-in " + std::to_string(texture->width()) +
                       " x " + std::to_string(texture->height()));
      } else {
        // The loaded texture itself takes the pixels: every widget and material drawing it follows.
        auto target = std::const_pointer_cast<hm::Texture2D>(texture);
        target->SetPixels(kept->pixels());
        target->Apply();
        replaced_.push_back(texture);
        ShowWidgetsOf(*texture);
        hm::LogInfo("packs: the kept copy of " + name + " is shown");
      }
    }
    co_await hm::NextFrame{};
  }
  // The failure branches above all fall through to the next texture, so the flag is lowered after
  // them as well.
  textureUpdating = false;
}

std::filesystem::path CDNController::CachedPath(const std::string& name) const {
  return folder / (name + kCachedSuffix);
}

// The pack name is taken by value because the routine outlives the call that started it.
hm::Routine CDNController::CDNDownloadPack(std::string pack) {
  hm::NetSystem* net = hm::NetSystem::Current();
  if (!packInfo) packInfo = ReadPackInfo(hm::Resources::LoadText(kPackTable).value_or(std::string()));
  // Another pack may be reading the list already.
  while (listRequested_) co_await hm::NextFrame{};
  // Tested after the wait: if another pack has fetched the list it is used as it is, and if that
  // request failed this pack tries for itself.
  if (!data && net && !serverUrl.empty()) {
    listRequested_ = true;
    auto list = hm::WebRequest::Get(serverUrl + kListName);
    list->Send(*net);
    while (Waiting(*list)) co_await hm::NextFrame{};
    // There is no co_await between lowering the flag and setting data, so a waiting pack sees the
    // finished outcome.
    listRequested_ = false;
    if (!list->succeeded()) hm::LogWarning("version file error :" + list->error());
    else if (list->bytes().size() > kMaxListBytes) hm::LogWarning("version file error : over the size limit");
    else data = ReadData(list->text());
  }
  std::set<std::string> names;
  for (const CDNPackInfo& row : *packInfo) {
    if (row.pack == pack) names.insert(row.name);
  }
  if (!data || names.empty() || !net) {
    // With nothing to do the entry still has to go, or isDownloading() would stay true and the
    // update after the packs would not start.
    packDownloading.erase(pack);
    co_return;
  }
  std::size_t handled = 0;
  // A copy, because the loop waits between rows and the public data member may be replaced
  // meanwhile.
  const std::vector<CDNData> rows = *data;
  for (const CDNData& row : rows) {
    if (!names.contains(row.name)) continue;
    const fs::path path = CachedPath(row.name);
    hm::LogInfo("We will cached file " + path.string());
    if (!UpToDate(path, row.time)) {
      auto file = hm::WebRequest::Get(serverUrl + row.name + ".png");
      file->Send(*net);
      while (Waiting(*file)) co_await hm::NextFrame{};
      if (!file->succeeded()) {
        hm::LogWarning("Download error :" + file->error());
      } else if (file->bytes().size() > kMaxFileBytes) {
        hm::LogWarning("Download error : " + row.name + " over the size limit");
      } else if (!Store(path, file->bytes(), row.time)) {
        hm::LogWarning("packs: " + path.string() + " could not be written");
      } else {
        hm::LogInfo("Downloaded new file " + row.name);
      }
      co_await hm::NextFrame{};
    }
    // Files already up to date and failed ones count too: three of four names give 0.75. Names the
    // server does not list are not counted, so progress can stop below 1 until the entry is
    // removed.
    ++handled;
    packDownloading[pack] = static_cast<float>(handled) / static_cast<float>(names.size());
  }
  packDownloading.erase(pack);
}

}  // namespace VIrizuzu
