/*
 * Answers for two text inputs, the activity search field and the sidebar's active editor, and
 * hands the other focus kinds to RenameTextOwners. Typing reaches the activity field only while
 * activity_search_has_keyboard holds, and that check comes before each read of the optional field
 * on the typing path. Position questions about a sidebar editor also go to RenameTextOwners, while
 * the activity field's place is taken from the panel layout for the given window size.
 */
#include "ui/activity/activity_text_owners.h"

#include "ui/activity/activity_geometry.h"
#include "ui/activity/activity_panel_input.h"
#include "ui/sidebar/inline_editors.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

constexpr float kSearchTextInset = 23.4F;

std::optional<Rect> search_rect(const UiState& ui, float w, float h) {
  return activity_panel_layout(ui.activity, ui.activity_panel_open, w, h, activity_metrics()).search;
}

}  // namespace

bool WindowTextOwners::takes_text(TextFocusKind kind) const {
  if (kind == TextFocusKind::ActivitySearch) return activity_search_has_keyboard(ui_);
  if (kind == TextFocusKind::SidebarEditor) return active_sidebar_field(*ui_.sidebar) != nullptr;
  return RenameTextOwners::takes_text(kind);
}

text::TextField* WindowTextOwners::field(TextFocusKind kind) {
  if (kind == TextFocusKind::ActivitySearch) {
    return activity_search_has_keyboard(ui_) ? &*ui_.activity.search : nullptr;
  }
  if (kind == TextFocusKind::SidebarEditor) return active_sidebar_field(*ui_.sidebar);
  return RenameTextOwners::field(kind);
}

bool WindowTextOwners::sidebar_input_insert(std::string_view text) {
  return ui::sidebar_input_insert(*ui_.sidebar, text, fonts_);
}

bool WindowTextOwners::activity_search_input(std::string_view text) {
  if (!activity_search_has_keyboard(ui_)) return false;
  text::TextField& field = *ui_.activity.search;
  // Empty text means "delete the selection". With nothing selected the result is false, so the
  // caller learns that the field did not change, and the relayout is skipped.
  if (text.empty()) {
    if (!text::delete_selection(field)) return false;
    text::relayout_text_field(field, fonts_);
    return true;
  }
  return text::insert_text(field, text, fonts_);
}

std::optional<float> WindowTextOwners::field_text_x(TextFocusKind kind, float window_w, float window_h) const {
  if (kind != TextFocusKind::ActivitySearch) return RenameTextOwners::field_text_x(kind, window_w, window_h);
  const std::optional<Rect> r = search_rect(ui_, window_w, window_h);
  if (!r) return std::nullopt;
  return r->x + kSearchTextInset;
}

std::optional<Rect> WindowTextOwners::ime_area(TextFocusKind kind, float window_w, float window_h) const {
  if (kind != TextFocusKind::ActivitySearch) return RenameTextOwners::ime_area(kind, window_w, window_h);
  const std::optional<Rect> r = search_rect(ui_, window_w, window_h);
  // The rectangle and the field are separate optionals, so both are tested before the caret
  // position is read from the field.
  if (!r || !ui_.activity.search) return std::nullopt;
  return Rect{r->x + kSearchTextInset + text::caret_view_x(*ui_.activity.search), r->y, 2, r->height};
}

}  // namespace quorin::ui
