#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ops/archivers/external_archiver.h"

namespace quorin::ops {

// Entries of a 7-Zip technical listing ("l -slt"): the blocks of
// "Key = value" lines after the "----------" line.
std::vector<ExternalEntry> parse_seven_zip_listing(std::string_view output);

// Entries of an unrar listing ("l"): the lines between two separator lines
// of spaces and dashes, with the name column where the separator's last run
// of dashes starts. None when the table is missing or not closed.
std::optional<std::vector<ExternalEntry>> parse_unrar_listing(std::string_view output);

}  // namespace quorin::ops
