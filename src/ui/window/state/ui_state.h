#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fs/search/window_search.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/labels/tab_label.h"
#include "fs/watch/dir_watcher.h"
#include "fs/watch/folder_images.h"
#include "preview/requests/preview_state.h"
#include "store/settings/columns_book.h"
#include "text/font_context.h"
#include "ui/chrome/activity/activity_panel.h"
#include "ui/overlays/dialogs/archive_password_dialog.h"
#include "ui/views/preview/find/find_bar_state.h"
#include "ui/views/preview/preview_password.h"
#include "ui/views/preview/sheet_selection_bar.h"
#include "ui/window/state/drag_in_state.h"
#include "ui/window/state/drop_paste.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/overlays/dialogs/hide_pattern_dialog.h"
#include "ui/overlays/dialogs/layout_template_dialog.h"
#include "ui/overlays/dialogs/paste_conflict_dialog.h"
#include "ui/overlays/menus/context_menu.h"
#include "ui/overlays/menus/follow_menu.h"
#include "ui/overlays/menus/shell_menu_probe.h"
#include "ui/window/state/follow_state.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/overlays/placement/preview_placement.h"
#include "ui/window/state/window_frame_facts.h"
#include "ui/window/state/wheel_state.h"
#include "ui/window/state/paste_wait.h"
#include "ui/kit/input/keyboard_state.h"
#include "ui/views/rename/batch_rename_session.h"
#include "ui/window/state/hover_marks.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/pane_node.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/chrome/window_panes/window_panes.h"
#include "ui/overlays/picker/folder_picker.h"
#include "ui/window/state/pointer_state.h"
#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/overlays/bookmarks/bookmark_form.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"
#include "ui/chrome/sidebar/sidebar_box.h"
#include "ui/chrome/sidebar/sidebar_hover_tip.h"
#include "ui/chrome/tabs/tab_transfer.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/rename/inline_rename.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/overlays/toplayer/top_layer_state.h"
#include "ui/chrome/transfers/transfer_pill.h"
#include "ui/overlays/toplayer/key_reference_texts.h"
#include "ui/window/state/vim_pending_keys.h"
#include "ui/window/state/visual_anchor.h"
#include "ui/kit/scrollbars/scrollbar_key.h"
#include "ui/overlays/palette/palette_slot.h"

namespace quorin::ui {

// The folder picker's own embedded pane, outside the tree, and where its
// view is shown.
struct PickerPane {
  Pane pane;
  Rect view_rect;
};

struct GpuAdapterChoice {
  std::optional<std::string> name;
};

// The pane-and-tab part of one window's state. Other parts of the window
// state (sidebar, dialogs, menus, toasts, the name search, the activity
// panel) belong to their own subsystems and are added beside these.
// A filter hit its menu asks to open: `row` the hit; `which` 0 its own
// folder, 1 the folder holding it, 2 nothing; `where` 2 the focused tab, 0
// a new tab behind the others, 1 a new active tab.
struct LocalOpenRequest {
  std::uint64_t row = 0;
  std::uint8_t which = 2;
  std::uint8_t where = 2;
  bool operator==(const LocalOpenRequest&) const = default;
};

struct TagImportMailbox;

struct UiState {
  PaneNode pane_root;
  std::uint32_t focused_pane_id = 0;
  std::uint32_t next_pane_id = 0;  // pane and split ids come from this one counter
  float pane_area_width = 0.0F;
  // Workers call this (from any thread) after queueing a result.
  std::shared_ptr<const std::function<void()>> wake;
  std::optional<ui::TabLabel> drag_label;  // shown beside the pointer while something is dragged
  float drag_label_x = 0.0F;
  float drag_label_y = 0.0F;
  double pointer_x = 0.0;
  double pointer_y = 0.0;
  std::optional<PickerPane> picker;
  // The folder picker dialog: purpose, rail, texts and fade; its view is
  // `picker` while it is open.
  FolderPicker folder_picker{};
  // The file-view scrollbar under the pointer, kept by the hover tracker.
  std::optional<ScrollbarKey> hovered_scrollbar{};
  KeyboardState keyboard;
  WindowFrameFacts frame;
  // The window's one pop-up menu, open or fading out, and what its tab
  // menu or quick-bar item menu acts on: the tab's index in the menu's
  // source pane, or the item's index in the stored quick-bar list.
  ContextMenu context_menu{};
  std::optional<std::size_t> menu_tab_index{};
  std::optional<std::size_t> menu_quick_bar_item{};
  // The workers reading the system items of the file and background menus
  // for the Context Menu Order page, and what they read until the page
  // takes it; both are dropped once the page is closed.
  std::vector<ShellMenuProbe> menu_probes{};
  std::vector<ProbedMenu> probed_menus{};
  // The main menu and the small menus asked after a drop or in a text
  // preview.
  SmallMenus small_menus{};
  // Picking where a new preview tab goes.
  PreviewPlacement preview_placement{};
  // The items across the top and their pop-ups.
  QuickBar quick_bar{};
  // The sidebar's name search: the running search and its hits.
  fs::WindowSearch name_search{};
  // The modal dialogs, open or fading out.
  ConfirmDialog confirm_dialog{};
  // What the open confirmation asks about, waiting for its answer: at most
  // one operation per payload, run against the window once accepted.
  std::vector<std::pair<ConfirmPayload, std::function<void(UiState&)>>> confirm_steps{};
  ArchivePasswordDialog archive_password_dialog{};
  // The password box over a preview that needs one (an encrypted archive
  // entry or location, a locked PDF), and the go-to-page field of a paged
  // preview; both typed on the card itself.
  std::optional<PreviewPasswordPrompt> preview_password{};
  std::optional<PageJumpInput> page_jump{};
  // The find bar over one pane's text or spreadsheet preview, while open.
  std::optional<FindBarState> find_bar{};
  // The bar naming the cells selected in the focused spreadsheet preview.
  std::optional<SheetSelectionBar> sheet_bar{};
  HidePatternDialog hide_pattern_dialog{};
  LayoutTemplateDialog layout_template_dialog{};
  PasteConflictDialog paste_conflict_dialog{};
  // The menu of what a preview tab can follow, opened from its follow button;
  // the pane whose follow button asked for it, until the application builds
  // it; what this window shows of follows across windows; and the restored
  // follows of groups of other windows, until those windows exist.
  FollowMenu follow_menu{};
  std::optional<std::uint32_t> follow_menu_request{};
  FollowState follow_state{};
  std::vector<PendingRemoteFollow> pending_remote_follows{};
  // The bookmark form and the bookmarks popup, open or fading out.
  BookmarkForm bookmark_form{};
  BookmarksPopup bookmarks_popup{};
  // Short notices in the window's bottom corner, newest last.
  ToastList toasts{};
  // The running search for tags other programs left on files, while it runs.
  std::shared_ptr<TagImportMailbox> tag_import{};
  // The folder the newest notice's "Open Folder" button opens (a written
  // export's folder), until pressed or replaced.
  std::optional<std::string> pending_open_folder{};
  // The pastes dropped into this window whose new items it selects.
  PasteWait pastes{};
  // The running and recently finished file jobs at the bottom centre.
  TransferPill transfer_pill{};
  // The tooltip, the vim status line and popup, and the diagnostic readouts.
  TopLayer top_layer{};
  // The sidebar row tip while one is hovered.
  std::optional<SidebarHoverTip> sidebar_tip{};
  // Whether the activity panel is open, and the panel itself (its list,
  // search, hover and texts survive closing).
  bool activity_panel_open = false;
  ActivityPanel activity{};
  // The vim key reference card ("?" in the file view).
  VimKeyReference key_reference{};
  // The vim layer's pending keys of the file view (with its visual-mode
  // flag) and of the sidebar, and where visual mode started.
  VimPendingKeys file_vim{};
  VimPendingKeys sidebar_vim{};
  // The palette's pending keys in its vim normal mode.
  VimPendingKeys palette_vim{};
  std::optional<VisualAnchor> visual_anchor{};
  // Press flags, pending release actions, click records and the drag
  // capture of the pointer.
  PointerState pointer{};
  // Trackpad gesture, notch remainders, pinch and the sort or grouping
  // steps whose rebuild waits for the next frame.
  WheelState wheel{};
  // Requests UI code leaves for the window-event handler, which carries
  // them out after the event (they end the window or replace state the
  // caller still holds). Each is emptied when carried out.
  std::optional<std::pair<float, float>> request_window_size{};  // logical width, height
  bool request_quit = false;
  bool request_relaunch = false;
  // The palette's "Check for Updates": a check the user asked for.
  bool request_update_check = false;
  // The GPU adapter chosen in the settings (its name; none for the
  // automatic choice): every window is rebuilt on it.
  std::optional<GpuAdapterChoice> request_gpu_adapter{};
  // Files whose drag left the window, handed to the system's drag after
  // the event (the last deferred request).
  std::optional<std::vector<std::string>> request_drag_out{};
  // Requests of the menu actions, taken after the event that made them: a
  // filter hit to open from its menu, and text for the clipboard.
  LocalOpenRequest pending_local_open{};
  std::optional<std::string> pending_clipboard_text{};
  // The window's own detail column sets ("This window only"); none: the
  // global book's.
  std::optional<store::ColumnsBook> window_columns{};
  // The id of the saved layout this window shows, if any (changed through
  // set_active_layout), and whether the window's title must be made anew.
  std::optional<std::uint64_t> active_layout{};
  bool layout_title_dirty = false;
  // A saved layout (its index in the library) a Layouts row asked for: the
  // application switches this window to it, or raises the window that
  // already shows it.
  std::optional<std::size_t> request_layout_switch{};
  // The small labels the window's painters share (shape_all_ui_texts).
  SharedLabels shared_labels{};
  // Keeping the shown folders in sync with the disk; made on first use.
  std::unique_ptr<fs::DirWatcher> watcher{};
  // The folders the window's last file drop concerns, with its generation.
  std::optional<DropRefresh> drop_refresh{};
  // The Trash generation this window's Trash tabs were last listed at, and
  // the archive unlocks its archive tabs were last listed at.
  std::uint64_t seen_trash_generation = 0;
  std::uint64_t seen_archive_unlocks = 0;
  // The volumes generation and the device revision this window's This PC
  // and device tabs were last listed at.
  std::uint64_t seen_volumes_generation = 0;
  std::uint64_t seen_devices_revision = 0;
  // The folders whose pictures a preview shows (rebuilt by every frame)
  // and the last image list found in each.
  std::vector<std::string> previewed_folders{};
  fs::FolderImageTable folder_images{};
  // The batch rename running on one of the panes, and its bar's hovered
  // element.
  std::optional<BatchRenameSession> batch_rename{};
  RenameBarHover rename_hover{};
  // A tab dragged out of the window; the application places it. At most
  // one: a newer one replaces it.
  std::optional<PendingTabTransfer> torn_tab{};
  // Set by the application while a tab drag hovers another of its windows:
  // this window's hover stays as it was.
  bool pointer_over_other_window = false;
  // Set by the application while one of this window's tabs is dragged
  // where letting it go takes it out of the window.
  bool drag_out_hint = false;
  // A tab of another window is dragged over this one: the drag label shows
  // its name where it would land.
  bool foreign_tab_hover = false;
  // Unique in the process and never reused: what follow targets name a
  // window by, so they survive changes of the window list.
  std::uint64_t window_serial = 0;
  // Files dragged in from other programs: the hover, the refusals logged
  // and a drop waiting for the confirmation menu.
  DragInState drag_in{};
  // What lies under the pointer (toolbar element, dividers, header cells,
  // pop-up zones) and the pointer shape last set.
  HoverMarks hover{};
  // The sidebar: its sections, panels, animations, hover and keyboard focus.
  SidebarBox sidebar{};
  // The item whose name is being edited in place.
  std::optional<InlineRename> inline_rename{};
  // The settings overlay (settings view, search, path mode and its pages),
  // made on first use (palette_of), and its request that the application
  // apply a new preview-cache level.
  PaletteSlot palette_state{};
  bool request_preview_cache_level = false;
  // The window's previews: what is decoding, decoded or failed, page counts
  // and PDF passwords, and the channel its decode threads answer on.
  preview::PreviewState preview{};
  // What the frame's preview steps keep of each tab between frames, with
  // the playback of the tabs that play a file through a plug-in.
  PreviewFrameMemory preview_memory{};
  // The text-cache notice may show (again): armed at the start and once the
  // window's text cache has fallen to three quarters of its budget.
  bool text_cache_notice_armed = true;
};

// A new window's state: one pane, id 1, holding a tab for `start` with the
// view remembered for that folder, focused; the counter at 2. `width` is the window's content width.
UiState new_ui_state(const ui::TabContext& ctx, std::string_view start, std::function<void()> wake, float width);

// The pane with the id is the folder picker's.
bool is_picker_pane(const UiState& ui, std::uint32_t pane_id);
// The picker's pane when it has the id, else the tree's pane.
Pane* find_pane_cached(UiState& ui, std::uint32_t pane_id);
const Pane* find_pane_cached(const UiState& ui, std::uint32_t pane_id);

// The window's panes and what their tabs' background work shares, as the
// tab and pane operations take them.
WindowPanes window_panes(UiState& ui);

// The focused pane; its absence is an internal fault that ends the process.
Pane& focused_pane(UiState& ui);
const Pane& focused_pane_ro(const UiState& ui);
// The focused pane's active tab; the pane must have one.
Tab& focused_active_tab(UiState& ui);
// The focused pane's active tab, or none while the pane has no tab.
Tab* focused_tab_if_any(UiState& ui);

// The window's pane rectangles inside the content rectangle; while the
// folder picker shows its view, that pane alone.
PaneLayout layout_panes(const UiState& ui, const Rect& content);
// Gives the layout what the window's badges show of follows across windows.
void mark_window_follows(PaneLayout& layout, const FollowState& follow);

// Gives the filter focus to the pane (or, with `some` false, to none).
void set_filter_focus_pane(UiState& ui, bool some, std::uint32_t pane_id);
// The pane whose filter box has the keyboard focus.
std::optional<std::uint32_t> filter_focus_pane(const UiState& ui);
// Inserts typed text into the filter field of the active tab of the pane
// holding the filter focus (an empty text deletes the selection) and, when
// the field changed, filters again. False when nothing changed or no pane
// holds the focus.
bool type_into_pane_filter(UiState& ui, std::string_view text, text::FontContext& fonts, const ui::TabContext& ctx);
// Moves the keyboard focus to the focused pane's filter box, with the caret
// at the end of its text, unless the pane shows only the start page or a
// preview or sidebar-section tab.
void focus_filter_box(UiState& ui);

// Shows the drag label at a position; the text is shaped once per drag and
// later calls only move it. True when something changed.
bool set_drag_label(UiState& ui, std::string_view text, const ui::TabContext& ctx, float x, float y);
// Removes the drag label; true when one was shown.
bool take_drag_label(UiState& ui);

}  // namespace quorin::ui
