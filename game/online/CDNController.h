#pragma once
// Named packs of pictures from the pack server, kept in the data folder with the server's time
// stamps so that an unchanged file is not fetched again. Which file is in which pack comes from the
// built-in table "Config/CDN"; the server's "data.txt" lists each file with its stamp. Names are
// plain file names and stamps lie in a sane range; anything else is logged and skipped.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/framework/tables/TableSchema.h"

namespace hm {
class Texture2D;
}  // namespace hm

namespace VIrizuzu {

class HSystem;

class CDNController : public hm::Component {
 public:
  struct CDNPackInfo {
    std::string name;
    std::string pack;
    HM_TABLE_RECORD(CDNPackInfo, GFramework::CommentLines{}, HM_COL(name), HM_COL(pack))
  };
  struct CDNData {
    std::string name;
    std::int64_t time = 0;  // whole seconds since 0001-01-01 00:00 UTC
    HM_TABLE_RECORD(CDNData, GFramework::HeaderLines{0}, HM_COL(name), HM_COL(time))
  };

  static constexpr const char* kPackTable = "Config/CDN";
  static constexpr const char* kListName = "data.txt";
  static constexpr const char* kCachedSuffix = "@hm1.png";
  static constexpr std::size_t kMaxListBytes = 256u << 10;
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr std::size_t kMaxNameLength = 96;
  // 1970-01-01 and 9999-12-31 23:59:59 in seconds since 0001-01-01.
  static constexpr std::int64_t kFirstStamp = 62'135'596'800, kLastStamp = 253'402'300'799;

  // The pack server's address, https and ending in "/"; empty leaves every download undone.
  std::string serverUrl;
  // Where the packs are kept; the application's data folder unless set.
  std::filesystem::path folder;
  std::optional<std::vector<CDNPackInfo>> packInfo;
  std::optional<std::vector<CDNData>> data;
  std::map<std::string, float, std::less<>> packDownloading;

  // The system object's own, made on first use, its server from the content server setting.
  static CDNController* Of(HSystem& sys);

  // The path without the root and the extension, "/" and " " turned into "_".
  static std::string GetResourceName(std::string_view path, std::string_view root);
  // A name that stays a single file in one folder.
  static bool IsPlainName(std::string_view name);
  // The built-in pack table's rows with plain names (others logged and dropped).
  static std::vector<CDNPackInfo> ReadPackInfo(std::string_view text);
  // The server's list; none when it does not read as one. Rows with a bad name or stamp are
  // logged and dropped.
  static std::optional<std::vector<CDNData>> ReadData(std::string_view text);

  void downloadPack(const std::string& pack);
  float getDownloadingProgress(std::string_view pack) const;
  bool isDownloading() const { return !packDownloading.empty(); }
  // Every pack the table names.
  void DownloadAllPacks();
  // Every pack, then the texture update once they have all ended.
  void DownloadAllPacksThenUpdate();

  // ---- the texture update ----
  // Textures named "CDN@..." (the last segment of their content path) that the drawn widgets and
  // the renderers' materials use take the pixels of their kept copy, one texture a frame. A copy
  // of another size is logged and left (the widgets lay out on the built-in size).
  static constexpr const char* kCdnPrefix = "CDN@";
  static inline const std::vector<std::string> TextureProperties = {"_MainTex", "_BumpMap"};
  bool textureUpdating = false;
  void updateTextures();
  bool isUpdating() const { return textureUpdating; }
  // The build information text set on the component, read as JSON (nothing reads it further).
  std::string buildInfo;
  nlohmann::json jsonInfo;
  void LoadInfos();
  // The name a texture takes part under: the last segment of its content path.
  static std::string TextureName(const hm::Texture2D& texture);

  void Awake() override;

 private:
  hm::Routine CDNDownloadPack(std::string pack);
  hm::Routine CDNUpdateTextures();
  hm::Routine UpdateAfterPacks();
  std::vector<std::shared_ptr<const hm::Texture2D>> CollectTextures() const;
  void ShowWidgetsOf(const hm::Texture2D& texture) const;
  // The textures given their kept pixels stay loaded, so a later scene does not read the built-in.
  std::vector<std::shared_ptr<const hm::Texture2D>> replaced_;
  std::filesystem::path CachedPath(const std::string& name) const;
  bool listRequested_ = false;
};

}  // namespace VIrizuzu
