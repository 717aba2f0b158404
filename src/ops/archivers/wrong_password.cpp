/*
 * Picks the test by family: unrar by exit status alone, 7-Zip by a case-sensitive text search.
 */
#include "ops/archivers/wrong_password.h"

namespace quorin::ops {

bool is_wrong_password_output(ArchiverFamily family, int exit_status, std::string_view joined_output) {
  if (family == ArchiverFamily::unrar) return exit_status == 11;
  return joined_output.find("Wrong password") != std::string_view::npos;
}

}  // namespace quorin::ops
