/*
 * Connects keyboard routing to one window: it tells which layers are open, hands keys to the layer
 * that takes them and turns bound actions into app calls. Text edits go through a WindowTextInput
 * made for each key, and the input method's area is synced afterwards because the edit may have
 * moved the caret or the focus.
 */
#include "app/actions/window_key_services.h"

#include "app/actions/context_menu_input.h"
#include "app/actions/file_view_key_action.h"
#include "app/actions/run_action.h"
#include "app/events/text_input.h"
#include "ui/dialogs/archive_password_dialog.h"
#include "ui/dialogs/paste_conflict_input.h"
#include "ui/input/key_predicates.h"
#include "ui/panes/pane_filter.h"
#include "ui/vim/file_view_vim_key.h"
#include "ui/vim/vim_key_reference.h"

namespace quorin::app {

bool WindowKeyServices::is_open(ui::KeyLayer layer) const {
  switch (layer) {
    case ui::KeyLayer::ContextMenu: return window_.ui.context_menu.open;
    case ui::KeyLayer::PasteConflict: return window_.ui.paste_conflict_dialog.open;
    case ui::KeyLayer::ArchivePassword: return window_.ui.archive_password_dialog.open;
    case ui::KeyLayer::HidePattern: return window_.ui.hide_pattern_dialog.open;
    case ui::KeyLayer::VimKeyReference: return window_.ui.key_reference.open;
    // Layers not listed count as closed, and layer_key ignores them too, so a layer added here
    // needs a case there as well.
    default: return false;
  }
}

// A dialog with an input: Escape closes it (a password is wiped on the
// way), other keys edit the input.
void WindowKeyServices::dialog_field_key(ui::KeyLayer layer, const platform::KeyInput& key) {
  // The repeats of a held Escape skip this branch and go on to the input like other keys.
  if (!key.repeat && ui::is_key(key, platform::KeyCode::Escape)) {
    if (layer == ui::KeyLayer::ArchivePassword) {
      ui::close_archive_password_dialog(window_.ui.archive_password_dialog);
    } else {
      window_.ui.hide_pattern_dialog.open = false;
    }
    // With the dialog closed the focus may be in another input or in none, so whether the input
    // method is allowed is worked out again.
    app::sync_ime_allowed(app_, window_);
    repaint();
    return;
  }
  WindowTextInput input(app_, window_);
  // Worked out anew for each key from the window's state, so the edit goes to the field that has
  // the focus now.
  const ui::TextFocusKind kind = ui::text_focus_kind(window_.ui, input.routing().owners);
  if (ui::edit_text_input(input.routing(), kind, key, window_.ui.keyboard.modifiers, system_pasteboard())) repaint();
  sync_ime_area();
}

void WindowKeyServices::layer_key(ui::KeyLayer layer, const platform::KeyInput& key) {
  switch (layer) {
    case ui::KeyLayer::ContextMenu: context_menu_key(app_, window_, key); return;
    case ui::KeyLayer::PasteConflict:
      ui::paste_conflict_key(window_.ui.paste_conflict_dialog, key, window_.ui.keyboard.modifiers);
      // Repaints after every key, whether or not the dialog used it.
      repaint();
      return;
    case ui::KeyLayer::ArchivePassword:
    case ui::KeyLayer::HidePattern: dialog_field_key(layer, key); return;
    default: return;
  }
}

// Every key of a focused filter box ends with the input method following
// the box (Enter and Escape take the focus from it).
void WindowKeyServices::pane_filter_key(const platform::KeyInput& key) {
  WindowTextInput input(app_, window_);
  const ui::PaneFilterKey outcome =
      ui::pane_filter_key(input.routing(), key, window_.ui.keyboard.modifiers, system_pasteboard());
  // The action runs first, so the repaint and the input method's area follow the state it leaves
  // behind.
  if (outcome.action) run_action(*outcome.action);
  if (outcome.changed) refresh();
  sync_ime_area();
}

// The app:: prefix reaches the free function; without it the name would find this member, which
// takes no arguments.
void WindowKeyServices::sync_ime_area() { app::sync_ime_area(app_, window_); }

void WindowKeyServices::run_action(store::Action action) { app::run_action(app_, window_, action); }

void WindowKeyServices::repaint() { window_.window->request_redraw(); }

// A key ends the wait for a slow second click on a folder.
void WindowKeyServices::drop_delayed_folder_press() { window_.ui.pointer.delayed_folder_press.reset(); }

void WindowKeyServices::hide_vim_key_reference() { window_.ui.key_reference.open = false; }

bool WindowKeyServices::vim_key(const platform::KeyInput& key) {
  // Vim commands are store::FileCommand values, so they go to file_view_key_action and not to
  // run_action. The hooks capture this and are valid only while this object lives.
  const ui::FileViewVimHooks hooks{.run_command = [this](store::FileCommand command) { file_view_key_action(app_, window_, command); },
                                   .show_key_reference = [this] { ui::open_vim_key_reference(window_.ui, app_.fonts); },
                                   .repaint = [this] { repaint(); }};
  return ui::file_view_vim_key(window_.ui, app_.tab_context, key, window_.ui.keyboard.modifiers, hooks);
}

}  // namespace quorin::app
