#include "fs/rows/row_cell_texts.h"

#include "base/visible_name.h"
#include "fs/locations/location.h"
#include "fs/rows/size_texts.h"
#include "fs/rows/time_texts.h"
#include "i18n/text_lookup.h"

namespace quorin::fs {

namespace {

constexpr std::string_view kDash = "\u2014";
constexpr std::string_view kPending = "\u2026";

}  // namespace

std::array<std::string, 3> stat_cell_texts(const DirEntry& entry) {
  if (!entry.is_folder) return {std::string(), std::string(), format_byte_size(entry.size)};
  switch (entry.count_state) {
    case kCountKnown:
    case kCountPartial:
      return {format_count_short(entry.folders_below), format_count_short(entry.files_below),
              format_byte_size(entry.bytes_below)};
    case kNothingToCount: {
      const std::string text(i18n::tr(i18n::TextId::dir_stats_not_calculated));
      return {text, text, text};
    }
    default:
      return {std::string(kPending), std::string(kPending), std::string(kPending)};
  }
}

RowCellTexts row_cell_texts(const DirEntry& entry, std::string_view type_text) {
  RowCellTexts out;
  out.cells[0] = base::visible_name(entry.name);
  out.cells[1] = std::string(type_text);
  if (entry.volume) {
    // This PC titles its columns Type, File System, Free Space, Size and
    // % Used; each text goes to the cell its column shows.
    const VolumeInfo& v = *entry.volume;
    out.cells[2] = std::string(type_text);
    out.cells[1] = v.fs_label;
    out.cells[4] = v.total_bytes == 0 ? std::string(kDash) : format_byte_size(v.free_bytes);
    out.cells[5] = v.total_bytes == 0 ? std::string(kDash) : format_byte_size(v.total_bytes);
    out.extra = std::string(kDash);
    return out;
  }
  if (is_device_root_location(entry.path)) {
    // A device root sits among the volumes but has no file system or space
    // to tell.
    out.cells[2] = std::string(type_text);
    out.cells[1] = std::string(kDash);
    out.cells[4] = std::string(kDash);
    out.cells[5] = std::string(kDash);
    out.extra = std::string(kDash);
    return out;
  }
  out.cells[2] = format_timestamp(entry.modified);
  auto stats = stat_cell_texts(entry);
  for (std::size_t i = 0; i < stats.size(); ++i) out.cells[4 + i] = std::move(stats[i]);
  return out;
}

namespace {

// The folder holding a path; none for a bare name.
std::optional<std::string_view> parent_text(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

}  // namespace

std::string entry_secondary_path(const FileTab& tab, std::size_t entry) {
  if (entry >= tab.entries.size()) return {};
  const std::string& path = tab.entries[entry].path;
  if (const std::optional<TrashItemParts> item = parse_trash_item_location(path)) {
    if (!item->origin) return {};
    return std::string(parent_text(*item->origin).value_or(""));
  }
  const std::optional<std::string_view> parent = parent_text(path);
  const std::string_view base = tab.location;
  if (!parent || *parent == base || !parent->starts_with(base)) return {};
  std::string_view rest = parent->substr(base.size());
  if (!base.ends_with('/')) {
    if (!rest.starts_with('/')) return {};  // a sibling whose name merely starts the same
    rest.remove_prefix(1);
  }
  return std::string(rest);
}

}  // namespace quorin::fs
