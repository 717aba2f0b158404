#pragma once

#include <string>
#include <string_view>

namespace quorin::ops {

// Whether the password opens the archive; the answer is recorded in the
// password stores (remembered and the cached listing dropped, or the
// archive marked as needing a password). A RAR archive, and a 7z archive
// whose contents are encrypted, are tried with the external archiver,
// which blocks the calling thread until it ends. Archives without
// encryption accept any password.
bool check_archive_password(std::string_view archive, const std::string& password);

// Whether a 7z archive can only be read with a password (its names or its
// contents are encrypted); such archives are read by the external archiver.
bool is_encrypted_seven_zip(std::string_view archive);

}  // namespace quorin::ops
