#include "ui/window/input/window_key_services.h"

#include <algorithm>
#include <string>
#include <optional>
#include <utility>

#include "ui/window/input/action_table.h"
#include "ui/window/input/file_view_key_action.h"
#include "ui/window/actions/window_terminal.h"
#include "ui/window/context_menu/context_menu_input.h"
#include "ui/window/input/hover_refresh.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/input/confirm_dialog_input.h"
#include "ui/window/input/folder_picker_input.h"
#include "ui/window/text_routing/window_text_input.h"
#include "ui/window/find/find_bar_window.h"
#include "ui/window/geometry/pane_geometry.h"
#include "base/utf8_iter.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/menu_customize.h"
#include "ui/window/drag/drag_in.h"
#include "ui/window/input/sidebar_press.h"
#include "store/tags/shared_tags.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/overlays/bookmarks/bookmark_form.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/window/actions/preview_password_submit.h"
#include "ops/archivers/check_archive_password.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/window/geometry/card_field_anchor.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/views/preview/preview_lookup.h"
#include "preview/requests/image_records.h"
#include "ui/overlays/dialogs/archive_password_dialog.h"
#include "ui/window/actions/hide_pattern_actions.h"
#include "ui/window/actions/layout_template_actions.h"
#include "ui/overlays/dialogs/paste_conflict_input.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/input/capture_key_sequence.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/keyboard_shortcuts.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/path_mode.h"
#include "ui/window/input/pane_filter.h"
#include "ui/overlays/palette/palette_keys.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/views/rename/batch_rename_ops.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/window/actions/sidebar_editor_commit.h"
#include "ui/chrome/sidebar/panel_tab_drag.h"
#include "ui/window/drag/panel_tab_drop.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/chrome/sidebar/sidebar_focus_order.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/input/sidebar_key_action.h"
#include "ui/window/vim/file_view_vim_key.h"
#include "ui/window/vim/history_dropdown_vim_key.h"
#include "ui/window/vim/sidebar_keyboard.h"
#include "ui/window/vim/sidebar_vim_key.h"
#include "ui/window/vim/vim_key_reference.h"

namespace quorin::ui {

void WindowKeyServices::toggle_palette() {
  ui::toggle_palette(palette_of(w_.ui.palette_state), w_.fonts);
  w_.ui.palette_vim = VimPendingKeys{};
  palette_key_done(w_);
  refresh_cursor(w_);
}

void WindowKeyServices::open_location_entry() {
  open_path_mode(palette_of(w_.ui.palette_state), active_tab(focused_pane(w_.ui)),
                     w_.fonts);
}

bool WindowKeyServices::is_open(KeyLayer layer) const {
  switch (layer) {
    // A menu still waiting for its items takes keys only to be cancelled.
    case KeyLayer::ContextMenu: return w_.ui.context_menu.open && !w_.ui.context_menu.loading;
    case KeyLayer::PendingContextMenu: return w_.ui.context_menu.open && w_.ui.context_menu.loading;
    case KeyLayer::DropQuestion: return w_.ui.small_menus.drop_confirm.open;
    case KeyLayer::SidebarMenu: {
      const Sidebar& s = *w_.ui.sidebar;
      return s.tag_menu || s.bookmark_menu || s.layout_menu;
    }
    case KeyLayer::PasteConflict: return w_.ui.paste_conflict_dialog.open;
    case KeyLayer::ArchivePassword: return w_.ui.archive_password_dialog.open;
    case KeyLayer::HidePattern: return w_.ui.hide_pattern_dialog.open;
    case KeyLayer::LayoutTemplate: return w_.ui.layout_template_dialog.open;
    case KeyLayer::InlineRename: return w_.ui.inline_rename.has_value();
    case KeyLayer::BatchRename: return w_.ui.batch_rename.has_value();
    case KeyLayer::VimKeyReference: return w_.ui.key_reference.open;
    case KeyLayer::FollowMenu: return w_.ui.follow_menu.open;
    case KeyLayer::PreviewPlacement: return w_.ui.preview_placement.active;
    case KeyLayer::ActivitySearch:
      return activity_search_has_keyboard(w_.ui.activity, w_.ui.activity_panel_open);
    case KeyLayer::SidebarInlineEditor: return active_sidebar_field(*w_.ui.sidebar) != nullptr;
    case KeyLayer::SidebarSearch: return w_.ui.sidebar->filter.focused;
    case KeyLayer::BookmarkForm: return w_.ui.bookmark_form.open;
    case KeyLayer::BookmarksPopup: return w_.ui.bookmarks_popup.open;
    case KeyLayer::PreviewPassword: return w_.ui.preview_password && w_.ui.preview_password->focused;
    case KeyLayer::PageJump: return w_.ui.page_jump.has_value();
    case KeyLayer::FindBar: return w_.ui.find_bar && w_.ui.find_bar->focused;
    case KeyLayer::Palette: {
      const PaletteState* palette = find_palette(w_.ui.palette_state);
      return palette != nullptr && palette->shown;
    }
    default: return false;
  }
}

// A dialog with an input: Escape closes it (a password is wiped on the
// way), other keys edit the input.
void WindowKeyServices::dialog_field_key(KeyLayer layer, const platform::KeyInput& key) {
  // While the input method composes, every key is the field's.
  const bool composing = layer == KeyLayer::HidePattern && !w_.ui.hide_pattern_dialog.pattern.preedit.empty();
  if (!key.repeat && !composing && is_key(key, platform::KeyCode::Escape)) {
    if (layer == KeyLayer::ArchivePassword) {
      close_archive_password_dialog(w_.ui.archive_password_dialog);
    } else {
      close_hide_pattern_dialog(w_.ui.hide_pattern_dialog);
    }
    ui::sync_ime_allowed(w_);
    repaint();
    return;
  }
  WindowTextInput input(w_.ui, w_.fonts, w_.tabs);
  const TextFocusKind kind = text_focus_kind(w_.ui, input.routing().owners);
  if (edit_text_input(input.routing(), kind, key, w_.ui.keyboard.modifiers, system_pasteboard())) repaint();
  sync_ime_area();
}

// The rename editors: Enter commits (in the batch bar the row editor when
// it is open, else the whole batch), Escape closes, Tab in the bar moves
// between its two fields, other keys edit the text.
bool WindowKeyServices::rename_key(KeyLayer layer, const platform::KeyInput& key) {
  UiState& ui = w_.ui;
  const bool batch = layer == KeyLayer::BatchRename;
  if (is_key(key, platform::KeyCode::Escape)) {
    if (batch && ui.batch_rename && ui.batch_rename->row_editor) {
      ui.batch_rename->row_editor.reset();
    } else if (batch) {
      close_batch_rename(ui);
    } else {
      cancel_inline_rename(ui.inline_rename);
    }
    return true;
  }
  if (is_key(key, platform::KeyCode::Enter)) {
    if (!batch) {
      commit_inline_rename(ui, w_.tabs, w_.fonts);
    } else if (ui.batch_rename && ui.batch_rename->row_editor) {
      commit_batch_row_edit(*ui.batch_rename, w_.fonts);
    } else {
      apply_batch_rename(ui, w_.tabs, w_.fonts);
    }
    return true;
  }
  if (batch && ui.batch_rename && !ui.batch_rename->row_editor && is_key(key, platform::KeyCode::Tab)) {
    ui.batch_rename->focused_field = ui.batch_rename->focused_field == 0 ? 1 : 0;
    return true;
  }
  WindowTextInput input(w_.ui, w_.fonts, w_.tabs);
  const TextFocusKind kind = text_focus_kind(ui, input.routing().owners);
  return edit_text_input(input.routing(), kind, key, ui.keyboard.modifiers, system_pasteboard());
}

void WindowKeyServices::layer_key(KeyLayer layer, const platform::KeyInput& key) {
  switch (layer) {
    case KeyLayer::ContextMenu: context_menu_key(w_, key); return;
    case KeyLayer::PasteConflict:
      paste_conflict_key(w_.ui.paste_conflict_dialog, key, w_.ui.keyboard.modifiers);
      repaint();
      return;
    case KeyLayer::ArchivePassword:
      if (w_.ui.archive_password_dialog.password.preedit.empty() && is_key(key, platform::KeyCode::Enter)) {
        if (submit_archive_password(w_.ui)) ui::sync_ime_allowed(w_);
        repaint();
      } else {
        dialog_field_key(layer, key);
      }
      return;
    case KeyLayer::HidePattern:
      if (w_.ui.hide_pattern_dialog.pattern.preedit.empty() && is_key(key, platform::KeyCode::Enter)) {
        if (apply_hide_pattern(w_.ui, w_.tabs)) ui::sync_ime_allowed(w_);
        repaint();
      } else {
        dialog_field_key(layer, key);
      }
      return;
    case KeyLayer::LayoutTemplate:
      layout_template_key(w_.ui, w_.fonts, w_.tabs, key, w_.ui.keyboard.modifiers);
      repaint();
      return;
    case KeyLayer::InlineRename:
    case KeyLayer::BatchRename:
      if (rename_key(layer, key)) repaint();
      sync_ime_area();
      return;
    case KeyLayer::ActivitySearch: activity_search_key(key); return;
    case KeyLayer::FollowMenu:
      if (!key.repeat && is_key(key, platform::KeyCode::Escape)) close_follow_menu_if_open(w_.ui.follow_menu);
      repaint();
      return;
    case KeyLayer::PreviewPlacement:
      if (!key.repeat && is_key(key, platform::KeyCode::Escape)) close_preview_placement(w_.ui.preview_placement);
      repaint();
      return;
    case KeyLayer::SidebarInlineEditor: sidebar_input_key(key); return;
    case KeyLayer::SidebarSearch: sidebar_filter_key(key); return;
    case KeyLayer::BookmarkForm: bookmark_form_key(key); return;
    case KeyLayer::BookmarksPopup: bookmarks_popup_key(key); return;
    case KeyLayer::Palette: palette_key(key); return;
    case KeyLayer::PreviewPassword: preview_password_key(key); return;
    case KeyLayer::PageJump: page_jump_key(key); return;
    case KeyLayer::FindBar: find_bar_key(key); return;
    default: return;
  }
}

// The sidebar's inline inputs: Enter commits, Escape closes them all
// without committing, other keys edit the open one, the input method
// following its caret.
void WindowKeyServices::sidebar_input_key(const platform::KeyInput& key) {
  UiState& ui = w_.ui;
  const text::TextField* field = active_sidebar_field(*ui.sidebar);
  const bool composing = field != nullptr && !field->preedit.empty();
  if (!composing && (is_key(key, platform::KeyCode::Escape) || is_key(key, platform::KeyCode::Enter))) {
    if (is_key(key, platform::KeyCode::Escape)) {
      cancel_sidebar_editors(*ui.sidebar);
    } else {
      const std::uint64_t tags_before = store::tags_revision();
      commit_sidebar_editor(ui, w_.fonts);
      // A renamed tag retitles and relists its tabs.
      if (store::tags_revision() != tags_before) refresh_virtual_location_tabs(window_panes(ui), w_.tabs);
    }
    ui::sync_ime_allowed(w_);
    repaint();
    return;
  }
  edit_field(TextFocusKind::SidebarEditor, key);
}

void WindowKeyServices::edit_field(TextFocusKind kind, const platform::KeyInput& key) {
  WindowTextInput input(w_.ui, w_.fonts, w_.tabs);
  if (edit_text_input(input.routing(), kind, key, w_.ui.keyboard.modifiers, system_pasteboard())) refresh();
  sync_ime_area();
}

// The sidebar's filter: Escape empties it and gives the keyboard back,
// other keys edit it.
void WindowKeyServices::sidebar_filter_key(const platform::KeyInput& key) {
  SidebarFilter& filter = w_.ui.sidebar->filter;
  if (filter.field.preedit.empty() && is_key(key, platform::KeyCode::Escape)) {
    if (store::vim_mode() && sidebar_has_keyboard(w_.ui)) {
      // The keyboard goes back to the sidebar's entries, the query stays.
      filter.focused = false;
      focus_entry_at(*w_.ui.sidebar, focus_order(*w_.ui.sidebar), 0);
    } else if (!filter.field.text.empty()) {
      // A query is emptied first; the field keeps the keyboard.
      clear_sidebar_filter(*w_.ui.sidebar, w_.ui.name_search, w_.fonts);
      filter.focused = true;
    } else {
      filter.focused = false;
    }
    ui::sync_ime_allowed(w_);
    repaint();
    return;
  }
  edit_field(TextFocusKind::SidebarFilter, key);
}

// The bookmark form: Enter, Escape and the arrows are its own while no
// text is being composed; other keys edit its open field.
void WindowKeyServices::bookmark_form_key(const platform::KeyInput& key) {
  BookmarkForm& form = w_.ui.bookmark_form;
  const text::TextField* field = bookmark_form_text_field(form);
  if (field != nullptr && field->preedit.empty()) {
    std::optional<BookmarkFormKey> own;
    if (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter)) {
      own = BookmarkFormKey::Enter;
    } else if (is_key(key, platform::KeyCode::Escape)) {
      own = BookmarkFormKey::Escape;
    } else if (!form.new_folder_editing && is_key(key, platform::KeyCode::ArrowUp)) {
      own = BookmarkFormKey::Up;
    } else if (!form.new_folder_editing && is_key(key, platform::KeyCode::ArrowDown)) {
      own = BookmarkFormKey::Down;
    }
    if (own) {
      ui::bookmark_form_key(form, w_.fonts, *own);
      ui::sync_ime_allowed(w_);
      repaint();
      return;
    }
  }
  edit_field(TextFocusKind::BookmarkFormField, key);
}

// The bookmarks popup: Enter ends a rename, Escape drops it or closes the
// popup; other keys edit the rename or the search field (the rows follow
// the search on the next frame).
void WindowKeyServices::bookmarks_popup_key(const platform::KeyInput& key) {
  BookmarksPopup& popup = w_.ui.bookmarks_popup;
  const text::TextField& field = popup.rename ? popup.rename->field : popup.search;
  if (field.preedit.empty()) {
    if (popup.rename && (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter))) {
      bookmarks_popup_commit_rename(popup, w_.fonts);
      repaint();
      return;
    }
    if (is_key(key, platform::KeyCode::Escape)) {
      if (popup.rename) {
        popup.rename.reset();
      } else if (!popup.search.text.empty()) {
        // A search is emptied first; the list follows on the next frame.
        text::clear_text_field(popup.search);
        text::relayout_text_field(popup.search, w_.fonts);
      } else {
        close_bookmarks_popup(popup);
        ui::sync_ime_allowed(w_);
      }
      repaint();
      return;
    }
  }
  edit_field(TextFocusKind::BookmarksPopupSearch, key);
}

// The palette takes every key while it is shown.
void WindowKeyServices::palette_key(const platform::KeyInput& key) { capture_key_sequence(w_, key); }

// The preview's password box: Enter tries the password, Escape gives the
// keyboard back to the view, other keys edit the (secret) field.
void WindowKeyServices::preview_password_key(const platform::KeyInput& key) {
  PreviewPasswordPrompt& prompt = *w_.ui.preview_password;
  if (prompt.field.preedit.empty() && !key.repeat && is_key(key, platform::KeyCode::Escape)) {
    prompt.focused = false;
    ui::sync_ime_allowed(w_);
    repaint();
    return;
  }
  if (prompt.field.preedit.empty() && (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter))) {
    if (submit_preview_password(w_.ui, w_.fonts, w_.tabs, ops::check_archive_password)) repaint();
    return;
  }
  edit_field(TextFocusKind::PreviewPassword, key);
}

// The go-to-page field: Enter goes to the typed page (counted from 1, the
// last page at most) and closes it, Escape closes it, other keys type
// digits.
void WindowKeyServices::page_jump_key(const platform::KeyInput& key) {
  UiState& ui = w_.ui;
  const bool enter = is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter);
  if (!enter && !is_key(key, platform::KeyCode::Escape)) {
    edit_field(TextFocusKind::PageJump, key);
    return;
  }
  const std::string typed = ui.page_jump->field.text;
  const std::uint32_t pane_id = ui.page_jump->pane_id;
  ui.page_jump.reset();
  Pane* pane = find_pane_cached(ui, pane_id);
  if (enter && pane != nullptr && !pane->tabs.empty()) {
    Tab& tab = active_tab(*pane);
    const std::optional<std::string> item = shown_preview_item(ui, tab);
    const std::optional<std::uint16_t> pages = item ? preview::cached_page_count(ui.preview, *item) : std::nullopt;
    std::uint64_t n = 0;
    const bool number = !typed.empty() && typed.size() <= 9 &&
                        std::ranges::all_of(typed, [](char c) { return c >= '0' && c <= '9'; });
    if (number) n = std::stoull(typed);
    if (pages && n >= 1) {
      const auto page = static_cast<std::uint32_t>(std::min<std::uint64_t>(n, *pages) - 1);
      // The card places the page: the strip scrolls to put its top at
      // the card's top.
      const auto [width, height] = logical_window_size(w_);
      const std::optional<CardFieldAnchor> anchor =
          card_field_anchor(ui, pane_id, static_cast<float>(width), static_cast<float>(height));
      if (anchor) {
        go_to_page(tab, page, *pages, anchor->panel, page_aspect(WindowPreviewLookup(ui.preview), *item));
      } else {
        set_preview_page(tab, page, *pages);
      }
    }
  }
  ui::sync_ime_allowed(w_);
  repaint();
}

// The find bar's field: Enter or F3 goes to the next match, Shift to the
// previous one; Escape closes the bar; other keys edit the query, which
// is searched again at once.
void WindowKeyServices::find_bar_key(const platform::KeyInput& key) {
  UiState& ui = w_.ui;
  const auto [width, height] = logical_window_size(w_);
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const bool composing = !ui.find_bar->query.preedit.empty();
  const bool step = is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter) ||
                    is_key(key, platform::KeyCode::F3);
  if (!composing && step) {
    const bool back = (ui.keyboard.modifiers & platform::kModShift) != 0;
    if (find_bar_step(ui, back ? -1 : 1, w, h)) refresh();
    sync_ime_area();
    return;
  }
  if (!composing && is_key(key, platform::KeyCode::Escape)) {
    close_find_bar(ui);
    ui::sync_ime_allowed(w_);
    refresh();
    return;
  }
  WindowTextInput input(ui, w_.fonts, w_.tabs);
  if (edit_text_input(input.routing(), TextFocusKind::FindBar, key, ui.keyboard.modifiers, system_pasteboard())) {
    find_bar_search(ui, w, h);
    refresh();
  }
  sync_ime_area();
}

void WindowKeyServices::focus_sidebar_search() { focus_sidebar_filter(w_.ui); }

// The activity panel's search: Escape empties it (an empty one gives the
// keyboard back), other keys edit it.
void WindowKeyServices::activity_search_key(const platform::KeyInput& key) {
  UiState& ui = w_.ui;
  if (ui.activity.search->preedit.empty() && is_key(key, platform::KeyCode::Escape)) {
    if (!clear_activity_search(ui.activity, ui.activity_panel_open)) ui.activity.search_focused = false;
    ui::sync_ime_allowed(w_);
    repaint();
    return;
  }
  edit_field(TextFocusKind::ActivitySearch, key);
}

// Every key of a focused filter box ends with the input method following
// the box (Enter and Escape take the focus from it).
void WindowKeyServices::pane_filter_key(const platform::KeyInput& key) {
  WindowTextInput input(w_.ui, w_.fonts, w_.tabs);
  const PaneFilterKey outcome =
      ui::pane_filter_key(input.routing(), key, w_.ui.keyboard.modifiers, system_pasteboard());
  if (outcome.action) run_action(w_, *outcome.action);
  if (outcome.changed) refresh();
  sync_ime_area();
}

void WindowKeyServices::sync_ime_area() { ui::sync_ime_area(w_); }

// The confirmation takes its dismissing keys while it is open; the folder
// picker its Escape and Enter, leaving the others to its folder view.
bool WindowKeyServices::own_key(KeyLayer layer, const platform::KeyInput& key) {
  switch (layer) {
    case KeyLayer::ConfirmDialog: return confirm_dialog_key(w_.ui, key);
    case KeyLayer::FolderPicker: return folder_picker_key(w_.ui, w_.fonts, key, w_.host.folder_picker_services());
    default: return false;
  }
}

void WindowKeyServices::cancel_drop_question(std::string_view reason) { cancel_pending_drop(w_.ui, reason); }
void WindowKeyServices::cancel_pending_context_menu() { close_context_menu(w_.ui.context_menu); }

bool WindowKeyServices::sidebar_menu_accelerator(std::string_view typed) {
  std::size_t pos = 0;
  const char32_t c = base::next_code_point(typed, pos);
  if (pos != typed.size()) return false;
  const std::optional<char32_t> folded = key_matches_accelerator(c, store::menu_accel_case_sensitive());
  if (!folded || !run_sidebar_menu_accelerator(w_.ui, w_.tabs, w_.fonts, *folded)) return false;
  refresh();
  return true;
}

bool WindowKeyServices::capturing_shortcut() const {
  const PaletteState* palette = find_palette(w_.ui.palette_state);
  return palette != nullptr && palette->shown && pages::KeyboardShortcuts::recording(*palette);
}
bool WindowKeyServices::focus_find_bar() { return ui::focus_find_bar(w_.ui, w_.fonts); }
bool WindowKeyServices::sidebar_has_keyboard_focus() const { return sidebar_has_keyboard(w_.ui); }

void WindowKeyServices::history_dropdown_vim_key(const platform::KeyInput& key) {
  const HistoryDropdownVimHooks hooks{.show_key_reference = [this] { open_vim_key_reference(w_.ui, w_.fonts); },
                                      .repaint = [this] { refresh(); }};
  ui::history_dropdown_vim_key(w_.ui, w_.tabs, key, hooks);
}

bool WindowKeyServices::sidebar_vim_key(const platform::KeyInput& key) {
  const SidebarVimHooks hooks{.run_action = [this](store::SidebarKeyAction action) { sidebar_key_action(w_, action); },
                              .show_key_reference = [this] { open_vim_key_reference(w_.ui, w_.fonts); },
                              .repaint = [this] { repaint(); }};
  return ui::sidebar_vim_key(w_.ui, w_.fonts, key, w_.ui.keyboard.modifiers, hooks);
}
void WindowKeyServices::update_cursor() { refresh_cursor(w_); }

// What lies under the still pointer may have moved with the key (a typed
// filter lists other rows there): the hover follows before the repaint.
void WindowKeyServices::refresh() {
  refresh_hover(w_);
  repaint();
}

void WindowKeyServices::repaint() { w_.host.repaint(); }

// A key ends the wait for a slow second click on a folder.
void WindowKeyServices::drop_delayed_folder_press() { w_.ui.pointer.delayed_folder_press.reset(); }

void WindowKeyServices::hide_vim_key_reference() { w_.ui.key_reference.open = false; }

// Escape ends a sidebar press or drag without effect: a pressed or dragged
// row first, else a dragged panel tab (the sidebar's menus and pop-overs
// do not take it here).
bool WindowKeyServices::sidebar_escape() {
  Sidebar& s = *w_.ui.sidebar;
  const bool row = std::exchange(s.row_drag, std::nullopt).has_value();
  const bool menu_row = std::exchange(s.menu_row_drag, std::nullopt).has_value();
  if (!row && !menu_row && !abandon_panel_tab_drag(w_.ui)) return false;
  refresh_cursor(w_);
  repaint();
  return true;
}

bool WindowKeyServices::vim_key(const platform::KeyInput& key) {
  const FileViewVimHooks hooks{.run_command = [this](store::FileCommand command) { file_view_key_action(w_, command); },
                                   .show_key_reference = [this] { open_vim_key_reference(w_.ui, w_.fonts); },
                                   .repaint = [this] { repaint(); }};
  return file_view_vim_key(w_.ui, w_.tabs, key, w_.ui.keyboard.modifiers, hooks);
}

bool WindowKeyServices::terminal_key(const platform::KeyInput& key) { return terminal_window_key(w_, key); }

}  // namespace quorin::ui
