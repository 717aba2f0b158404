#include "ui/window/input/pointer_events.h"

#include <chrono>

#include "platform/process/process.h"
#include "store/page_reset/settings_page.h"
#include "store/page_reset/settings_reset_slot.h"
#include "store/page_reset/visibility_undo_slot.h"
#include "store/settings/display_scale.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/chrome/activity/activity_rows.h"
#include "ui/window/follow/follow_menu_input.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/chrome/window_panes/welcome_page.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/sidebar/panel_tab_drag.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_press_drag.h"
#include "ui/chrome/sidebar/tag_colour_drag_input.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/overlays/bookmarks/bookmark_form.h"
#include "ui/overlays/bookmarks/bookmarks_popup_drag.h"
#include "ui/overlays/dialogs/paste_conflict_input.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/path_mode.h"
#include "ui/overlays/picker/folder_picker_motion.h"
#include "ui/window/input/action_table.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/actions/bookmark_overlays.h"
#include "ui/window/actions/expand_collapse_actions.h"
#include "ui/window/actions/hide_pattern_actions.h"
#include "ui/window/actions/layout_template_actions.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/actions/open_selection.h"
#include "ui/window/actions/preview_placement_actions.h"
#include "ui/window/actions/removal_undo.h"
#include "ui/window/actions/selection_paths.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/window/input/context_click.h"
#include "ui/window/context_menu/context_menu_input.h"
#include "ui/window/drag/begin_drag_out.h"
#include "ui/window/drag/panel_tab_drop.h"
#include "ui/window/input/quick_bar_services.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/input/hover_refresh.h"
#include "ui/window/hover/update_hover.h"
#include "ui/window/text_routing/batch_rename_bar_input.h"
#include "ui/window/input/plugin_suggestion_press.h"
#include "ui/window/input/confirm_dialog_input.h"
#include "ui/window/input/folder_picker_input.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/input/page_pill_press.h"
#include "ui/window/input/pointer_dispatch.h"
#include "ui/window/input/plugin_suggestion_press.h"
#include "ui/window/input/pointer_press.h"
#include "ui/window/input/sidebar_press.h"
#include "ui/window/input/sidebar_press_release.h"
#include "ui/window/text_routing/text_field_click.h"
#include "ui/window/actions/pending_open_folder.h"
#include "ui/window/actions/tag_import_run.h"
#include "ui/window/input/top_band_press.h"
#include "ui/window/text_routing/window_text_input.h"
#include "ui/window/intake/notice_toast.h"
#include "ui/window/saved_layouts/layout_commands.h"
#include "ui/window/intake/paste_completions.h"
#include "ui/overlays/palette/pages/appearance/appearance.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/palette_services/palette_openers.h"
#include "ui/window/input/palette_pointer.h"
#include "ui/window/palette_services/update_notice_click.h"
#include "ui/overlays/palette/pages/visibility/visibility.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {

namespace {

constexpr double kPointerAway = -100000.0;

// What a toast's button does.
void run_toast_action(const WindowContext& w, std::uint8_t action, std::optional<std::uint64_t> entry) {
  UiState& ui = w.ui;
  if (const std::optional<std::string_view> page_key = store::settings_page_key(action)) {
    // Puts the page back only while the slot still holds this reset; an
    // open settings page then shows the values put back.
    if (entry) {
      const float line_before = pages::Appearance::line_height();
      store::undo_settings_reset(*entry, *page_key);
      WindowPageServices services{ui, w.fonts, w.tabs};
      if (*page_key == "look") pages::Appearance::look_values_restored(services, line_before);
      page_refresh(services);
    }
  } else if (action == toast_action::kUndoHideRules) {
    // Items the restored rules hide or show again are listed anew, and an
    // open Visibility page shows the rules again.
    if (store::restore_visibility_snapshot()) {
      restart_all_listings(window_panes(ui), w.tabs);
      WindowPageServices services{ui, w.fonts, w.tabs};
      page_refresh(services);
    }
  } else if (action == toast_action::kUndoTagDelete) {
    undo_tag_delete(ui, w.tabs);
  } else if (action == toast_action::kUndoBookmarkRemove) {
    undo_bookmark_remove(ui, w.fonts);
  } else if (action == toast_action::kOpenSettings) {
    // Both cache notices point at the "Preview cache" choice, which sets
    // the budgets.
    open_palette_at(ui, w.fonts, kPreviewCacheSettingId);
    sync_ime_allowed(w);
  } else if (action == toast_action::kOpenLanguageFolder) {
    open_pending_folder(ui, w.tabs);
  } else if (action == toast_action::kUndoTagImport) {
    undo_tag_import(ui, w.tabs);
  } else if (action == toast_action::kUndoLayoutSave) {
    undo_layout_save(ui, w.fonts);
  } else if (action == toast_action::kUndoFileOperation) {
    undo_last(ui);
  } else if (action == toast_action::kRelaunch) {
    ui.request_relaunch = true;
  } else if (action == toast_action::kUpdateDownload || action == toast_action::kUpdateNow) {
    run_update_notice_click(ui, default_palette_services(w.fonts, w.tabs));
  } else if (action == toast_action::kUndoPreviewTab) {
    clear_stored_tab_mark(ui.pane_root, w.host.tab_marks());
  } else if (action == toast_action::kGoToPasted) {
    const auto [width, height] = logical_window_size(w);
    go_to_pasted(ui, w.tabs, static_cast<float>(width), static_cast<float>(height));
  }
}

// The palette pages a pane's bars ask for. Pages that come with their own
// settings screens open through their registered opener, else on the
// settings view.
void open_palette_for_pane(const WindowContext& w, PalettePage page, std::uint32_t pane_id) {
  switch (page) {
    case PalettePage::PathEdit: {
      const Pane* pane = find_pane_cached(w.ui, pane_id);
      if (pane == nullptr || pane->tabs.empty()) return;
      open_path_mode(palette_of(w.ui.palette_state), active_tab(*pane), w.fonts);
      break;
    }
    case PalettePage::ViewSettings:
      open_palette_page(w.ui, w.fonts, w.tabs, SettingsPage::view_configuration);
      break;
    case PalettePage::HideRules: {
      // The page marks the rules that hide something in the pane's folder.
      const Pane* pane = find_pane_cached(w.ui, pane_id);
      open_palette(palette_of(w.ui.palette_state), w.fonts);
      WindowPageServices services{w.ui, w.fonts, w.tabs};
      if (pane != nullptr && !pane->tabs.empty()) {
        pages::Visibility::open_marked(services, active_tab(*pane).listing_extra.rule_mask);
      } else {
        pages::Visibility::open(services);
      }
      break;
    }
    case PalettePage::Install: open_palette_page(w.ui, w.fonts, w.tabs, SettingsPage::setup); break;
    case PalettePage::SettingsEntry: open_palette(palette_of(w.ui.palette_state), w.fonts); break;
  }
  sync_ime_allowed(w);
  sync_ime_area(w);
}

// A preview's follow button leaves its request for the application, which
// alone sees the groups of every window.
PanePressServices pane_press_services(const WindowContext& w) {
  PanePressServices services;
  services.request_preview_follow = [w](std::uint32_t pane_id) { w.ui.follow_menu_request = pane_id; };
  services.open_palette = [w](PalettePage page, std::uint32_t pane_id) { open_palette_for_pane(w, page, pane_id); };
  services.filter_field_click = [w](float x, float y) {
    WindowTextInput input(w.ui, w.fonts, w.tabs);
    text_field_click(input.routing(), TextFocusKind::PaneFilter, window_pane_area(w), x, y);
  };
  services.find_field_click = [w](float x, float y) {
    WindowTextInput input(w.ui, w.fonts, w.tabs);
    text_field_click(input.routing(), TextFocusKind::FindBar, window_pane_area(w), x, y);
    sync_ime_allowed(w);
    sync_ime_area(w);
  };
  services.password_field_click = [w](float x, float y) {
    WindowTextInput input(w.ui, w.fonts, w.tabs);
    text_field_click(input.routing(), TextFocusKind::PreviewPassword, window_pane_area(w), x, y);
    sync_ime_allowed(w);
    sync_ime_area(w);
  };
  services.press_page_pill = [w](std::uint32_t pane_id, float x, float y) {
    const Pane* pane = find_pane_cached(w.ui, pane_id);
    const PaneArea area = window_pane_area(w);
    const PreviewOverlayPress press{.x = x,
                                    .y = y,
                                    .window_w = static_cast<float>(area.window_width),
                                    .window_h = static_cast<float>(area.window_height)};
    const auto field_click = [w](float cx, float cy) {
      WindowTextInput input(w.ui, w.fonts, w.tabs);
      text_field_click(input.routing(), TextFocusKind::PageJump, window_pane_area(w), cx, cy);
    };
    if (pane == nullptr || !press_page_pill(w.ui, w.fonts, *pane, press, field_click)) return false;
    sync_ime_allowed(w);
    sync_ime_area(w);
    return true;
  };
  services.welcome_card_at = welcome_card_at;
  services.focus_sidebar_search = [w] { focus_sidebar_filter(w.ui); };
  services.open_plugin_settings = [w] { open_palette_at(w.ui, w.fonts, kPluginSettingsEntry); };
  services.open_bookmark_form = [w](const fs::Location& folder, const Rect& anchor) {
    open_window_bookmark_form(w.ui, w.fonts, folder, anchor);
    sync_ime_allowed(w);
  };
  services.toggle_expand_all = [w] { return toggle_focused_expanded_mode(w.ui, w.tabs); };
  services.preview_memory = &w.ui.preview_memory;
  return services;
}

TopBandPressServices top_band_press_services(const WindowContext& w) {
  TopBandPressServices services;
  services.quick_bar_enable = [w] { return enabled_actions(w.ui); };
  services.quick_bar_activate = [w](QuickBarHitKind kind, std::size_t payload) {
    WindowQuickBarServices bar(w.ui, w.fonts, w.tabs);
    const bool changed = activate_quick_bar(w.ui.quick_bar, kind, payload, bar);
    // An action item runs right after the press.
    if (const auto action = bar.take_pending_action()) run_action(w, *action);
    return changed;
  };
  // Both rows open the palette, which holds the settings and the plug-in
  // page.
  services.main_menu_item = [w](std::size_t) { run_action(w, store::Action::TogglePalette); };
  services.toggle_sidebar = [w] { run_action(w, store::Action::ToggleSidebar); };
  services.open_in_new_tab = [w](std::string_view path) {
    open_paths_in_focused_pane(window_panes(w.ui), w.tabs, {fs::Location(path)});
  };
  return services;
}

QuickBarReleaseServices quick_bar_release_services(const WindowContext& w) {
  const PaneArea area = window_pane_area(w);
  QuickBarReleaseServices services;
  services.window_width = static_cast<float>(area.window_width);
  services.window_height = static_cast<float>(area.window_height);
  services.activate = top_band_press_services(w).quick_bar_activate;
  services.open_at_pointer = [w, area](std::string_view path) {
    const auto at = pane_at(layout_panes(w.ui, area.content), static_cast<float>(w.ui.pointer_x),
                            static_cast<float>(w.ui.pointer_y));
    return at && open_paths_in_pane(window_panes(w.ui), w.tabs, at->pane_id, {fs::Location(path)});
  };
  return services;
}

TopBandGeometry top_band_geometry(const WindowContext& w) {
  return TopBandGeometry{.width = static_cast<float>(window_pane_area(w).window_width),
                         .row_height = quick_bar_row_height()};
}

ActivityWindow activity_window(const WindowContext& w) {
  const PaneArea area = window_pane_area(w);
  return {static_cast<float>(area.window_width), static_cast<float>(area.window_height), quick_bar_row_height()};
}

ReleaseServices release_services(const WindowContext& w) {
  ReleaseServices services;
  services.open_with_default_app = system_open_services(w.ui.toasts).open_file;
  services.quick_bar = quick_bar_release_services(w);
  services.update_hover = [w] { return update_hover(w.ui, window_pane_area(w), enabled_actions(w.ui), w.tabs); };
  services.cursor_icon_for = [w] { refresh_cursor(w); };
  services.shape_label = w.tabs.shape_label;
  services.start_drop_paste = w.host.drop_paste();
  services.keep_drop_refresh = [w](DropRefresh refresh) { w.ui.drop_refresh = std::move(refresh); };
  services.sidebar_moved = [w] {
    const PaneArea area = window_pane_area(w);
    const SidebarFrame frame = sidebar_frame(*w.ui.sidebar, current_sidebar_metrics(),
                                             static_cast<float>(area.window_width),
                                             static_cast<float>(area.window_height));
    const std::optional<bool> moved = sidebar_press_drag_moved(
        *w.ui.sidebar, frame, static_cast<float>(w.ui.pointer_x), static_cast<float>(w.ui.pointer_y));
    // A dragged panel tab shows its title beside the pointer over the panes.
    const bool label = follow_panel_tab_over_panes(w.ui, w.tabs, area);
    return moved ? std::optional{*moved || label} : moved;
  };
  services.sidebar_released = [w] {
    return sidebar_press_drag_released(w.ui, w.tabs, w.fonts, window_pane_area(w), std::chrono::steady_clock::now());
  };
  return services;
}

// A press on a dialog's text field places the caret there (a drag from it
// selects, ended by the release).
void dialog_field_click(const WindowContext& w, TextFocusKind kind, float x, float y) {
  WindowTextInput input(w.ui, w.fonts, w.tabs);
  text_field_click(input.routing(), kind, window_pane_area(w), x, y);
}

// A press on the open inline rename editor places its caret; a press
// elsewhere commits the rename first. The press stops there while the
// editor stays open (a name no file can have) or the clash question opens;
// otherwise it goes on and decides the selection itself.
std::optional<bool> inline_rename_press(const WindowContext& w, float x, float y) {
  if (!w.ui.inline_rename) return std::nullopt;
  if (inline_editor_hit(w.ui.inline_rename->editor, x, y)) {
    dialog_field_click(w, TextFocusKind::RenameEditor, x, y);
    return true;
  }
  const InlineRenameCommit result = commit_inline_rename(w.ui, w.tabs, w.fonts, RenamedItemMark::cursor_only);
  sync_ime_area(w);
  if (result == InlineRenameCommit::invalid_name || result == InlineRenameCommit::confirm_shown) return true;
  return std::nullopt;
}

// A press on the batch-rename bar's row editor places its caret; a press
// elsewhere keeps the row editor's text as its row's new name and goes on.
std::optional<bool> batch_rename_press(const WindowContext& w, float x, float y) {
  if (!w.ui.batch_rename) return std::nullopt;
  const std::optional<InlineEditor>& row = w.ui.batch_rename->row_editor;
  if (row && inline_editor_hit(*row, x, y)) {
    dialog_field_click(w, TextFocusKind::BatchRenameField, x, y);
    return true;
  }
  if (refresh_batch_rename(w.ui, w.fonts)) sync_ime_area(w);
  return std::nullopt;
}

// Hide applies, Cancel and a press outside close, the scope buttons choose,
// a press on the field places its caret.
bool hide_pattern_press(const WindowContext& w, float width, float height, float x, float y) {
  HidePatternDialog& d = w.ui.hide_pattern_dialog;
  switch (hide_pattern_hit(d, width, height, x, y)) {
    case HidePatternPart::hide: apply_hide_pattern(w.ui, w.tabs); break;
    case HidePatternPart::cancel:
    case HidePatternPart::outside: close_hide_pattern_dialog(d); break;
    case HidePatternPart::scope_here: d.scope = 0; break;
    case HidePatternPart::scope_under: d.scope = 1; break;
    case HidePatternPart::field: dialog_field_click(w, TextFocusKind::HidePattern, x, y); break;
    case HidePatternPart::inside: break;
  }
  sync_ime_allowed(w);
  return true;
}

// Extract submits, Cancel and a press outside close, a press on the field
// places its caret.
bool archive_password_press(const WindowContext& w, float width, float height, float x, float y) {
  ArchivePasswordDialog& d = w.ui.archive_password_dialog;
  switch (archive_password_dialog_hit(d, width, height, x, y)) {
    case 0: submit_archive_password(w.ui); break;
    case 1:
    case 4: close_archive_password_dialog(d); break;
    case 2: dialog_field_click(w, TextFocusKind::ArchivePassword, x, y); break;
    default: break;
  }
  sync_ime_allowed(w);
  return true;
}

// The bookmark form and the bookmarks popup take every press while open;
// a press on one of their text fields also places the caret there.
bool bookmark_overlay_press(const WindowContext& w, float x, float y) {
  const PaneArea area = window_pane_area(w);
  const auto width = static_cast<float>(area.window_width);
  const auto height = static_cast<float>(area.window_height);
  const auto field_click = [&](TextFocusKind kind) {
    WindowTextInput input(w.ui, w.fonts, w.tabs);
    text_field_click(input.routing(), kind, area, x, y);
  };
  if (w.ui.bookmark_form.open) {
    const BookmarkFormHit hit = bookmark_form_hit(w.ui.bookmark_form, width, height, x, y);
    bookmark_form_press(w.ui.bookmark_form, w.fonts, width, height, x, y);
    if (hit.part == BookmarkFormPart::NameField) field_click(TextFocusKind::BookmarkFormField);
    sync_ime_allowed(w);
    return true;
  }
  if (w.ui.bookmarks_popup.open) {
    // A press on a row holds it: the release clicks it or drops it.
    if (bookmarks_popup_arm_row_drag(w.ui.bookmarks_popup, width, height, x, y)) return true;
    const bool new_tab = (w.ui.keyboard.modifiers & (platform::kModControl | platform::kModCommand)) != 0;
    const BookmarksPopupHit hit = bookmarks_popup_hit_test(w.ui.bookmarks_popup, width, height, x, y);
    const BookmarksPopupAction action =
        bookmarks_popup_press(w.ui.bookmarks_popup, w.fonts, width, height, x, y, new_tab);
    run_bookmarks_popup_action(w.ui, w.tabs, action);
    if (hit.part == BookmarksPopupPart::Search) field_click(TextFocusKind::BookmarksPopupSearch);
    sync_ime_allowed(w);
    return true;
  }
  return false;
}

}  // namespace

namespace {

// The menus and dialogs that take a press before the settings overlay:
// true when one took the event.
bool modal_mouse_input(const WindowContext& w, const platform::ev::MouseInput& e, float px, float py) {
  // A right click while the follow menu is open only closes it.
  if (e.pressed && e.button == 1 && close_follow_menu_if_open(w.ui.follow_menu)) {
    update_hover(w.ui, window_pane_area(w), enabled_actions(w.ui), w.tabs);
    w.host.repaint();
    return true;
  }
  if (e.pressed && e.button == 0 && w.ui.follow_menu.open) {
    const PaneArea area = window_pane_area(w);
    press_follow_menu(w.ui, static_cast<float>(area.window_width), static_cast<float>(area.window_height), px, py);
    update_hover(w.ui, area, enabled_actions(w.ui), w.tabs);
    w.host.repaint();
    return true;
  }
  if (e.pressed && w.ui.confirm_dialog.open) {
    const PaneArea area = window_pane_area(w);
    confirm_dialog_press(w.ui, static_cast<float>(area.window_width), static_cast<float>(area.window_height), px, py);
    w.host.repaint();
    return true;
  }
  if (e.pressed && e.button == 0 && w.ui.hide_pattern_dialog.open) {
    const PaneArea area = window_pane_area(w);
    if (hide_pattern_press(w, static_cast<float>(area.window_width), static_cast<float>(area.window_height), px,
                           py)) {
      w.host.repaint();
      return true;
    }
  }
  if (e.pressed && e.button == 0 && w.ui.archive_password_dialog.open) {
    const PaneArea area = window_pane_area(w);
    if (archive_password_press(w, static_cast<float>(area.window_width), static_cast<float>(area.window_height), px,
                               py)) {
      w.host.repaint();
      return true;
    }
  }
  // Toasts lie above the settings overlay (a page reset's Undo among them).
  if (e.pressed && e.button == 0 && palette_shown(w.ui) &&
      take_toast_press(w.ui, window_pane_area(w), [&](std::uint8_t action, std::optional<std::uint64_t> entry) {
        run_toast_action(w, action, entry);
      })) {
    w.host.repaint();
    return true;
  }
  return false;
}

// The overlays below the settings overlay that take a primary press, and
// the release of a row held in the bookmarks popup: true when one took the
// event.
bool overlay_mouse_input(const WindowContext& w, const platform::ev::MouseInput& e, float px, float py) {
  if (e.pressed && e.button == 0 && bookmark_overlay_press(w, px, py)) {
    w.host.repaint();
    return true;
  }
  // A menu opened over the picker takes its own presses.
  if (e.pressed && e.button == 0 && w.ui.folder_picker.open && !w.ui.context_menu.open) {
    const PaneArea area = window_pane_area(w);
    if (folder_picker_press(w.ui, w.fonts, w.tabs, static_cast<float>(area.window_width),
                            static_cast<float>(area.window_height), px, py, w.host.folder_picker_services())) {
      // A drag the press started ends with this button's release.
      if (capture_active(w.ui.pointer.capture)) w.ui.pointer.pressed_button = PressedButton{e.button, e.extra};
      w.host.repaint();
      return true;
    }
  }
  // The folder picker opened for a pane's folder lies over the dialog.
  if (e.pressed && e.button == 0 && w.ui.layout_template_dialog.open && !w.ui.folder_picker.open) {
    const PaneArea area = window_pane_area(w);
    layout_template_press(w.ui, w.fonts, w.tabs, w.ui.pointer.timing, static_cast<float>(area.window_width),
                          static_cast<float>(area.window_height), px, py);
    update_hover(w.ui, area, enabled_actions(w.ui), w.tabs);
    w.host.repaint();
    return true;
  }
  if (e.pressed && e.button == 0 && w.ui.batch_rename) {
    const PaneArea area = window_pane_area(w);
    if (const auto part = batch_rename_bar_press(w.ui, layout_panes(w.ui, area.content), px, py, w.tabs, w.fonts)) {
      // A press on a field puts its caret at the pointer.
      if (*part == RenameBarElement::Pattern || *part == RenameBarElement::Replacement) {
        dialog_field_click(w, TextFocusKind::BatchRenameField, px, py);
      }
      sync_ime_area(w);
      w.host.repaint();
      return true;
    }
  }
  if (!e.pressed && e.button == 0 && w.ui.bookmarks_popup.row_drag) {
    // A row held in the bookmarks popup is clicked or dropped.
    const PaneArea area = window_pane_area(w);
    const bool new_tab = (w.ui.keyboard.modifiers & (platform::kModControl | platform::kModCommand)) != 0;
    if (const auto action =
            bookmarks_popup_release(w.ui.bookmarks_popup, w.fonts, static_cast<float>(area.window_width),
                                    static_cast<float>(area.window_height), new_tab)) {
      run_bookmarks_popup_action(w.ui, w.tabs, *action);
      sync_ime_allowed(w);
    }
    update_hover(w.ui, area, enabled_actions(w.ui), w.tabs);
    w.host.repaint();
    return true;
  }
  return false;
}

// The primary release ends the drags that live outside the press chain.
void end_side_drags(const WindowContext& w) {
  // The release ends a colour drag in the tag editor.
  release_tag_colour_drag(*w.ui.sidebar);
  // The release ends a selection dragged in a text field.
  WindowTextInput input(w.ui, w.fonts, w.tabs);
  end_text_field_drag(input.routing());
  if (activity_panel_release(w.ui.activity)) w.host.repaint();
}

// A press at the pointer on the sidebar: taken (with whether something
// changed) or none when it lies elsewhere.
std::optional<bool> sidebar_pointer_press(const WindowContext& w, float px, float py) {
  const PaneArea area = window_pane_area(w);
  const auto width = static_cast<float>(area.window_width);
  const auto height = static_cast<float>(area.window_height);
  const std::optional<bool> taken = press_sidebar(w.ui, w.tabs, w.fonts, width, height, px, py);
  // A press on one of its text inputs puts the caret at the pointer.
  if (const auto kind = taken ? sidebar_text_input_at(w.ui, width, height, px, py) : std::nullopt) {
    dialog_field_click(w, *kind, px, py);
    sync_ime_area(w);
  }
  return taken;
}

// What the press chain hands a press or release at (px, py) to.
PointerPressHooks window_press_hooks(const WindowContext& w, float px, float py) {
  return PointerPressHooks{
      .toast_action = [&w](std::uint8_t action, std::optional<std::uint64_t> entry) {
        run_toast_action(w, action, entry);
      },
      .inline_rename = [&w, px, py] { return inline_rename_press(w, px, py); },
      .batch_rename = [&w, px, py] { return batch_rename_press(w, px, py); },
      .menu_open = [&w] { return w.ui.context_menu.open; },
      .press_on_menu = [&w, px, py] { context_menu_pointer_press(w, px, py, 0); },
      .release_on_menu = [&w, px, py] { return context_menu_pointer_release(w, px, py); },
      .context_click = [&w] { return context_menu_button_press(w, top_band_geometry(w)); },
      .run_action =
          [&w](store::Action action) {
            run_action(w, action);
            return false;  // run_action asks for its own redraw
          },
      .start_window_drag = [&w] { return w.host.begin_move_drag(); },
      .toggle_zoom = [&w] { w.host.toggle_maximized(); },
      .release = release_services(w),
      .pane = pane_press_services(w),
      .top_band = top_band_press_services(w),
      .sidebar = [&w, px, py] { return sidebar_pointer_press(w, px, py); },
      .fonts = &w.fonts,
      .tab_marks = &w.host.tab_marks(),
  };
}

}  // namespace

void window_mouse_input(const WindowContext& w, const platform::ev::MouseInput& e) {
  const auto px = static_cast<float>(w.ui.pointer_x);
  const auto py = static_cast<float>(w.ui.pointer_y);
  if (modal_mouse_input(w, e, px, py)) return;
  if (palette_mouse_input(w, e)) return;
  if (overlay_mouse_input(w, e, px, py)) return;
  if (!e.pressed && e.button == 0) end_side_drags(w);
  const MouseButtonEvent event{
      .button = PressedButton{e.button, e.extra}, .pressed = e.pressed, .modifiers = w.ui.keyboard.modifiers};
  if (handle_mouse_button(w.ui, w.tabs, window_pane_area(w), event, window_press_hooks(w, px, py))) w.host.repaint();
}

void window_pointer_moved(const WindowContext& w) {
  const auto px = static_cast<float>(w.ui.pointer_x);
  const auto py = static_cast<float>(w.ui.pointer_y);
  // A press on the title-bar zone dragged away hands the window to the
  // window manager, which then owns the pointer until the release.
  if (title_press_moved(w.ui, [&] { return w.host.begin_move_drag(); })) return;
  // A file drag that leaves the window goes on as a drag to other programs.
  const PaneArea area = window_pane_area(w);
  if (follow_menu_hover(w.ui, static_cast<float>(area.window_width), static_cast<float>(area.window_height), px, py)) {
    w.host.repaint();
  }
  if (outside_window(w.ui.pointer_x, w.ui.pointer_y, area.window_width, area.window_height) &&
      begin_drag_out(w.ui)) {
    w.host.repaint();
    return;
  }
  // A held press on the tag editor's colour square or hue bar follows the
  // pointer, also beyond the editor's edges.
  if (const auto moved = move_tag_colour_drag(*w.ui.sidebar, w.fonts, static_cast<float>(area.window_width),
                                               static_cast<float>(area.window_height), px, py)) {
    if (*moved) w.host.repaint();
    return;
  }
  // A row held in the bookmarks popup follows the pointer once dragged.
  if (const auto moved = bookmarks_popup_drag_move(w.ui.bookmarks_popup, static_cast<float>(area.window_width),
                                                   static_cast<float>(area.window_height), px, py)) {
    if (*moved) w.host.repaint();
    return;
  }
  // A selection dragged in a text field takes the move from everything else.
  if (w.ui.keyboard.last_clicked_input != TextFocusKind::None) {
    WindowTextInput input(w.ui, w.fonts, w.tabs);
    if (text_field_drag(input.routing(), window_pane_area(w), px, py)) {
      w.host.repaint();
      return;
    }
  }
  // The preview placement chooser lights the target under the pointer and
  // keeps the move from everything beneath it.
  if (w.ui.preview_placement.active) {
    if (preview_placement_hover(w.ui, area, px, py)) w.host.repaint();
    refresh_cursor(w);
    return;
  }
  // The text menu's highlight follows the pointer.
  if (w.ui.small_menus.text_area.open) w.host.repaint();
  if (palette_pointer_moved(w)) return;
  // The activity panel follows the pointer; dragging its edge takes the move.
  if (activity_panel_pointer_moved(w.ui.activity, w.ui.activity_panel_open, activity_window(w), px, py)) {
    w.host.repaint();
  }
  if (w.ui.activity.resizing) return;
  PointerDispatchServices services;
  services.menu_hover = [&] {
    context_menu_pointer_moved(w, px, py);
    return false;  // the menu asks for its own redraw
  };
  // The name-clash dialog's buttons follow the pointer.
  if (w.ui.paste_conflict_dialog.open) {
    const PaneArea area = window_pane_area(w);
    if (paste_conflict_hover(w.ui.paste_conflict_dialog, static_cast<float>(area.window_width),
                             static_cast<float>(area.window_height), px, py)) {
      w.host.repaint();
    }
  }
  // So do the folder picker's parts; dragging its rail's edge takes the
  // move.
  if (w.ui.folder_picker.open) {
    const PaneArea area = window_pane_area(w);
    if (drag_rail_edge(w.ui.pointer.capture, w.ui.folder_picker, static_cast<float>(area.window_width),
                       static_cast<float>(area.window_height), px)) {
      w.host.repaint();
    }
    if (folder_picker_hover(w.ui, static_cast<float>(area.window_width), static_cast<float>(area.window_height), px,
                            py)) {
      w.host.repaint();
    }
  }
  // So do the password dialog's.
  if (ArchivePasswordDialog& password = w.ui.archive_password_dialog; password.open) {
    const PaneArea area = window_pane_area(w);
    const std::uint8_t hit = archive_password_dialog_hit(password, static_cast<float>(area.window_width),
                                                         static_cast<float>(area.window_height), px, py);
    const std::uint8_t hovered = hit <= 1 ? hit : kNoDialogHover;
    if (hovered != password.hovered) {
      password.hovered = hovered;
      w.host.repaint();
    }
  }
  services.release = release_services(w);
  if (dispatch_pointer_moved(w.ui, window_pane_area(w), services)) w.host.repaint();
}

void window_cursor_moved(const WindowContext& w, const platform::ev::CursorMoved& event) {
  const float scale = store::effective_ui_scale();
  w.ui.pointer_x = event.x / scale;
  w.ui.pointer_y = event.y / scale;
  window_pointer_moved(w);
}

void window_cursor_left(const WindowContext& w) {
  // A drag or a held press still owns the pointer: its release may come
  // back over the window.
  if (capture_active(w.ui.pointer.capture) || w.ui.pointer.pressed_button) return;
  w.ui.pointer_x = kPointerAway;
  w.ui.pointer_y = kPointerAway;
  refresh_hover(w);
}

}  // namespace quorin::ui
