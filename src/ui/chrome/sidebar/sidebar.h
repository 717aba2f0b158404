#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/file_time.h"
#include "store/settings/tag_color.h"
#include "text/editing/text_field.h"
#include "ui/chrome/sidebar/sidebar_focus.h"
#include "ui/chrome/sidebar/sidebar_press_drag_state.h"
#include "ui/chrome/sidebar/sidebar_section.h"
#include "ui/chrome/sidebar/sidebar_seen.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// One of the sidebar's stacked panels: a run of `section_count`
// consecutive sections of the section list, one of them shown.
struct SidebarPanel {
  std::size_t section_count = 1;
  float weight = 1;  // share of the height; all panels' weights sum to 1
  float tab_scroll = 0;
  SidebarSectionKind shown_kind = SidebarSectionKind::None;     // shown in the last frame
  SidebarSectionKind selected_kind = SidebarSectionKind::None;  // chosen by the user
  bool collapsed = false;
};

// A section shown inside a pane tab: its kind, the tab group showing it
// and the area below that group's tab strip where it is drawn.
struct HostedSidebarPanel {
  SidebarSectionKind kind = SidebarSectionKind::None;
  Rect pane{};
  std::uint32_t pane_id = 0;
  bool operator==(const HostedSidebarPanel&) const = default;
};

// Where a dragged section tab would land.
struct SectionDropTarget {
  enum class Kind : std::uint8_t { TabStrip, NewAbove, NewBelow, Merge };
  Kind kind = Kind::Merge;
  std::size_t panel = 0;
  std::size_t position = 0;  // TabStrip only
  bool operator==(const SectionDropTarget&) const = default;
};

// What lies under a point of the sidebar; kind 255 is nothing.
struct SidebarHit {
  enum Kind : std::uint8_t {
    ToggleButton = 0,
    SectionTab = 1,
    Row = 2,
    RowRemove = 3,
    ResizeEdge = 4,
    Empty = 5,
    FilterField = 6,
    WildcardHint = 7,
    FilterMode = 8,
    FilterHit = 9,
    SectionAction = 10,
    RowExpander = 11,
    TagDot = 12,
    RowMenu = 13,
    LayoutLock = 14,
    LayoutReload = 15,
    EditingRow = 16,
    TagEditorSwatch = 17,
    TagEditorColorField = 18,
    TagEditorHueStrip = 19,
    TagEditorHex = 20,
    TagEditor = 21,
    PopupItem = 22,
    PopupOutside = 23,
    Scrollbar = 24,
    PanelDivider = 25,
    PanelGrip = 26,
    PanelCollapse = 27,
    Nothing = 255,
  };
  std::uint8_t kind = Nothing;
  std::uint8_t payload = 0;
  std::size_t first = 0;   // section, hit, item or panel index
  std::size_t second = 0;  // row or panel index
};

// An inline text input open over a row (rename, network-place input): the
// row and the identity of what it edits (a tag or folder id, or a
// bookmark's path), its field, the text shown while the field is empty,
// and whether the last commit was refused (the field shows its error).
struct SidebarRowInput {
  std::size_t row = 0;
  std::uint64_t id = 0;
  std::optional<std::string> path{};
  text::TextField field{};
  text::TextLayout placeholder{};
  bool refused = false;
};

// The parts of the tag editor a press can drag on.
enum class TagColourPart : std::uint8_t { Square = 0, HueBar = 1 };

// The tag editor open under a Tags row: the colour being edited with its
// hue (degrees), saturation and value, the hex field with its "#" label and
// "rrggbb" placeholder, and the part a held press is dragging on (from the
// press to the release).
struct SidebarTagEditor {
  std::size_t row = 0;
  std::uint32_t tag_id = 0;
  bool hex_active = false;
  store::TagColor colour{};
  float hue = 0;
  float saturation = 1;
  float value = 1;
  text::TextField hex{};
  text::TextLayout hash_label{};
  text::TextLayout hex_placeholder{};
  std::optional<TagColourPart> drag{};
};

// One entry of a sidebar pop-up menu: its action (the menu's own action
// number), its item id for the user's order, and its shaped label and
// accelerator letter (the letter shaped only on its first entry).
struct SidebarMenuEntry {
  std::uint8_t action = 0;
  std::string_view key{};
  text::TextLayout label{};
  std::optional<char32_t> letter{};
  std::optional<text::TextLayout> letter_label{};
};

// A row's small pop-up menu: the row it belongs to and its item count.
struct SidebarRowMenu {
  std::size_t row = 0;
  std::size_t items = 0;
  std::uint64_t id = 0;  // the tag id or bookmark identity
  // The entries in shown order; the Layouts "+" menu is the section menu.
  std::vector<SidebarMenuEntry> entries{};
  bool section_menu = false;
};

// The animated share swap of two neighbouring panels.
struct PanelWeightAnimation {
  std::size_t first = 0;
  std::size_t second = 0;
  float start = 0;
  float end = 0;
  float sum = 0;
  float progress = 0;
};

struct PanelCollapseAnimation {
  std::size_t panel = 0;
  float progress = 0;
  float target = 0;  // 1 expanded, 0 collapsed
};

struct SidebarWidthAnimation {
  float start = 0;
  float end = 0;
  float progress = 0;
};

// The row whose children are being shown (target 1) or hidden (target 0).
struct RowExpansionAnimation {
  SidebarRowKey key{};
  std::size_t row_hint = 0;
  float progress = 0;
  float target = 0;
};

struct RememberedSplit {
  std::size_t first = 0;
  std::size_t second = 0;
  float first_weight = 0;
  float second_weight = 0;
};

struct SectionTabDrag {
  SidebarSectionKind kind = SidebarSectionKind::None;
  float pointer_x = 0;
  float grab = 0;
  float pointer_y = 0;  // the floating marker follows it off the headers
  std::optional<SectionDropTarget> target{};
};

// A search hit as the filter list shows it: its path and, once the search
// shaped them, its icon and label (a hit lacking either shows neither).
struct SidebarFilterHit {
  std::string path;
  std::optional<fs::IconKey> icon{};
  std::optional<text::TextLayout> label{};
  bool is_folder = false;
  // What its tooltip tells: the modification time, the size and the tag
  // the search matched through.
  std::optional<base::FileTime> modified{};
  std::uint64_t size = 0;
  std::optional<std::string> tag{};
};

// The sidebar's filter: its query, the number of hits, the hit list's
// scroll and the search state the geometry, hit test and painter read.
struct SidebarFilter {
  std::string query;
  std::size_t hit_count = 0;
  float hit_scroll = 0;
  bool search_running = false;
  // The field the query is typed into, its focus and match mode (0 plain,
  // 1 wildcards, 2 regular expression), the hits, a refused pattern and
  // the file index having answered while the local search goes on.
  text::TextField field{};
  bool focused = false;
  std::uint8_t match_mode = 0;
  std::vector<SidebarFilterHit> hits{};
  bool invalid_pattern = false;
  bool index_answered = false;
  // When the query was last edited; the search starts 200 ms after it.
  std::optional<std::chrono::steady_clock::time_point> edited_at{};
};

// What the filter says under it while it lists no hits: 0 "Searching…",
// 1 "Invalid regular expression", 2 "Click here to switch to wildcards"
// (a plain query holding "*" or "?"; the hint can then be clicked),
// 3 "No matches".
std::uint8_t filter_status(const SidebarFilter& filter);

// The sidebar's own texts, shaped with its titles.
struct SidebarStatusTexts {
  text::TextLayout search_placeholder;  // "Search files…"
  text::TextLayout searching;           // "Searching…"
  text::TextLayout no_matches;
  text::TextLayout invalid_pattern;
  text::TextLayout wildcard_hint;
  text::TextLayout index_answered;  // over running results once the index answered
  text::TextLayout no_bookmarks;
};

enum class ScrollbarAxis : std::uint8_t { Vertical = 0, Horizontal = 1, None = 2 };

// The sidebar of one window.
struct Sidebar {
  // Splitter drag (the gap above panel span `splitter_panel` + 1, the
  // pointer's y and the upper panel's height at the press) and the split it
  // may give back.
  bool splitter_active = false;
  std::size_t splitter_panel = 0;
  float splitter_press_y = 0;
  float splitter_press_height = 0;
  std::optional<RememberedSplit> remembered_split{};
  std::optional<PanelWeightAnimation> weight_anim{};
  std::optional<PanelCollapseAnimation> collapse_anim{};
  SidebarFilter filter{};
  // The inline editors; opening one closes the others.
  std::optional<SidebarTagEditor> tag_editor{};
  std::optional<SidebarRowInput> tag_rename{};
  std::optional<SidebarRowInput> bookmark_rename{};
  std::optional<SidebarRowInput> network_input{};
  std::optional<SidebarRowInput> layout_rename{};
  std::optional<SidebarRowMenu> layout_menu{};
  std::optional<SidebarRowMenu> tag_menu{};
  std::optional<SidebarRowMenu> bookmark_menu{};
  bool row_menu_pending = false;
  // The Layouts row marks: the active layout's row and the
  // "(Current Layout)" row.
  std::optional<std::size_t> active_layout_row{};
  std::optional<std::size_t> current_layout_row{};
  std::optional<std::size_t> scene_layout_row{};  // the unsaved-scene entry
  std::optional<SectionTabDrag> tab_drag{};
  // A pressed row waiting to be dragged or clicked, and the last row click.
  std::optional<SidebarRowPressDrag> row_drag{};
  std::optional<SidebarMenuRowDrag> menu_row_drag{};
  std::optional<SidebarPanelTabPress> panel_tab_press{};
  std::optional<SidebarClickRecord> click_record{};
  std::vector<SidebarSection> sections{};
  std::vector<SidebarPanel> panels{};
  std::vector<HostedSidebarPanel> hosted{};
  std::vector<SidebarSectionKind> hidden_here{};  // kinds hidden in this window
  // Per section kind, the animated x of its tab while a tab is dragged;
  // and the offsets of the movable Layouts rows while one is dragged (and
  // until they settle after the drop).
  std::optional<std::vector<float>> tab_drag_x{};
  std::optional<std::vector<float>> layout_row_slide{};
  std::string current_folder{};
  std::optional<SidebarWidthAnimation> width_anim{};
  std::size_t scrollbar_panel = 0;
  float scrollbar_grab = 0;
  ScrollbarAxis scrollbar_axis = ScrollbarAxis::None;
  RowExpansionAnimation expansion{};
  // The keyboard focus (section kind, row or hit index), the entry
  // remembered when the sidebar was left, and the open flag: the target
  // of the show/hide animation.
  SidebarFocusState focus{};
  SidebarHit hover{};
  float show_progress = 0;  // 0 hidden … 1 shown
  float width = 240;        // as stored with the session, 140 … 4096
  float wide_width = 240;
  float displayed_width = 240;  // follows the target width through the animation
  float window_width = 0;       // recorded by sidebar_rect
  float spare_scroll = 0;
  bool width_set = false;
  bool wide_width_set = false;
  bool session_dirty = false;
  // Painting and the frame steps: the shaped texts, the folder-tree nodes
  // shown unfolded (and those unfolded by following the current folder,
  // with the node followed), the Open Tabs rows' entries and marked row,
  // the loading spinner's angle and what the steps saw last.
  SidebarStatusTexts status{};
  std::unordered_set<std::uint32_t> expanded_nodes{};
  std::unordered_set<std::uint32_t> auto_expanded{};
  std::optional<std::uint32_t> followed_node{};
  std::vector<OpenTabsEntry> open_tabs{};
  std::optional<std::size_t> open_tabs_active_row{};
  float spinner_angle = 0;
  SidebarSeen seen{};
};

// The seven sections in slot order, titled and empty, one panel each of
// weight 1/7 showing its section.
Sidebar new_sidebar(text::FontContext& fonts);

// Shapes the section titles and the sidebar's own texts again (font,
// scale or language changed), lays its filter field, inline editors and
// row menus out anew and has the next frame rebuild every row; a sidebar
// without sections gets the seven, one panel each.
void relayout_sidebar_texts(Sidebar& s, text::FontContext& fonts);

}  // namespace quorin::ui
