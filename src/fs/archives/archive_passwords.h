#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Tests: both stores empty.
void clear_archive_passwords_for_tests();

}  // namespace quorin::fs
