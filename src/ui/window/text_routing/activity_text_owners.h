#pragma once

#include "text/font_context.h"
#include "ui/views/rename/rename_text_owners.h"

namespace quorin::ui {

struct UiState;

// The window's text inputs as the routing sees them: the rename inputs, the
// palette's field, the activity panel's search field, which takes text
// while the panel is open and the field focused, the sidebar's inline
// inputs and tag editor, its filter while focused, the bookmark form's and
// bookmarks popup's fields while they are open, and a preview card's
// password box (while focused) and go-to-page field.
class WindowTextOwners : public RenameTextOwners {
 public:
  WindowTextOwners(UiState& ui, text::FontContext& fonts);

  bool takes_text(TextFocusKind kind) const override;
  text::TextField* field(TextFocusKind kind) override;
  bool activity_search_input(std::string_view text) override;
  bool sidebar_input_insert(std::string_view text) override;
  void sidebar_input_edited() override;

  bool sidebar_filter_insert(std::string_view text) override;
  void sidebar_refilter() override;
  bool palette_sub_page_field() const override;
  bool palette_query_input(std::string_view text) override;
  void palette_reset_scroll_target() override;
  void palette_query_changed() override;
  std::optional<float> field_text_x(TextFocusKind kind, float window_w, float window_h) const override;
  std::optional<Rect> ime_area(TextFocusKind kind, float window_w, float window_h) const override;

  bool find_bar_input(std::string_view text) override;
  bool sidebar_vim_focus() const override;

 private:
  // The field of one of the window's own inputs (not the rename inputs).
  text::TextField* window_field(TextFocusKind kind) const;
  std::optional<Rect> bookmark_text_area(TextFocusKind kind, float window_w, float window_h) const;
  // The area of the palette's or the sidebar's field at the caret `caret`.
  std::optional<Rect> side_text_area(TextFocusKind kind, float caret, float window_w, float window_h) const;

  UiState& ui_;
  text::FontContext& fonts_;
};

}  // namespace quorin::ui
