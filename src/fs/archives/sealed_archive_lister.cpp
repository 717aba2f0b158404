/*
 * Keeps one process-wide lister behind a mutex and runs it with the password remembered for the
 * archive.
 */
#include "fs/archives/sealed_archive_lister.h"

#include <mutex>

#include "fs/archives/archive_passwords.h"
#include "fs/locations/location.h"

namespace quorin::fs {
namespace {

struct ListerSlot {
  std::mutex lock;
  SealedArchiveLister lister;
};

ListerSlot& slot() {
  static ListerSlot s;
  return s;
}

}  // namespace

void set_sealed_archive_lister(SealedArchiveLister lister) {
  ListerSlot& s = slot();
  std::lock_guard lock(s.lock);
  s.lister = std::move(lister);
}

std::optional<ListingState> list_sealed_archive(std::string_view archive) {
  if (is_archive_location(archive)) return std::nullopt;
  SealedArchiveLister lister;
  {
    ListerSlot& s = slot();
    std::lock_guard lock(s.lock);
    // Copied under the lock but called after it is released, so a long listing does not hold up
    // set_sealed_archive_lister or other listings.
    lister = s.lister;
  }
  if (!lister) return std::nullopt;
  const std::optional<std::string> password = archive_password(archive);
  if (!password) return std::nullopt;
  return lister(archive, *password);
}

}  // namespace quorin::fs
