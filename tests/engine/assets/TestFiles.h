#pragma once
// Small files and archives made on the fly for the asset tests.
#include "BuildPaths.h"
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "support/TempDir.h"

namespace hm::test {

inline void WriteFile(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

inline Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

struct ZipEntry {
  std::string name;
  std::string content;
};

// A zip archive of the entries, in order, stored uncompressed (so tests can find and damage data).
inline Bytes MakeZip(const std::vector<ZipEntry>& entries, bool compress = false) {
  // CTest runs tests in parallel processes: one scratch file per process.
  const auto file = std::filesystem::path(HM_TEST_TMP_DIR) / ("make-zip-" + std::to_string(::getpid()) + ".tmp");
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::remove(file);
  int error = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(zip, nullptr);
  for (const auto& e : entries) {
    zip_source_t* src = zip_source_buffer(zip, e.content.data(), e.content.size(), 0);
    const zip_int64_t index = zip_file_add(zip, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(index, 0) << e.name;
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  EXPECT_EQ(zip_close(zip), 0);
  return ReadBytes(file);
}

}  // namespace hm::test
