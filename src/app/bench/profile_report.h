#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/profile_span.h"

namespace quorin::app {

// The span table as printed on standard error after the other reports: a
// blank line, "==== fn-profiler ====", a header and one aligned row per span.
std::string profile_table_text(std::span<const base::ProfileRow> rows);

// The "fn_timings" member (without braces): one object per row in order.
std::string fn_timings_member(std::span<const base::ProfileRow> rows);

// What the bench-out file holds after the member is merged in: an existing
// object (trailing white space ignored) gets it as its last member; anything
// else, or no readable file, becomes an object holding only the member.
std::string merge_bench_member(const std::optional<std::string>& existing, std::string_view member);

// Prints the table to standard error and, with a bench-out file, merges the
// timings into it; a failed write is ignored.
void emit_profile_report(std::span<const base::ProfileRow> rows, const std::optional<std::filesystem::path>& out);

}  // namespace quorin::app
