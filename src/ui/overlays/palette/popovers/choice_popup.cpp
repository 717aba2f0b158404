/*
 * Supplies the settings page's choice pop-ups with their options, current value and width. A
 * pop-up is known by its kind, a number that indexes kKinds and selects the case in each switch.
 * choice_popup_descriptor gives the count and current position without building label strings,
 * choice_option_labels builds the strings, and open_choice_popup stores the descriptor's part in a
 * ChoicePopup. The three switches have to agree: a position from current_position is an index into
 * the labels, and the count must equal their number. Values that come from the window or the
 * graphics adapters arrive through ChoiceContext.
 */
#include "ui/overlays/palette/popovers/choice_popup.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "gpu/adapter_registry.h"
#include "i18n/language.h"
#include "i18n/text_lookup.h"
#include "store/activity/activity_retain.h"
#include "store/settings/settings_table.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_settings.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_choices.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

// The settings row that opens a pop-up and the width the pop-up is given.
struct KindFacts {
  std::uint8_t row_id;
  float width;
};

// The place in this table is the kind: entry 0 is row 1 and entry 20 is row 46. The row ids are
// not in ascending order, so new kinds go at the end whatever their row id. If kChoicePopupKinds
// grows without an entry here, the array still compiles and the gap is filled with row id 0 and
// width 0.
constexpr std::array<KindFacts, kChoicePopupKinds> kKinds = {{
    {1, 232},  {14, 320}, {15, 144}, {16, 144}, {17, 144}, {21, 168}, {22, 168}, {23, 168},
    {24, 168}, {25, 168}, {26, 168}, {27, 168}, {28, 168}, {29, 176}, {30, 200}, {32, 176},
    {33, 176}, {34, 208}, {35, 176}, {37, 168}, {46, 144}, {47, 144}, {39, 208}, {41, 168},
}};

std::vector<std::string> texts(std::initializer_list<T> ids) {
  std::vector<std::string> out;
  for (const T id : ids) out.emplace_back(i18n::tr(id));
  return out;
}

// With two packs installed there are 6 languages, numbered 0 to 5. The labels and the descriptor
// both take their count from here.
std::size_t language_count() { return 4 + i18n::installed_text_sources().packs.size(); }

std::size_t side_position(store::AppearanceSide side) {
  return scheme_choice_position(static_cast<std::uint8_t>(store::side_theme_kind(side)), store::side_custom(side));
}

// The stored chroma may lie between the offered levels, so the nearest one is marked. The strict
// comparison lets the earlier level win a tie.
std::size_t chroma_position(std::uint8_t chroma) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < kChromaLevels.size(); ++i) {
    if (std::abs(chroma - kChromaLevels[i]) < std::abs(chroma - kChromaLevels[best])) best = i;
  }
  return best;
}

// Actions 0 and 1 keep their number and anything higher falls on option 2, the confirm entry.
std::size_t drag_position(std::uint8_t action) { return action <= 1 ? action : 2; }

// Gives the option that matches the stored setting, or nothing when no option does. Numeric
// settings are capped at the last option, so a stored folder_peek_style of 9 gives 4 and the
// highlight stays inside the list.
std::optional<std::size_t> current_position(std::uint8_t kind, const ChoiceContext& context) {
  using std::min;
  switch (kind) {
    case 0: return i18n::current_language_number();
    case 1: {
      const auto preferred = gpu::preferred_adapter();
      if (!preferred) return std::nullopt;
      // Adapters are matched by name, so a preferred adapter that is not among those enumerated
      // leaves the pop-up without a current option.
      const auto at = std::find(context.adapters.begin(), context.adapters.end(), *preferred);
      if (at == context.adapters.end()) return std::nullopt;
      return static_cast<std::size_t>(at - context.adapters.begin());
    }
    case 2: {
      if (store::theme_follow_system()) return 0;
      // Option 0 is following the system, which shifts the schemes up by one. The lists for the
      // light and dark sides have no such entry, so side_position adds nothing.
      return 1 + scheme_choice_position(static_cast<std::uint8_t>(store::active_palette_kind()),
                                        store::theme_custom_active());
    }
    case 3: return side_position(store::AppearanceSide::light);
    case 4: return side_position(store::AppearanceSide::dark);
    case 5: return min<std::size_t>(store::folder_peek_style(), 4);
    case 6: return store::tab_width_mode() ? 1 : 0;
    case 7: return store::tab_overflow() ? 1 : 0;
    case 8: return min<std::size_t>(store::pane_badge_style(), 2);
    case 9: return min<std::size_t>(store::age_ramp(), 4);
    case 10: return min<std::size_t>(store::age_style(), 3);
    case 11: return store::age_map() ? 1 : 0;
    case 12: return chroma_position(store::age_chroma());
    case 13: return store::new_tab_position() ? 1 : 0;
    case 14: return min<std::size_t>(store::new_tab_dir(), 2);
    case 15: return min<std::size_t>(store::preview_cache_level(), 3);
    case 16: return min<std::size_t>(store::activity_retain(), 3);
    case 17: return min<std::size_t>(store::conflict_policy(), 3);
    case 18: return min<std::size_t>(store::toast_ttl(), 3);
    case 19: return min<std::size_t>(store::new_tab_view(), 4);
    case 20: return drag_position(store::drag_action_plain());
    case 21: return drag_position(store::drag_action_ctrl());
    case 22: return min<std::size_t>(store::frame_rate_mode(), 4);
    case 23: {
      if (!context.window_size) return std::nullopt;
      // Width and height must both match a preset exactly; a window resized by hand normally has
      // no current option.
      const auto at = std::find(kWindowSizes.begin(), kWindowSizes.end(), *context.window_size);
      if (at == kWindowSizes.end()) return std::nullopt;
      return static_cast<std::size_t>(at - kWindowSizes.begin());
    }
    default: return std::nullopt;
  }
}

}  // namespace

ChoiceContext ChoiceContext::current(std::optional<std::pair<std::uint32_t, std::uint32_t>> window_size,
                                     std::uint32_t display_hz) {
  ChoiceContext context;
  context.display_hz = display_hz;
  // The enumeration order is kept, since kind 1 uses the index in this list as the option number.
  for (const gpu::AdapterEntry& adapter : gpu::enumerated_adapters()) context.adapters.push_back(adapter.name);
  context.window_size = window_size;
  return context;
}

// Searches the table backwards from row to kind, so row 46 gives kind 20. A row without a choice
// pop-up gives nothing.
std::optional<std::uint8_t> choice_kind_of_row(std::uint8_t id) {
  for (std::uint8_t kind = 0; kind < kChoicePopupKinds; ++kind) {
    if (kKinds[kind].row_id == id) return kind;
  }
  return std::nullopt;
}

// The order of the labels carries meaning: entry n must describe the setting for which
// current_position returns n. Translated texts are looked up anew on each call.
std::vector<std::string> choice_option_labels(std::uint8_t kind, const ChoiceContext& context) {
  switch (kind) {
    case 0: {
      std::vector<std::string> out;
      for (std::size_t n = 0; n < language_count(); ++n) {
        out.push_back(i18n::language_display_name(i18n::language_from_number(static_cast<std::uint32_t>(n))));
      }
      return out;
    }
    case 1: return context.adapters;
    case 2: return scheme_choices();
    case 3:
    case 4: return scheme_side_choices();
    case 5: return texts({T::folder_peek_arc, T::folder_peek_deal, T::folder_peek_row, T::folder_peek_stair,
                          T::folder_peek_off});
    case 6: return texts({T::tab_width_shrink, T::tab_width_full});
    case 7: return texts({T::tab_overflow_wrap, T::tab_overflow_scroll});
    case 8: return texts({T::pane_badge_circle, T::pane_badge_keycap, T::pane_badge_corner});
    case 9: return texts({T::age_ramp_spectrum, T::age_ramp_flat, T::age_ramp_hue, T::age_ramp_saturation,
                          T::age_ramp_quiet});
    case 10: return texts({T::age_style_solid, T::age_style_soft, T::age_style_text, T::age_style_plain});
    case 11: return texts({T::age_map_continuous, T::age_map_stepped});
    case 12: {
      std::vector<std::string> out;
      for (const std::uint8_t level : kChromaLevels) out.push_back(fmt::format("{}", level));
      return out;
    }
    case 13: return texts({T::new_tab_position_end, T::new_tab_position_after});
    case 14: return texts({T::new_tab_dir_follow, T::new_tab_dir_home, T::new_tab_dir_custom});
    case 15: return texts({T::preview_cache_saver, T::preview_cache_balanced, T::preview_cache_perf,
                           T::preview_cache_custom});
    case 16: return texts({T::activity_retain_off, T::activity_retain_50, T::activity_retain_200,
                           T::activity_retain_1000});
    case 17: return texts({T::conflict_policy_ask, T::conflict_policy_replace, T::conflict_policy_skip,
                           T::conflict_policy_keep_both});
    case 18: return texts({T::toast_ttl_short, T::toast_ttl_normal, T::toast_ttl_long, T::toast_ttl_longest});
    case 19: return texts({T::new_tab_view_follow, T::view_mode_details, T::new_tab_view_icons, T::view_mode_gallery,
                           T::view_mode_columns});
    case 20:
    case 21: return texts({T::drag_action_copy, T::drag_action_move, T::drag_action_confirm});
    case 22: {
      std::vector<std::string> out;
      std::string follow(i18n::tr(T::frame_rate_monitor));
      // A rate of 144 adds " (144 Hz)"; zero leaves the label bare.
      if (context.display_hz > 0) follow += fmt::format(" ({} Hz)", context.display_hz);
      out.push_back(std::move(follow));
      for (const int fps : {30, 60, 120}) out.push_back(fmt::format("{} FPS", fps));
      out.emplace_back(i18n::tr(T::frame_rate_custom_opt));
      return out;
    }
    case 23: {
      std::vector<std::string> out;
      for (const auto& [w, h] : kWindowSizes) out.push_back(fmt::format("{} × {}", w, h));
      return out;
    }
    default: return {};
  }
}

ChoiceDescriptor choice_popup_descriptor(std::uint8_t kind, const ChoiceContext& context) {
  // This guard keeps the reads of kKinds within the table.
  if (kind >= kChoicePopupKinds) return {};
  ChoiceDescriptor d;
  d.row_id = kKinds[kind].row_id;
  d.width = kKinds[kind].width;
  d.wide = kind == 1;
  switch (kind) {
    case 0: d.option_count = language_count(); break;
    case 1: d.option_count = context.adapters.size(); break;
    // The fixed entries and the custom themes make up the count: with two custom themes this list
    // has 9 options and each side's list 7. Both must equal what scheme_choices and
    // scheme_side_choices return.
    case 2: d.option_count = 6 + store::custom_theme_count() + 1; break;
    case 3:
    case 4: d.option_count = 5 + store::custom_theme_count(); break;
    case 6: case 7: case 11: case 13: d.option_count = 2; break;
    case 8: case 14: case 20: case 21: d.option_count = 3; break;
    // For kinds 12 and 23 the labels come from kChromaLevels and kWindowSizes while the 4 is
    // written out here, so adding a level or size means changing this count as well.
    case 10: case 12: case 15: case 16: case 17: case 18: case 23: d.option_count = 4; break;
    // A new kind without its own case lands here and is taken to have 5 options.
    default: d.option_count = 5; break;  // 5, 9, 19, 22
  }
  d.current = current_position(kind, context);
  return d;
}

void open_choice_popup(ChoicePopup& popup, std::uint8_t kind, const ChoiceContext& context) {
  // Starting from a fresh ChoicePopup drops the scroll position and highlight of the one open
  // before.
  popup = ChoicePopup{};
  const ChoiceDescriptor d = choice_popup_descriptor(kind, context);
  popup.kind = kind;
  // This stays empty when no option matches the setting. The highlight is only a starting point
  // and changes no setting.
  popup.highlighted = d.current;
  // The count is fixed at opening, and keyboard moves wrap by it.
  popup.option_count = d.option_count;
}

}  // namespace quorin::ui
