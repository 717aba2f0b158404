/*
 * Prints the profiler's rows as a table and adds them to a benchmark's JSON file.
 * emit_profile_report drives the rest: it writes the table to standard error, then reads the file,
 * merges the member in as text and writes the whole back. It has to run after emit_bench_report
 * when both use the same file, because that one replaces the content.
 */
#include "app/bench/profile_report.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "base/bounded_file.h"

namespace quorin::app {

std::string profile_table_text(std::span<const base::ProfileRow> rows) {
  std::string text = "\n==== fn-profiler ====\n";
  // Copies of this iterator append to the same string, so the result of format_to need not be
  // kept.
  auto out = std::back_inserter(text);
  fmt::format_to(out, "{:<36}  {:>8}  {:>12}  {:>12}  {:>12}\n", "name", "count", "total_ms", "avg_us", "max_us");
  for (const base::ProfileRow& row : rows) {
    const base::ProfileFigures f = base::profile_row_figures(row);
    fmt::format_to(out, "{:<36}  {:>8}  {:>12.3f}  {:>12.2f}  {:>12.2f}\n", row.name, row.count, f.total_ms, f.avg_us,
                   f.max_us);
  }
  return text;
}

std::string fn_timings_member(std::span<const base::ProfileRow> rows) {
  std::string member = "\"fn_timings\":[";
  auto out = std::back_inserter(member);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const base::ProfileFigures f = base::profile_row_figures(rows[i]);
    // Span names are the program's own fixed texts: copied as they are.
    fmt::format_to(out, "{}{{\"name\":\"{}\",\"count\":{},\"total_ms\":{:.3f},\"avg_us\":{:.2f},\"max_us\":{:.2f}}}",
                   i == 0 ? "" : ",", rows[i].name, rows[i].count, f.total_ms, f.avg_us, f.max_us);
  }
  member += ']';
  return member;
}

std::string merge_bench_member(const std::optional<std::string>& existing, std::string_view member) {
  if (existing) {
    std::string_view rest = *existing;
    // For a blank text the search gives npos, and npos + 1 wraps to 0, so rest becomes empty and
    // the fallback below is used.
    rest = rest.substr(0, rest.find_last_not_of(" \t\n\r\f\v") + 1);
    if (rest.ends_with('}')) {
      // For example, {"a":1} loses its brace here and ends as {"a":1,"fn_timings":[]} when there
      // are no rows.
      rest.remove_suffix(1);
      return fmt::format("{},{}}}", rest, member);
    }
  }
  return fmt::format("{{{}}}", member);
}

void emit_profile_report(std::span<const base::ProfileRow> rows, const std::optional<std::filesystem::path>& out) {
  const std::string table = profile_table_text(rows);
  std::fputs(table.c_str(), stderr);
  std::fflush(stderr);
  if (!out) return;
  // Read before the stream is opened, since trunc empties the file.
  const auto existing = base::read_bounded_file(*out, base::FileKind::Report);
  const std::string merged =
      merge_bench_member(existing ? std::optional(*existing) : std::nullopt, fn_timings_member(rows));
  std::ofstream stream(*out, std::ios::binary | std::ios::trunc);
  if (stream) stream.write(merged.data(), static_cast<std::streamsize>(merged.size()));
}

}  // namespace quorin::app
