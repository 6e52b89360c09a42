// A texture loaded from the content gives its pixels back and reads them from its file at the
// next read; textures that could not come back that way keep theirs, and a file gone meanwhile
// leaves a transparent picture of the same size and an error, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace hm {
namespace {

class TextureResidencyTest : public ::testing::Test {
 protected:
  TextureResidencyTest() : previous_(Resources::ContentRoot()) {
    Texture2D picture(4, 2);
    picture.SetPixel32(0, 0, {255, 0, 0, 255});
    picture.SetPixel32(3, 1, {0, 0, 255, 128});
    std::filesystem::create_directories(dir_.Path() / "Pics");
    EXPECT_TRUE(picture.WritePng(dir_.Path() / "Pics" / "Map.png"));
    Resources::SetContentRoot(dir_.Path());
  }
  ~TextureResidencyTest() override { Resources::SetContentRoot(previous_); }

  test::TempDir dir_{"texture-residency"};
  std::filesystem::path previous_;
};

TEST_F(TextureResidencyTest, ALoadedTextureFreesItsPixelsAndReadsThemBackAtTheNextRead) {
  const auto texture = Texture2D::Load("Pics/Map");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->contentPath(), "Pics/Map");
  const std::vector<Color32> before = texture->pixels();
  const std::uint32_t version = texture->version();

  ASSERT_TRUE(texture->ReleasePixels());
  EXPECT_FALSE(texture->pixelsResident());
  EXPECT_EQ(texture->width(), 4) << "the size stays for layouts";
  EXPECT_EQ(Texture2D::Load("Pics/Map"), texture) << "the same texture, still cached";

  EXPECT_EQ(texture->GetPixel32(3, 1), (Color32{0, 0, 255, 128}));
  EXPECT_TRUE(texture->pixelsResident());
  EXPECT_EQ(texture->pixels(), before);
  EXPECT_EQ(texture->version(), version) << "the same picture: an uploaded copy stays good";
}

TEST_F(TextureResidencyTest, TexturesThatCouldNotComeBackKeepTheirPixels) {
  Texture2D made(2, 2);
  EXPECT_FALSE(made.ReleasePixels());
  EXPECT_TRUE(made.pixelsResident());
  const auto decoded = Texture2D::Decode(made.EncodeToPNG());  // as a bundle's entry is read
  ASSERT_NE(decoded, nullptr);
  EXPECT_FALSE(decoded->ReleasePixels());
  EXPECT_EQ(decoded->pixels().size(), 4u);
}

TEST_F(TextureResidencyTest, AFileGoneMeanwhileLeavesATransparentPictureAndAnError) {
  const auto texture = Texture2D::Load("Pics/Map");
  ASSERT_NE(texture, nullptr);
  const std::uint32_t version = texture->version();
  ASSERT_TRUE(texture->ReleasePixels());
  std::filesystem::remove(dir_.Path() / "Pics" / "Map.png");
  test::LogCapture log;
  EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
  EXPECT_EQ(texture->pixels().size(), 8u);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_NE(texture->version(), version) << "an uploaded copy is replaced";
}

}  // namespace
}  // namespace hm
