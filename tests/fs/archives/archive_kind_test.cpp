/*
 * Checks what can be told about archives from names and packed fields alone, without opening a
 * file. One part sorts paths into archive kinds, another cleans and decodes the entry names stored
 * in archives, and the last turns DOS dates into Unix times. Many cases are edges: odd suffixes,
 * bytes that aren't UTF-8 and fields out of range.
 */
#include "fs/archives/archive_kind.h"

#include <gtest/gtest.h>

#include "fs/archives/archive_names.h"

namespace quorin::fs {
namespace {

using K = ArchiveKindTag;

TEST(ArchiveKind, ByFileNameAlone) {
  struct Case {
    const char* path;
    std::optional<ArchiveKind> kind;
  };
  // The zip, 7z and tar rows expect gzip as well, though nothing in those names says so; the
  // compression tells rows apart only for compressed_tar and single_file. A bare "zip" counts as a
  // zip, while a trailing slash or a byte that isn't UTF-8 gives no kind.
  const Case cases[] = {
      {"/a/Backup.TAR.GZ", ArchiveKind{K::compressed_tar, Compression::gzip}},
      {"/a/notes.gz", ArchiveKind{K::single_file, Compression::gzip}},
      {"x.tbz2", ArchiveKind{K::compressed_tar, Compression::bzip2}},
      {"x.tar.zst", ArchiveKind{K::compressed_tar, Compression::zstd}},
      {"x.xz", ArchiveKind{K::single_file, Compression::xz}},
      {"app.APK", ArchiveKind{K::zip_family, Compression::gzip}},
      {"/a/zip", ArchiveKind{K::zip_family, Compression::gzip}},
      {"b.7z", ArchiveKind{K::seven_zip, Compression::gzip}},
      {"c.tar", ArchiveKind{K::tar, Compression::gzip}},
      {"archive.rar", std::nullopt},
      {"ends.with.", std::nullopt},
      {"/a/b.zip/", std::nullopt},
      {"bad\xff.zip", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(archive_kind(c.path), c.kind) << c.path;
}

TEST(ArchiveKind, RarAndArchivePaths) {
  EXPECT_TRUE(is_rar_path("/x/archive.rar"));
  EXPECT_TRUE(is_rar_path("ARCHIVE.RAR"));
  // A rar needs a name before its suffix, so neither ".rar" nor "rar" is one, unlike the bare
  // "zip" accepted above.
  EXPECT_FALSE(is_rar_path("/x/.rar"));
  EXPECT_FALSE(is_rar_path("rar"));
  EXPECT_FALSE(is_archive_path("/x/archive.rar"));

  EXPECT_TRUE(is_archive_path("/x/a.zip"));
  // A location inside an archive starts with byte 1 and "ar:", and byte 2 parts the archive from
  // the inner path. The literal is split after \x01 because the "a" would otherwise be read as one
  // more hexadecimal digit.
  EXPECT_TRUE(is_archive_path("\x01" "ar:/x/a.zip\x02inner/b.zip"));
  // Two markers: an archive inside an archive inside an archive.
  EXPECT_FALSE(is_archive_path("\x01" "ar:\x01" "ar:/x/a.zip\x02" "b.zip\x02" "c.zip"));
}

TEST(ArchiveNames, NormalisingAndDecoding) {
  // These rules hold for both kinds of separator: empty and "." parts go, as do a leading slash
  // and control characters.
  for (const auto separators : {EntrySeparators::slash, EntrySeparators::slash_or_backslash}) {
    EXPECT_EQ(normalize_entry_path("./a//b/./c/", separators), "a/b/c");
    EXPECT_EQ(normalize_entry_path("/etc/x", separators), "etc/x");
    EXPECT_EQ(normalize_entry_path("a\x01/\x02x", separators), "a/x");
    EXPECT_EQ(normalize_entry_path("./", separators), "");
  }
  // Only zip names take a backslash as a separator.
  EXPECT_EQ(normalize_entry_path("a\\b\\..\\c", EntrySeparators::slash_or_backslash), "a/b/../c");
  // A ".." is kept as an ordinary part and not resolved, with either separator setting.
  EXPECT_EQ(normalize_entry_path("a\\b\\..\\c", EntrySeparators::slash), "a\\b\\..\\c");
  EXPECT_EQ(normalize_entry_path("dir/back\\slash", EntrySeparators::slash), "dir/back\\slash");

  EXPECT_EQ(decode_entry_name("caf\xc3\xa9"), "caf\xc3\xa9");
  // "中文" in GB18030.
  EXPECT_EQ(decode_entry_name("\xd6\xd0\xce\xc4.txt"), "中文.txt");
  // Neither UTF-8 nor GB18030 (0xFF is no lead byte of either).
  EXPECT_EQ(decode_entry_name("a\xff" "b"), "a\xef\xbf\xbd" "b");

  EXPECT_TRUE(is_folder_entry_name("dir/"));
  EXPECT_TRUE(is_folder_entry_name("dir\\"));
  EXPECT_FALSE(is_folder_entry_name("file"));

  EXPECT_EQ(single_file_entry_name("/x/notes.txt.gz"), "notes.txt");
  // Taking the suffix off would leave an empty name here, so the whole name is kept; "data" has no
  // suffix to lose.
  EXPECT_EQ(single_file_entry_name("/x/.gz"), ".gz");
  EXPECT_EQ(single_file_entry_name("/x/data"), "data");
}

// A DOS date counts years from 1980, so 44 is 2024, and its time stores seconds in steps of two,
// so 21 means 42. The expected number reads the fields as UTC.
TEST(ArchiveNames, DosTimes) {
  // 2024-03-07 09:05:42: date (44 << 9) | (3 << 5) | 7, time (9 << 11) | (5 << 5) | 21.
  EXPECT_EQ(dos_time_to_unix((44 << 9) | (3 << 5) | 7, (9 << 11) | (5 << 5) | 21), 1709802342);
  // The bit fields have room for values that no calendar or clock has; such a time gives nullopt
  // and isn't carried over into the next month, day or minute.
  EXPECT_EQ(dos_time_to_unix((44 << 9) | (13 << 5) | 7, 0), std::nullopt);  // month 13
  EXPECT_EQ(dos_time_to_unix((44 << 9) | (3 << 5) | 0, 0), std::nullopt);   // day 0
  EXPECT_EQ(dos_time_to_unix((44 << 9) | (3 << 5) | 7, 24 << 11), std::nullopt);
  EXPECT_EQ(dos_time_to_unix((44 << 9) | (3 << 5) | 7, 30), std::nullopt);  // second 60
}

}  // namespace
}  // namespace quorin::fs
