#pragma once

#include <string_view>

#include "app/app.h"
#include "ui/window/input/key_services.h"
#include "ui/kit/text_input/text_focus_kind.h"

namespace quorin::app {

// The keyboard routing's hooks for one window: bound actions go to the
// command runner and repaints to the window. The layers that are not part
// of the window yet answer closed and take nothing.
class WindowKeyServices final : public ui::KeyServices {
 public:
  WindowKeyServices(App& app, AppWindow& window) : app_(app), window_(window) {}

  bool is_open(ui::KeyLayer layer) const override;
  void layer_key(ui::KeyLayer layer, const platform::KeyInput& key) override;
  void pane_filter_key(const platform::KeyInput& key) override;
  void sync_ime_area() override;
  void run_action(store::Action action) override;
  void repaint() override;
  void drop_delayed_folder_press() override;
  void hide_vim_key_reference() override;
  bool sidebar_escape() override;
  bool vim_key(const platform::KeyInput& key) override;
  bool terminal_key(const platform::KeyInput& key) override;
  void focus_sidebar_search() override;
  void toggle_palette() override;
  void open_location_entry() override;

  void cancel_drop_question(std::string_view) override {}  // not wired yet: a key leaves a drop question open
  void cancel_pending_context_menu() override {}  // not wired yet: a key leaves a waiting menu waiting
  bool capturing_shortcut() const override { return false; }  // not wired yet: the shortcut page records no key
  bool focus_find_bar() override { return false; }  // not wired yet: the key never focuses a find bar
  bool sidebar_menu_accelerator(std::string_view) override { return false; }  // not wired yet: no menu accelerators
  bool sidebar_has_keyboard_focus() const override { return false; }  // not wired yet: no sidebar vim focus
  void history_dropdown_vim_key(const platform::KeyInput&) override {}  // not wired yet: vim keys skip the history
  bool sidebar_vim_key(const platform::KeyInput&) override { return false; }  // not wired yet: no sidebar vim keys
  void update_cursor() override {}  // not wired yet: keys leave the pointer's shape alone
  void refresh() override { repaint(); }  // not wired yet: no hover update, only the repaint

 private:
  void sidebar_filter_key(const platform::KeyInput& key);
  void bookmark_form_key(const platform::KeyInput& key);
  void bookmarks_popup_key(const platform::KeyInput& key);
  // Hands the key to the text field of the kind; repaints when it changed.
  void edit_field(ui::TextFocusKind kind, const platform::KeyInput& key);
  void dialog_field_key(ui::KeyLayer layer, const platform::KeyInput& key);
  bool rename_key(ui::KeyLayer layer, const platform::KeyInput& key);
  void activity_search_key(const platform::KeyInput& key);
  void sidebar_input_key(const platform::KeyInput& key);
  void palette_key(const platform::KeyInput& key);

  App& app_;
  AppWindow& window_;
};

}  // namespace quorin::app
