#pragma once
// Per-store build settings read from an XML document:
// <root><curstore>ID</curstore><store><ID>GOOGLE</ID><bundle_identifier>...</bundle_identifier>...</store></root>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace VIrizuzu {
enum class Store { GOOGLE = 0, IOS = 1 };
}

struct ConfigStore {
  std::string bundleIdentifier = "com.hollowmark.game";
  std::string bundleVersion = "1.0.0";
  std::string bundleVersionCode = "1";
  std::string buildName = "Hollowmark";
  std::string buildVersion = "000";
  std::uint32_t deviceFilter = 0;
  bool isDebug = false;
  std::string timeStamp = "0.0";
  bool isGoldSpin = false;
  bool isRateInStore = false;
  std::optional<std::string> linkRateInStore;
  std::optional<std::string> idFanpapeFacebook;
  bool isTapjoy = false;
  std::int32_t defaultLanguage = 0;
  bool isChoiseLanguage = false;
  std::int32_t splitBuild = 0;
  std::int32_t isLowRes = 0;
};

class BuildConfig {
 public:
  BuildConfig() { Reset(); }

  std::map<std::string, ConfigStore> dicConfigStore;
  std::string currentConfigStore;  // key of the active store

  const ConfigStore& Current() const { return dicConfigStore.at(currentConfigStore); }

  // Resets to the defaults, then reads the document; `name` names it in the log.
  void LoadConfig(std::string_view xmlText, std::string_view name);
  // The same from a file; a missing file leaves the defaults.
  void LoadConfig(const std::filesystem::path& filePath);

  // The text of the root's child `fieldName`; when missing, logs "Field <name> not found!" and
  // leaves `sResult` as it was.
  static void ReadDataField(const pugi::xml_document& xmlDoc, std::string_view fieldName, std::string& sResult);

 private:
  void Reset();
  void Read(const pugi::xml_document& doc);
};
