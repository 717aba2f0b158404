#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ops/archivers/external_archiver.h"

namespace quorin::ops {

// Lists an archive with the external archiver, running it to the end on the
// calling thread.
ListOutcome list_with_7zz(const ExternalArchiver& archiver, std::string_view archive,
                          const std::optional<std::string>& password);

}  // namespace quorin::ops
