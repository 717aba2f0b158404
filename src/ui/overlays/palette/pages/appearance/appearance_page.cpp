/*
 * Keeps the Appearance page's shaped texts, knob positions and font list in line with the
 * settings, which hold the values themselves. build_appearance_page places the knobs and hands
 * over to reshape_appearance_page, which shapes the fixed labels and calls
 * refresh_appearance_values for those that depend on a setting. In a FontList, names and labels
 * run in parallel, filtered holds positions into both, and selected counts along filtered.
 * build_font_list leaves labels empty, so shape_font_list has to follow before the names can be
 * drawn.
 */
#include "ui/overlays/palette/pages/appearance/appearance_page.h"

#include <algorithm>

#include "fs/rows/fuzzy_matcher.h"
#include "i18n/text_lookup.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/kit/paint/animation.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

// Indexed by row; entries 1 to 7 must keep the order of AppearanceSliderKind, because slider k
// belongs to row k + 1.
constexpr std::array<T, kAppearanceRowCount> kRowTexts = {
    T::ap_font,        T::ap_font_weight,         T::ap_font_size,  T::ap_spacing,
    T::ap_roundness,   T::ap_tab_outline_alpha,   T::ap_tab_outline_width,
    T::ap_text_gamma,  T::ap_subpixel,            T::ap_animations,
};

// Used both for the label and for the search text of the empty choice, so typing what the row
// shows finds it.
std::string_view empty_choice_text() { return i18n::tr(T::ap_font_default); }

bool ease_knob(float& knob, bool on, float frame_time) {
  if (!store::animations()) {
    knob = on ? 1.0F : 0.0F;  // jumps: nothing left to draw
    return false;
  }
  return animate_toggle(knob, on, frame_time);
}

}  // namespace

void reshape_appearance_page(AppearancePage& page, text::FontContext& fonts) {
  page.title = text::shape_ui_label(fonts, i18n::tr(T::palette_appearance));
  page.back = text::shape_ui_label(fonts, i18n::tr(T::keybind_back));
  page.reset = text::shape_ui_label(fonts, i18n::tr(T::ap_reset));
  page.filter_hint = text::shape_ui_label(fonts, i18n::tr(T::ap_font_filter_hint));
  for (std::size_t i = 0; i < kAppearanceRowCount; ++i) page.row_labels[i] = text::shape_ui_label(fonts, i18n::tr(kRowTexts[i]));
  refresh_appearance_values(page, fonts);
  if (page.font_list) shape_font_list(*page.font_list, fonts);
}

AppearancePage build_appearance_page(text::FontContext& fonts) {
  AppearancePage page;
  // The knobs start at their switches' values, so a newly opened page has nothing to ease.
  page.subpixel_knob = store::subpixel_text() ? 1.0F : 0.0F;
  page.animations_knob = store::animations() ? 1.0F : 0.0F;
  reshape_appearance_page(page, fonts);
  return page;
}

void refresh_appearance_values(AppearancePage& page, text::FontContext& fonts) {
  // The local string must outlive the shaping call, which gets only a view of it.
  const std::string family = store::font_family();
  page.font_value = text::shape_ui_label(fonts, family.empty() ? empty_choice_text() : std::string_view(family));
  for (std::size_t k = 0; k < kAppearanceSliderCount; ++k) {
    const auto kind = static_cast<AppearanceSliderKind>(k);
    page.slider_values[k] = text::shape_ui_label(fonts, appearance_value_text(kind, appearance_slider_value(kind)));
  }
}

bool animate_appearance_knobs(AppearancePage& page, float frame_time) {
  // Both knobs are eased before the results are combined; a direct || of the two calls would leave
  // the second knob still while the first one moves.
  const bool a = ease_knob(page.subpixel_knob, store::subpixel_text(), frame_time);
  const bool b = ease_knob(page.animations_knob, store::animations(), frame_time);
  return a || b;
}

std::optional<std::size_t> appearance_row_of_item(std::uint8_t page_item) {
  if (page_item <= 8) return page_item;
  if (page_item == 12) return kAnimationsRow;
  return std::nullopt;
}

FontList build_font_list(std::vector<std::string> families, std::string_view configured) {
  std::ranges::sort(families);
  // std::unique drops only neighbouring duplicates, so the sort has to come first.
  families.erase(std::unique(families.begin(), families.end()), families.end());
  // Empty family names go, because position 0 of names is reserved for the empty choice added
  // below.
  std::erase(families, std::string{});
  FontList list;
  list.names.reserve(families.size() + 1);
  list.names.emplace_back();
  for (std::string& f : families) list.names.push_back(std::move(f));
  // The empty query makes filtered the identity (0, 1, 2, ...), which is why a position in names
  // can serve as selected below. It also resets selected, so it has to run before the configured
  // family is looked up.
  filter_font_list(list, {});
  const auto at = std::ranges::find(list.names, configured);
  list.selected = at == list.names.end() ? 0 : static_cast<std::size_t>(at - list.names.begin());
  list.reveal = true;
  return list;
}

void shape_font_list(FontList& list, text::FontContext& fonts) {
  list.labels.clear();
  list.labels.reserve(list.names.size());
  for (const std::string& name : list.names) {
    list.labels.push_back(text::shape_ui_label(fonts, name.empty() ? empty_choice_text() : std::string_view(name)));
  }
}

void filter_font_list(FontList& list, std::string_view query) {
  list.filtered.clear();
  list.selected = 0;
  list.first_visible = 0;
  if (query.empty()) {
    for (std::size_t i = 0; i < list.names.size(); ++i) list.filtered.push_back(i);
    return;
  }
  std::vector<std::string_view> haystacks(list.names.begin(), list.names.end());
  // The empty choice has an empty name that no query could match, so its displayed text stands in.
  // The positions stay those of names, so the ranked indices can go straight into filtered.
  if (!haystacks.empty()) haystacks[0] = empty_choice_text();
  for (const auto& [index, score] : fs::fuzzy_rank(std::span<const std::string_view>(haystacks), query)) {
    list.filtered.push_back(index);
  }
}

std::optional<std::string> font_list_choice(const FontList& list, std::optional<std::size_t> index) {
  const std::size_t i = index.value_or(list.selected);
  // No value means there is nothing to choose, for instance Enter on a filter without matches; an
  // empty string is a real choice, the system default.
  if (i >= list.filtered.size() || list.filtered[i] >= list.names.size()) return std::nullopt;
  return list.names[list.filtered[i]];
}

}  // namespace quorin::ui
