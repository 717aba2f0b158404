#include "app/actions/window_key_services.h"

#include <optional>
#include <utility>

#include "app/actions/context_menu_input.h"
#include "app/actions/file_view_key_action.h"
#include "app/actions/run_action.h"
#include "app/actions/window_terminal.h"
#include "app/events/hover_refresh.h"
#include "app/events/text_input.h"
#include "store/tags/shared_tags.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/overlays/bookmarks/bookmark_form.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/overlays/dialogs/archive_password_dialog.h"
#include "ui/window/actions/hide_pattern_actions.h"
#include "ui/overlays/dialogs/paste_conflict_input.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/palette/palette_list_key.h"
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
#include "ui/window/actions/sidebar_search.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/vim/file_view_vim_key.h"
#include "ui/window/vim/vim_key_reference.h"

namespace quorin::app {

void WindowKeyServices::toggle_palette() {
  ui::toggle_palette(ui::palette_of(window_.ui.palette_state), app_.fonts);
  repaint();
}

void WindowKeyServices::open_location_entry() {
  ui::open_path_mode(ui::palette_of(window_.ui.palette_state), ui::active_tab(ui::focused_pane(window_.ui)),
                     app_.fonts);
}

bool WindowKeyServices::is_open(ui::KeyLayer layer) const {
  switch (layer) {
    case ui::KeyLayer::ContextMenu: return window_.ui.context_menu.open;
    case ui::KeyLayer::PasteConflict: return window_.ui.paste_conflict_dialog.open;
    case ui::KeyLayer::ArchivePassword: return window_.ui.archive_password_dialog.open;
    case ui::KeyLayer::HidePattern: return window_.ui.hide_pattern_dialog.open;
    case ui::KeyLayer::InlineRename: return window_.ui.inline_rename.has_value();
    case ui::KeyLayer::BatchRename: return window_.ui.batch_rename.has_value();
    case ui::KeyLayer::VimKeyReference: return window_.ui.key_reference.open;
    case ui::KeyLayer::FollowMenu: return window_.ui.follow_menu.open;
    case ui::KeyLayer::ActivitySearch:
      return ui::activity_search_has_keyboard(window_.ui.activity, window_.ui.activity_panel_open);
    case ui::KeyLayer::SidebarInlineEditor: return ui::active_sidebar_field(*window_.ui.sidebar) != nullptr;
    case ui::KeyLayer::SidebarSearch: return window_.ui.sidebar->filter.focused;
    case ui::KeyLayer::BookmarkForm: return window_.ui.bookmark_form.open;
    case ui::KeyLayer::BookmarksPopup: return window_.ui.bookmarks_popup.open;
    case ui::KeyLayer::Palette: {
      const ui::PaletteState* palette = ui::find_palette(window_.ui.palette_state);
      return palette != nullptr && palette->shown;
    }
    default: return false;
  }
}

// A dialog with an input: Escape closes it (a password is wiped on the
// way), other keys edit the input.
void WindowKeyServices::dialog_field_key(ui::KeyLayer layer, const platform::KeyInput& key) {
  // While the input method composes, every key is the field's.
  const bool composing = layer == ui::KeyLayer::HidePattern && !window_.ui.hide_pattern_dialog.pattern.preedit.empty();
  if (!key.repeat && !composing && ui::is_key(key, platform::KeyCode::Escape)) {
    if (layer == ui::KeyLayer::ArchivePassword) {
      ui::close_archive_password_dialog(window_.ui.archive_password_dialog);
    } else {
      ui::close_hide_pattern_dialog(window_.ui.hide_pattern_dialog);
    }
    app::sync_ime_allowed(app_, window_);
    repaint();
    return;
  }
  WindowTextInput input(app_, window_);
  const ui::TextFocusKind kind = ui::text_focus_kind(window_.ui, input.routing().owners);
  if (ui::edit_text_input(input.routing(), kind, key, window_.ui.keyboard.modifiers, system_pasteboard())) repaint();
  sync_ime_area();
}

// The rename editors: Enter commits (in the batch bar the row editor when
// it is open, else the whole batch), Escape closes, Tab in the bar moves
// between its two fields, other keys edit the text.
bool WindowKeyServices::rename_key(ui::KeyLayer layer, const platform::KeyInput& key) {
  ui::UiState& ui = window_.ui;
  const bool batch = layer == ui::KeyLayer::BatchRename;
  if (ui::is_key(key, platform::KeyCode::Escape)) {
    if (batch && ui.batch_rename && ui.batch_rename->row_editor) {
      ui.batch_rename->row_editor.reset();
    } else if (batch) {
      ui::close_batch_rename(ui);
    } else {
      ui::cancel_inline_rename(ui.inline_rename);
    }
    return true;
  }
  if (ui::is_key(key, platform::KeyCode::Enter)) {
    if (!batch) {
      ui::commit_inline_rename(ui, app_.tab_context, app_.fonts);
    } else if (ui.batch_rename && ui.batch_rename->row_editor) {
      ui::commit_batch_row_edit(*ui.batch_rename, app_.fonts);
    } else {
      ui::apply_batch_rename(ui, app_.tab_context, app_.fonts);
    }
    return true;
  }
  if (batch && ui.batch_rename && !ui.batch_rename->row_editor && ui::is_key(key, platform::KeyCode::Tab)) {
    ui.batch_rename->focused_field = ui.batch_rename->focused_field == 0 ? 1 : 0;
    return true;
  }
  WindowTextInput input(app_, window_);
  const ui::TextFocusKind kind = ui::text_focus_kind(ui, input.routing().owners);
  return ui::edit_text_input(input.routing(), kind, key, ui.keyboard.modifiers, system_pasteboard());
}

void WindowKeyServices::layer_key(ui::KeyLayer layer, const platform::KeyInput& key) {
  switch (layer) {
    case ui::KeyLayer::ContextMenu: context_menu_key(app_, window_, key); return;
    case ui::KeyLayer::PasteConflict:
      ui::paste_conflict_key(window_.ui.paste_conflict_dialog, key, window_.ui.keyboard.modifiers);
      repaint();
      return;
    case ui::KeyLayer::ArchivePassword:
      if (window_.ui.archive_password_dialog.password.preedit.empty() && ui::is_key(key, platform::KeyCode::Enter)) {
        if (ui::submit_archive_password(window_.ui)) app::sync_ime_allowed(app_, window_);
        repaint();
      } else {
        dialog_field_key(layer, key);
      }
      return;
    case ui::KeyLayer::HidePattern:
      if (window_.ui.hide_pattern_dialog.pattern.preedit.empty() && ui::is_key(key, platform::KeyCode::Enter)) {
        if (ui::apply_hide_pattern(window_.ui, app_.tab_context)) app::sync_ime_allowed(app_, window_);
        repaint();
      } else {
        dialog_field_key(layer, key);
      }
      return;
    case ui::KeyLayer::InlineRename:
    case ui::KeyLayer::BatchRename:
      if (rename_key(layer, key)) repaint();
      sync_ime_area();
      return;
    case ui::KeyLayer::ActivitySearch: activity_search_key(key); return;
    case ui::KeyLayer::FollowMenu:
      if (!key.repeat && ui::is_key(key, platform::KeyCode::Escape)) ui::close_follow_menu_if_open(window_.ui.follow_menu);
      repaint();
      return;
    case ui::KeyLayer::SidebarInlineEditor: sidebar_input_key(key); return;
    case ui::KeyLayer::SidebarSearch: sidebar_filter_key(key); return;
    case ui::KeyLayer::BookmarkForm: bookmark_form_key(key); return;
    case ui::KeyLayer::BookmarksPopup: bookmarks_popup_key(key); return;
    case ui::KeyLayer::Palette: palette_key(key); return;
    default: return;
  }
}

// The sidebar's inline inputs: Enter commits, Escape closes them all
// without committing, other keys edit the open one.
void WindowKeyServices::sidebar_input_key(const platform::KeyInput& key) {
  ui::UiState& ui = window_.ui;
  const text::TextField* field = ui::active_sidebar_field(*ui.sidebar);
  const bool composing = field != nullptr && !field->preedit.empty();
  if (!composing && ui::is_key(key, platform::KeyCode::Escape)) {
    ui::cancel_sidebar_editors(*ui.sidebar);
  } else if (!composing && ui::is_key(key, platform::KeyCode::Enter)) {
    const std::uint64_t tags_before = store::tags_revision();
    ui::commit_sidebar_editor(ui, app_.fonts);
    // A renamed tag retitles and relists its tabs.
    if (store::tags_revision() != tags_before) ui::refresh_virtual_location_tabs(window_panes(ui), app_.tab_context);
  } else {
    WindowTextInput input(app_, window_);
    ui::edit_text_input(input.routing(), ui::TextFocusKind::SidebarEditor, key, ui.keyboard.modifiers,
                        system_pasteboard());
  }
  app::sync_ime_allowed(app_, window_);
  repaint();
}

void WindowKeyServices::edit_field(ui::TextFocusKind kind, const platform::KeyInput& key) {
  WindowTextInput input(app_, window_);
  if (ui::edit_text_input(input.routing(), kind, key, window_.ui.keyboard.modifiers, system_pasteboard())) repaint();
  sync_ime_area();
}

// The sidebar's filter: Escape empties it and gives the keyboard back,
// other keys edit it.
void WindowKeyServices::sidebar_filter_key(const platform::KeyInput& key) {
  ui::SidebarFilter& filter = window_.ui.sidebar->filter;
  if (filter.field.preedit.empty() && ui::is_key(key, platform::KeyCode::Escape)) {
    ui::clear_sidebar_filter(*window_.ui.sidebar, window_.ui.name_search, app_.fonts);
    app::sync_ime_allowed(app_, window_);
    repaint();
    return;
  }
  edit_field(ui::TextFocusKind::SidebarFilter, key);
}

// The bookmark form: Enter, Escape and the arrows are its own while no
// text is being composed; other keys edit its open field.
void WindowKeyServices::bookmark_form_key(const platform::KeyInput& key) {
  ui::BookmarkForm& form = window_.ui.bookmark_form;
  const text::TextField* field = ui::bookmark_form_text_field(form);
  if (field != nullptr && field->preedit.empty()) {
    std::optional<ui::BookmarkFormKey> own;
    if (ui::is_key(key, platform::KeyCode::Enter) || ui::is_key(key, platform::KeyCode::NumpadEnter)) {
      own = ui::BookmarkFormKey::Enter;
    } else if (ui::is_key(key, platform::KeyCode::Escape)) {
      own = ui::BookmarkFormKey::Escape;
    } else if (!form.new_folder_editing && ui::is_key(key, platform::KeyCode::ArrowUp)) {
      own = ui::BookmarkFormKey::Up;
    } else if (!form.new_folder_editing && ui::is_key(key, platform::KeyCode::ArrowDown)) {
      own = ui::BookmarkFormKey::Down;
    }
    if (own) {
      ui::bookmark_form_key(form, app_.fonts, *own);
      app::sync_ime_allowed(app_, window_);
      repaint();
      return;
    }
  }
  edit_field(ui::TextFocusKind::BookmarkFormField, key);
}

// The bookmarks popup: Enter ends a rename, Escape drops it or closes the
// popup; other keys edit the rename or the search field (the rows follow
// the search on the next frame).
void WindowKeyServices::bookmarks_popup_key(const platform::KeyInput& key) {
  ui::BookmarksPopup& popup = window_.ui.bookmarks_popup;
  const text::TextField& field = popup.rename ? popup.rename->field : popup.search;
  if (field.preedit.empty()) {
    if (popup.rename && (ui::is_key(key, platform::KeyCode::Enter) || ui::is_key(key, platform::KeyCode::NumpadEnter))) {
      ui::bookmarks_popup_commit_rename(popup, app_.fonts);
      repaint();
      return;
    }
    if (ui::is_key(key, platform::KeyCode::Escape)) {
      if (popup.rename) {
        popup.rename.reset();
      } else {
        ui::close_bookmarks_popup(popup);
        app::sync_ime_allowed(app_, window_);
      }
      repaint();
      return;
    }
  }
  edit_field(ui::TextFocusKind::BookmarksPopupSearch, key);
}

// The palette: the list's own keys (arrows, Enter, Tab, Escape) while no
// text is being composed; every other key edits the query or the open
// page's filter.
void WindowKeyServices::palette_key(const platform::KeyInput& key) {
  using K = platform::KeyCode;
  static constexpr std::pair<K, ui::PaletteKey> kListKeys[] = {
      {K::ArrowDown, ui::PaletteKey::down}, {K::ArrowUp, ui::PaletteKey::up},
      {K::ArrowLeft, ui::PaletteKey::left}, {K::ArrowRight, ui::PaletteKey::right},
      {K::Enter, ui::PaletteKey::enter},    {K::NumpadEnter, ui::PaletteKey::enter},
      {K::Tab, ui::PaletteKey::tab},        {K::Escape, ui::PaletteKey::escape},
  };
  const text::TextField* typed = ui::find_palette(window_.ui.palette_state) ? &ui::palette_of(window_.ui.palette_state).query : nullptr;
  if (typed != nullptr && typed->preedit.empty()) {
    const std::uint32_t mods = window_.ui.keyboard.modifiers;
    for (const auto& [code, list_key] : kListKeys) {
      if (!ui::is_key(key, code)) continue;
      ui::PaletteServices services = ui::default_palette_services(app_.fonts, app_.tab_context);
      if (ui::palette_list_key(window_.ui, list_key, (mods & platform::kModShift) != 0,
                               (mods & platform::kModOption) != 0, services)) {
        app::sync_ime_allowed(app_, window_);
        repaint();
        return;
      }
      break;
    }
  }
  edit_field(ui::TextFocusKind::PaletteQuery, key);
}

void WindowKeyServices::focus_sidebar_search() { ui::focus_sidebar_filter(window_.ui); }

// The activity panel's search: Escape empties it (an empty one gives the
// keyboard back), other keys edit it.
void WindowKeyServices::activity_search_key(const platform::KeyInput& key) {
  ui::UiState& ui = window_.ui;
  if (ui.activity.search->preedit.empty() && ui::is_key(key, platform::KeyCode::Escape)) {
    if (!ui::clear_activity_search(ui.activity, ui.activity_panel_open)) ui.activity.search_focused = false;
    app::sync_ime_allowed(app_, window_);
    repaint();
    return;
  }
  WindowTextInput input(app_, window_);
  if (ui::edit_text_input(input.routing(), ui::TextFocusKind::ActivitySearch, key, ui.keyboard.modifiers,
                          system_pasteboard())) {
    repaint();
  }
  sync_ime_area();
}

// Every key of a focused filter box ends with the input method following
// the box (Enter and Escape take the focus from it).
void WindowKeyServices::pane_filter_key(const platform::KeyInput& key) {
  WindowTextInput input(app_, window_);
  const ui::PaneFilterKey outcome =
      ui::pane_filter_key(input.routing(), key, window_.ui.keyboard.modifiers, system_pasteboard());
  if (outcome.action) run_action(*outcome.action);
  if (outcome.changed) refresh();
  sync_ime_area();
}

void WindowKeyServices::sync_ime_area() { app::sync_ime_area(app_, window_); }

void WindowKeyServices::run_action(store::Action action) { app::run_action(app_, window_, action); }

void WindowKeyServices::repaint() { window_.window->request_redraw(); }

// A key ends the wait for a slow second click on a folder.
void WindowKeyServices::drop_delayed_folder_press() { window_.ui.pointer.delayed_folder_press.reset(); }

void WindowKeyServices::hide_vim_key_reference() { window_.ui.key_reference.open = false; }

// Escape ends a sidebar press or drag without effect: a pressed or dragged
// row first, else a dragged panel tab (the sidebar's menus and pop-overs
// do not take it here).
bool WindowKeyServices::sidebar_escape() {
  ui::Sidebar& s = *window_.ui.sidebar;
  const bool row = std::exchange(s.row_drag, std::nullopt).has_value();
  const bool menu_row = std::exchange(s.menu_row_drag, std::nullopt).has_value();
  if (!row && !menu_row && !ui::abandon_panel_tab_drag(window_.ui)) return false;
  refresh_cursor(window_);
  repaint();
  return true;
}

bool WindowKeyServices::vim_key(const platform::KeyInput& key) {
  const ui::FileViewVimHooks hooks{.run_command = [this](store::FileCommand command) { file_view_key_action(app_, window_, command); },
                                   .show_key_reference = [this] { ui::open_vim_key_reference(window_.ui, app_.fonts); },
                                   .repaint = [this] { repaint(); }};
  return ui::file_view_vim_key(window_.ui, app_.tab_context, key, window_.ui.keyboard.modifiers, hooks);
}

bool WindowKeyServices::terminal_key(const platform::KeyInput& key) { return terminal_window_key(app_, window_, key); }

}  // namespace quorin::app
