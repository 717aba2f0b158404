/*
 * Turns activity entries into the text of activity.ini and back. The writer leaves out optional
 * fields that are unset, zero or false; the reader goes line by line, fills one open block at a
 * time and keeps it only if its kind is known. Ids are not written, so reading numbers the entries
 * afresh.
 */
#include "store/activity/activity_ini.h"

#include <charconv>

#include "base/text.h"
#include "base/utf8.h"
#include "store/config/field_escape.h"
#include "store/config/key_value_line.h"

namespace quorin::store {
namespace {

// The whole text must be the number: "12x", an empty value or one out of range gives 0, and so
// does "-1" for the unsigned counts.
template <typename Number>
Number parse_number(std::string_view text) {
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return 0;
  return value;
}

// The block being read. It stays invalid until a `k` line names a known kind, so a block without
// one is dropped.
struct ActivityBlock {
  ActivityEntry entry;
  bool valid = false;
};

// Labels and paths may hold any byte a name can: escaped, a line feed
// stays inside its line and blanks at the ends survive the reader's trim.
void append_text_line(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += " = ";
  append_escaped_field(out, value);
  out += '\n';
}

// The log is loaded with lines that are not UTF-8 emptied, so a path with other bytes is converted
// first; otherwise its line would be lost at the next load.
void append_path_line(std::string& out, std::string_view key, std::string_view path) {
  append_text_line(out, key, base::utf8_lossy(path));
}

}  // namespace

std::string activity_log_text(std::span<const ActivityEntry> entries) {
  std::string out = "schema = 1\n";
  for (const ActivityEntry& entry : entries) {
    out += "\n[a]\n";
    append_key_value_line(out, "t", std::to_string(entry.time));
    append_key_value_line(out, "k", activity_kind_name(entry.kind));
    append_key_value_line(out, "n", std::to_string(entry.succeeded));
    append_key_value_line(out, "f", std::to_string(entry.failed));
    // An empty detail still gets its line; only an absent one is left out.
    if (entry.detail) append_text_line(out, "s", *entry.detail);
    if (entry.extra != 0) append_key_value_line(out, "x", std::to_string(entry.extra));
    if (entry.reason) append_key_value_line(out, "e", failure_reason_word(*entry.reason));
    if (entry.undone) append_key_value_line(out, "u", "1");
    if (entry.seen) append_key_value_line(out, "r", "1");
    if (entry.folder) append_path_line(out, "d", *entry.folder);
    for (const std::string& item : entry.names) append_path_line(out, "i", item);
  }
  return out;
}

LoadedActivity read_activity_log(std::string_view text, std::size_t capacity) {
  std::vector<ActivityEntry> kept;
  std::optional<ActivityBlock> block;
  // A block ends only where the next "[a]" or the end of the text comes, hence the extra call
  // after the loop; without it the last entry would be lost.
  const auto end_block = [&] {
    if (block && block->valid) kept.push_back(std::move(block->entry));
    block.reset();
  };
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    const std::string_view line = base::trim(text.substr(start, stop - start));
    start = stop + 1;
    if (line.empty() || line.starts_with('#')) continue;
    if (line == "[a]") {
      end_block();
      block.emplace();
      continue;
    }
    const std::size_t equals = line.find('=');
    // Lines before the first "[a]", "schema = 1" among them, end here because no block is open;
    // the schema number is not checked.
    if (equals == std::string_view::npos || !block) continue;
    // Only the first "=" splits, so "i = /a=b" gives the key "i" and the value "/a=b".
    const std::string_view key = base::trim(line.substr(0, equals));
    const std::string_view value = base::trim(line.substr(equals + 1));
    ActivityEntry& entry = block->entry;
    if (key == "t") {
      entry.time = parse_number<std::int64_t>(value);
    } else if (key == "n") {
      entry.succeeded = parse_number<std::uint64_t>(value);
    } else if (key == "f") {
      entry.failed = parse_number<std::uint64_t>(value);
    } else if (key == "x") {
      entry.extra = parse_number<std::uint64_t>(value);
    } else if (key == "k") {
      const std::optional<ActivityKind> kind = activity_kind_from_name(value);
      // The last `k` line decides: an unknown name after a known one makes the block invalid
      // again.
      block->valid = kind.has_value();
      if (kind) entry.kind = *kind;
    } else if (key == "e") {
      entry.reason = failure_reason_from_word(value);
    } else if (key == "u") {
      entry.undone = value == "1" || value == "true";
    } else if (key == "r") {
      entry.seen = value == "1" || value == "true";
    } else if (key == "s") {
      entry.detail = unescape_field(value);
    } else if (key == "d") {
      entry.folder = unescape_field(value);
    } else if (key == "i") {
      if (entry.names.size() < kActivityMaxNames) entry.names.push_back(unescape_field(value));
    }
  }
  end_block();
  if (kept.size() > capacity) kept.resize(capacity);
  LoadedActivity loaded;
  // Numbered after the cut, so ids have no gaps: three kept entries get 0, 1 and 2, and next_id
  // ends at 3.
  for (ActivityEntry& entry : kept) entry.id = loaded.next_id++;
  loaded.entries = std::move(kept);
  return loaded;
}

}  // namespace quorin::store
