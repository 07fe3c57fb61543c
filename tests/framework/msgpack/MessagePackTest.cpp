/*
 * Compares packed values byte by byte with their MessagePack form and reads them back, with
 * hexadecimal text standing for the bytes. Records are packed either as maps keyed by field name
 * or, in the positional layout, as arrays in field order. Reading tolerates unknown or missing
 * fields, but values of the wrong kind, repeated keys and bytes that are cut off or left over are
 * refused.
 */
#include <gtest/gtest.h>

#include "framework/json/LiteDictionary.h"
#include "framework/msgpack/MessagePack.h"

namespace sprout {
namespace {

using MessagePack::MessagePackError;

// The cast to uint8_t keeps bytes from 0x80 up from being formatted as negative numbers where char
// is signed.
std::string Hex(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes)
    text += fmt::format("{:02x}", uint8_t(byte));
  return text;
}

// Takes two digits per byte. Writing the bound as i + 1 avoids subtracting from the size, which
// would wrap around for empty text.
std::string Bytes(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

struct Inner {
  int32_t Count = 0;
  FIELDS(Inner, Count)
};

// Has one field for each case of interest: a full-range integer, a float, a text, a nested record
// that may be null and a dictionary.
struct Sample {
  uint64_t Key = 0;
  float Scale = 1;
  std::string Name;
  std::shared_ptr<Inner> Part;
  LiteDictionary<std::string, int32_t> Marks;
  FIELDS(Sample, Key, Scale, Name, Part, Marks)
};

TEST(MessagePackTest, IntegersTakeTheirShortestForm) {
  // The values sit on both sides of each change of form: 127 is a single byte but 128 needs cc,
  // and -32 is a single byte but -33 needs d0. Values that are not negative take the unsigned
  // forms although their type is signed.
  const std::pair<int64_t, std::string_view> cases[] = {
      {0, "00"},
      {127, "7f"},
      {128, "cc80"},
      {255, "ccff"},
      {256, "cd0100"},
      {65535, "cdffff"},
      {65536, "ce00010000"},
      {-1, "ff"},
      {-32, "e0"},
      {-33, "d0df"},
      {-128, "d080"},
      {-129, "d1ff7f"},
      {-32769, "d2ffff7fff"},
      {INT64_MIN, "d38000000000000000"},
  };
  for (const auto& [value, hex] : cases) {
    EXPECT_EQ(Hex(MessagePack::Pack(value)), hex) << value;
    EXPECT_EQ(MessagePack::Unpack<int64_t>(Bytes(hex)), value) << hex;
  }
  // Beyond the signed range, so it needs a read as uint64_t.
  EXPECT_EQ(Hex(MessagePack::Pack(UINT64_MAX)), "cfffffffffffffffff");
  EXPECT_EQ(MessagePack::Unpack<uint64_t>(Bytes("cfffffffffffffffff")), UINT64_MAX);
}

TEST(MessagePackTest, AWholeFloatStaysAFloat32) {
  EXPECT_EQ(Hex(MessagePack::Pack(1.0f)), "ca3f800000");
  // Zero and whole numbers keep their float form and are not shortened to integers; the double
  // below likewise stays eight bytes wide.
  EXPECT_EQ(Hex(MessagePack::Pack(0.0f)), "ca00000000");
  EXPECT_EQ(Hex(MessagePack::Pack(2.0)), "cb4000000000000000");
  // A float field also takes a float64 or an integer.
  EXPECT_EQ(MessagePack::Unpack<float>(Bytes("cb3ff8000000000000")), 1.5f);
  EXPECT_EQ(MessagePack::Unpack<float>(Bytes("d0fe")), -2.0f);
}

TEST(MessagePackTest, ARecordIsAMapOfItsFieldsInOrder) {
  Sample sample;
  sample.Key = 0x8000000000000001;
  sample.Name = "豆";
  // Here the dictionary becomes a real map, not the two lists Keys and Values that JSON uses.
  sample.Marks.Set("a", 1);
  EXPECT_EQ(Hex(MessagePack::Pack(sample)),
            "85"                          // five pairs
            "a34b6579cf8000000000000001"  // Key: uint64
            "a55363616c65ca3f800000"      // Scale: float32
            "a44e616d65a3e8b186"          // Name: str
            "a450617274c0"                // Part: nil
            "a54d61726b7381a16101");      // Marks: {"a": 1}

  const auto back = MessagePack::Unpack<Sample>(MessagePack::Pack(sample));
  EXPECT_EQ(back.Key, sample.Key);
  EXPECT_EQ(back.Name, "豆");
  EXPECT_FALSE(back.Part);
  EXPECT_EQ(back.Marks, sample.Marks);
}

TEST(MessagePackTest, ReadingSkipsUnknownKeysAndKeepsDefaultsOfMissingOnes) {
  // {"Extra": [1, {"x": nil}], "Part": {"Count": 3}}
  const auto sample = MessagePack::Unpack<Sample>(Bytes("82a5457874726192018171c0a45061727481a5436f756e7403"));
  // Scale is missing from the bytes and keeps its default, and Part is created because its map is
  // present. The unknown value is nested, so skipping it has to consume all of its contents for
  // Part to be found.
  EXPECT_EQ(sample.Scale, 1);
  ASSERT_TRUE(sample.Part);
  EXPECT_EQ(sample.Part->Count, 3);
}

TEST(MessagePackTest, APositionalRecordIsAnArrayReadByPlace) {
  using MessagePack::Layout;
  Sample sample;
  sample.Key = UINT64_MAX;
  sample.Scale = 3;
  // The nested record becomes an array too: 91 02 is one element with the value 2.
  sample.Part = std::make_shared<Inner>(Inner{.Count = 2});
  sample.Marks.Set("a", 1);
  // A map-like record stays a map.
  EXPECT_EQ(Hex(MessagePack::Pack(sample, Layout::Positional)),
            "95cfffffffffffffffffca40400000a09102"
            "81a16101");

  // Elements past the fields are skipped, whatever they are; fields past the elements keep their defaults.
  const auto longer = MessagePack::Unpack<Sample>(Bytes("96"
                                                        "07"
                                                        "01"
                                                        "a178"
                                                        "c0"
                                                        "80"
                                                        "9281a1"
                                                        "78c0"
                                                        "c3"),
                                                  Layout::Positional);
  EXPECT_EQ(longer.Key, 7u);
  EXPECT_EQ(longer.Scale, 1) << "an integer for a float";
  EXPECT_EQ(longer.Name, "x");
  EXPECT_FALSE(longer.Part);
  // 91 05 is an array with one element, so only Key is filled.
  const auto shorter = MessagePack::Unpack<Sample>(Bytes("9105"), Layout::Positional);
  EXPECT_EQ(shorter.Key, 5u);
  EXPECT_EQ(shorter.Scale, 1);
  EXPECT_THROW(MessagePack::Unpack<Sample>(Bytes("81a34b657901"), Layout::Positional), MessagePackError)
      << "a map for a positional record";
}

TEST(MessagePackTest, WhatDoesNotFitIsRefused) {
  // The first four cases fail inside a field: 0x80000000 is 2147483648, one more than int32_t
  // holds, and a float is refused even if it is whole, as 1.0 is here. The count 0x7fffffff
  // promises over two billion pairs with no bytes behind it. 80c0 starts with a complete empty
  // map, so only the leftover byte makes it wrong.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"81a45061727481a5436f756e74ce80000000", "an integer beyond int32"},
      {"81a45061727481a5436f756e74ca3f800000", "a float for an integer"},
      {"81a45061727481a5436f756e74a131", "a text for an integer"},
      {"81a54d61726b7382a16101a16102", "a key repeated in a map"},
      {"93010203", "an array for a record"},
      {"81a44e616d65", "bytes that end early"},
      {"80c0", "bytes after the value"},
      {"81a54d61726b73df7fffffff", "a count beyond the bytes"},
      {"", "nothing at all"},
  };
  for (const auto& [hex, what] : cases) {
    EXPECT_THROW(MessagePack::Unpack<Sample>(Bytes(hex)), MessagePackError) << what;
  }
  // Arrays nested beyond any record of the game.
  EXPECT_THROW(MessagePack::Unpack<Sample>(Bytes("81a1"
                                                 "78" +
                                                 std::string(200, '9') + "1")),
               MessagePackError);
}

}  // namespace
}  // namespace sprout
