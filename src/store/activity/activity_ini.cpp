#include "store/activity/activity_ini.h"

#include <charconv>

#include "base/text.h"
#include "base/utf8.h"

namespace quorin::store {
namespace {

// U+0000..U+001F, U+007F and U+0080..U+009F (two bytes, C2 80..C2 9F).
bool has_control_character(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

struct StoredPaths {
  std::optional<std::string> folder;
  std::vector<std::string> items;
};

// The folder and items as they are written, or none when one of them (or the
// label) cannot be written on one line.
std::optional<StoredPaths> writable_paths(const ActivityEntry& entry) {
  StoredPaths paths;
  if (entry.detail && has_control_character(*entry.detail)) return std::nullopt;
  if (entry.folder) {
    paths.folder = base::utf8_lossy(*entry.folder);
    if (has_control_character(*paths.folder)) return std::nullopt;
  }
  for (const std::string& name : entry.names) {
    paths.items.push_back(base::utf8_lossy(name));
    if (has_control_character(paths.items.back())) return std::nullopt;
  }
  return paths;
}

void append_line(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += " = ";
  out += value;
  out += '\n';
}

template <typename Number>
Number parse_number(std::string_view text) {
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return 0;
  return value;
}

struct Block {
  ActivityEntry entry;
  bool valid = false;
};

}  // namespace

std::string activity_log_text(std::span<const ActivityEntry> entries) {
  std::string out = "schema = 1\n";
  for (const ActivityEntry& entry : entries) {
    const std::optional<StoredPaths> paths = writable_paths(entry);
    if (!paths) continue;
    out += "\n[a]\n";
    append_line(out, "t", std::to_string(entry.time));
    append_line(out, "k", activity_kind_name(entry.kind));
    append_line(out, "n", std::to_string(entry.succeeded));
    append_line(out, "f", std::to_string(entry.failed));
    if (entry.detail) append_line(out, "s", *entry.detail);
    if (entry.extra != 0) append_line(out, "x", std::to_string(entry.extra));
    if (entry.reason) append_line(out, "e", failure_reason_word(*entry.reason));
    if (entry.undone) append_line(out, "u", "1");
    if (entry.seen) append_line(out, "r", "1");
    if (paths->folder) append_line(out, "d", *paths->folder);
    for (const std::string& item : paths->items) append_line(out, "i", item);
  }
  return out;
}

LoadedActivity read_activity_log(std::string_view text, std::size_t capacity) {
  std::vector<ActivityEntry> kept;
  std::optional<Block> block;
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
    if (equals == std::string_view::npos || !block) continue;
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
      block->valid = kind.has_value();
      if (kind) entry.kind = *kind;
    } else if (key == "e") {
      entry.reason = failure_reason_from_word(value);
    } else if (key == "u") {
      entry.undone = value == "1" || value == "true";
    } else if (key == "r") {
      entry.seen = value == "1" || value == "true";
    } else if (key == "s") {
      entry.detail = std::string(value);
    } else if (key == "d") {
      entry.folder = std::string(value);
    } else if (key == "i") {
      if (entry.names.size() < kActivityMaxNames) entry.names.emplace_back(value);
    }
  }
  end_block();
  if (kept.size() > capacity) kept.resize(capacity);
  LoadedActivity loaded;
  for (ActivityEntry& entry : kept) entry.id = loaded.next_id++;
  loaded.entries = std::move(kept);
  return loaded;
}

}  // namespace quorin::store
