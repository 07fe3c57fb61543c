/*
 * Reads and writes vectors, colors, insets and rectangles as numbers between commas, with
 * hexadecimal digits after "#" as a second way to read a color. Apart from that, parsing rests on
 * ParseNumbers, whose empty list stands for failure and matches no accepted count. Format writes
 * the parts in the order in which Parse takes them.
 */
#include "engine/fields/TextForm.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace sprout {
namespace {

// Finite numbers between commas. Empty when the text is anything else.
std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  const char* position = text.data();
  const char* const end = position + text.size();
  const auto skipSpaces = [&] { position = std::find_if(position, end, [](char letter) { return letter != ' '; }); };
  while (true) {
    skipSpaces();
    float number = 0;
    const auto [after, error] = std::from_chars(position, end, number);
    // from_chars also accepts "inf" and "nan", hence the second test. An empty text or one ending
    // in a comma fails here too, as a number must follow.
    if (error != std::errc() || !std::isfinite(number)) return {};
    numbers.push_back(number);
    position = after;
    skipSpaces();
    if (position == end) return numbers;
    // The end was ruled out above, so there is a letter to read.
    if (*position++ != ',') return {};
  }
}

template <class Vector>
std::optional<Vector> ParseVector(std::string_view text) {
  const std::vector<float> numbers = ParseNumbers(text);
  // A lone number goes to the vector's one-number constructor instead of failing the count.
  if (numbers.size() == 1) return Vector(numbers[0]);
  if (std::ssize(numbers) != Vector::length()) return std::nullopt;
  Vector vector{};
  for (int axis = 0; axis < Vector::length(); ++axis) {
    vector[axis] = numbers[axis];
  }
  return vector;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
  uint32_t bits = 0;
  const auto [after, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
  // The digits must be used up entirely, so "12g" is refused although its start is a number.
  if (error != std::errc() || after != digits.data() + digits.size()) return std::nullopt;
  switch (digits.size()) {
    case 3:
      // Each digit is doubled: "1af" gives 0x110000 + 0xAA00 + 0xFF, which is 0x11AAFF.
      return Color::FromHex((bits >> 8) * 0x110000 + (bits >> 4 & 15) * 0x1100 + (bits & 15) * 0x11);
    case 6:
      return Color::FromHex(bits);
    case 8:
      // The last two digits are the alpha: 80 gives 128 / 255, about 0.5.
      return Color::FromHex(bits >> 8).WithAlpha(float(bits & 255) / 255);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Vec2> TextForm<Vec2>::Parse(std::string_view text) {
  return ParseVector<Vec2>(text);
}

std::string TextForm<Vec2>::Format(const Vec2& value) {
  return fmt::format("{},{}", value.x, value.y);
}

std::optional<Vec3> TextForm<Vec3>::Parse(std::string_view text) {
  return ParseVector<Vec3>(text);
}

std::string TextForm<Vec3>::Format(const Vec3& value) {
  return fmt::format("{},{},{}", value.x, value.y, value.z);
}

std::optional<Vec4> TextForm<Vec4>::Parse(std::string_view text) {
  return ParseVector<Vec4>(text);
}

std::string TextForm<Vec4>::Format(const Vec4& value) {
  return fmt::format("{},{},{},{}", value.x, value.y, value.z, value.w);
}

std::optional<Color> TextForm<Color>::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHexColor(text.substr(1));
  const std::vector<float> numbers = ParseNumbers(text);
  if (numbers.size() == 3) return Color{numbers[0], numbers[1], numbers[2]};
  if (numbers.size() == 4) return Color{numbers[0], numbers[1], numbers[2], numbers[3]};
  return std::nullopt;
}

std::string TextForm<Color>::Format(const Color& value) {
  return fmt::format("{},{},{},{}", value.r, value.g, value.b, value.a);
}

std::optional<Insets> TextForm<Insets>::Parse(std::string_view text) {
  const std::vector<float> numbers = ParseNumbers(text);
  const size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) return std::nullopt;
  // The remainder repeats a short list: "4,8" gives 4, 8, 4, 8 and "4" gives four times 4. The
  // count cannot be 0 here, as the test above has returned.
  return Insets{numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

std::string TextForm<Insets>::Format(const Insets& value) {
  return fmt::format("{},{},{},{}", value.Left, value.Top, value.Right, value.Bottom);
}

std::optional<Rect> TextForm<Rect>::Parse(std::string_view text) {
  const std::vector<float> numbers = ParseNumbers(text);
  if (numbers.size() != 4) return std::nullopt;
  // The text holds a corner and a size, Rect two corners: "10,20,30,40" reaches from 10,20 to
  // 40,60.
  return Rect{{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
}

std::string TextForm<Rect>::Format(const Rect& value) {
  return fmt::format("{},{},{},{}", value.Min.x, value.Min.y, value.Width(), value.Height());
}

}  // namespace sprout
