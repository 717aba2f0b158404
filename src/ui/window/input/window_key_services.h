#pragma once

#include "app/app.h"
#include "ui/window/input/key_services.h"
#include "ui/kit/text_input/text_focus_kind.h"

namespace quorin::app {

// The keyboard routing's hooks for one window: bound actions go to the
// command runner and repaints to the window. The layers that are not part
// of the window yet keep the routing's defaults (closed, taking nothing).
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
