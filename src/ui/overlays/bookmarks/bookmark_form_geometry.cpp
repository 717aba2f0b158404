/*
 * Computes the form's rectangles and finds which one a point falls in. Everything is placed by
 * fixed offsets from the outer rectangle, which follows from the anchor and the window size. The
 * painting calls the same functions, so an offset changed here moves the drawn piece and its press
 * area together.
 */
#include <algorithm>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/bookmarks/anchored_popup_rect.h"
#include "ui/overlays/bookmarks/bookmark_form.h"

namespace quorin::ui {

namespace {

constexpr float kFormButtonHeight = 27;
constexpr float kRowHeight = 23;

// Adds 22 px around the label but never goes below 62: a 30 px label gives 62, a 60 px one 82.
// Without shaped texts the label is null and the minimum applies.
float form_button_width(const text::TextLayout* label) {
  return std::max((label != nullptr ? text::text_width(*label) : 0.0F) + 22, 62.0F);
}

const text::TextLayout* primary_label(const BookmarkForm& form) {
  if (!form.texts) return nullptr;
  return form.edit ? &form.texts->done : &form.texts->add;
}

const text::TextLayout* second_label(const BookmarkForm& form) {
  if (!form.texts) return nullptr;
  return form.edit ? &form.texts->remove : &form.texts->cancel;
}

}  // namespace

Rect bookmark_form_rect(const BookmarkForm& form, float width, float height) {
  return anchored_popup_rect(form.anchor, width, height);
}

Rect bookmark_form_name_rect(const Rect& f) { return Rect{f.x + 12, f.y + 54, std::max(f.width - 24, 0.0F), 27}; }

// The height of 138 is six rows of 23, so it has to change along with kRowHeight or
// kBookmarkFormVisibleRows.
Rect bookmark_form_tree_rect(const Rect& f) { return Rect{f.x + 12, f.y + 103, std::max(f.width - 24, 0.0F), 138}; }

Rect bookmark_form_row_rect(const Rect& f, std::size_t j) {
  const Rect tree = bookmark_form_tree_rect(f);
  return Rect{tree.x, tree.y + kRowHeight * static_cast<float>(j), tree.width, kRowHeight};
}

Rect bookmark_form_primary_rect(const BookmarkForm& form, const Rect& r) {
  const float w = form_button_width(primary_label(form));
  return Rect{r.x + r.width - 12 - w, r.y + r.height - 35, w, kFormButtonHeight};
}

Rect bookmark_form_second_rect(const BookmarkForm& form, const Rect& r) {
  const float w = form_button_width(second_label(form));
  // Remove stands alone at the left edge, whereas Cancel sits 8 px left of the primary button and
  // so depends on that button's width.
  if (form.edit) return Rect{r.x + 12, r.y + r.height - 35, w, kFormButtonHeight};
  const Rect primary = bookmark_form_primary_rect(form, r);
  return Rect{primary.x - 8 - w, primary.y, w, kFormButtonHeight};
}

BookmarkFormHit bookmark_form_hit(const BookmarkForm& form, float width, float height, float x, float y) {
  if (!form.open) return {};
  const Rect r = bookmark_form_rect(form, width, height);
  // Testing the size against first_row first keeps the unsigned difference from wrapping when the
  // offset lies past the end.
  const std::size_t shown =
      std::min(kBookmarkFormVisibleRows, form.rows.size() > form.first_row ? form.rows.size() - form.first_row : 0);
  for (std::size_t j = 0; j < shown; ++j) {
    if (holds_point(bookmark_form_row_rect(r, j), x, y)) return {BookmarkFormPart::Row, j};
  }
  if (holds_point(bookmark_form_primary_rect(form, r), x, y)) return {BookmarkFormPart::Primary, 0};
  if (holds_point(bookmark_form_second_rect(form, r), x, y)) {
    return {form.edit ? BookmarkFormPart::Remove : BookmarkFormPart::Cancel, 0};
  }
  if (holds_point(bookmark_form_name_rect(r), x, y)) return {BookmarkFormPart::NameField, 0};
  // The whole form comes last because it contains the areas above and would otherwise hide them.
  if (holds_point(r, x, y)) return {BookmarkFormPart::Inside, 0};
  return {};
}

std::optional<Rect> bookmark_form_caret_rect(const BookmarkForm& form, float width, float height) {
  if (!form.open) return std::nullopt;
  const Rect r = bookmark_form_rect(form, width, height);
  if (form.new_folder_editing) {
    const auto it = std::ranges::find(form.rows, static_cast<std::uint32_t>(BookmarkFormRow::NewFolder),
                                      &BookmarkFormRow::kind);
    const auto index = static_cast<std::size_t>(it - form.rows.begin());
    // A new-folder row scrolled out of view falls through to the name field. With index 8 and
    // first_row 3 the result is visible row 5.
    if (it != form.rows.end() && index >= form.first_row && index < form.first_row + kBookmarkFormVisibleRows) {
      return bookmark_form_row_rect(r, index - form.first_row);
    }
  }
  return bookmark_form_name_rect(r);
}

}  // namespace quorin::ui
