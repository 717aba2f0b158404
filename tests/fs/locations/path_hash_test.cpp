/*
 * Pins siphash13 to known values and checks that path_hash works on path components, not on raw
 * bytes.
 */
#include <gtest/gtest.h>

#include "fs/locations/path_hash.h"

namespace quorin::fs {
namespace {

TEST(PathHash, SipHash13WithZeroKeys) {
  EXPECT_EQ(siphash13("abc"), 13851880170939887858ULL);
  EXPECT_EQ(siphash13("0123456789abcdefXYZ"), 2899885535711926331ULL);
}

TEST(PathHash, SpellingsOfOnePathHashAlike) {
  const std::uint64_t h = path_hash("/home/user/a.txt");
  // Extra slashes, "." parts and even the leading "/" make no difference. A ".." is not resolved,
  // so "/home/user/../user/a.txt" hashes differently.
  for (const char* same : {"home/user/a.txt", "/home//user/a.txt", "/home/./user/a.txt", "/home/user/a.txt/",
                           "//home/user/./a.txt"}) {
    EXPECT_EQ(path_hash(same), h) << same;
  }
  for (const char* other : {"/home/user/a.txtx", "/home/usera.txt", "/home/user/../user/a.txt", "/home/user/.a.txt"}) {
    EXPECT_NE(path_hash(other), h) << other;
  }
  // Where one component ends matters, not only the bytes.
  EXPECT_NE(path_hash("/ab/c"), path_hash("/a/bc"));
}

}  // namespace
}  // namespace quorin::fs
