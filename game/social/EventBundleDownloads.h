#pragma once
// The live events' downloads from the world map: the event bundle and the mini events' bundle
// (their slots are filled only by a bundle download, so the look-ups fall back to the built-in
// content when they are empty) and the item exchange's two pictures, kept in the data folder.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/events/HalloweenEventButton.h"

namespace VIrizuzu {

class HSystem;

class EventBundleDownloads final : public EventDownloads {
 public:
  static constexpr std::size_t kMaxPictureBytes = 4u << 20;

  // The one installed at start-up; its routines run on the system object.
  static void Install(HSystem& sys);
  static void Uninstall();

  void DownloadEventInWorldMap() override;
  void DownloadMonkeyEventInWorldMap() override;
  void DownloadResourceForEvent(const std::string& mapIcon, const std::string& itemIcon,
                                std::function<void(const std::string& mapPath, const std::string& itemPath)> done) override;

  // The main event bundle's flag follows its slot; a filled slot brings its effect maps.
  static void DownloadEventBundleData();
  // The picture's file in `folder`, or empty when the download or the write failed.
  static std::string StorePicture(const std::filesystem::path& folder, const std::string& url,
                                  const std::vector<std::uint8_t>& bytes);

  float downloadCDNCurrentProcess = 0.0f;
  std::filesystem::path folder;  // the data folder unless set

 private:
  hm::Routine DownloadMultiEventBundleData();
  hm::Routine DownloadSprite(std::string mapIcon, std::string itemIcon,
                             std::function<void(const std::string&, const std::string&)> done);
  hm::Routine Fetch(std::string url, std::shared_ptr<std::string> path);
  hm::Ref<HSystem> sys_;
};

}  // namespace VIrizuzu
