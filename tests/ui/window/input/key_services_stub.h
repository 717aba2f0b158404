/*
 * Gives key routing a complete set of services that answer false and do nothing, so a test double
 * derives from it and overrides only a part. The one hook with a body is refresh, which calls
 * repaint.
 */
#pragma once

#include <string_view>

#include "ui/window/input/key_services.h"

namespace quorin::testing {

// The keyboard routing's hooks with nothing open and nothing taken, for
// test doubles that override only what their test looks at.
class KeyServicesStub : public ui::KeyServices {
 public:
  bool own_key(ui::KeyLayer, const platform::KeyInput&) override { return false; }
  bool is_open(ui::KeyLayer) const override { return false; }
  void layer_key(ui::KeyLayer, const platform::KeyInput&) override {}
  void pane_filter_key(const platform::KeyInput&) override {}
  void cancel_drop_question(std::string_view) override {}
  void cancel_pending_context_menu() override {}
  bool capturing_shortcut() const override { return false; }
  void toggle_palette() override {}
  void open_location_entry() override {}
  void hide_vim_key_reference() override {}
  bool focus_find_bar() override { return false; }
  void focus_sidebar_search() override {}
  bool sidebar_escape() override { return false; }
  bool sidebar_menu_accelerator(std::string_view) override { return false; }
  bool sidebar_has_keyboard_focus() const override { return false; }
  void history_dropdown_vim_key(const platform::KeyInput&) override {}
  bool sidebar_vim_key(const platform::KeyInput&) override { return false; }
  // False lets the key go on towards the bindings; a test of a terminal that keeps its keys has to
  // override this.
  bool terminal_key(const platform::KeyInput&) override { return false; }
  bool vim_key(const platform::KeyInput&) override { return false; }
  void drop_delayed_folder_press() override {}
  void update_cursor() override {}
  void sync_ime_area() override {}
  void repaint() override {}
  // The call is virtual, so a double that records repaint sees refreshes too without overriding
  // both.
  void refresh() override { repaint(); }
};

}  // namespace quorin::testing
