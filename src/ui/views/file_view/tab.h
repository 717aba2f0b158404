#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "fs/listing/icon_key.h"
#include "fs/tabs/file_tab.h"
#include "text/editing/text_field.h"
#include "ui/kit/input/chooser_drag.h"
#include "ui/kit/labels/tab_label.h"
#include "ui/views/file_view/column_widths.h"
#include "ui/views/file_view/arrangement_cache.h"
#include "ui/views/file_view/cursor_pulse.h"
#include "ui/views/file_view/folder_peek.h"
#include "ui/views/file_view/group_fold_animation.h"
#include "ui/views/file_view/item_moves.h"
#include "ui/kit/scrollbars/scroll_marks.h"
#include "ui/views/file_view/shaped_row.h"
#include "ui/views/file_view/tab_note.h"
#include "ui/views/file_view/tab_hover.h"
#include "ui/views/file_view/welcome_hints.h"
#include "ui/views/file_view/preview_tab_body.h"
#include "ui/views/file_view/preview_tab_texts.h"
#include "ui/views/file_view/shaped_text_key.h"
#include "ui/views/file_view/terminal_session.h"

namespace quorin::ui {

// A tab keeps at most this many shaped rows unless the frame gives it
// another limit; the oldest shaped go first.
inline constexpr std::size_t kShapedRowLimit = 4096;

// A listing in the background shows "Loading…" only once it has taken this
// long, so a folder that lands quickly never flashes it: its overlay level
// then steps to kLoadingOverlayShown.
inline constexpr std::chrono::milliseconds kLoadingOverlayDelay{500};
inline constexpr float kLoadingOverlayShown = 0.5F;

// One tab of a pane as the window holds it: the folder model it shows and
// the screen state of its view. Operations of the folder model take the
// model part; the window's own take the whole tab, and after a model step
// the view follows what the model noted (see follow_model_changes).
struct Tab : fs::FileTab {
  Tab() = default;
  // A tab built by the folder model, with its view at rest.
  explicit Tab(fs::FileTab model) : fs::FileTab(std::move(model)) {}

  // The terminal of a terminal tab.
  std::unique_ptr<TerminalSession> terminal;

  // The filter bar's field, as typed; the filter in force is the model's.
  text::TextField filter_field;

  // Set while a preview tab placed from this tab's group shows what the
  // tab selects: its own details panel then steps aside (see
  // side_details_shown). The value names the placement, so that undoing
  // it clears exactly the tabs it marked; 0 is no mark.
  std::uint64_t preview_feed_mark = 0;

  // Labels: the title, the breadcrumb parts, the footer's counts and the
  // listing's status, each shaped from the model's text.
  TabLabel display_name_label;
  // A preview tab's chip: what it follows ("◈ Following window 2 · group
  // 1"); its button opens the follow menu.
  TabLabel preview_chip_label;
  // What the chip's text was made from; none until it is made, and again
  // when the language changes, so the text is made anew only then.
  std::optional<ChipFacts> preview_chip_facts;
  // A preview tab's body: its display state with the message and lines
  // shaped for it.
  PreviewTabBody preview_body;
  std::vector<TabLabel> breadcrumb_labels;
  TabLabel folder_count_label;
  TabLabel file_count_label;
  std::optional<TabLabel> hidden_count_label;
  std::optional<TabLabel> listing_status_label;
  std::optional<TabLabel> loading_label;
  std::optional<WelcomeHints> welcome_hints;
  // What happened to the tab while it was not shown.
  TabNotes notes;
  // One title and one item count per group, shaped for the group headers
  // at the font size they were shaped at, for the model's grouping
  // `group_labels_revision`.
  std::vector<TabLabel> group_labels;
  std::vector<TabLabel> group_count_labels;
  // The same for each column of the columns view, column by column.
  std::vector<std::vector<TabLabel>> column_group_labels;
  std::vector<std::vector<TabLabel>> column_group_count_labels;
  float group_label_font_size = 0.0F;
  std::uint64_t group_labels_revision = 0;

  // The row cache: one slot per entry (grown as entries come), the shaping
  // order (entry indices, oldest first), how many shaped rows are kept (the
  // frame sets it from what is on screen), the item font size they were
  // shaped at and "…" at that size.
  std::vector<std::shared_ptr<ShapedRow>> row_cache;
  std::deque<std::uint32_t> shaped_row_window;
  std::size_t shaped_row_limit = kShapedRowLimit;
  float row_font_size = 0.0F;
  std::shared_ptr<const text::TextLayout> ellipsis_label;
  std::unordered_set<fs::IconKey, fs::IconKeyHash> shaped_icon_keys;

  // When the tab's background listing started (none once its overlay
  // shows), and the level of its "Loading…" overlay.
  std::optional<std::chrono::steady_clock::time_point> loading_start;
  float loading_overlay = 0.0F;

  // Pointer state and animations.
  std::optional<std::size_t> hovered_row;
  std::optional<std::size_t> pressed_row;
  // The pointer's markers beside the hovered row, kept by hover tracking.
  TabHoverMarks hover_marks;
  FolderPeek peek;
  std::optional<GroupFoldAnimation> group_animation;
  // The level the icons view shows: glides between levels (a fraction lies
  // between two) and jumps where no transition is wanted.
  float shown_icon_level = 0.0F;
  ArrangementCache arrangement_cache;
  // The items the grid drew last frame, gliding into new slots after a
  // reflow.
  ItemMoves item_moves;
  // Set when a font, scale or language change shaped the tab's texts again,
  // for the frame after it: the items then take their new slots in place.
  bool relabelled = false;
  // The ring around the cursor item the window just put the cursor on.
  std::optional<CursorPulse> cursor_pulse;

  // Scroll offsets.
  float breadcrumb_scroll = 0.0F;
  bool cursor_scroll_pending = false;
  float list_scroll = 0.0F;
  std::optional<ScrollMarks> scroll_marks;

  // The gallery: where it stands and where it glides to. Set by code that
  // places the gallery freely (a drag or wheel over the strip), the pin
  // makes the next frame step leave the target where it was put.
  float gallery_index = 0.0F;
  float gallery_target = 0.0F;
  bool gallery_target_pinned = false;
  // How far a sliding gallery strip has come out (0 hidden, 1 out), the
  // gallery area's extra top offset, the info panel's scroll offsets and
  // how far the strip's and the details panel's side choosers have fanned
  // out (each opens while it is dragged).
  float gallery_strip_reveal = 1.0F;
  float gallery_top_offset = 0.0F;
  float gallery_info_scroll_x = 0.0F;
  float gallery_info_scroll_y = 0.0F;
  float gallery_side_fan = 0.0F;
  float gallery_details_fan = 0.0F;
  // The side chooser being dragged, and where its region would go.
  ChooserDrag chooser_drag;

  // What the preview stage shows of the current item: its zoom and pan,
  // rotation and page, and the zoom and rotation each item was last shown
  // at.
  float zoom = 1.0F;
  float preview_pan_x = 0.0F;
  float preview_pan_y = 0.0F;
  float preview_rotation = 0.0F;
  std::uint16_t current_page = 0;
  // How a paged preview lays its pages out (0 one page, 1 a continuous
  // strip, 2 two pages side by side) and how far the strip is scrolled.
  std::uint8_t page_layout = 0;
  float page_scroll = 0.0F;
  // A zoom step's short swell (pictures draw at zoom x (1 + 0.04 x bump)),
  // how far the full picture has faded in over its thumbnail, how long the
  // shown item has waited for its preview (seconds) and the loading
  // spinner's angle (radians).
  float zoom_bump = 0.0F;
  float image_fade = 1.0F;
  float pending_seconds = 0.0F;
  float spinner_phase = 0.0F;
  // The shown item those waits and fades belong to; another item starts
  // them over.
  std::string preview_wait_item;
  // How far the card's button row has slid out of its toggle (0..1).
  float toolbar_reveal = 0.0F;
  // The info panel's message as last shaped, and the one its painter asked
  // for since: painters only read shaped text, so a new message is handed
  // to the frame's shaping pass and shows one frame later. The painter of
  // a const tab writes the request, hence mutable.
  std::optional<ShapedStatusMessage> status_message;
  mutable std::optional<PendingStatusText> pending_status_text;
  std::map<std::string, float, std::less<>> item_zooms;
  std::map<std::string, float, std::less<>> item_rotations;

  // The columns view: each column's scroll offset and width, the strip's
  // horizontal scroll, the preview column's width (the one the user
  // dragged it to, kept once set, and the one it has now), the column
  // whose right edge the pointer is on (its resize grip shows) and what a
  // second press on a grip gives back.
  std::vector<float> column_scrolls;
  std::vector<ColumnWidth> column_widths;
  float columns_scroll_x = 0.0F;
  float column_preview_user_width = 0.0F;
  bool column_preview_user_set = false;
  float column_preview_width = 0.0F;
  std::optional<std::size_t> columns_active_edge;
  std::optional<ColumnFitUndo> column_fit_undo;
};

// A tab with neither sub-view that is not a sidebar section.
bool is_plain_folder_tab(const Tab& tab);

// The details and icons views keep a details panel beside the list.
bool has_side_details(const Tab& tab);
// That panel shows: the tab has not closed it and no preview tab it feeds
// stands in for it.
bool side_details_shown(const Tab& tab);

}  // namespace quorin::ui
