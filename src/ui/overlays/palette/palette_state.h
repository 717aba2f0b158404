#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "fs/listing/icon_key.h"
#include "text/editing/text_field.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/popovers/choice_popup.h"
#include "ui/overlays/palette/palette_slot.h"
#include "ui/overlays/palette/catalogue/palette_commands.h"
#include "ui/overlays/palette/catalogue/palette_entry.h"
#include "ui/overlays/palette/palette_pages.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/overlays/palette/update/update_hint.h"
#include "ui/kit/paint/animation.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

// A rail entry: one per section header, in entry order.
struct PaletteCategory {
  std::uint8_t section = 0;
  text::TextLayout title;
};

// Path mode: one item of the base folder, or one folder completion.
struct PathRow {
  text::TextLayout shaped_name;
  std::string name;
  std::string path;
  fs::IconKey icon;
  bool is_folder = false;
};

// Path mode: the folder last listed for completions and its sub-folders.
struct PathListingCache {
  std::string folder;       // resolved
  std::string folder_text;  // as typed, up to and including its last "/"
  std::vector<std::string> names;
};

// A key being recorded for a shortcut.
inline constexpr std::uint32_t kNoCapturedKey = 0xFFFFFFFF;
struct KeyCapture {
  bool active = false;
  std::uint32_t character = kNoCapturedKey;  // none
  std::uint32_t modifiers = 0;
};

// The scrollbar thumb the pointer holds: 0 the list's, 1 the rail's, 2 none.
struct PaletteScrollbarDrag {
  std::uint8_t which = 2;
  float grab_offset = 0;
};

// The settings overlay of one window: the settings view, its search, path
// mode and the sub-pages it hosts.
struct PaletteState {
  text::TextField query;
  text::TextField filter_field;  // the Visibility page's filter line

  std::optional<std::size_t> rail_follow;
  // The rail entry holding the keyboard (a place in `categories`); none
  // while the list has it.
  std::optional<std::size_t> rail_focus;
  // The scheme editor's "Reset to Theme" drop-down.
  bool scheme_base_open = false;
  std::size_t scheme_base_highlight = 0;
  std::size_t scheme_base_first = 0;
  float scheme_base_progress = 0;
  // The "Specific Folder" row's folder field while it is edited.
  std::optional<text::TextField> folder_field;

  // The sub-page covering the list; one at a time.
  OpenPage open_page;

  // The open page when it is a `P`, else none.
  template <class P>
  P* page() {
    return std::get_if<P>(&open_page);
  }
  template <class P>
  const P* page() const {
    return std::get_if<P>(&open_page);
  }
  template <class P>
  bool is_open() const {
    return std::holds_alternative<P>(open_page);
  }
  // Makes `P` the open page (closing any other), built from `args`.
  template <class P, class... Args>
  P& open(Args&&... args) {
    return open_page.template emplace<P>(std::forward<Args>(args)...);
  }
  template <class P>
  P& show(P built) {
    return open_page.template emplace<P>(std::move(built));
  }
  // Closes the open page when it is a `P`.
  template <class P>
  void close() {
    if (is_open<P>()) open_page = std::monostate{};
  }

  // Fixed shaped texts.
  text::TextLayout placeholder;
  text::TextLayout empty_text;
  text::TextLayout ui_scale_label;
  std::vector<PaletteCategory> categories;
  std::optional<std::vector<text::TextLayout>> language_labels;  // built on first use

  // Path mode.
  std::string path_base;
  std::vector<PathRow> path_rows;
  std::vector<std::size_t> path_ranking;
  std::vector<PathRow> path_completions;
  std::optional<PathListingCache> path_cache;
  std::optional<std::pair<double, std::size_t>> path_double_click;  // (time, position)

  std::vector<PaletteEntry> entries;
  std::vector<PaletteEntry> command_entries;
  // The list as shown: indices into entries, then past them into the
  // command entries.
  std::vector<std::size_t> rows;

  bool ui_scale_dragging = false;
  float ui_scale_drag_value = 0;
  // The pointer over the overlay and the drags of the list's other sliders
  // (none while not dragged; the value shown while dragging).
  SettingsElement hovered;
  std::optional<std::uint8_t> icon_size_drag;                         // level
  std::optional<std::uint32_t> frame_rate_drag;                       // frames per second
  std::optional<std::pair<std::uint8_t, std::uint16_t>> budget_drag;  // (slider, MB)
  PaletteScrollbarDrag scrollbar_drag;
  ChoicePopup choice;
  std::uint64_t rail_scroll = 0;
  std::uint64_t first_visible = 0;
  std::uint64_t selected = 0;
  // The window's logical size as the frame step last saw it.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> window_size;
  // The window's display refresh rate in Hz as the frame-rate choices show
  // it; 0 unknown.
  std::uint32_t display_hz = 0;
  // The list's height as the frame step last saw it (0 before the first
  // frame: then every row counts as fitting).
  float list_height = 0;
  KeyCapture key_capture;
  // With vim mode on: the list takes vim keys (normal mode), else keys type
  // into the query. The palette opens typing.
  bool vim_normal = false;
  float open_position = 0;  // 0 closed, 1 open
  float open_velocity = 0;
  float description_wrap_width = 0;  // 0 forces re-wrapping
  float flash = 0;
  bool shown = false;
  bool initialised = false;
  bool path_mode = false;
  bool path_listing = false;  // path mode with a typed path
  bool commands_built = false;
  std::uint8_t current_section = 0;
  PaletteCommand pending_jump_target = kNoJumpTarget;

  // What the painter shows beside the rows: the value texts, the rail's
  // update notice, and the switch knobs and hover fades by key.
  PaletteValueLabels values;
  UpdateHintLabel update_hint;
  SwitchStore fades;
};

// Whether any sub-page covers the list.
bool any_sub_page_open(const PaletteState& state);

// The window's palette, made closed and empty on first use.
PaletteState& palette_of(PaletteSlot& slot);
// The window's palette when it was ever used.
const PaletteState* find_palette(const PaletteSlot& slot);

// The key recorded so far while a key is being recorded: its character;
// empty when none.
std::string capture_chord_text(const PaletteState& state);

// Whether the pointer rests on an element of `kind` (at `index`), for the
// pages' painters and hit tests.
inline bool palette_hovered(const PaletteState& s, ElementKind kind) { return s.hovered.kind == kind; }
inline bool palette_hovered(const PaletteState& s, ElementKind kind, std::uint64_t index) {
  return s.hovered.kind == kind && s.hovered.index == index;
}

}  // namespace quorin::ui
