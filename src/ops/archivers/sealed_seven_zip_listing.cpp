/*
 * Builds a listing in the built-in readers' format from what the external archiver prints for a 7z
 * archive with encrypted names. The archiver's members are normalised, counted and copied up to
 * the cap, and its outcome is mapped to a listing state. Only an archiver of the 7-Zip family is
 * accepted; any other gives Unavailable without being run.
 */
#include "ops/archivers/sealed_seven_zip_listing.h"

#include <memory>

#include "fs/archives/archive_names.h"
#include "ops/archivers/find_archiver.h"
#include "ops/archivers/list_with_7zz.h"

namespace quorin::ops {
namespace {

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  std::uint64_t sum = 0;
  // Stops at the largest value instead of wrapping round to a small total.
  return __builtin_add_overflow(a, b, &sum) ? UINT64_MAX : sum;
}

fs::SharedListing listing_of(const std::vector<ExternalEntry>& members) {
  auto listing = std::make_shared<fs::ArchiveListing>();
  for (std::size_t i = 0; i < members.size(); ++i) {
    const ExternalEntry& m = members[i];
    // 7-Zip on Linux prints "/" between folders; a backslash is part of a name.
    std::string name = fs::normalize_entry_path(m.path, fs::EntrySeparators::slash);
    // Members whose name normalises to nothing are neither counted nor listed.
    if (name.empty()) continue;
    const std::uint64_t size = m.is_folder ? 0 : m.size;
    ++listing->total_entries;
    listing->total_size = saturating_add(listing->total_size, size);
    // Members past the cap still add to the count and the total size, which is why this follows
    // both updates and does not end the loop.
    if (listing->entries.size() >= fs::ArchiveListing::kMaxEntries) continue;
    // The whole archive was written with the password: every file in it
    // is encrypted, whatever the archiver says of each member.
    listing->entries.push_back(fs::ArchiveEntry{.name = std::move(name),
                                                .size = size,
                                                .modified = m.modified,
                                                // The archiver prints local wall-clock times.
                                                .time_is_utc = false,
                                                .index = i,
                                                .is_folder = m.is_folder,
                                                .encrypted = !m.is_folder});
  }
  // True only when the cap left members out, since skipped names were never counted.
  listing->truncated = listing->entries.size() < listing->total_entries;
  return listing;
}

}  // namespace

fs::ListingState list_sealed_seven_zip_with(const std::optional<ExternalArchiver>& archiver, std::string_view archive,
                                            const std::string& password) {
  if (!archiver || archiver->family != ArchiverFamily::seven_zip) return fs::ListingState::unavailable();
  const ListOutcome listed = list_with_7zz(*archiver, archive, password);
  switch (listed.kind) {
    case ListOutcome::Kind::Listed: return fs::ListingState::ready(listing_of(listed.entries));
    case ListOutcome::Kind::WrongPassword: return fs::ListingState::needs_password();
    case ListOutcome::Kind::Failed: break;
  }
  return fs::ListingState::unavailable();
}

fs::ListingState list_sealed_seven_zip(std::string_view archive, const std::string& password) {
  return list_sealed_seven_zip_with(find_archiver(), archive, password);
}

}  // namespace quorin::ops
