/*
 * Checks that pictures survive PNG encoding, decode from JPEG, report why bad input fails, and
 * respect size limits and their own edges. The cases are built in memory from one small picture
 * and one hand-made JPEG, then damaged at chosen offsets.
 */
#include "engine/render/Picture.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::HasSubstr;

Picture Sample() {
  Picture picture({5, 3}, {10, 20, 30, 255});
  // The odd pixel sits off centre with four different channels, so a flip or a channel swap would
  // show in the comparison.
  picture.At(4, 0) = {200, 100, 50, 7};
  return picture;
}

// The least that a JPEG can be: one grey block of 8 by 8, with tables of one code each.
std::string GreyJpeg() {
  using namespace std::string_literals;
  // The s suffix matters here: these strings contain zero bytes, at which a plain literal would
  // end when turned into a string.
  const std::string oneCode = "\x01"s + std::string(16, '\0');
  return "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01') +
         "\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00"s + "\xFF\xC4\x00\x14\x00"s + oneCode +
         "\xFF\xC4\x00\x14\x10"s + oneCode + "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9"s;
}

TEST(Picture, SurvivesPngUnchanged) {
  EXPECT_EQ(Picture::Decode(Sample().EncodePng()), Sample());
}

TEST(Picture, DecodesJpeg) {
  EXPECT_EQ(Picture::Decode(GreyJpeg()), Picture({8, 8}, {128, 128, 128, 255}));
}

TEST(Picture, SaysWhyAFileCannotBeDecoded) {
  const std::string png = Sample().EncodePng();
  const std::string jpeg = GreyJpeg();
  // Skips the marker, the length and the precision byte, to reach the four bytes of height and
  // width.
  const size_t jpegSize = jpeg.find("\xFF\xC0") + 5;
  const std::pair<std::string, std::string> cases[] = {
      {"", "not a PNG or JPEG"},
      {"GIF89a and so on, for quite some bytes", "not a PNG or JPEG"},
      {png.substr(0, 20), "not a PNG or JPEG"},
      {std::string(png).replace(16, 4, "\xFF\xFF\xFF\xFF"), "not a PNG or JPEG"},
      {std::string(png).replace(16, 4, "\x7F\xFF\xFF\xFF"), "too large"},
      {png.substr(0, png.size() - 30), "damaged"},
      {std::string(jpeg).replace(jpegSize, 4, "\x1F\x01\x1F\x01"), "too large"},
      {jpeg.substr(0, 30), "not a PNG or JPEG"},
      {jpeg.substr(0, jpeg.size() - 3), "cut short"},
  };
  for (const auto& [file, reason] : cases) {
    std::string error;
    EXPECT_FALSE(Picture::Decode(file, &error)) << reason;
    EXPECT_THAT(error, HasSubstr(reason));
  }
}

TEST(Picture, KeepsToTheCallersLimits) {
  const std::string png = Sample().EncodePng();
  // The limits are inclusive: 5 by 3 has a longest side of 5 and 15 pixels.
  EXPECT_TRUE(Picture::Decode(png, nullptr, {.MaxSide = 5, .MaxPixels = 15}));
  EXPECT_FALSE(Picture::Decode(png, nullptr, {.MaxSide = 4}));
  EXPECT_FALSE(Picture::Decode(png, nullptr, {.MaxPixels = 14}));
}

TEST(Picture, CropsAndPastesOnlyWithinItself) {
  Picture picture = Sample();
  // The odd pixel is at (1, 0) within the crop, so pasting at (0, 1) puts it at (1, 1).
  picture.Paste(picture.Crop({3, 0, 2, 2}), {0, 1});
  EXPECT_EQ(picture.At(1, 1), picture.At(4, 0));
  EXPECT_THROW(picture.Crop({4, 0, 2, 1}), std::out_of_range);
  EXPECT_THROW(picture.Paste(Sample(), {0, -1}), std::out_of_range);
}

}  // namespace
}  // namespace sprout
