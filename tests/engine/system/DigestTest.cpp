/*
 * Compares SHA-256 and MD5 digests, written as lowercase hexadecimal, with known results, one for
 * empty input.
 */
#include <gtest/gtest.h>

#include "engine/system/Digest.h"

namespace sprout {

TEST(DigestTest, MatchesThePublishedValues) {
  EXPECT_EQ(Digest::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Digest::Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace sprout
