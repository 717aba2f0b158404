#include <array>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"

namespace quorin::fs {
namespace {

using namespace std::string_literals;

// Pieces the generated texts are made of: the ones that decide how an
// archive location splits (separators, NUL, "..", "/"), bytes that are not
// UTF-8 or only part of a character, and plain names.
const std::array<std::string, 16> kPieces = {
    "a"s, "b.zip"s, "/"s, "."s, ".."s, "\x02"s, "\x01"s, "\0"s, "\x01" "ar:"s, " "s,
    "\xC3\xA9"s,  // é
    "\xC3"s,      // a character cut short
    "\xFF"s, "\xE6\x97\xA5"s, "%41"s, "\\"s,
};

std::string random_text(std::mt19937& random, std::size_t max_pieces) {
  std::uniform_int_distribution<std::size_t> count(0, max_pieces);
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  std::string text;
  for (std::size_t n = count(random); n > 0; --n) text += kPieces[piece(random)];
  return text;
}

// An archive part: a file path, or an archive location built before (so
// archives nest several levels deep).
std::string random_archive(std::mt19937& random, const std::vector<Location>& built) {
  if (!built.empty() && random() % 2 == 0) return built[random() % built.size()];
  return (random() % 4 == 0 ? "" : "/") + random_text(random, 5);
}

TEST(ArchiveLocationInverse, BuildingAndParsingUndoEachOther) {
  std::mt19937 random(20261214);
  std::vector<Location> built = {*archive_location("/x/a.zip", "")};
  std::size_t buildable = 0;
  std::size_t parsed = 0;
  for (int i = 0; i < 4000; ++i) {
    // parse(build(parts)) == parts for every pair the builder takes.
    const std::string archive = random_archive(random, built);
    const std::string inner = random_text(random, 4);
    if (const auto location = archive_location(archive, inner)) {
      ++buildable;
      EXPECT_EQ(parse_archive_location(*location), (ArchiveParts{.archive = archive, .inner = inner}))
          << ::testing::PrintToString(archive) << " " << ::testing::PrintToString(inner);
      if (built.size() < 64) built.push_back(*location);
    }
    // build(parse(text)) == text for every text the parser takes.
    const std::string text = (random() % 8 == 0 ? "" : "\x01" "ar:") + random_archive(random, built) +
                             (random() % 8 == 0 ? "" : "\x02") + random_text(random, 4);
    if (const auto parts = parse_archive_location(text)) {
      ++parsed;
      EXPECT_EQ(archive_location(parts->archive, parts->inner), text) << ::testing::PrintToString(text);
    }
  }
  // The generator reaches both sides often enough to mean something.
  EXPECT_GT(buildable, 400u);
  EXPECT_GT(parsed, 400u);
}

TEST(ArchiveLocationInverse, WhatOneSideRefusesTheOtherRefusesToo) {
  for (const std::string& archive : {"/x/a\0.zip"s, "/x/\xFF.zip"s, "/x/\xC3"s, ""s}) {
    EXPECT_EQ(archive_location(archive, "docs"), std::nullopt) << ::testing::PrintToString(archive);
    EXPECT_EQ(parse_archive_location("\x01" "ar:" + archive + "\x02" "docs"), std::nullopt)
        << ::testing::PrintToString(archive);
  }
  EXPECT_EQ(archive_location("/x/a.zip", "d\xFF"), std::nullopt);
}

}  // namespace
}  // namespace quorin::fs
