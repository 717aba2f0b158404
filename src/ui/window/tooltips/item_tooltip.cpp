/*
 * Makes the tooltip of a hovered file item: the full name for a cut gallery caption, or type,
 * path, time and size in the other views. first_item_tooltip supplies the item and the view mode
 * picks gallery_tip or detail_tip. Both follow the same order: decide whether a tip is due, find
 * its anchor, hash its contents into a key, and build the lines only if that key is not the one
 * shown. Anything added to the lines must therefore be added to the key as well.
 */
#include "ui/window/tooltips/item_tooltip.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fs/rows/size_texts.h"
#include "fs/rows/time_texts.h"
#include "ui/kit/overlay/tooltip_key_bytes.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/gallery/gallery_caption_cut.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/peek/peek_layout.h"
#include "ui/views/rename/batch_rename_ops.h"
#include "ui/views/pane_view/item_name_rect.h"
#include "ui/window/tooltips/hovered_item.h"

namespace quorin::ui {

namespace {

// The fan of a folder's peek must be open this far before its picture is
// named in the tip; while it opens there is no item tip at all.
constexpr float kPeekTipSpread = 0.5F;

using KeyBytes = TooltipKeyBytes;

TooltipContent keyed(std::uint64_t key, const Rect& anchor) { return TooltipContent{.key = key, .anchor = anchor}; }

Rect in_window(const HoveredItem& item, const Rect& local) {
  return Rect{item.rect.x + local.x, item.rect.y + local.y, local.width, local.height};
}

// The name the item shows: the rename bar's new name while it gives one.
const text::TextLayout* bar_name(const UiState& ui, const HoveredItem& item) {
  // Null means that no rename bar works on this pane, or that it has no preview or no new name for
  // this entry; callers then use the item's own name.
  const BatchRenameSession* bar = batch_rename_on(ui.batch_rename, item.pane);
  if (bar == nullptr) return nullptr;
  const std::optional<BatchPreview> preview = batch_rename_preview(*bar, item.tab.entries[item.entry].path);
  return preview ? preview->name : nullptr;
}

// The width of the name actually drawn, the new one if there is one, decides whether the caption
// counts as cut. The tip still starts with the entry's current name.
std::optional<TooltipContent> gallery_tip(const UiState& ui, const HoveredItem& item,
                                          std::optional<std::uint64_t> shown_key) {
  const std::optional<EntryRowRefs> refs = entry_row_refs(item.tab, item.entry);
  if (!refs || !refs->name.layout || !item.tab.hovered_row) return std::nullopt;
  const text::TextLayout* renamed = bar_name(ui, item);
  const text::TextLayout& shown = renamed != nullptr ? *renamed : *refs->name.layout;
  const std::optional<Rect> caption =
      gallery_cut_caption(WindowPreviewLookup(ui.preview), item.pane, item.rect.width, item.rect.height,
                          *item.tab.hovered_row, text::text_width(shown), item.x, item.y);
  if (!caption) return std::nullopt;
  const std::string& name = refs->entry.name;
  KeyBytes bytes;
  bytes.text(name);
  // The new name joins the key, so each edit in the rename bar that changes it replaces the tip
  // instead of only moving it.
  if (renamed != nullptr) bytes.text(renamed->text);
  const std::uint64_t key = bytes.key();
  TooltipContent c = keyed(key, in_window(item, *caption));
  if (shown_key == key) return c;
  c.lines.push_back(name);
  if (renamed != nullptr) c.lines.push_back("→ " + renamed->text);
  return c;
}

// The peeked picture of a folder whose fan is open far enough: none when
// the folder's pictures are not known or there are none.
const fs::FolderImage* peeked_picture(const UiState& ui, const HoveredItem& item) {
  const auto found = ui.folder_images.find(item.tab.entries[item.entry].path);
  if (found == ui.folder_images.end() || found->second.empty()) return nullptr;
  // The remainder wraps the running peek position into the list: position 7 with 3 pictures gives
  // index 1. The emptiness check above keeps this from dividing by zero.
  return &found->second[item.tab.peek.current % found->second.size()];
}

// Whether the item's folder peek is under way, and how far: none when the
// item is no folder, the fan is off or nothing is peeked.
std::optional<float> peek_spread(const HoveredItem& item) {
  const fs::DirEntry& entry = item.tab.entries[item.entry];
  // The negated comparison also turns away a spread that is not a number, which "<= 0" would let
  // through.
  if (!entry.is_folder || peek_style() == kPeekStyleOff || !(item.tab.peek.spread > 0.0F)) return std::nullopt;
  return item.tab.peek.spread;
}

// A folder shows the bytes measured below it, including a partial total, because its own size
// field says nothing about its contents.
std::string size_text(const fs::DirEntry& entry) {
  if (!entry.is_folder) return fs::format_byte_size(entry.size);
  if (entry.count_state == fs::kCountKnown || entry.count_state == fs::kCountPartial) {
    return fs::format_byte_size(entry.bytes_below);
  }
  return "—";
}

// The rectangle is looked up by path and is already in window coordinates, since the pane's
// rectangle is passed in; none means that no tip is shown.
std::optional<Rect> name_anchor(const UiState& ui, const HoveredItem& item) {
  return item_name_rect(WindowPreviewLookup(ui.preview), item.pane, item.rect, item.tab.entries[item.entry].path);
}

std::optional<TooltipContent> detail_tip(const UiState& ui, const HoveredItem& item,
                                         std::optional<std::uint64_t> shown_key) {
  // The row's other cells are left without an item tip, which lets a later source such as the
  // folder size tip answer for them.
  if (item.tab.view_mode == fs::ViewMode::Details) {
    const float x = details_list_x(item);
    const DetailColumnLayout columns = details_list_geometry(item.pane, item.rect.width, item.rect.height).columns;
    // The range is half open: with a margin of 10 and a name width of 200, x from 10 up to but not
    // including 210 counts as the name cell.
    if (x < columns.margin || x >= columns.margin + columns.name_width) return std::nullopt;
  }
  const std::optional<float> spread = peek_spread(item);
  // A spread of 0.3 hides the tip and 0.5 shows it with the picture's lines. Without a peek there
  // is no spread, and the plain tip appears.
  if (spread && *spread < kPeekTipSpread) return std::nullopt;
  const fs::FolderImage* picture = spread ? peeked_picture(ui, item) : nullptr;
  const std::optional<Rect> anchor = name_anchor(ui, item);
  if (!anchor) return std::nullopt;
  const fs::DirEntry& entry = item.tab.entries[item.entry];
  KeyBytes bytes;
  bytes.text(entry.path).text(entry.kind_text).time(entry.modified).number(entry.size).number(entry.is_folder);
  // The count state and the bytes are hashed for folders only, so a folder's size line is
  // refreshed while its measurement goes on.
  if (entry.is_folder) bytes.number(entry.count_state).number(entry.bytes_below);
  // The picture's fields enter the key because its lines must change when the peek moves on to
  // another picture while the folder stays the same.
  if (picture != nullptr) bytes.text(picture->name).number(picture->size).time(picture->modified);
  const std::uint64_t key = bytes.key();
  TooltipContent c = keyed(key, *anchor);
  if (shown_key == key) return c;
  c.lines = {entry.kind_text, entry.path, fs::format_timestamp(entry.modified), size_text(entry)};
  if (picture != nullptr) {
    c.lines.push_back(picture->name);
    c.lines.push_back(fs::format_byte_size(picture->size) + " · " + fs::format_timestamp(picture->modified));
  }
  return c;
}

}  // namespace

std::optional<TooltipContent> item_tooltip(const UiState& ui, const PaneLayout& layout, float pointer_x,
                                           float pointer_y, std::optional<std::uint64_t> shown_key) {
  return first_item_tooltip(ui, layout, pointer_x, pointer_y, [&](const HoveredItem& item) {
    if (item.tab.view_mode == fs::ViewMode::Gallery) return gallery_tip(ui, item, shown_key);
    return detail_tip(ui, item, shown_key);
  });
}

}  // namespace quorin::ui
