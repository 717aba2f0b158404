#pragma once

#include "ui/kit/text_input/text_focus_kind.h"
#include "ui/window/input/key_services.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// The keyboard routing's hooks for one window: the layers' keys change the
// window's state, and the host draws it again. The layers that are not
// part of the window yet are closed and take nothing.
class WindowKeyServices final : public KeyServices {
 public:
  explicit WindowKeyServices(const WindowContext& w) : w_(w) {}

  bool own_key(KeyLayer layer, const platform::KeyInput& key) override;
  bool is_open(KeyLayer layer) const override;
  void layer_key(KeyLayer layer, const platform::KeyInput& key) override;
  void pane_filter_key(const platform::KeyInput& key) override;
  void cancel_drop_question(std::string_view reason) override;
  void cancel_pending_context_menu() override;
  bool capturing_shortcut() const override;
  void toggle_palette() override;
  void open_location_entry() override;
  void hide_vim_key_reference() override;
  bool focus_find_bar() override;
  void focus_sidebar_search() override;
  bool sidebar_escape() override;
  bool sidebar_menu_accelerator(std::string_view character) override;
  bool sidebar_has_keyboard_focus() const override;
  void history_dropdown_vim_key(const platform::KeyInput& key) override;
  bool sidebar_vim_key(const platform::KeyInput& key) override;
  bool terminal_key(const platform::KeyInput& key) override;
  bool vim_key(const platform::KeyInput& key) override;
  void drop_delayed_folder_press() override;
  void update_cursor() override;
  void sync_ime_area() override;
  void repaint() override;
  void refresh() override;

 private:
  void sidebar_filter_key(const platform::KeyInput& key);
  void bookmark_form_key(const platform::KeyInput& key);
  void bookmarks_popup_key(const platform::KeyInput& key);
  // Hands the key to the text field of the kind; refreshes when it changed,
  // and the input method follows the caret.
  void edit_field(TextFocusKind kind, const platform::KeyInput& key);
  void dialog_field_key(KeyLayer layer, const platform::KeyInput& key);
  bool rename_key(KeyLayer layer, const platform::KeyInput& key);
  void activity_search_key(const platform::KeyInput& key);
  void sidebar_input_key(const platform::KeyInput& key);
  void palette_key(const platform::KeyInput& key);
  void preview_password_key(const platform::KeyInput& key);
  void page_jump_key(const platform::KeyInput& key);
  void find_bar_key(const platform::KeyInput& key);

  WindowContext w_;
};

}  // namespace quorin::ui
