#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace quorin::platform {

// The user's own folder "quorin-<uid>" in `temp_root` (the system's
// temporary directory), made with mode 0700 when missing. An existing one
// is taken only when it is a real folder (not a link), owned by this user
// and closed to everyone else; otherwise the reason is returned and nothing
// is written, so files kept there cannot be planted or redirected by
// another local user.
std::expected<std::string, std::string> private_temp_dir(std::string_view temp_root);

// The system's temporary directory ($TMPDIR, else /tmp).
std::string system_temp_root();

// The folder `name` inside a private folder, made 0700 when missing; an
// existing entry must be a real folder owned by this user.
std::expected<std::string, std::string> private_subfolder(std::string_view parent, std::string_view name);

// Makes a new regular file holding `content`, never following a link and
// never opening an existing entry (O_CREAT|O_EXCL|O_NOFOLLOW), mode 0600.
// False when it could not be created or fully written; a half-written
// file is removed.
bool create_new_file(const std::string& path, std::string_view content);

// What `lstat` says about an entry: missing, a regular file of a size, or
// something else (a folder, a link, a device).
struct EntryFacts {
  enum class Kind : std::uint8_t { Missing, Regular, Other } kind = Kind::Missing;
  std::uint64_t size = 0;
};
EntryFacts entry_facts(const std::string& path);

}  // namespace quorin::platform
