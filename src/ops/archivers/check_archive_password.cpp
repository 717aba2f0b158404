/*
 * Tests a password by reading with it, then records the result. The test is chosen by the
 * archive's kind: RAR files and encrypted 7z files must be listed by the external archiver, zip
 * files must yield data from their first encrypted entry, and other recognised kinds pass once
 * their source opens. An archive of unknown kind, or one whose source cannot be opened, counts as
 * a refusal and is marked as needing a password like a wrong guess.
 */
#include "ops/archivers/check_archive_password.h"

#include <archive_entry.h>

#include <algorithm>
#include <array>

#include "fs/archives/archive_kind.h"
#include "fs/archives/archive_listing.h"
#include "fs/archives/archive_passwords.h"
#include "fs/archives/archive_source.h"
#include "ops/archivers/find_archiver.h"
#include "ops/archivers/list_with_7zz.h"

namespace quorin::ops {
namespace {

bool listed_by_archiver(std::string_view archive, const std::string& password) {
  const std::optional<ExternalArchiver> archiver = find_archiver();
  // Without an archiver nothing can be tried, so the password counts as not opening the archive.
  if (!archiver) return false;
  return list_with_7zz(*archiver, archive, password).kind == ListOutcome::Kind::Listed;
}

// The first encrypted entry decides: it opens when a piece of its data can
// be read with the password.
bool zip_opens(const fs::ArchiveSource& source, const std::string& password) {
  // Declared before the reader, so it stays in force while headers are read and ends only after
  // the handle is released.
  const fs::Utf8NamesScope names;
  fs::ArchiveHandle reader = fs::open_archive_reader(fs::ArchiveKind{fs::ArchiveKindTag::zip_family, {}}, source, password);
  if (!reader) return false;
  archive_entry* entry = nullptr;
  for (;;) {
    const int status = archive_read_next_header(reader.get(), &entry);
    // Reaching the end means that no readable entry was encrypted, so any password will do.
    if (status == ARCHIVE_EOF) return true;
    // ARCHIVE_FATAL is also below ARCHIVE_WARN, so it has to be tested first; otherwise the loop
    // would go on with a reader that can no longer advance.
    if (status == ARCHIVE_FATAL) return false;
    if (status < ARCHIVE_WARN) continue;  // a record that cannot be read is passed over
    if (archive_entry_is_encrypted(entry) == 0) continue;
    std::array<char, 4096> piece{};
    // libarchive reports errors as negative values; zero bytes, as from an empty entry, still
    // count as a successful read.
    return archive_read_data(reader.get(), piece.data(), piece.size()) >= 0;
  }
}

bool password_opens(std::string_view archive, const std::string& password) {
  if (fs::is_rar_path(archive)) return listed_by_archiver(archive, password);
  const std::optional<fs::ArchiveKind> kind = fs::archive_kind(archive);
  if (!kind) return false;
  const std::optional<fs::ArchiveSource> source = fs::open_archive_source(archive);
  if (!source) return false;
  switch (kind->tag) {
    case fs::ArchiveKindTag::seven_zip:
      // The built-in reader cannot decrypt 7z: an encrypted one is tried by
      // the archiver; one without encryption opens with any password.
      if (is_encrypted_seven_zip(archive)) return listed_by_archiver(archive, password);
      return fs::archive_listing(archive).kind == fs::ListingState::Kind::Ready;
    case fs::ArchiveKindTag::zip_family: return zip_opens(*source, password);
    default: return true;
  }
}

}  // namespace

bool is_encrypted_seven_zip(std::string_view archive) {
  const std::optional<fs::ArchiveKind> kind = fs::archive_kind(archive);
  if (!kind || kind->tag != fs::ArchiveKindTag::seven_zip) return false;
  const fs::ListingState state = fs::archive_listing(archive);
  // Encrypted names prevent the listing itself, while encrypted contents show up below as flags on
  // listed entries; one such entry is enough.
  if (state.kind == fs::ListingState::Kind::NeedsPassword) return true;
  if (state.kind != fs::ListingState::Kind::Ready) return false;
  return std::any_of(state.listing->entries.begin(), state.listing->entries.end(),
                     [](const fs::ArchiveEntry& e) { return e.encrypted; });
}

bool check_archive_password(std::string_view archive, const std::string& password) {
  if (!password_opens(archive, password)) {
    fs::mark_archive_needs_password(archive);
    return false;
  }
  // The candidate travels as an argument and is stored only here, after it has opened the archive.
  fs::remember_archive_password(archive, password);
  return true;
}

}  // namespace quorin::ops
