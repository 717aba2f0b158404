/*
 * Builds archive files for tests from a list of described entries. make_archive passes them to
 * libarchive and can produce encrypted zips, special files and headers whose size disagrees with
 * the data. make_gzip writes its bytes by hand, which gives full control over the stored name and
 * time, and uses crc32_of for the checksum in the trailer.
 */
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// Archives written by the tests themselves, with libarchive's writer.
namespace quorin::testing {

// The kind is decided in the order folder, link_to, special_type; an entry with none of them is a
// regular file. Only regular files have their body written.
struct MadeEntry {
  std::string name;  // raw bytes as stored
  std::string body;
  bool folder = false;
  std::optional<std::string> link_to;  // a symbolic link
  std::optional<unsigned> special_type;  // AE_IFIFO, AE_IFCHR, AE_IFBLK or AE_IFSOCK
  std::optional<unsigned> perm;          // else 0755 for folders, 0777 for links, 0644 for the rest
  // A fixed time in seconds since the epoch, so entries do not depend on the clock.
  std::int64_t mtime = 1700000000;
  std::optional<std::int64_t> stored_size;  // a size in the header that differs from the body
};

inline MadeEntry made_file(std::string name, std::string body) {
  MadeEntry e;
  e.name = std::move(name);
  e.body = std::move(body);
  return e;
}
inline MadeEntry made_folder(std::string name) {
  MadeEntry e;
  e.name = std::move(name);
  e.folder = true;
  return e;
}
inline MadeEntry made_link(std::string name, std::string to) {
  MadeEntry e;
  e.name = std::move(name);
  e.link_to = std::move(to);
  return e;
}
inline MadeEntry made_special(std::string name, unsigned type) {
  MadeEntry e;
  e.name = std::move(name);
  e.special_type = type;
  return e;
}
// Takes and returns the entry by value, so it can wrap a maker: with_perm(made_file("a", "x"),
// 0600).
inline MadeEntry with_perm(MadeEntry e, unsigned perm) {
  e.perm = perm;
  return e;
}

// The five tar formats share one container and differ only in the compression filter added to it.
enum class MadeFormat { zip, zip_zipcrypto, zip_aes, seven_zip, tar, tar_gz, tar_xz, tar_zst, tar_bz2 };

// Writes the entries; false when libarchive refused a step.
inline bool make_archive(const std::filesystem::path& file, MadeFormat format, const std::vector<MadeEntry>& entries,
                         const std::string& password = "secret") {
  archive* a = archive_write_new();
  // Collects results with &= instead of returning early, so the writer is closed and freed on
  // every path.
  bool ok = true;
  switch (format) {
    case MadeFormat::zip: archive_write_set_format_zip(a); break;
    case MadeFormat::zip_zipcrypto:
    case MadeFormat::zip_aes:
      archive_write_set_format_zip(a);
      // The option is addressed to the zip writer, so the format has to be chosen first. The
      // password is used for the two encrypted formats only.
      ok &= archive_write_set_options(a, format == MadeFormat::zip_aes ? "zip:encryption=aes256"
                                                                        : "zip:encryption=zipcrypt") == ARCHIVE_OK;
      ok &= archive_write_set_passphrase(a, password.c_str()) == ARCHIVE_OK;
      break;
    case MadeFormat::seven_zip: archive_write_set_format_7zip(a); break;
    // All tar variants end here. Restricted pax writes plain ustar headers and adds extended ones
    // only for entries that need them.
    default: archive_write_set_format_pax_restricted(a); break;
  }
  // Filters have to be in place before the file is opened; plain tar, zip and 7z get none.
  if (format == MadeFormat::tar_gz) archive_write_add_filter_gzip(a);
  if (format == MadeFormat::tar_xz) archive_write_add_filter_xz(a);
  if (format == MadeFormat::tar_zst) archive_write_add_filter_zstd(a);
  if (format == MadeFormat::tar_bz2) archive_write_add_filter_bzip2(a);
  ok &= archive_write_open_filename(a, file.c_str()) == ARCHIVE_OK;
  for (const MadeEntry& e : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_copy_pathname(entry, e.name.c_str());
    archive_entry_set_mtime(entry, e.mtime, 0);
    if (e.folder) {
      archive_entry_set_filetype(entry, AE_IFDIR);
      archive_entry_set_perm(entry, e.perm.value_or(0755));
    } else if (e.link_to) {
      archive_entry_set_filetype(entry, AE_IFLNK);
      archive_entry_set_perm(entry, e.perm.value_or(0777));
      archive_entry_copy_symlink(entry, e.link_to->c_str());
    } else if (e.special_type) {
      archive_entry_set_filetype(entry, *e.special_type);
      archive_entry_set_perm(entry, e.perm.value_or(0644));
      archive_entry_set_rdev(entry, 0x0103);
    } else {
      archive_entry_set_filetype(entry, AE_IFREG);
      archive_entry_set_perm(entry, e.perm.value_or(0644));
      // The size goes into the header, ahead of the data. With a body of 5 bytes and a stored_size
      // of 10 the header announces 10.
      archive_entry_set_size(entry, static_cast<la_int64_t>(e.stored_size.value_or(e.body.size())));
    }
    ok &= archive_write_header(a, entry) == ARCHIVE_OK;
    const bool has_data = !e.folder && !e.link_to && !e.special_type;
    if (has_data && !e.body.empty()) archive_write_data(a, e.body.data(), e.body.size());
    archive_entry_free(entry);
  }
  // Closing writes the end of the archive and flushes the filters, so it can still fail and counts
  // towards the result.
  ok &= archive_write_close(a) == ARCHIVE_OK;
  archive_write_free(a);
  return ok;
}

// The CRC-32 used by gzip, computed bit by bit; "123456789" gives 0xCBF43926 and an empty string
// 0.
inline std::uint32_t crc32_of(const std::string& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  // Unsigned, because a negative char would be sign-extended and flip the upper bits of crc.
  for (const unsigned char c : data) {
    crc ^= c;
    // 0u - 1u has all bits set and 0u - 0u none, so the polynomial is applied exactly when the bit
    // shifted out was 1.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A gzip file holding `body` in stored deflate blocks, with the name and
// time in its header when given.
inline void make_gzip(const std::filesystem::path& file, const std::string& body,
                      const std::optional<std::string>& stored_name, std::uint32_t mtime = 0) {
  // The gzip magic, method 8 for deflate, and the flags, where 8 announces a stored file name.
  std::string out = {'\x1f', '\x8b', '\x08', static_cast<char>(stored_name ? 8 : 0)};
  // Least significant byte first, as for every number in gzip; a time of 0 means none is given.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((mtime >> (8 * i)) & 0xFF);
  out += '\x00';
  out += '\x03';
  if (stored_name) {
    out += *stored_name;
    // The reader finds the end of the name by this zero byte.
    out += '\0';
  }
  std::size_t at = 0;
  // Runs at least once, so an empty body still gets the final block that deflate requires.
  do {
    // A stored block holds its length in 16 bits. A body of 70000 bytes becomes blocks of 65535
    // and 4465.
    const std::size_t n = std::min<std::size_t>(65535, body.size() - at);
    const bool last = at + n == body.size();
    // The lowest bit marks the last block and the two type bits stay 0 for stored. The rest pads
    // to a full byte, as the length must start on one.
    out += static_cast<char>(last ? 1 : 0);
    out += static_cast<char>(n & 0xFF);
    out += static_cast<char>(n >> 8);
    // The length is repeated as its complement for checking: 5 bytes give 05 00 fa ff.
    out += static_cast<char>(~n & 0xFF);
    out += static_cast<char>((~n >> 8) & 0xFF);
    out.append(body, at, n);
    at += n;
  } while (at < body.size());
  const std::uint32_t crc = crc32_of(body);
  // The trailer holds the checksum of the uncompressed body, then its size modulo 2^32.
  const auto size = static_cast<std::uint32_t>(body.size());
  for (int i = 0; i < 4; ++i) out += static_cast<char>((crc >> (8 * i)) & 0xFF);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((size >> (8 * i)) & 0xFF);
  // The temporary stream is closed at the end of this statement, so the file is complete when the
  // function returns.
  std::ofstream(file, std::ios::binary) << out;
}

}  // namespace quorin::testing
