#pragma once

#include <array>

#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/labels/fixed_labels.h"

namespace quorin::ui {

// The small labels every painter of a window shares, shaped ahead so that
// painting never shapes: numbers are put together from the digit labels,
// ages from digits and unit labels. Rebuilt after a change of font, scale
// or language.
struct SharedLabels {
  text::TextLayout plus;         // "+"
  text::TextLayout name_header;  // "Name"
  ColumnLabels column_labels;
  std::array<text::TextLayout, 6> group_by_labels;        // by GroupBy value
  std::array<text::TextLayout, 4> gallery_layout_labels;  // by GalleryLayout value
  text::TextLayout ellipsis;                              // "…"
  // The toggle buttons' glyphs, measured by their ink: "*", ".*", "Aa",
  // "ab", and the find bar's own ".*".
  std::array<InkCenteredLabel, 5> toggle_boxes;
  // Details, small, medium, large and extra large icons, gallery, columns.
  std::array<text::TextLayout, 7> view_mode_names;

  // Why a folder view shows no rows.
  text::TextLayout filter_no_match;
  text::TextLayout search_invalid;
  text::TextLayout empty_folder;
  text::TextLayout device_empty;
  text::TextLayout device_loading;
  text::TextLayout trash_no_access;

  // Preview hints, password prompts and the find bar.
  text::TextLayout plugin_suggest_hint;
  text::TextLayout plugin_suggest_action;
  text::TextLayout preview_unsupported_hint;
  text::TextLayout archive_password_prompt;
  text::TextLayout pdf_password_prompt;
  text::TextLayout pdf_password_wrong;
  text::TextLayout pdf_password_verifying;
  text::TextLayout pdf_password_placeholder;
  text::TextLayout preview_find_placeholder;
  text::TextLayout preview_find_no_results;
  text::TextLayout preview_find_bad_regex;
  text::TextLayout text_cap_marker;

  std::array<text::TextLayout, 10> digits;  // "0" to "9"
  text::TextLayout slash;                   // "/"
  text::TextLayout colon;                   // ":"
  // Minute, hour, day, week, month and year, at the age unit size; fixed
  // texts, so language files cannot change them.
  std::array<text::TextLayout, 6> age_units;
  text::TextLayout now;  // unit 0
  // The width of "23h 59m", which sizes the Age column.
  float widest_age_width = 0;
  // Labels shaped on demand by their text; emptied at every rebuild.
  LabelMap cache;
  // The UI font size the labels were shaped at.
  float font_size = 14;
};

// (Re)builds every label in the current language at the UI font size.
void shape_shared_labels(SharedLabels& labels, text::FontContext& fonts);

}  // namespace quorin::ui
