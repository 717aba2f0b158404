/*
 * Builds the tooltips for the window's controls from a HoverTip. The tip's kind selects the text,
 * and its other values are read differently from kind to kind. chrome_tip_tooltip combines the
 * label from chrome_tip_label with the optional line from chrome_tip_hints. The two switches are
 * separate but use the same kind numbers, so a renumbered kind has to change in both.
 */
#include "ui/window/tooltips/chrome_tip_text.h"

#include <array>
#include <string_view>

#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "ui/kit/labels/view_setting_labels.h"
#include "ui/views/shared_labels/column_labels.h"

namespace quorin::ui {

namespace {

namespace k = tip_kind;
using i18n::TextId;
using store::Action;

std::string label_text(TextId id) { return std::string(i18n::tr(id)); }

std::string joined(std::string_view a, std::string_view b) {
  std::string s(a);
  s += " · ";
  s += b;
  return s;
}

// The count is added only when p is exactly 1: with q at 12 the label gets " · 12" appended, and
// with another p it comes back unchanged.
std::string with_count(std::string label, const HoverTip& t) {
  if (t.p != 1) return label;
  return joined(label, std::to_string(t.q));
}

// A sort key's name: its column's title in the location's class; "Name"
// for the name key and any key past the columns.
std::string sort_key_name(std::uint8_t key, std::uint8_t location_class) {
  // Keys 1 to 5 map to columns 0 to 4, so key 3 takes the title of column 2. Testing the range
  // first keeps key 0 from wrapping below zero in the subtraction and key 6 from naming a column
  // that is no sort key.
  if (key == 0 || key > 5) return label_text(TextId::header_name);
  return std::string(column_title(static_cast<store::ColumnKind>(key - 1),
                                  static_cast<ColumnTitleContext>(location_class)));
}

// Collects the translated gesture texts and passes them on with the action, either of which may be
// absent. The array has two slots and the loop does not check for more, so callers must pass at
// most two ids.
std::optional<std::string> hints(std::optional<Action> action, std::initializer_list<TextId> ids = {}) {
  std::array<std::string_view, 2> parts{};
  std::size_t n = 0;
  for (const TextId id : ids) parts[n++] = i18n::tr(id);
  return tooltip_hint_line(action, std::span(parts.data(), n));
}

}  // namespace

// Maps each kind to its translated label. An empty result means there is nothing to say, and
// chrome_tip_tooltip then shows no tooltip.
std::string chrome_tip_label(const HoverTip& t) {
  switch (t.kind) {
    case 0: return label_text(TextId::tip_nav_back);
    case 1: return label_text(TextId::tip_nav_forward);
    case 2: return label_text(TextId::tip_nav_up);
    case 3: return label_text(TextId::tip_nav_recent);
    case 4: return label_text(TextId::tip_nav_bookmark);
    case 5: return label_text(TextId::tip_tab_new);
    case 6: return label_text(TextId::tip_tab_close);
    // With a at 0 the text has one number to fill. Otherwise it has two, filled one after the
    // other: a 2 and b 3 put 3 in place of "n" and then 2 in place of "w".
    case 7: {
      std::string s = i18n::fill_placeholder(i18n::tr(t.a == 0 ? TextId::tip_pane_badge : TextId::tip_pane_badge_win),
                                             "n", std::to_string(t.b));
      return t.a == 0 ? s : i18n::fill_placeholder(s, "w", std::to_string(t.a));
    }
    case 8: return label_text(t.a != 0 ? TextId::tip_footer_expand_off : TextId::tip_footer_expand_on);
    case 9: return label_text(TextId::tip_footer_expand_blocked);
    case 10: return with_count(label_text(t.a != 0 ? TextId::tip_footer_dir_hide : TextId::tip_footer_dir_show), t);
    case 11: return with_count(label_text(t.a != 0 ? TextId::tip_footer_file_hide : TextId::tip_footer_file_show), t);
    case 12:
      // The same count chooses the plural form and fills in the number, so wording and figure
      // agree.
      return i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::tip_footer_hidden, t.p), "n",
                                    std::to_string(t.p));
    case 13:
      // The last branch takes every value above 1, so an unexpected one still gets a label.
      return label_text(t.a == 0   ? TextId::tip_sort_mixed
                  : t.a == 1 ? TextId::tip_sort_folders_first
                             : TextId::tip_sort_files_first);
    case 14: return label_text(t.a != 0 ? TextId::tip_gallery_strip_dock : TextId::tip_gallery_strip_float);
    case 15: return label_text(t.a != 0 ? TextId::tip_gallery_info_pin : TextId::tip_gallery_info_off);
    case 16: return label_text(TextId::tip_preview_zoom_in);
    case 17: return label_text(TextId::tip_preview_zoom_out);
    case 18: return label_text(TextId::tip_preview_rotate_left);
    case 19: return label_text(TextId::tip_preview_rotate_right);
    case 20:
      return label_text(t.a == 0   ? TextId::tip_pdf_view_single
                  : t.a == 1 ? TextId::tip_pdf_view_continuous
                             : TextId::tip_pdf_view_twopage);
    case 21: return label_text(TextId::tip_pdf_page_jump);
    // 22 to 24 name window buttons, which the window manager draws here.
    case 25: return label_text(TextId::tip_menu_button);
    case 26: return label_text(t.a != 0 ? TextId::tip_activity_close : TextId::tip_activity_open);
    case 27:
    case 47: return label_text(TextId::tip_breadcrumb_chev);
    case 28:
      // The order matters: b is looked at only once a is nonzero, so a at 0 gives the open label
      // whatever b holds.
      return label_text(t.a == 0   ? TextId::tip_side_detail_open
                  : t.b != 0 ? TextId::tip_side_detail_meta_off
                             : TextId::tip_side_detail_close);
    case 29:
      // Bottom is the fallback, used for 0 as well as for values above 3.
      return label_text(t.a == 1   ? TextId::tip_dock_top
                  : t.a == 2 ? TextId::tip_dock_left
                  : t.a == 3 ? TextId::tip_dock_right
                             : TextId::tip_dock_bottom);
    case 30: return label_text(TextId::tip_footer_filter);
    case 31: return label_text(t.a != 0 ? TextId::tip_search_mode_regex : TextId::tip_search_mode_glob);
    // Here a is the column number itself, while kind 33 passes a sort key, which is one higher: a
    // 2 names column 2 here but column 1 there.
    case 32: return std::string(column_title(static_cast<store::ColumnKind>(t.a), static_cast<ColumnTitleContext>(t.b)));
    // The sorted column's name comes first and the direction second, with a nonzero c meaning
    // ascending.
    case 33: return joined(sort_key_name(t.a, t.b), i18n::tr(t.c != 0 ? TextId::sort_asc_label : TextId::sort_desc_label));
    case 34: return joined(i18n::tr(TextId::ctxmenu_group_by), group_by_label(static_cast<fs::GroupBy>(t.a)));
    case 35:
      return joined(i18n::tr(TextId::ctxmenu_arrangement), gallery_layout_label(static_cast<store::GalleryLayout>(t.a)));
    case 36: return label_text(TextId::header_name);
    case 37: return label_text(TextId::tip_row_select);
    case 38:
    case 45: return label_text(t.a != 0 ? TextId::tip_text_sb_h : TextId::tip_text_sb_v);
    case 39: return label_text(TextId::tip_find_case);
    case 40: return label_text(TextId::tip_find_word);
    case 41: return label_text(TextId::tip_find_regex);
    case 42:
      // The number is written out here and not taken from the tip, so it does not follow a limit
      // changed elsewhere.
      if (t.a == 2) return i18n::fill_placeholder(i18n::tr(TextId::tip_find_match_cap), "n", "5000");
      return label_text(t.a == 1 ? TextId::tip_find_more_cap : TextId::tip_find_more_loading);
    case 43: return label_text(TextId::tip_pv_chip);
    case 46: return label_text(TextId::tip_pdf_view_continuous);
    // A kind without a label gives an empty string, which suppresses its tooltip.
    default: return {};
  }
}

// Gives the second line: the action and the mouse gestures that belong to the control. Kinds that
// are not listed, such as 3, still get a tooltip, with the label alone.
std::optional<std::string> chrome_tip_hints(const HoverTip& t) {
  switch (t.kind) {
    case 0: return hints(Action::GoBack, {TextId::tip_g_middle_new_tab});
    case 1: return hints(Action::GoForward, {TextId::tip_g_middle_new_tab});
    case 2: return hints(Action::GoUp, {TextId::tip_g_middle_new_tab});
    // There is no action to name here, so the line holds only the gesture.
    case 4: return hints(std::nullopt, {TextId::tip_g_right_bookmarks});
    case 5: return hints(Action::NewTab);
    case 6: return hints(Action::CloseTab, {TextId::tip_g_right_tab_menu});
    case 8: return hints(std::nullopt, {TextId::tip_g_wheel_expand});
    case 10:
    case 11: return hints(std::nullopt, {TextId::tip_g_wheel_show_hide});
    case 12: return hints(std::nullopt, {TextId::tip_g_click_manage_rules});
    case 13: return hints(std::nullopt, {TextId::tip_g_wheel_cycle});
    case 26: return hints(Action::ToggleActivity);
    case 28: return hints(Action::TogglePreview, {TextId::tip_g_wheel_show_hide});
    case 30: return hints(Action::FocusFilter);
    // Makes the same test on a as the label does, so the action matches the search mode that the
    // label names.
    case 31: return hints(t.a != 0 ? Action::SearchModeRegex : Action::SearchModeGlob);
    case 32: return hints(std::nullopt, {TextId::tip_g_drag_reorder_columns});
    case 33: return hints(std::nullopt, {TextId::tip_g_wheel_sort_key});
    // Two gestures fill both slots that hints has.
    case 34: return hints(std::nullopt, {TextId::tip_group_badge_click, TextId::tip_g_wheel_group_key});
    case 35: return hints(std::nullopt, {TextId::tip_arr_badge_click, TextId::tip_g_wheel_arrangement});
    case 37: return hints(Action::ToggleCheck, {TextId::tip_g_shift_click_range});
    default: return std::nullopt;
  }
}

std::optional<TooltipContent> chrome_tip_tooltip(const HoverTip& tip) {
  // A tip that is not shown is dropped before any text is looked up.
  if (!tip.shown()) return std::nullopt;
  std::string label = chrome_tip_label(tip);
  // The label decides whether there is a tooltip at all, so hints alone never produce one.
  if (label.empty()) return std::nullopt;
  return text_tooltip(tip.anchor, {std::move(label)}, chrome_tip_hints(tip), kChromeTipSeed);
}

}  // namespace quorin::ui
