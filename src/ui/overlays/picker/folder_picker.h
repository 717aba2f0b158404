#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/listing/icon_key.h"
#include "ui/views/file_view/tab_context.h"
#include "store/bookmarks/bookmark_tree_rows.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/picker/folder_picker_choice.h"
#include "ui/overlays/picker/folder_picker_purpose.h"

namespace quorin::ui {

// Rail sections by number; a set bit of `FolderPicker::collapsed` folds one.
inline constexpr std::uint8_t kRailRecents = 1;
inline constexpr std::uint8_t kRailBookmarks = 2;
inline constexpr std::uint8_t kRailStorage = 4;
inline constexpr std::uint8_t kRailPlaces = 5;

enum class RailRowKind : std::uint8_t { header, place, volume, recent, bookmark_folder, bookmark };

// One row of the rail of places left of the picker's folder view.
struct RailRow {
  RailRowKind kind = RailRowKind::place;
  std::string text{};
  std::optional<text::TextLayout> label{};  // shaped by folder_picker_rebuild
  std::optional<std::string> path{};      // none for headers and bookmark folders
  std::optional<fs::IconKey> icon{};      // none for headers
  bool network = false;
  std::uint8_t depth = 0;
  std::uint8_t section = 0;  // a header's section
  bool collapsed = false;    // a header's section, or a bookmark folder, is folded
  bool has_children = false;
  std::uint32_t bookmark_folder = 0;
  bool operator==(const RailRow& o) const {
    return kind == o.kind && text == o.text && path == o.path && depth == o.depth && section == o.section &&
           collapsed == o.collapsed && has_children == o.has_children;
  }
};

// What the rail is built from; the window reads these from the disk and the
// stores, tests give their own.
struct RailSources {
  std::optional<std::string> home;
  std::function<bool(const std::string&)> is_folder;
  std::vector<std::string> volume_roots;  // already without the hidden ones
  std::function<std::string(const std::string&)> volume_name;
  std::vector<std::string> recent_folders;  // best first
  std::vector<store::BookmarkTreeRow> bookmarks;
  std::vector<std::uint32_t> collapsed_bookmark_folders;
};

// The texts the purpose selects, and the shared ones.
struct FolderPickerTexts {
  text::TextLayout title, confirm, prefix, cancel, ellipsis;
};

// What the pointer rests on in the picker.
enum class FolderPickerHitKind : std::uint8_t { Outside, RailResize, RailRow, View, Confirm, Cancel, Inside };
struct FolderPickerHit {
  FolderPickerHitKind kind = FolderPickerHitKind::Outside;
  std::size_t row = 0;  // RailRow: the rail row's index
  bool operator==(const FolderPickerHit&) const = default;
};

// The window's modal folder chooser. Its folder view is an ordinary pane
// the window keeps beside it while the picker is open.
struct FolderPicker {
  bool open = false;
  FolderPickerPurpose purpose = FolderPickerPurpose::new_tab;
  float wanted_height = 0;
  std::uint32_t previous_focus = 0;
  std::vector<RailRow> rail;
  std::optional<std::size_t> rail_cursor;
  std::size_t rail_scroll = 0;
  std::uint32_t collapsed = 0;
  std::uint64_t volumes_seen = 0;
  std::string destination;
  std::optional<text::TextLayout> destination_label;
  std::optional<FolderPickerTexts> texts;
  // The archive an "Extract to…" waits to extract, remembered by the menu
  // that opened the picker.
  std::optional<std::string> extract_archive;
  std::optional<FolderPickerHit> hover;
  float progress = 0, progress_velocity = 0;
  // The first rail row as drawn: it eases towards `rail_scroll`.
  float rail_scroll_shown = 0;
  // The section or bookmark folder opening or shutting; while one shuts,
  // its rows stay in `rail` until the animation ends.
  FoldAnimation fold{};
};

// The rail rows by section: Places, Storage, Recents (ten at most),
// Bookmarks; a folded section shows only its header.
std::vector<RailRow> picker_rail_rows(const RailSources& sources, std::uint32_t collapsed);
// The sources as the window sees them now.
RailSources current_rail_sources();

// Shapes the purpose's texts and, when open, rebuilds the rail.
void folder_picker_reshape(FolderPicker& picker, text::FontContext& fonts);
// Rebuilds the rail from the current sources, shaping its labels, and
// records the volume counter it was built with.
void folder_picker_rebuild(FolderPicker& picker, text::FontContext& fonts);
// Folds or unfolds a rail section and rebuilds the rail.
void toggle_rail_section(FolderPicker& picker, text::FontContext& fonts, std::uint8_t section);

}  // namespace quorin::ui
