#include "ui/window/input/key_routing.h"

#include <optional>

#include "platform/window/window_event.h"
#include "store/keys/chord.h"
#include "store/keys/key_map.h"
#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/input/action_table.h"
#include "ui/window/input/hover_refresh.h"
#include "ui/window/input/window_key_services.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using store::Action;

constexpr std::uint32_t kCommandKeys = platform::kModControl | platform::kModOption | platform::kModCommand;
constexpr std::uint32_t kAnyModifier = kCommandKeys | platform::kModShift;

struct AllKeysLayer {
  KeyLayer layer;
  KeyConsumer consumer;
};
// The layers asked before all others, with every key event.
constexpr AllKeysLayer kFirstLayers[] = {
    {KeyLayer::ConfirmDialog, KeyConsumer::ConfirmDialog},
    {KeyLayer::FolderPicker, KeyConsumer::FolderPicker},
};
// The layers that take every key, in the order they are asked. The folder
// picker and the bookmarks pop-up give way to a context menu opened over
// them.
constexpr AllKeysLayer kDialogLayers[] = {
    {KeyLayer::BatchRename, KeyConsumer::BatchRename},
    {KeyLayer::InlineRename, KeyConsumer::InlineRename},
    {KeyLayer::PasteConflict, KeyConsumer::PasteConflict},
    {KeyLayer::ArchivePassword, KeyConsumer::ArchivePassword},
    {KeyLayer::HidePattern, KeyConsumer::HidePattern},
    {KeyLayer::FolderPicker, KeyConsumer::FolderPicker},
    {KeyLayer::PreviewPlacement, KeyConsumer::PreviewPlacement},
    {KeyLayer::FollowMenu, KeyConsumer::FollowMenu},
    {KeyLayer::LayoutTemplate, KeyConsumer::LayoutTemplate},
    {KeyLayer::BookmarkForm, KeyConsumer::BookmarkForm},
    {KeyLayer::BookmarksPopup, KeyConsumer::BookmarksPopup},
    {KeyLayer::ContextMenu, KeyConsumer::ContextMenu},
};
constexpr AllKeysLayer kFieldLayers[] = {
    {KeyLayer::SidebarInlineEditor, KeyConsumer::SidebarInlineEditor},
    {KeyLayer::SidebarSearch, KeyConsumer::SidebarSearch},
    {KeyLayer::ActivitySearch, KeyConsumer::ActivitySearch},
    {KeyLayer::FindBar, KeyConsumer::FindBar},
    {KeyLayer::PreviewPassword, KeyConsumer::PreviewPassword},
    {KeyLayer::PageJump, KeyConsumer::PageJump},
};

class Router {
 public:
  Router(const KeyRouting& r, const platform::KeyInput& key)
      : ui_(r.ui),
        s_(r.services),
        tabs_(r.tabs),
        fonts_(r.fonts),
        run_action_(r.run_action),
        key_(key),
        mods_(r.ui.keyboard.modifiers) {
    const auto code = key.physical_key.code();
    if (code && !key.repeat) chord_action_ = store::action_for_chord(store::chord_from_key(mods_, *code));
    // In a terminal tab Control+letter goes to the shell, so a Control+Shift
    // chord with no binding of its own runs the binding of the same chord
    // without Shift (Control+Shift+W closes the tab).
    constexpr std::uint32_t kControlShift = platform::kModControl | platform::kModShift;
    const Pane& focused = focused_pane_ro(ui_);
    if (code && !key.repeat && !chord_action_ && (mods_ & kControlShift) == kControlShift && !focused.tabs.empty() &&
        active_tab(focused).terminal) {
      chord_action_ = store::action_for_chord(store::chord_from_key(mods_ & ~platform::kModShift, *code));
    }
  }

  KeyConsumer route() {
    if (auto taken = modal_layers()) return *taken;
    if (auto taken = palette()) return *taken;
    if (auto taken = fields()) return *taken;
    if (auto taken = vim_and_terminal()) return *taken;
    if (auto taken = toasts()) return *taken;
    return bindings_and_typing();
  }

 private:
  bool open(KeyLayer layer) const { return s_.is_open(layer); }
  bool bound_to(Action action) const { return chord_action_ == store::action_id(action); }
  bool fresh_key(KeyCode code) const { return !key_.repeat && is_key(key_, code); }

  std::optional<KeyConsumer> modal_layers() {
    const bool context_menu = open(KeyLayer::ContextMenu);
    for (const AllKeysLayer& l : kDialogLayers) {
      const bool under_context_menu = l.layer == KeyLayer::FolderPicker || l.layer == KeyLayer::BookmarksPopup;
      if (!open(l.layer) || (under_context_menu && context_menu)) continue;
      s_.layer_key(l.layer, key_);
      return l.consumer;
    }
    if (open(KeyLayer::ConfirmDialog)) {
      if (is_dismissing_key(key_)) {
        s_.layer_key(KeyLayer::ConfirmDialog, key_);
      } else {
        s_.update_cursor();
      }
      return KeyConsumer::ConfirmDialog;
    }
    if (open(KeyLayer::DropQuestion)) {
      if (is_dismissing_key(key_)) {
        s_.cancel_drop_question(kAnyKeyCancelReason);
        s_.repaint();
      }
      return KeyConsumer::DropQuestion;
    }
    if (open(KeyLayer::PendingContextMenu)) {
      if (is_dismissing_key(key_)) {
        s_.cancel_pending_context_menu();
        s_.repaint();
      }
      return KeyConsumer::PendingContextMenu;
    }
    return std::nullopt;
  }

  std::optional<KeyConsumer> palette() {
    if ((bound_to(Action::TogglePalette) || bound_to(Action::EditPath)) && !s_.capturing_shortcut()) {
      s_.hide_vim_key_reference();
      if (bound_to(Action::TogglePalette)) {
        s_.toggle_palette();
      } else {
        s_.open_location_entry();
        s_.sync_ime_area();
        s_.repaint();
      }
      return KeyConsumer::PaletteChord;
    }
    if (open(KeyLayer::Palette)) {
      // The palette takes every key, yet the user asked to quit: that holds
      // on every page, the terms that wait for an answer included (as their
      // "Quit" does, nothing is answered). The shortcut page records the
      // chord instead, and a bare key bound to quitting still types into
      // the query.
      if (bound_to(Action::QuitApp) && !s_.capturing_shortcut() && !typed_text(key_, mods_)) {
        run_action_(Action::QuitApp);
        return KeyConsumer::KeyBinding;
      }
      s_.layer_key(KeyLayer::Palette, key_);
      return KeyConsumer::Palette;
    }
    return std::nullopt;
  }

  std::optional<KeyConsumer> fields() {
    if (bound_to(Action::FocusFilter)) {
      if (!s_.focus_find_bar()) focus_filter_box(ui_);
      s_.sync_ime_area();
      s_.repaint();
      return KeyConsumer::FocusFilter;
    }
    if (bound_to(Action::FocusSidebarSearch)) {
      s_.focus_sidebar_search();
      s_.sync_ime_area();
      s_.repaint();
      return KeyConsumer::FocusSidebarSearch;
    }
    if (filter_focus_pane(ui_)) {
      s_.pane_filter_key(key_);
      return KeyConsumer::PaneFilter;
    }
    if (fresh_key(KeyCode::Escape) && s_.sidebar_escape()) return KeyConsumer::SidebarEscape;
    if (open(KeyLayer::SidebarMenu) && (mods_ & kCommandKeys) == 0) {
      if (const auto c = single_char(key_); c && s_.sidebar_menu_accelerator(*c)) {
        return KeyConsumer::SidebarMenuAccelerator;
      }
    }
    for (const AllKeysLayer& l : kFieldLayers) {
      if (!open(l.layer)) continue;
      s_.layer_key(l.layer, key_);
      return l.consumer;
    }
    if (open(KeyLayer::VimKeyReference)) {
      if (!key_.repeat && (is_key(key_, KeyCode::Escape) || single_char(key_) == "?")) {
        s_.hide_vim_key_reference();
        s_.repaint();
      }
      return KeyConsumer::VimKeyReference;
    }
    return std::nullopt;
  }

  std::optional<KeyConsumer> vim_and_terminal() {
    const bool vim = store::vim_mode();
    if (vim && (mods_ & kCommandKeys) == 0 && focused_pane_ro(ui_).history_open) {
      s_.history_dropdown_vim_key(key_);
      return KeyConsumer::HistoryDropdownVim;
    }
    const bool sidebar_vim_focus = vim && s_.sidebar_has_keyboard_focus();
    if (sidebar_vim_focus && (mods_ & (platform::kModOption | platform::kModCommand)) == 0 &&
        s_.sidebar_vim_key(key_)) {
      return KeyConsumer::SidebarVim;
    }
    const bool control_tab = is_key(key_, KeyCode::Tab) && (mods_ & platform::kModControl) != 0;
    if (active_tab(focused_pane_ro(ui_)).terminal && !sidebar_vim_focus && !control_tab && s_.terminal_key(key_)) {
      return KeyConsumer::Terminal;
    }
    if (vim && s_.vim_key(key_)) return KeyConsumer::VimLayer;
    return std::nullopt;
  }

  // A toast can be as big as its message (a long name, a text from the
  // network) and there may be several: each Escape that nothing above wanted
  // closes the newest one, before Escape goes on to clear the selection.
  std::optional<KeyConsumer> toasts() {
    if (!fresh_key(KeyCode::Escape) || (mods_ & kAnyModifier) != 0 || ui_.toasts.toasts.empty()) return std::nullopt;
    remove_toast(ui_.toasts, ui_.toasts.toasts.size() - 1);
    s_.repaint();
    return KeyConsumer::Toast;
  }

  KeyConsumer bindings_and_typing() {
    if (chord_action_) {
      run_action_(static_cast<Action>(*chord_action_));
      return KeyConsumer::KeyBinding;
    }
    if (fresh_key(KeyCode::Backspace) && (mods_ & kAnyModifier) == 0) {
      run_action_(Action::GoUp);
      return KeyConsumer::KeyBinding;
    }
    if (key_.repeat || !store::type_to_filter() || store::vim_mode()) return KeyConsumer::None;
    const auto text = typed_text(key_, mods_);
    if (!text) return KeyConsumer::None;
    focus_filter_box(ui_);
    if (!filter_focus_pane(ui_)) return KeyConsumer::None;
    type_into_pane_filter(ui_, *text, fonts_, tabs_);
    s_.sync_ime_area();
    s_.refresh();
    return KeyConsumer::TypeToFilter;
  }

  UiState& ui_;
  KeyServices& s_;
  const ui::TabContext& tabs_;
  text::FontContext& fonts_;
  const std::function<void(Action)>& run_action_;
  const platform::KeyInput& key_;
  std::uint32_t mods_;
  std::optional<std::uint8_t> chord_action_;  // the bound action of a fresh press of a named key
};

}  // namespace

KeyConsumer handle_key(const KeyRouting& routing, const platform::KeyInput& key) {
  // A release changes nothing, not even in a dialog: the release of the
  // Enter that opened a confirmation must not answer it.
  if (key.released) return KeyConsumer::None;
  for (const AllKeysLayer& l : kFirstLayers) {
    if (!routing.services.own_key(l.layer, key)) continue;
    routing.services.repaint();
    return l.consumer;
  }
  KeyboardState& keyboard = routing.ui.keyboard;
  if (key.ime_process) {
    keyboard.ime_swallowed_key = key.physical_key;
    return KeyConsumer::None;
  }
  if (key.repeat && keyboard.ime_swallowed_key == key.physical_key) return KeyConsumer::None;
  keyboard.ime_swallowed_key.reset();
  routing.services.drop_delayed_folder_press();
  return Router(routing, key).route();
}

KeyConsumer handle_window_key(const WindowContext& w, const platform::KeyInput& key) {
  WindowKeyServices services(w);
  const KeyConsumer taken =
      handle_key(KeyRouting{w.ui, services, w.tabs, w.fonts, [&w](Action action) { run_action(w, action); }}, key);
  // A press can change what lies under the still pointer, and so its shape.
  if (!key.released) refresh_cursor(w);
  return taken;
}

}  // namespace quorin::ui
