/*
 * Makes the files that the benchmark scenarios show and reuses them in later runs. Both ensure
 * functions get a private subfolder, check whether it already holds what is needed, and only then
 * create files; an empty result means failure. The log text depends on the line number alone, so
 * its length is the same in every run and a partly written file shows by its size.
 */
#include "app/bench/scenario_files.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "platform/process/private_temp_dir.h"

namespace quorin::app {

namespace {

namespace stdfs = std::filesystem;

// Regular files and all entries of a folder, without following links.
struct FolderCount {
  std::uint64_t regular = 0;
  std::uint64_t total = 0;
};

// Gives none when the folder cannot be opened or read through. A link counts in total but not in
// regular, so the two differ when one is present.
std::optional<FolderCount> count_entries(const std::string& folder) {
  std::error_code ec;
  FolderCount count;
  for (stdfs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    ++count.total;
    if (it->symlink_status(ec).type() == stdfs::file_type::regular) ++count.regular;
  }
  if (ec) return std::nullopt;
  return count;
}

// Puts a fresh file in place of whatever stands at `path`.
bool replace_with_new_file(const std::string& path, std::string_view content) {
  // remove fails on a folder that is not empty, and the result is then false.
  if (platform::entry_facts(path).kind != platform::EntryFacts::Kind::Missing) {
    std::error_code ec;
    stdfs::remove(path, ec);  // removes a link itself, never what it points to
    if (ec) return false;
  }
  return platform::create_new_file(path, content);
}

}  // namespace

std::string_view text_preview_level(std::uint32_t k) {
  if (k % 397 == 0) return "[error]";
  if (k % 97 == 0) return "[warn]";
  return "[info]";
}

std::string text_preview_line(std::uint32_t k) {
  return fmt::format(
      "2026-07-19 12:00:00.000 {} worker=3 job={:06} state=ok latency_ms=12 "
      "payload=abcdefghijklmnopqrstuvwxyz0123456789\n",
      text_preview_level(k), k);
}

std::string text_preview_content() {
  std::string content;
  content.reserve(static_cast<std::size_t>(kTextPreviewLines) * 110);
  for (std::uint32_t k = 0; k < kTextPreviewLines; ++k) content += text_preview_line(k);
  return content;
}

std::optional<std::string> ensure_text_preview_file(std::string_view dir) {
  auto folder = platform::private_subfolder(dir, "quorin-bench");
  if (!folder) return std::nullopt;
  const std::string path = *folder + "/text-preview.log";
  // Built on every call, because its size is what the file on disk is compared with.
  const std::string content = text_preview_content();
  const platform::EntryFacts facts = platform::entry_facts(path);
  if (facts.kind == platform::EntryFacts::Kind::Regular && facts.size == content.size()) return path;
  if (!replace_with_new_file(path, content)) return std::nullopt;
  return path;
}

std::optional<std::string> ensure_big_dir(std::string_view dir, std::uint32_t count) {
  auto folder = platform::private_subfolder(dir, fmt::format("quorin-flatdir-{}", count));
  if (!folder) return std::nullopt;
  const auto found = count_entries(*folder);
  // This shortcut goes by the counts and does not look at names. Otherwise the loop tries every
  // name from item_000000 up, so a run that stopped halfway is carried on.
  if (found && found->regular == count && found->total == count) return *folder;
  for (std::uint32_t k = 0; k < count; ++k) {
    const std::string path = fmt::format("{}/item_{:06}.txt", *folder, k);
    if (platform::create_new_file(path, "x")) continue;
    // A file left by an earlier, interrupted run counts; anything else
    // (a link, a folder) stops the attempt.
    if (platform::entry_facts(path).kind != platform::EntryFacts::Kind::Regular) return std::nullopt;
  }
  return *folder;
}

}  // namespace quorin::app
