#pragma once

#include <optional>
#include <string_view>

#include "ui/kit/text_input/text_owners.h"

namespace quorin::testing {

// Text owners with no input open, for tests that read the window state's
// own inputs and for test doubles that override only what their test looks at.
class TextOwnersStub : public ui::TextOwners {
 public:
  bool takes_text(ui::TextFocusKind) const override { return false; }
  text::TextField* field(ui::TextFocusKind) override { return nullptr; }
  ui::InlineEditor* rename_editor() override { return nullptr; }
  ui::InlineEditor* batch_rename_row_editor() override { return nullptr; }
  bool palette_sub_page_field() const override { return false; }
  void batch_rename_recompute() override {}
  bool palette_query_input(std::string_view) override { return false; }
  void palette_reset_scroll_target() override {}
  void palette_query_changed() override {}
  bool sidebar_input_insert(std::string_view) override { return false; }
  void sidebar_input_edited() override {}
  bool sidebar_filter_insert(std::string_view) override { return false; }
  void sidebar_refilter() override {}
  bool find_bar_input(std::string_view) override { return false; }
  bool activity_search_input(std::string_view) override { return false; }
  std::optional<float> field_text_x(ui::TextFocusKind, float, float) const override { return std::nullopt; }
  std::optional<ui::Rect> ime_area(ui::TextFocusKind, float, float) const override { return std::nullopt; }
  bool sidebar_vim_focus() const override { return false; }
};

}  // namespace quorin::testing
