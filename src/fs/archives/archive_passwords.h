#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::fs {

// Passwords live only for this run of the program: a password that opened
// an archive is kept in memory for that archive's path (a plain path or an
// archive location) and never written anywhere. Each store has its own lock,
// taken for one lookup or change.

bool archive_password_known(std::string_view archive);
std::optional<std::string> archive_password(std::string_view archive);
// Whether the last password tried on the archive failed.
bool archive_needs_password(std::string_view archive);

// A password opened the archive: it replaces any older one, the archive
// leaves the needs-password set and its cached listing is dropped, so the
// next listing is read with the password.
void remember_archive_password(std::string_view archive, std::string password);
// A password failed: any remembered one is forgotten, the archive joins the
// needs-password set, and its cached listing is dropped.
void mark_archive_needs_password(std::string_view archive);

// Archives whose password was accepted, each counted as one unlock: a
// window keeps the count it last saw and lists again what it shows inside
// the archives unlocked since. Only the last few unlocks are kept, which is
// far more than happen between two looks.
struct ArchiveUnlocks {
  std::uint64_t generation = 0;       // unlocks so far
  std::vector<std::string> archives;  // unlocked after the count seen, oldest first
};
ArchiveUnlocks archive_unlocks_since(std::uint64_t seen);

// Tests: both stores empty.
void clear_archive_passwords_for_tests();

}  // namespace quorin::fs
