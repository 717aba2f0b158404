/*
 * Shapes the fixed labels of a window in one pass and stores the layouts in SharedLabels, where
 * paint code finds them ready. The same function serves the first build and each rebuild,
 * overwriting the layouts in place and emptying the on-demand cache. Order matters at the end: the
 * digits and age units have to be shaped before the widest age text is measured from them.
 */
#include "ui/views/shared_labels/shared_labels.h"

#include <string>

#include "fs/tabs/view_enums.h"
#include "i18n/text_lookup.h"
#include "store/session/window_snapshot.h"
#include "text/shape_text.h"
#include "ui/views/shared_labels/age_text.h"
#include "ui/kit/labels/view_setting_labels.h"
#include "ui/kit/labels/process_flags.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

// Minute, hour, day, week, month, year: fixed in the program, Chinese
// apart.
constexpr std::array<const char*, 6> kAgeUnits{"m", "h", "d", "w", "mo", "y"};
// Same order as kAgeUnits, because one index picks from whichever table is in use and fills the
// same age_units slot.
constexpr std::array<const char*, 6> kAgeUnitsZh{"分", "时", "天", "周", "个月", "年"};

constexpr std::array<TextId, 7> kViewModeNames{
    TextId::view_mode_details,      TextId::view_mode_icons,  TextId::view_mode_icons_medium,
    TextId::view_mode_icons_large,  TextId::view_mode_icons_xlarge, TextId::view_mode_gallery,
    TextId::view_mode_columns};

}  // namespace

void shape_shared_labels(SharedLabels& labels, text::FontContext& fonts) {
  // Layouts in the cache were shaped with the previous font, scale or language, so they must not
  // outlive a rebuild.
  labels.cache.clear();
  const auto label = [&fonts](std::string_view s) { return text::shape_ui_label(fonts, s); };
  const auto tr_label = [&label](TextId id) { return label(i18n::tr(id)); };
  const float font_size = text::ui_font_size();
  labels.font_size = font_size;

  labels.plus = label("+");
  labels.name_header = tr_label(TextId::header_name);
  shape_column_labels(labels.column_labels, fonts);
  // The loop index is cast to the enum, so a label's slot equals its enum value. A new GroupBy
  // value needs a larger array in SharedLabels, or it gets no label. The gallery layouts below
  // work the same way.
  for (std::size_t g = 0; g < labels.group_by_labels.size(); ++g) {
    labels.group_by_labels[g] = label(group_by_label(static_cast<fs::GroupBy>(g)));
  }
  for (std::size_t g = 0; g < labels.gallery_layout_labels.size(); ++g) {
    labels.gallery_layout_labels[g] = label(gallery_layout_label(static_cast<store::GalleryLayout>(g)));
  }
  labels.ellipsis = label("…");
  // The second ".*" is the find bar's own regular-expression toggle.
  constexpr std::array<std::string_view, 5> kToggles{"*", ".*", "Aa", "ab", ".*"};
  // These go through the ink-centred shaping instead of the plain label, since the glyphs are
  // placed by their visible ink.
  for (std::size_t i = 0; i < kToggles.size(); ++i) labels.toggle_boxes[i] = shape_ink_centered_label(fonts, kToggles[i]);
  for (std::size_t i = 0; i < kViewModeNames.size(); ++i) labels.view_mode_names[i] = tr_label(kViewModeNames[i]);

  labels.filter_no_match = tr_label(TextId::tab_filter_no_match);
  labels.search_invalid = tr_label(TextId::sidebar_search_invalid);
  labels.empty_folder = tr_label(TextId::tab_empty_dir);
  labels.device_empty = tr_label(TextId::tab_device_empty);
  labels.device_loading = tr_label(TextId::tab_device_loading);
  labels.trash_no_access = tr_label(TextId::tab_trash_no_access);

  labels.plugin_suggest_hint = tr_label(TextId::plugin_suggest_hint);
  labels.plugin_suggest_action = tr_label(TextId::plugin_suggest_action);
  labels.preview_unsupported_hint = tr_label(TextId::preview_unsupported_hint);
  labels.archive_password_prompt = tr_label(TextId::archive_password_prompt);
  labels.pdf_password_prompt = tr_label(TextId::pdf_password_prompt);
  labels.pdf_password_wrong = tr_label(TextId::pdf_password_wrong);
  labels.pdf_password_verifying = tr_label(TextId::pdf_password_verifying);
  labels.pdf_password_placeholder = tr_label(TextId::pdf_password_placeholder);
  labels.preview_find_placeholder = tr_label(TextId::preview_find_placeholder);
  labels.preview_find_no_results = tr_label(TextId::preview_find_no_results);
  labels.preview_find_bad_regex = tr_label(TextId::preview_find_bad_regex);
  labels.text_cap_marker = tr_label(TextId::text_cap_marker);

  // The slot number is the digit itself: d = 7 gives '0' + 7, the one-character text "7", so
  // painting can index this array by a digit's value.
  for (std::size_t d = 0; d < labels.digits.size(); ++d) labels.digits[d] = label(std::string(1, static_cast<char>('0' + d)));
  labels.slash = label("/");
  labels.colon = label(":");

  // The language test is phrased in the negative, so it is inverted here; the last call below
  // passes it unchanged, since its argument means "put gaps between the parts" and Chinese has
  // none.
  const bool chinese = !ui_language_is_not_zh();
  const auto& units = chinese ? kAgeUnitsZh : kAgeUnits;
  // Units are smaller than the digits beside them, so they are shaped with their own size but keep
  // the normal UI line height.
  const float unit_size = static_cast<float>(age_unit_size(font_size));
  const float line_height = text::ui_line_height();
  for (std::size_t u = 0; u < units.size(); ++u) {
    labels.age_units[u] = text::shape_text(fonts, units[u], text::LABEL_WIDTH_LIMIT, unit_size, line_height);
  }
  labels.now = label(chinese ? "刚刚" : "now");
  // Keep this last: it reads the digit and unit labels set above, and run earlier it would measure
  // empty or outdated layouts.
  labels.widest_age_width =
      measure_age_text(labels, fs::AgeText::make(fs::AgeUnit::Hours, 23, 59), ui_language_is_not_zh());
}

}  // namespace quorin::ui
