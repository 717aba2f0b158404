#include "store/layouts/layouts_ini.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "store/config/config_values.h"
#include "store/config/field_escape.h"
#include "store/config/line_source.h"
#include "store/session/snapshot_lines.h"
#include "store/session/snapshot_text.h"

namespace quorin::store {
namespace {

constexpr std::string_view kLayoutsHeader =
    "# quorin 布局库（自动生成）：命名的工作区快照，格式同 session.ini 正文。\n"
    "# 「哪个窗口正活跃在哪个布局」是窗口状态，存在 session.ini 的窗口块里。\n";
constexpr int kLayoutsSchema = 1;
constexpr std::string_view kLayoutTag = "layout";
constexpr std::string_view kUnnamedLine = "unnamed-slot";
constexpr std::string_view kLockedLine = "locked";
constexpr std::string_view kActivePrefix = "active ";

// One block of the file: its opening line's meaning and the lines after it.
struct LayoutBlock {
  std::optional<std::string> name;  // none for the unnamed slot
  std::span<const std::string_view> lines;
};

// The name of a block-opening line; none when the line opens no named
// block. A "layout" line with nothing after it (the trim took the blank)
// still opens a block, which is then dropped for its empty name, so its
// lines never join the block before it.
std::optional<std::string> layout_name(std::string_view line) {
  if (line == kLayoutTag) return std::string();
  if (!line.starts_with(kLayoutTag) || line.size() <= kLayoutTag.size() || line[kLayoutTag.size()] != ' ') {
    return std::nullopt;
  }
  return normalize_layout_name(unescape_field(line.substr(kLayoutTag.size() + 1)));
}

bool opens_block(std::string_view line) { return line == kUnnamedLine || layout_name(line).has_value(); }

struct ReadBlock {
  LayoutEntry entry;
  std::size_t block_number = 0;
};

}  // namespace

std::string format_layouts(const LayoutLibrary& library, const SnapshotCodec& codec) {
  std::string out(kLayoutsHeader);
  fmt::format_to(std::back_inserter(out), "schema {}\n", kLayoutsSchema);
  for (const LayoutEntry& entry : library.entries) {
    if (entry.unnamed) {
      out += kUnnamedLine;
    } else {
      out += kLayoutTag;
      out += ' ';
      out += escape_field(entry.name);
    }
    out += '\n';
    write_window_snapshot(out, entry.snapshot, codec);
    if (entry.locked) {
      out += kLockedLine;
      out += '\n';
    }
  }
  return out;
}

LayoutLibrary parse_layouts(std::string_view text, const SnapshotCodec& codec) {
  // A "layout" line that is not text keeps only its word: its block is then
  // dropped for its empty name instead of joining the block before it.
  const std::vector<std::string_view> lines = snapshot_file_lines(text, kLayoutTag);

  // First pass: the blocks, and the older files' active layout before them.
  std::optional<std::uint64_t> pending_active;
  std::vector<LayoutBlock> blocks;
  std::size_t i = 0;
  for (; i < lines.size() && !opens_block(lines[i]); ++i) {
    if (lines[i].starts_with(kActivePrefix)) {
      if (auto index = parse_config_unsigned<std::uint64_t>(base::trim(lines[i].substr(kActivePrefix.size())))) {
        pending_active = index;
      }
    }
  }
  while (i < lines.size()) {
    std::size_t end = i + 1;
    while (end < lines.size() && !opens_block(lines[end])) ++end;
    blocks.push_back(LayoutBlock{.name = layout_name(lines[i]), .lines = std::span(lines).subspan(i + 1, end - i - 1)});
    i = end;
  }

  // Second pass: the blocks that read.
  std::vector<ReadBlock> named;
  std::optional<ReadBlock> unnamed;
  for (std::size_t number = 0; number < blocks.size(); ++number) {
    const LayoutBlock& block = blocks[number];
    if (block.name && block.name->empty()) continue;
    if (!block.name && unnamed) continue;
    LineSource source(block.lines);
    auto snapshot = read_window_snapshot(source, codec);
    if (!snapshot) continue;
    const auto rest = block.lines.subspan(source.taken());
    ReadBlock read{.entry = LayoutEntry{.name = block.name.value_or(std::string()),
                                        .snapshot = std::move(*snapshot),
                                        .id = 0,
                                        .unnamed = !block.name,
                                        .locked = block.name && std::ranges::find(rest, kLockedLine) != rest.end()},
                   .block_number = number};
    if (block.name) {
      named.push_back(std::move(read));
    } else {
      unnamed = std::move(read);
    }
  }

  LayoutLibrary library;
  if (unnamed) named.push_back(std::move(*unnamed));
  for (ReadBlock& read : named) {
    read.entry.id = ++library.next_id;
    if (pending_active && *pending_active == read.block_number) library.legacy_active = library.entries.size();
    library.entries.push_back(std::move(read.entry));
  }
  return library;
}

}  // namespace quorin::store
