/*
 * Draws the form from back to front: frame, title and path, name field, folder list with its
 * scroll thumb, then the buttons. It only reads the form and takes its positions from the shared
 * geometry functions, so what is drawn matches what can be pressed. The content's alpha from the
 * fade is handed down to each helper, which lets the whole content fade as one. The drawing of the
 * content has to stay between opening and closing the modal frame.
 */
#include "ui/overlays/bookmarks/bookmark_form_paint.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "ui/overlays/dialogs/dialog_field_box.h"
#include "ui/overlays/dialogs/modal_paint.h"
#include "ui/kit/fields/text_field_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/overlay/overlay_widgets.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

bool form_hovered(const BookmarkForm& form, BookmarkFormPart part) { return form.hover && form.hover->part == part; }

gpu::Color form_role(const OverlayCanvas& c, PaletteRole entry, float alpha) {
  return gpu::scale_alpha(c.palette[entry], alpha);
}

// Focus shows as an accent outline, hover as a wash over the box; a focused box gets no wash.
void field_box(const OverlayCanvas& c, const Rect& box, bool focused, bool hover, float a) {
  const gpu::Color outline = focused ? form_role(c, PaletteRole::accent, a) : form_role(c, PaletteRole::border, 0.9F * a);
  draw_dialog_field_box(c, box, outline, a);
  if (!focused && hover) {
    c.list().rects.push_back(
        gpu::rect_instance(form_role(c, PaletteRole::accent_wash, a), box.x, box.y, box.width, box.height, 6));
  }
}

// Insets the text by 8 px on both sides. The colours are passed unscaled because the opacity goes
// along as a separate value.
void field_text(const OverlayCanvas& c, const Rect& box, const text::TextField& field, const BookmarkFormTexts& t,
                const text::TextLayout* placeholder, bool focused, float a) {
  draw_text_field(c.list(), field,
                  TextFieldPaint{.text_color = c.palette[PaletteRole::text],
                                 .placeholder_color = c.palette[PaletteRole::text_dim],
                                 .selection_color = c.palette[PaletteRole::accent_tint],
                                 .x = box.x + 8,
                                 .centre_y = box.y + box.height / 2,
                                 .width = box.width - 16,
                                 .opacity = a,
                                 .placeholder = placeholder,
                                 .ellipsis = &t.ellipsis,
                                 .glyph_size = c.pixel_size,
                                 .focused = focused});
}

// The id counts only while the flag is set, since the top level is kept as id 0. The new-folder
// row is never selected.
bool is_selected(const BookmarkForm& form, const BookmarkFormRow& row) {
  if (row.kind == BookmarkFormRow::TopLevel) return !form.folder_selected;
  return row.kind == BookmarkFormRow::Folder && form.folder_selected && row.folder_id == form.selected_folder;
}

void draw_form_row(const BookmarkForm& form, const OverlayCanvas& c, const BookmarkFormTexts& t, std::size_t j,
              const Rect& r, float a) {
  // Here j counts visible rows, as the hover's row does, while rows and row_labels need the
  // absolute index. The caller keeps the sum below the number of rows.
  const std::size_t i = form.first_row + j;
  const BookmarkFormRow& row = form.rows[i];
  gpu::DrawList& list = c.list();
  const float cy = r.y + r.height / 2;
  const float baseline = r.y + 0.68F * r.height;
  // Selection wins over hover, so a selected row under the pointer shows the tint alone.
  if (is_selected(form, row)) {
    list.rects.push_back(gpu::rect_instance(form_role(c, PaletteRole::accent_tint, a), r.x, r.y, r.width, r.height, 6));
  } else if (form.hover && form.hover->part == BookmarkFormPart::Row && form.hover->row == j) {
    list.rects.push_back(gpu::rect_instance(form_role(c, PaletteRole::accent_wash, a), r.x, r.y, r.width, r.height, 6));
  }
  if (row.kind == BookmarkFormRow::NewFolder) {
    // While a folder is being named its row turns into an input of the same size, and the plus
    // sign and label are left out.
    if (form.new_folder_editing && form.new_folder) {
      field_box(c, r, true, false, a);
      field_text(c, r, *form.new_folder, t, &t.new_folder, true, a);
      return;
    }
    const gpu::Color ink = form_role(c, PaletteRole::on_accent_text, a);
    // Two bars form a plus sign centred at r.x + 14.5: one spans 9.5 to 19.5, the other 13.75 to
    // 15.25. The folder glyph uses the same centre at depth 0, which keeps the icons in one
    // column.
    list.rects.push_back(gpu::rect_instance(ink, r.x + 9.5F, cy - 0.75F, 10, 1.5F, 0.75F));
    list.rects.push_back(gpu::rect_instance(ink, r.x + 13.75F, cy - 5, 1.5F, 10, 0.75F));
    draw_text_truncated(list, form.row_labels[i], t.ellipsis, ink, c.pixel_size, r.x + 28,
                        std::max(r.width - 36, 0.0F), baseline);
    return;
  }
  const float indent = 13.0F * static_cast<float>(row.depth);
  draw_folder_glyph(list.rects, form_role(c, PaletteRole::text_dim, a), r.x + 14.5F + indent, cy);
  // Each level shifts glyph and label by 13 px: at depth 2 the label starts 28 + 26 = 54 px into
  // the row.
  const float x = r.x + 28 + indent;
  // The room left shrinks with depth and is held at zero, so a deeply nested folder never passes a
  // negative width.
  draw_text_truncated(list, form.row_labels[i], t.ellipsis, form_role(c, PaletteRole::text_2, a), c.pixel_size, x,
                      std::max(r.x + r.width - 8 - x, 0.0F), baseline);
}

void draw_buttons(const BookmarkForm& form, const OverlayCanvas& c, const BookmarkFormTexts& t, const Rect& f,
                  float a) {
  gpu::DrawList& list = c.list();
  const Rect primary = bookmark_form_primary_rect(form, f);
  // At rest the fill has 82 % of the content's alpha, and hovering raises it to the full value.
  const float fill = form_hovered(form, BookmarkFormPart::Primary) ? a : 0.82F * a;
  list.rects.push_back(
      gpu::rect_instance(form_role(c, PaletteRole::accent_tint, fill), primary.x, primary.y, primary.width, primary.height, 6));
  // The choice between the two labels must agree with primary_label in the geometry, which
  // measures the button's width from it.
  draw_text_centered(list, form.edit ? t.done : t.add, form_role(c, PaletteRole::on_accent_text, a), c.pixel_size,
                     primary.x, primary.width, primary.y + 0.68F * primary.height);
  const Rect second = bookmark_form_second_rect(form, f);
  // Follows the same switch as bookmark_form_second_rect and bookmark_form_hit: when editing, the
  // second button is Remove, otherwise Cancel.
  if (form.edit) {
    if (form_hovered(form, BookmarkFormPart::Remove)) {
      list.rects.push_back(
          gpu::rect_instance(form_role(c, PaletteRole::danger, 0.2F * a), second.x, second.y, second.width, second.height, 6));
    }
    draw_text_centered(list, t.remove, form_role(c, PaletteRole::danger, a), c.pixel_size, second.x, second.width,
                       second.y + 0.68F * second.height);
    return;
  }
  if (form_hovered(form, BookmarkFormPart::Cancel)) {
    list.rects.push_back(
        gpu::rect_instance(form_role(c, PaletteRole::accent_wash, a), second.x, second.y, second.width, second.height, 6));
  }
  draw_text_centered(list, t.cancel, form_role(c, PaletteRole::text_2, a), c.pixel_size, second.x, second.width,
                     second.y + 0.68F * second.height);
}

}  // namespace

void draw_bookmark_form(const BookmarkForm& form, const OverlayCanvas& c) {
  // The progress counts as well as the open flag in deciding whether to draw. Checking the texts
  // here is what permits the dereference below.
  if (!overlay_piece_shown(form.progress, form.open) || !form.texts) return;
  const BookmarkFormTexts& t = *form.texts;
  const OverlayFade fade = overlay_fade(form.progress);
  const float a = fade.content;
  const Rect f = bookmark_form_rect(form, c.width, c.height);
  // The zoom is anchored at the centre of the control that opened the form. Only the frame
  // receives the zoomed rectangle; the content is laid out in the final one.
  const Rect zoomed = zoom_rect_anchored(f, form.progress, form.anchor.x + form.anchor.width / 2,
                                         form.anchor.y + form.anchor.height / 2);
  open_modal_frame(c, Rect{f.x - 2, f.y - 2, f.width + 4, f.height + 4}, zoomed, fade.frame);

  const float text_w = std::max(f.width - 24, 0.0F);
  draw_modal_line(c, form.edit ? t.edit_title : t.add_title, t.ellipsis, f.x + 12, text_w, f.y + 23.84F,
                  form_role(c, PaletteRole::on_accent_text, a));
  draw_modal_line(c, form.path_line, t.ellipsis, f.x + 12, text_w, f.y + 42.96F, form_role(c, PaletteRole::text_2, a));

  const Rect name = bookmark_form_name_rect(f);
  // Exactly one input looks focused: the name field gives up its caret while a folder is being
  // named.
  const bool name_focused = !form.new_folder_editing;
  field_box(c, name, name_focused, form_hovered(form, BookmarkFormPart::NameField), a);
  // An empty name shows the file name as its placeholder.
  field_text(c, name, form.name, t, &form.file_name, name_focused, a);

  const Rect tree = bookmark_form_tree_rect(f);
  draw_modal_line(c, t.folder, t.ellipsis, tree.x, tree.width, tree.y - 16 + 12.48F, form_role(c, PaletteRole::text_2, a));
  // The list's background goes in before the rows, so that their tints and text lie on top of it.
  c.list().rects.push_back(
      gpu::rect_instance(form_role(c, PaletteRole::bg_chrome, 0.6F * a), tree.x, tree.y, tree.width, tree.height, 6));
  const std::size_t rows = form.rows.size();
  // The same count as in bookmark_form_hit, so every drawn row can be pressed.
  const std::size_t shown = std::min(kBookmarkFormVisibleRows, rows > form.first_row ? rows - form.first_row : 0);
  for (std::size_t j = 0; j < shown; ++j) draw_form_row(form, c, t, j, bookmark_form_row_rect(f, j), a);
  if (rows > kBookmarkFormVisibleRows) {
    const float n = static_cast<float>(rows);
    // The thumb takes the visible share of the list, with 6 standing for the rows shown: 12 rows
    // give 69 of 138 px. For 100 rows the share would be 8.28, so the 16 px minimum applies.
    const float q = std::min(tree.height, std::max(6 / n * tree.height, 16.0F));
    // Spreads the free height over the possible offsets: with 12 rows and first_row 3, 69 × 3 / 6
    // puts the thumb 34.5 px down. The divisor is at least 1 because of the condition above.
    const float y = tree.y + (tree.height - q) * static_cast<float>(form.first_row) /
                                 static_cast<float>(rows - kBookmarkFormVisibleRows);
    c.list().rects.push_back(
        gpu::rect_instance(form_role(c, PaletteRole::scrollbar_thumb, a), tree.x + tree.width - 6, y, 4, q, 2));
  }
  draw_buttons(form, c, t, f, a);
  close_modal_frame(c);
}

}  // namespace quorin::ui
