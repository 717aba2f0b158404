/*
 * Streams a whole archive through an ArchiveEntrySink, entry by entry, in the order the reader
 * meets them. extract_builtin picks the loop for the archive's kind; the loop describes an entry,
 * asks begin_entry what to do and acts on the answer. Written and collected entries go through
 * copy_entry_data, which reports progress per piece, and end_entry closes them even after a
 * failure or a stop. The reader moves forward only, so an entry's data must be taken before the
 * next header is read.
 */
#include "fs/archives/archive_extract.h"

#include <archive_entry.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <vector>

#include "fs/archives/archive_entry_size.h"
#include "fs/archives/archive_kind.h"
#include "fs/archives/archive_names.h"
#include "fs/archives/archive_passwords.h"

namespace quorin::fs {
namespace {

constexpr std::size_t kCopyBuffer = 65536;
// Collected entries are small; a larger stated size is not trusted for room.
constexpr std::uint64_t kMaxCollectReserve = std::uint64_t{64} << 20;

using Outcome = ExtractReport::Outcome;

// A write may accept fewer bytes than offered, so the rest is sent in further rounds, and an
// interrupted call is repeated. With 100 bytes and a first write of 60, the next round offers the
// last 40.
bool write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string stored_entry_name(archive_entry* entry) {
  const char* raw = archive_entry_pathname(entry);
  return decode_entry_name(raw != nullptr ? raw : "");
}

// Links (symbolic and hard), devices, FIFOs and sockets: extraction writes
// files and folders only and passes over the rest. A type the archive left
// unset is read as a file.
bool is_special_entry(archive_entry* entry) {
  if (archive_entry_hardlink(entry) != nullptr) return true;
  const auto type = archive_entry_filetype(entry);
  return type != 0 && type != AE_IFREG && type != AE_IFDIR;
}

// No bits at all is how a reader says the archive stored none.
std::optional<std::uint32_t> stored_permissions(archive_entry* entry) {
  const auto bits = static_cast<std::uint32_t>(archive_entry_perm(entry));
  if (bits == 0) return std::nullopt;
  return bits;
}

// None when the archive stores no time, so that a missing time is not taken for 1970.
std::optional<std::int64_t> stored_time(archive_entry* entry) {
  if (archive_entry_mtime_is_set(entry) == 0) return std::nullopt;
  return archive_entry_mtime(entry);
}

// Ends a Write or a Collect: the copy's outcome becomes the entry's ok, and a stopped
// copy stops the run.
std::optional<Outcome> finish_write(archive* reader, const EntryAction& action, std::optional<std::uint64_t> expected,
                                    ArchiveEntrySink& sink) {
  const CopyOutcome copied = copy_entry_data(reader, expected, action, sink);
  // A mismatch, a read error or a failed write spoils this entry alone: the sink hears false and
  // the run goes on to the next header.
  sink.end_entry(copied == CopyOutcome::Ok);
  if (copied == CopyOutcome::Stopped) return Outcome::Stopped;
  return std::nullopt;
}

// Reads a skipped entry's data to report it as done; false stops.
std::optional<Outcome> skip_by_reading(archive* reader, ArchiveEntrySink& sink) {
  // The bytes are decoded and dropped. A read error here fails the run, unlike one in a copied
  // entry.
  std::vector<char> buffer(kCopyBuffer);
  for (;;) {
    const la_ssize_t n = archive_read_data(reader, buffer.data(), buffer.size());
    if (n < 0) return Outcome::Failed;
    if (n == 0) return std::nullopt;
    if (!sink.entry_progress(static_cast<std::uint64_t>(n))) return Outcome::Stopped;
  }
}

// Zip and 7z share one loop; `zip` switches the folder test, the separators, the encryption mark
// and the way skipped entries report progress.
ExtractReport extract_zip_or_7z(archive* reader, bool zip, bool have_password, ArchiveEntrySink& sink) {
  ExtractReport report;
  archive_entry* entry = nullptr;
  for (;;) {
    const int status = archive_read_next_header(reader, &entry);
    if (status == ARCHIVE_EOF) return report;
    // A warning still delivers a usable entry; only the statuses below ARCHIVE_WARN (failed and
    // fatal) end the run.
    if (status < ARCHIVE_WARN) {
      report.outcome = Outcome::Failed;
      return report;
    }
    const char* raw = archive_entry_pathname(entry);
    // A zip entry can count as a folder by its name alone, and a folder is exempt from the
    // special-entry test that follows.
    const bool folder =
        archive_entry_filetype(entry) == AE_IFDIR || (zip && raw != nullptr && is_folder_entry_name(raw));
    if (!folder && is_special_entry(entry)) {
      ++report.special_files;
      continue;
    }
    EntryInfo info;
    info.stored_name = stored_entry_name(entry);
    info.path =
        normalize_entry_path(info.stored_name, zip ? EntrySeparators::slash_or_backslash : EntrySeparators::slash);
    // A name that normalizes to nothing gives no path to extract to, so the entry reaches neither
    // the sink nor the handed_over count.
    if (info.path.empty()) continue;
    info.is_folder = folder;
    info.size = info.is_folder ? 0 : entry_size(entry);
    info.modified = stored_time(entry);
    info.permissions = stored_permissions(entry);
    // The reader gives instants; the sink takes them as they are.
    info.time_is_utc = true;
    info.encrypted = zip && archive_entry_is_encrypted(entry) != 0;
    ++report.handed_over;
    const EntryAction action = sink.begin_entry(info);
    switch (action.kind) {
      case EntryAction::Kind::Write:
      case EntryAction::Kind::Collect:
        // Without a password the data is not read at all, but the sink still gets its end_entry.
        // For 7z info.encrypted stays false, so there the copy is tried in any case.
        if (info.encrypted && !have_password) {
          sink.end_entry(false);
        } else if (auto stop = finish_write(reader, action, info.size, sink)) {
          report.outcome = *stop;
          return report;
        }
        break;
      case EntryAction::Kind::Skip:
        if (zip) {
          // A skipped zip entry is not decoded: its stated size counts as done at once.
          if (info.size > 0 && !sink.entry_progress(info.size)) {
            report.outcome = Outcome::Stopped;
            return report;
          }
        } else if (!info.is_folder && info.size > 0) {
          // Skipped 7z data is read through instead, so progress follows the bytes actually
          // decoded.
          if (auto stop = skip_by_reading(reader, sink)) {
            report.outcome = *stop;
            return report;
          }
        }
        break;
      case EntryAction::Kind::Stop: report.outcome = Outcome::Stopped; return report;
    }
  }
}

ExtractReport extract_tar(archive* reader, ArchiveEntrySink& sink) {
  ExtractReport report;
  archive_entry* entry = nullptr;
  la_int64_t reported = 0;
  for (;;) {
    const int status = archive_read_next_header(reader, &entry);
    if (status == ARCHIVE_EOF) return report;
    if (status < ARCHIVE_WARN) {
      report.outcome = Outcome::Failed;
      return report;
    }
    if (is_special_entry(entry)) {
      ++report.special_files;
      continue;
    }
    EntryInfo info;
    info.stored_name = stored_entry_name(entry);
    info.path = normalize_entry_path(info.stored_name, EntrySeparators::slash);
    if (info.path.empty()) continue;
    info.is_folder = archive_entry_filetype(entry) == AE_IFDIR;
    info.size = info.is_folder ? 0 : entry_size(entry);
    info.modified = stored_time(entry);
    info.permissions = stored_permissions(entry);
    ++report.handed_over;
    const EntryAction action = sink.begin_entry(info);
    switch (action.kind) {
      case EntryAction::Kind::Write:
      case EntryAction::Kind::Collect:
        if (auto stop = finish_write(reader, action, info.size, sink)) {
          report.outcome = *stop;
          return report;
        }
        break;
      case EntryAction::Kind::Skip: {
        // Filter -1 is the raw input side, so a skip reports archive bytes consumed rather than
        // the entry's size. The position is cumulative and only its growth is passed on: with 3000
        // reported and 5000 consumed, the sink hears 2000.
        const la_int64_t consumed = archive_filter_bytes(reader, -1);
        if (consumed > reported && !sink.entry_progress(static_cast<std::uint64_t>(consumed - reported))) {
          report.outcome = Outcome::Stopped;
          return report;
        }
        reported = std::max(reported, consumed);
        break;
      }
      case EntryAction::Kind::Stop: report.outcome = Outcome::Stopped; return report;
    }
  }
}

ExtractReport extract_single(archive* reader, std::string_view archive_path, ArchiveEntrySink& sink) {
  ExtractReport report;
  EntryInfo info;
  info.path = single_file_entry_name(archive_path);
  ++report.handed_over;
  // The sink is asked before the header is read, so skipping the file decodes no data. The size is
  // not known beforehand and stays 0.
  const EntryAction action = sink.begin_entry(info);
  if (action.kind == EntryAction::Kind::Stop) report.outcome = Outcome::Stopped;
  if (action.kind != EntryAction::Kind::Write && action.kind != EntryAction::Kind::Collect) return report;
  archive_entry* entry = nullptr;
  if (archive_read_next_header(reader, &entry) != ARCHIVE_OK) {
    // The sink has already answered with Write or Collect, so its entry must be closed before
    // leaving.
    sink.end_entry(false);
    report.outcome = Outcome::Failed;
    return report;
  }
  // No expected size is given: the copy runs to the end of the stream and accepts whatever length
  // it finds.
  const CopyOutcome copied = copy_entry_data(reader, std::nullopt, action, sink);
  sink.end_entry(copied == CopyOutcome::Ok);
  if (copied == CopyOutcome::Stopped) report.outcome = Outcome::Stopped;
  return report;
}

}  // namespace

CopyOutcome copy_entry_data(archive* reader, std::optional<std::uint64_t> expected, const EntryAction& into,
                            ArchiveEntrySink& sink) {
  // Room for a small entry and the byte that shows it is longer than
  // stated; nothing is cleared first, since reading fills what is used.
  const std::size_t capacity =
      expected ? static_cast<std::size_t>(std::min<std::uint64_t>(kCopyBuffer, *expected + 1)) : kCopyBuffer;
  std::unique_ptr<char[]> buffer;
  if (into.bytes == nullptr) buffer = std::make_unique_for_overwrite<char[]>(capacity);
  // A collected entry's string takes its stated size (and the one byte more
  // that shows a longer entry) at once, so reading into it never regrows it.
  if (into.bytes != nullptr && expected && *expected < kMaxCollectReserve) {
    into.bytes->reserve(into.bytes->size() + static_cast<std::size_t>(*expected) + 1);
  }
  std::uint64_t total = 0;
  for (;;) {
    std::size_t want = capacity;
    if (expected) {
      // With 10 bytes stated, up to 11 are allowed. An eleventh byte leaves 0 allowed, ends the
      // loop and makes the total a mismatch, while a correct entry ends on the read that returns
      // 0.
      const std::uint64_t allowed = *expected + 1 - total;
      if (allowed == 0) break;
      want = static_cast<std::size_t>(std::min<std::uint64_t>(want, allowed));
    }
    la_ssize_t n = 0;
    if (into.bytes != nullptr) {
      // Collected entries are read straight into their string.
      const std::size_t at = into.bytes->size();
      // The callback returns the new length, so only bytes really read are kept: 100 held and 20
      // read gives 120, however large want was. An error counts as 0, which keeps the earlier
      // content as it was until n is checked.
      into.bytes->resize_and_overwrite(at + want, [&](char* data, std::size_t) {
        n = archive_read_data(reader, data + at, want);
        return at + static_cast<std::size_t>(std::max<la_ssize_t>(n, 0));
      });
      if (n < 0) return CopyOutcome::IoError;
    } else {
      n = archive_read_data(reader, buffer.get(), want);
      if (n < 0) return CopyOutcome::IoError;
      if (n > 0 && !write_all(into.fd, buffer.get(), static_cast<std::size_t>(n))) return CopyOutcome::IoError;
    }
    if (n == 0) break;
    total += static_cast<std::uint64_t>(n);
    // The piece is already stored when the sink hears of it, so a stop leaves a partial file or
    // string, which the callers close with end_entry(false).
    if (!sink.entry_progress(static_cast<std::uint64_t>(n))) return CopyOutcome::Stopped;
  }
  if (expected && total != *expected) return CopyOutcome::SizeMismatch;
  return CopyOutcome::Ok;
}

ExtractReport extract_builtin(std::string_view archive_path, ArchiveEntrySink& sink) {
  ExtractReport failed;
  failed.outcome = Outcome::Failed;
  const std::optional<ArchiveKind> kind = archive_kind(archive_path);
  if (!kind) return failed;
  const std::optional<ArchiveSource> source = open_archive_source(archive_path);
  if (!source) return failed;
  // Passwords are looked up for zip and 7z only; the tar and single-file loops take none.
  const bool keyed = kind->tag == ArchiveKindTag::zip_family || kind->tag == ArchiveKindTag::seven_zip;
  const std::optional<std::string> password = keyed ? archive_password(archive_path) : std::nullopt;
  const Utf8NamesScope names;
  ArchiveHandle reader = open_archive_reader(*kind, *source, password);
  if (!reader) return failed;
  switch (kind->tag) {
    case ArchiveKindTag::zip_family: return extract_zip_or_7z(reader.get(), true, password.has_value(), sink);
    case ArchiveKindTag::seven_zip: return extract_zip_or_7z(reader.get(), false, password.has_value(), sink);
    case ArchiveKindTag::tar:
    case ArchiveKindTag::compressed_tar: return extract_tar(reader.get(), sink);
    case ArchiveKindTag::single_file: return extract_single(reader.get(), archive_path, sink);
  }
  return failed;
}

}  // namespace quorin::fs
