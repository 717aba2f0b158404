/*
 * Checks the texts shown for file types and group headers. A type label comes from the path's last
 * extension or, through the listing services, from the folder flag as well; a group title comes
 * from a key together with the grouping in use. The expected strings are English, so each test
 * creates an EnglishTexts before it asks for a text.
 */
#include "fs/rows/type_texts.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"

#include <string>
#include <utility>
#include <vector>

#include "fs/listing/listing_services.h"

namespace quorin::fs {
namespace {

using quorin::testing::EnglishTexts;

TEST(FileTypeLabel, LastExtensionUpperCased) {
  EnglishTexts english;
  // A leading dot starts no extension, so .bashrc is a plain File while .config.toml is TOML. An
  // empty extension, or one that is not valid UTF-8, also falls back to File.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/d/a.tar.gz", "GZ File"}, {"/d/photo.JPG", "JPG File"}, {"/d/README", "File"},
      {"/d/.bashrc", "File"},     {"/d/name.", "File"},         {"/d/.config.toml", "TOML File"},
      {"/d/x.\xff", "File"},
  };
  for (const auto& [path, label] : cases) EXPECT_EQ(file_type_label(path), label) << path;
}

TEST(FileTypeLabel, ListingsCarryTheTypeText) {
  EnglishTexts english;
  const auto& services = default_listing_services();
  EXPECT_EQ(services.kind_text("/d/sub", true), "Folder");
  EXPECT_EQ(services.kind_text("/d/notes.md", false), "MD File");
}

TEST(GroupTitle, EveryKindOfKey) {
  EnglishTexts english;
  struct Case {
    GroupKey key;
    GroupBy by;
    std::string title;
  };
  // Date keys grow towards today and size keys towards bigger files. The same other() key reads
  // differently under Modified and Extension, and a text key gains a dot under Extension but not
  // under Type.
  const std::vector<Case> cases = {
      {GroupKey::folders(), GroupBy::Type, "Folders"},
      {GroupKey::date(0), GroupBy::Modified, "Older"},
      {GroupKey::date(4), GroupBy::Modified, "Yesterday"},
      {GroupKey::date(5), GroupBy::Modified, "Today"},
      {GroupKey::size(0), GroupBy::Size, "Empty"},
      {GroupKey::size(5), GroupBy::Size, "Huge · ≥1 GB"},
      {GroupKey::initial_of(U'#'), GroupBy::Initial, "0–9"},
      {GroupKey::initial_of(U'~'), GroupBy::Initial, "Other"},
      {GroupKey::initial_of(U'Q'), GroupBy::Initial, "Q"},
      {GroupKey::text_of("pdf"), GroupBy::Extension, ".pdf"},
      {GroupKey::text_of("PDF File"), GroupBy::Type, "PDF File"},
      {GroupKey::other(), GroupBy::Modified, "Unknown date"},
      {GroupKey::other(), GroupBy::Extension, "No extension"},
  };
  for (const auto& c : cases) EXPECT_EQ(group_title(c.key, c.by), c.title) << c.title;
}

}  // namespace
}  // namespace quorin::fs
