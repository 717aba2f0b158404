#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ops/archivers/external_archiver.h"

namespace quorin::ops {

// Entries of a 7-Zip technical listing ("l -slt"): the blocks of
// "Key = value" lines after the "----------" line. "Modified" gives the
// member's time as parse_seven_zip_time reads it.
std::vector<ExternalEntry> parse_seven_zip_listing(std::string_view output);

// A 7-Zip time, "YYYY-MM-DD HH:MM:SS" with an optional fraction of a
// second after a ".", as seconds since 1970 counted as if the wall-clock
// reading were universal time (the fraction is dropped). None for any other
// text or a date or time outside the calendar.
std::optional<std::int64_t> parse_seven_zip_time(std::string_view text);

// Entries of an unrar listing ("l"): the lines between two separator lines
// of spaces and dashes, with the name column where the separator's last run
// of dashes starts. None when the table is missing or not closed.
std::optional<std::vector<ExternalEntry>> parse_unrar_listing(std::string_view output);

}  // namespace quorin::ops
