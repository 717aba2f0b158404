#include "app/events/pointer_events.h"

#include <chrono>

#include "app/actions/context_click.h"
#include "app/actions/context_menu_input.h"
#include "app/actions/folder_picker_services.h"
#include "app/actions/app_window_host.h"
#include "ui/window/actions/selection_paths.h"
#include "app/events/drag_in_events.h"
#include "app/events/hover_refresh.h"
#include "app/events/palette_pointer.h"
#include "app/events/text_input.h"
#include "app/events/wake_notice_toast.h"
#include "app/frame/quick_bar_frame.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/window/input/sidebar_press.h"
#include "ui/chrome/sidebar/sidebar_press_drag.h"
#include "ui/window/input/sidebar_press_release.h"
#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/overlays/bookmarks/bookmark_form.h"
#include "ui/window/actions/bookmark_overlays.h"
#include "ui/overlays/bookmarks/bookmarks_popup_drag.h"
#include "ui/chrome/sidebar/panel_tab_drag.h"
#include "ui/window/drag/panel_tab_drop.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/chrome/sidebar/tag_colour_drag_input.h"
#include "ui/window/input/text_field_click.h"
#include "ui/chrome/panes/welcome_page.h"
#include "platform/process/process.h"
#include "app/frame/render_frame.h"
#include "store/page_reset/settings_page.h"
#include "store/page_reset/settings_reset_slot.h"
#include "store/page_reset/visibility_undo_slot.h"
#include "store/settings/display_scale.h"
#include "ui/window/actions/open_selection.h"
#include "ui/views/details/expanded_mode.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/window/input/confirm_dialog_input.h"
#include "ui/window/actions/hide_pattern_actions.h"
#include "ui/window/input/batch_rename_bar_input.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/overlays/dialogs/paste_conflict_input.h"
#include "ui/window/input/folder_picker_input.h"
#include "ui/overlays/picker/folder_picker_motion.h"
#include "ui/window/frame/tab_loads.h"
#include "ui/chrome/panes/pane_hit.h"
#include "ui/window/input/pointer_dispatch.h"
#include "ui/window/hover/update_hover.h"
#include "ui/window/input/pointer_press.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/window/input/top_band_press.h"
#include "ui/window/drag/begin_drag_out.h"

namespace quorin::app {

namespace {

// What a toast's button does. The buttons of other undo kinds do nothing
// until their features come.
void run_toast_action(AppWindow& w, std::uint8_t action, std::optional<std::uint64_t> entry) {
  if (const std::optional<std::string_view> page_key = store::settings_page_key(action)) {
    // Puts the page back only while the slot still holds this reset.
    if (entry) store::undo_settings_reset(*entry, *page_key);
  } else if (action == toast_action::kUndoHideRules) {
    store::restore_visibility_snapshot();
  } else if (action == toast_action::kUndoFileOperation) {
    ui::undo_last(w.ui);
  } else if (action == toast_action::kRelaunch) {
    w.ui.request_relaunch = true;
  } else if (action == toast_action::kUpdateDownload || action == toast_action::kUpdateNow) {
    ui::open_update_or_site(w.ui.request_relaunch, w.ui.toasts);
  }
}

// The palette, the batch-rename bar, the start page's cards and the
// preview follow menu are not in this window yet: their presses are taken
// and do nothing.
ui::PanePressServices pane_press_services(App& app, AppWindow& w) {
  ui::PanePressServices services;
  services.filter_field_click = [&](float x, float y) {
    WindowTextInput input(app, w);
    ui::text_field_click(input.routing(), ui::TextFocusKind::PaneFilter, window_pane_area(w), x, y);
  };
  services.welcome_card_at = ui::welcome_card_at;
  services.focus_sidebar_search = [&w] { ui::focus_sidebar_filter(w.ui); };
  services.open_bookmark_form = [&app, &w](const fs::Location& folder, const ui::Rect& anchor) {
    ui::open_window_bookmark_form(w.ui, app.fonts, folder, anchor);
    sync_ime_allowed(app, w);
  };
  services.toggle_expand_all = [&] {
    return ui::toggle_expanded_mode(ui::focused_pane(w.ui), app.tab_context, ui::window_load_starters(w.ui).child);
  };
  services.preview_memory = &w.preview_memory;
  return services;
}

ui::TopBandPressServices top_band_press_services(App& app, AppWindow& w) {
  ui::TopBandPressServices services;
  services.quick_bar_enable = [&] { return quick_bar_enable_word(w.ui); };
  services.quick_bar_activate = [&](ui::QuickBarHitKind kind, std::size_t payload) {
    WindowQuickBarServices bar(app, w);
    const bool changed = ui::activate_quick_bar(w.ui.quick_bar, kind, payload, bar);
    // An action item runs right after the press.
    if (const auto action = bar.take_pending_action()) run_action(app, w, *action);
    return changed;
  };
  // Both rows open the palette, which holds the settings and the plug-in
  // page.
  services.main_menu_item = [&](std::size_t) { run_action(app, w, store::Action::TogglePalette); };
  services.toggle_sidebar = [&] { run_action(app, w, store::Action::ToggleSidebar); };
  services.open_in_new_tab = [&](std::string_view path) {
    ui::open_paths_in_focused_pane(window_panes(w.ui), app.tab_context, {fs::Location(path)});
  };
  return services;
}

ui::QuickBarReleaseServices quick_bar_release_services(App& app, AppWindow& w) {
  const ui::PaneArea area = window_pane_area(w);
  ui::QuickBarReleaseServices services;
  services.window_width = static_cast<float>(area.window_width);
  services.window_height = static_cast<float>(area.window_height);
  services.activate = top_band_press_services(app, w).quick_bar_activate;
  services.open_at_pointer = [&app, &w, area](std::string_view path) {
    const auto at = ui::pane_at(ui::layout_panes(w.ui, area.content), static_cast<float>(w.ui.pointer_x),
                                static_cast<float>(w.ui.pointer_y));
    return at && ui::open_paths_in_pane(window_panes(w.ui), app.tab_context, at->pane_id, {fs::Location(path)});
  };
  return services;
}

ui::TopBandGeometry top_band_geometry(const AppWindow& w) {
  return ui::TopBandGeometry{.width = static_cast<float>(window_pane_area(w).window_width),
                             .row_height = ui::quick_bar_row_height()};
}

ui::ActivityWindow activity_window(const AppWindow& w) {
  const ui::PaneArea area = window_pane_area(w);
  return {static_cast<float>(area.window_width), static_cast<float>(area.window_height), ui::quick_bar_row_height()};
}

ui::ReleaseServices release_services(App& app, AppWindow& w) {
  ui::ReleaseServices services;
  services.open_with_default_app = ui::system_open_services(w.ui.toasts).open_file;
  services.quick_bar = quick_bar_release_services(app, w);
  services.update_hover = [&w] { return ui::update_hover(w.ui, window_pane_area(w), quick_bar_enable_word(w.ui)); };
  services.cursor_icon_for = [&w] { refresh_cursor(w); };
  services.shape_label = app.tab_context.shape_label;
  services.start_drop_paste = window_drop_paste(w);
  services.keep_drop_refresh = [&w](ui::DropRefresh refresh) { w.drop_refresh = std::move(refresh); };
  services.sidebar_moved = [&app, &w] {
    const ui::PaneArea area = window_pane_area(w);
    const ui::SidebarFrame frame =
        ui::sidebar_frame(*w.ui.sidebar, ui::current_sidebar_metrics(), static_cast<float>(area.window_width),
                          static_cast<float>(area.window_height));
    const std::optional<bool> moved = ui::sidebar_press_drag_moved(
        *w.ui.sidebar, frame, static_cast<float>(w.ui.pointer_x), static_cast<float>(w.ui.pointer_y));
    // A dragged panel tab shows its title beside the pointer over the panes.
    const bool label = ui::follow_panel_tab_over_panes(w.ui, app.tab_context, area);
    return moved ? std::optional{*moved || label} : moved;
  };
  services.sidebar_released = [&app, &w] {
    return ui::sidebar_press_drag_released(w.ui, app.tab_context, app.fonts, window_pane_area(w),
                                           std::chrono::steady_clock::now());
  };
  return services;
}

// A press on a dialog's text field places the caret there (a drag from it
// selects, ended by the release).
void dialog_field_click(App& app, AppWindow& w, ui::TextFocusKind kind, float x, float y) {
  WindowTextInput input(app, w);
  ui::text_field_click(input.routing(), kind, window_pane_area(w), x, y);
}

// A press on the open inline rename editor places its caret; a press
// elsewhere commits the rename first. The press stops there while the
// editor stays open (a name no file can have) or the clash question opens;
// otherwise it goes on and decides the selection itself.
std::optional<bool> inline_rename_press(App& app, AppWindow& w, float x, float y) {
  if (!w.ui.inline_rename) return std::nullopt;
  if (ui::inline_editor_hit(w.ui.inline_rename->editor, x, y)) {
    dialog_field_click(app, w, ui::TextFocusKind::RenameEditor, x, y);
    return true;
  }
  const ui::InlineRenameCommit result =
      ui::commit_inline_rename(w.ui, app.tab_context, app.fonts, ui::RenamedItemMark::cursor_only);
  sync_ime_area(app, w);
  if (result == ui::InlineRenameCommit::invalid_name || result == ui::InlineRenameCommit::confirm_shown) return true;
  return std::nullopt;
}

// A press on the batch-rename bar's row editor places its caret; a press
// elsewhere keeps the row editor's text as its row's new name and goes on.
std::optional<bool> batch_rename_press(App& app, AppWindow& w, float x, float y) {
  if (!w.ui.batch_rename) return std::nullopt;
  const std::optional<ui::InlineEditor>& row = w.ui.batch_rename->row_editor;
  if (row && ui::inline_editor_hit(*row, x, y)) {
    dialog_field_click(app, w, ui::TextFocusKind::BatchRenameField, x, y);
    return true;
  }
  if (ui::refresh_batch_rename(w.ui, app.fonts)) sync_ime_area(app, w);
  return std::nullopt;
}

// Hide applies, Cancel and a press outside close, the scope buttons choose,
// a press on the field places its caret.
bool hide_pattern_press(App& app, AppWindow& w, float width, float height, float x, float y) {
  ui::HidePatternDialog& d = w.ui.hide_pattern_dialog;
  switch (ui::hide_pattern_hit(d, width, height, x, y)) {
    case ui::HidePatternPart::hide: ui::apply_hide_pattern(w.ui, app.tab_context); break;
    case ui::HidePatternPart::cancel:
    case ui::HidePatternPart::outside: ui::close_hide_pattern_dialog(d); break;
    case ui::HidePatternPart::scope_here: d.scope = 0; break;
    case ui::HidePatternPart::scope_under: d.scope = 1; break;
    case ui::HidePatternPart::field: dialog_field_click(app, w, ui::TextFocusKind::HidePattern, x, y); break;
    case ui::HidePatternPart::inside: break;
  }
  sync_ime_allowed(app, w);
  return true;
}

// Extract submits, Cancel and a press outside close, a press on the field
// places its caret.
bool archive_password_press(App& app, AppWindow& w, float width, float height, float x, float y) {
  ui::ArchivePasswordDialog& d = w.ui.archive_password_dialog;
  switch (ui::archive_password_dialog_hit(d, width, height, x, y)) {
    case 0: ui::submit_archive_password(w.ui); break;
    case 1:
    case 4: ui::close_archive_password_dialog(d); break;
    case 2: dialog_field_click(app, w, ui::TextFocusKind::ArchivePassword, x, y); break;
    default: break;
  }
  sync_ime_allowed(app, w);
  return true;
}

// The bookmark form and the bookmarks popup take every press while open;
// a press on one of their text fields also places the caret there.
bool bookmark_overlay_press(App& app, AppWindow& w, float x, float y) {
  const ui::PaneArea area = window_pane_area(w);
  const auto width = static_cast<float>(area.window_width);
  const auto height = static_cast<float>(area.window_height);
  const auto field_click = [&](ui::TextFocusKind kind) {
    WindowTextInput input(app, w);
    ui::text_field_click(input.routing(), kind, area, x, y);
  };
  if (w.ui.bookmark_form.open) {
    const ui::BookmarkFormHit hit = ui::bookmark_form_hit(w.ui.bookmark_form, width, height, x, y);
    ui::bookmark_form_press(w.ui.bookmark_form, app.fonts, width, height, x, y);
    if (hit.part == ui::BookmarkFormPart::NameField) field_click(ui::TextFocusKind::BookmarkFormField);
    sync_ime_allowed(app, w);
    return true;
  }
  if (w.ui.bookmarks_popup.open) {
    // A press on a row holds it: the release clicks it or drops it.
    if (ui::bookmarks_popup_arm_row_drag(w.ui.bookmarks_popup, width, height, x, y)) return true;
    const bool new_tab = (w.ui.keyboard.modifiers & (platform::kModControl | platform::kModCommand)) != 0;
    const ui::BookmarksPopupHit hit = ui::bookmarks_popup_hit_test(w.ui.bookmarks_popup, width, height, x, y);
    const ui::BookmarksPopupAction action =
        ui::bookmarks_popup_press(w.ui.bookmarks_popup, app.fonts, width, height, x, y, new_tab);
    ui::run_bookmarks_popup_action(w.ui, app.tab_context, action);
    if (hit.part == ui::BookmarksPopupPart::Search) field_click(ui::TextFocusKind::BookmarksPopupSearch);
    sync_ime_allowed(app, w);
    return true;
  }
  return false;
}

}  // namespace

void mouse_input(App& app, AppWindow& w, const platform::ev::MouseInput& e) {
  const auto px = static_cast<float>(w.ui.pointer_x);
  const auto py = static_cast<float>(w.ui.pointer_y);
  // A right click while the follow menu is open only closes it.
  if (e.pressed && e.button == 1 && ui::close_follow_menu_if_open(w.ui.follow_menu)) {
    ui::update_hover(w.ui, window_pane_area(w), quick_bar_enable_word(w.ui));
    w.window->request_redraw();
    return;
  }
  if (e.pressed && w.ui.confirm_dialog.open) {
    const ui::PaneArea area = window_pane_area(w);
    ui::confirm_dialog_press(w.ui, static_cast<float>(area.window_width), static_cast<float>(area.window_height), px,
                             py);
    w.window->request_redraw();
    return;
  }
  if (e.pressed && e.button == 0 && w.ui.hide_pattern_dialog.open) {
    const ui::PaneArea area = window_pane_area(w);
    if (hide_pattern_press(app, w, static_cast<float>(area.window_width), static_cast<float>(area.window_height), px,
                           py)) {
      w.window->request_redraw();
      return;
    }
  }
  if (e.pressed && e.button == 0 && w.ui.archive_password_dialog.open) {
    const ui::PaneArea area = window_pane_area(w);
    if (archive_password_press(app, w, static_cast<float>(area.window_width), static_cast<float>(area.window_height),
                               px, py)) {
      w.window->request_redraw();
      return;
    }
  }
  if (palette_mouse_input(app, w, e)) return;
  if (e.pressed && e.button == 0 && bookmark_overlay_press(app, w, px, py)) {
    w.window->request_redraw();
    return;
  }
  // A menu opened over the picker takes its own presses.
  if (e.pressed && e.button == 0 && w.ui.folder_picker.open && !w.ui.context_menu.open) {
    const ui::PaneArea area = window_pane_area(w);
    if (ui::folder_picker_press(w.ui, app.fonts, app.tab_context, static_cast<float>(area.window_width),
                                static_cast<float>(area.window_height), px, py, folder_picker_services(app, w))) {
      // A drag the press started ends with this button's release.
      if (ui::capture_active(w.ui.pointer.capture)) w.ui.pointer.pressed_button = ui::PressedButton{e.button, e.extra};
      w.window->request_redraw();
      return;
    }
  }
  if (e.pressed && e.button == 0 && w.ui.batch_rename) {
    const ui::PaneArea area = window_pane_area(w);
    if (ui::batch_rename_bar_press(w.ui, ui::layout_panes(w.ui, area.content), px, py, app.tab_context, app.fonts)) {
      sync_ime_allowed(app, w);
      w.window->request_redraw();
      return;
    }
  }
  if (!e.pressed && e.button == 0 && w.ui.bookmarks_popup.row_drag) {
    // A row held in the bookmarks popup is clicked or dropped.
    const ui::PaneArea area = window_pane_area(w);
    const bool new_tab = (w.ui.keyboard.modifiers & (platform::kModControl | platform::kModCommand)) != 0;
    if (const auto action =
            ui::bookmarks_popup_release(w.ui.bookmarks_popup, app.fonts, static_cast<float>(area.window_width),
                                        static_cast<float>(area.window_height), new_tab)) {
      ui::run_bookmarks_popup_action(w.ui, app.tab_context, *action);
      sync_ime_allowed(app, w);
    }
    ui::update_hover(w.ui, area, quick_bar_enable_word(w.ui));
    w.window->request_redraw();
    return;
  }
  if (!e.pressed && e.button == 0) {
    // The release ends a colour drag in the tag editor.
    ui::release_tag_colour_drag(*w.ui.sidebar);
    // The release ends a selection dragged in a text field.
    WindowTextInput input(app, w);
    ui::end_text_field_drag(input.routing());
    if (ui::activity_panel_release(w.ui.activity)) w.window->request_redraw();
  }
  ui::PointerPressHooks hooks{
      .toast_action = [&](std::uint8_t action, std::optional<std::uint64_t> entry) {
        run_toast_action(w, action, entry);
      },
      .inline_rename = [&] { return inline_rename_press(app, w, px, py); },
      .batch_rename = [&] { return batch_rename_press(app, w, px, py); },
      .menu_open = [&] { return w.ui.context_menu.open; },
      .press_on_menu = [&] { context_menu_pointer_press(app, w, px, py, 0); },
      .release_on_menu = [&] { return context_menu_pointer_release(app, w, px, py); },
      .context_click = [&] { return context_click(app, w, top_band_geometry(w)); },
      .run_action =
          [&](store::Action action) {
            run_action(app, w, action);
            return false;  // run_action asks for its own redraw
          },
      .start_window_drag = [&] { return w.window->begin_move_drag(); },
      .toggle_zoom = [&] { w.window->set_maximized(!w.window->is_maximized()); },
      .release = release_services(app, w),
      .pane = pane_press_services(app, w),
      .top_band = top_band_press_services(app, w),
      .sidebar =
          [&] {
            const ui::PaneArea area = window_pane_area(w);
            return ui::press_sidebar(w.ui, app.tab_context, app.fonts, static_cast<float>(area.window_width),
                                     static_cast<float>(area.window_height), px, py);
          },
      .fonts = &app.fonts,
  };
  const ui::MouseButtonEvent event{
      .button = ui::PressedButton{e.button, e.extra}, .pressed = e.pressed, .modifiers = w.ui.keyboard.modifiers};
  if (ui::handle_mouse_button(w.ui, app.tab_context, window_pane_area(w), event, hooks)) w.window->request_redraw();
}

void pointer_moved(App& app, AppWindow& w) {
  const auto px = static_cast<float>(w.ui.pointer_x);
  const auto py = static_cast<float>(w.ui.pointer_y);
  // A press on the title-bar zone dragged away hands the window to the
  // window manager, which then owns the pointer until the release.
  if (ui::title_press_moved(w.ui, [&] { return w.window->begin_move_drag(); })) return;
  // A file drag that leaves the window goes on as a drag to other programs.
  const ui::PaneArea area = window_pane_area(w);
  if (ui::outside_window(w.ui.pointer_x, w.ui.pointer_y, area.window_width, area.window_height) &&
      ui::begin_drag_out(w.ui)) {
    w.window->request_redraw();
    return;
  }
  // A held press on the tag editor's colour square or hue bar follows the
  // pointer, also beyond the editor's edges.
  if (const auto moved = ui::move_tag_colour_drag(*w.ui.sidebar, app.fonts, static_cast<float>(area.window_width),
                                                   static_cast<float>(area.window_height), px, py)) {
    if (*moved) w.window->request_redraw();
    return;
  }
  // A row held in the bookmarks popup follows the pointer once dragged.
  if (const auto moved =
          ui::bookmarks_popup_drag_move(w.ui.bookmarks_popup, static_cast<float>(area.window_width),
                                        static_cast<float>(area.window_height), px, py)) {
    if (*moved) w.window->request_redraw();
    return;
  }
  // A selection dragged in a text field takes the move from everything else.
  if (w.ui.keyboard.last_clicked_input != ui::TextFocusKind::None) {
    WindowTextInput input(app, w);
    if (ui::text_field_drag(input.routing(), window_pane_area(w), px, py)) {
      w.window->request_redraw();
      return;
    }
  }
  if (palette_pointer_moved(app, w)) return;
  // The activity panel follows the pointer; dragging its edge takes the move.
  if (ui::activity_panel_pointer_moved(w.ui.activity, w.ui.activity_panel_open, activity_window(w), px, py)) {
    w.window->request_redraw();
  }
  if (w.ui.activity.resizing) return;
  ui::PointerDispatchServices services;
  services.menu_hover = [&] {
    context_menu_pointer_moved(app, w, px, py);
    return false;  // the menu asks for its own redraw
  };
  // The name-clash dialog's buttons follow the pointer.
  if (w.ui.paste_conflict_dialog.open) {
    const ui::PaneArea area = window_pane_area(w);
    if (ui::paste_conflict_hover(w.ui.paste_conflict_dialog, static_cast<float>(area.window_width),
                                 static_cast<float>(area.window_height), px, py)) {
      w.window->request_redraw();
    }
  }
  // So do the folder picker's parts; dragging its rail's edge takes the
  // move.
  if (w.ui.folder_picker.open) {
    const ui::PaneArea area = window_pane_area(w);
    if (ui::drag_rail_edge(w.ui.pointer.capture, w.ui.folder_picker, static_cast<float>(area.window_width),
                           static_cast<float>(area.window_height), px)) {
      w.window->request_redraw();
    }
    if (ui::folder_picker_hover(w.ui, static_cast<float>(area.window_width), static_cast<float>(area.window_height),
                                px, py)) {
      w.window->request_redraw();
    }
  }
  // So do the password dialog's.
  if (ui::ArchivePasswordDialog& password = w.ui.archive_password_dialog; password.open) {
    const ui::PaneArea area = window_pane_area(w);
    const std::uint8_t hit = ui::archive_password_dialog_hit(password, static_cast<float>(area.window_width),
                                                             static_cast<float>(area.window_height), px, py);
    const std::uint8_t hovered = hit <= 1 ? hit : ui::kNoDialogHover;
    if (hovered != password.hovered) {
      password.hovered = hovered;
      w.window->request_redraw();
    }
  }
  services.release = release_services(app, w);
  if (ui::dispatch_pointer_moved(w.ui, window_pane_area(w), services)) w.window->request_redraw();
}

}  // namespace quorin::app
