/*
 * Turns settings into the texts beside the settings rows, shapes them into PaletteState::values,
 * and converts between slider tracks and values. Each frame refresh_palette_values compares the
 * settings generation and window size with those last shaped for: a difference runs the full pass
 * in shape_palette_values, otherwise only the sub-page placeholder, dragged sliders and index
 * status are followed. While a slider is dragged, its value in PaletteState takes precedence over
 * the stored setting. Choice settings are addressed by a kind number that must mean the same in
 * setting_value, choice_value_position and the pop-up's option lists.
 */
#include "ui/overlays/palette/palette_values.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/app_version.h"
#include "fs/search/index_availability.h"
#include "i18n/text_lookup.h"
#include "store/session/snapshot_codec.h"
#include "store/activity/activity_retain.h"
#include "store/settings/display_scale.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"
#include "store/settings/view_levels.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

constexpr std::string_view kNoValue = "—";
constexpr std::uint32_t kMinFrameRate = 10;
constexpr std::uint32_t kMaxFrameRate = 360;

// Values past a list show the text of one option: `fallback`.
std::size_t within(std::uint32_t value, std::size_t count, std::size_t fallback) {
  // The fallback may equal `count`, naming one more option after the range: within(7, 4, 4) gives
  // 4, while within(7, 4, 2) gives 2.
  return value < count ? value : fallback;
}

// The raw value of the setting behind a fixed-list kind.
std::optional<std::uint32_t> setting_value(std::uint8_t kind) {
  // Kinds missing here (0 to 4, 12 and 23) give none, which sends current_choice_value_text to its
  // own switch. A new fixed-list kind needs a case both here and in choice_value_position.
  switch (kind) {
    case 5: return store::folder_peek_style();
    case 6: return store::tab_width_mode() ? 1U : 0U;
    case 7: return store::tab_overflow() ? 1U : 0U;
    case 8: return store::pane_badge_style();
    case 9: return store::age_ramp();
    case 10: return store::age_style();
    case 11: return store::age_map() ? 1U : 0U;
    case 13: return store::new_tab_position() ? 1U : 0U;
    case 14: return store::new_tab_dir();
    case 15: return store::preview_cache_level();
    case 16: return store::activity_retain();
    case 17: return store::conflict_policy();
    case 18: return store::toast_ttl();
    case 19: return store::new_tab_view();
    case 20: return store::drag_action_plain();
    case 21: return store::drag_action_ctrl();
    case 22: return store::frame_rate_mode();
    default: return std::nullopt;
  }
}

// std::clamp would let NaN through, and the callers go on to round the result to an integer, so
// NaN becomes 0 first.
float clamp01(float v) { return std::isnan(v) ? 0.0F : std::clamp(v, 0.0F, 1.0F); }

// The clamp covers the dragged and the stored rate alike, so a stored 5 shows as 10.
std::uint32_t live_frame_rate(const PaletteState& state) {
  return std::clamp(state.frame_rate_drag.value_or(store::frame_rate_custom()), kMinFrameRate, kMaxFrameRate);
}

// A drag of one budget leaves the other on its stored size, hence the check of the slider number.
std::uint32_t live_cache_size(const PaletteState& state, std::uint8_t which) {
  if (state.budget_drag && state.budget_drag->first == which) return state.budget_drag->second;
  return which == 0 ? store::preview_gpu_custom_mb() : store::preview_text_custom_mb();
}

// Keeps the order of the labels, so an option's position also indexes its shaped text.
std::vector<text::TextLayout> shape_palette_values(text::FontContext& fonts, const std::vector<std::string>& labels) {
  std::vector<text::TextLayout> out;
  out.reserve(labels.size());
  for (const std::string& label : labels) out.push_back(text::shape_ui_label(fonts, label));
  return out;
}

// Adapter options are built with adapter_text, as the row's value is, so a listed adapter reads
// the same in both places.
std::vector<std::string> option_texts(std::uint8_t kind, const ChoiceContext& context) {
  if (kind != 1) return choice_option_labels(kind, context);
  std::vector<std::string> out;
  for (const gpu::AdapterEntry& adapter : gpu::enumerated_adapters()) out.push_back(adapter_text(adapter));
  return out;
}

// The pop-ups that list the colour schemes: the scheme, and the schemes
// used in light and dark mode.
constexpr std::array<std::uint8_t, 3> kThemeChoiceKinds{2, 3, 4};

}  // namespace

// Gives an index into choice_option_labels for the same kind, so the numbers here depend on the
// order of that list. Values outside a setting's range still land on an option: for kind 18 a
// value of 9 gives position 1, for kind 9 it gives 0.
std::optional<std::size_t> choice_value_position(std::uint8_t kind, std::uint32_t value) {
  switch (kind) {
    case 5: return within(value, 4, 4);                 // folder peek: "Off" past Stair
    // Any value but 0 counts as on here, whereas the kinds in the next case accept only 1. For the
    // 0 or 1 that setting_value supplies, both rules agree.
    case 6: return value != 0 ? 1 : 0;                   // tab width
    case 7: case 11: case 13: return value == 1 ? 1 : 0;  // overflow, age map, new tab position
    case 8: return value == 1 || value == 2 ? value : 0;  // pane badge
    case 9: return within(value, 5, 0);                  // age ramp
    case 10: return within(value, 4, 0);                 // age style
    case 14: return within(value, 2, 2);                 // new tab folder
    // Values 0, 2 and 3 stand for themselves; 1 and everything above 3 give 1.
    case 15: return value == 0 || value == 2 || value == 3 ? value : 1;  // preview cache
    case 16: return within(value, 4, 2);                 // activity retain
    case 17: return value >= 1 && value <= 3 ? value : 0;  // conflict policy
    case 18: return within(value, 4, 1);                 // toast duration
    case 19: return within(value, 4, 4);                 // new tab view: "Columns" past Gallery
    case 20: case 21: return within(value, 2, 2);        // drag actions
    case 22: return within(value, 5, 0);                 // frame-rate mode
    default: return std::nullopt;
  }
}

std::string choice_value_text(std::uint8_t kind, std::uint32_t value, const ChoiceContext& context) {
  const std::optional<std::size_t> position = choice_value_position(kind, value);
  if (!position) return std::string(kNoValue);
  const std::vector<std::string> labels = choice_option_labels(kind, context);
  // The position comes from fixed numbers and the labels from elsewhere, so a shorter list yields
  // the dash instead of a read past its end.
  return *position < labels.size() ? labels[*position] : std::string(kNoValue);
}

std::string current_choice_value_text(std::uint8_t kind, const ChoiceContext& context) {
  // Fixed-list kinds are finished here; the switch below serves kinds whose text is looked up or
  // formatted from live data.
  if (const std::optional<std::uint32_t> value = setting_value(kind)) return choice_value_text(kind, *value, context);
  switch (kind) {
    case 1: {
      const std::optional<std::string> preferred = gpu::preferred_adapter();
      if (!preferred) return std::string(kNoValue);
      for (const gpu::AdapterEntry& adapter : gpu::enumerated_adapters()) {
        if (adapter.name == *preferred) return adapter_text(adapter);
      }
      // A preferred adapter that is not among the enumerated ones still shows its stored name,
      // without a type.
      return *preferred;
    }
    case 12: return chroma_text(store::age_chroma());
    case 23: return window_size_text(context.window_size);
    default: {
      // Language and themes: the option the pop-up marks as current.
      const ChoiceDescriptor d = choice_popup_descriptor(kind, context);
      const std::vector<std::string> labels = choice_option_labels(kind, context);
      // Covers both a pop-up with no current option and an index beyond its labels.
      if (!d.current || *d.current >= labels.size()) return std::string(kNoValue);
      return labels[*d.current];
    }
  }
}

std::string window_size_text(std::optional<std::pair<std::uint32_t, std::uint32_t>> size) {
  if (!size) return std::string(kNoValue);
  return fmt::format("{} × {}", size->first, size->second);
}

std::string adapter_text(const gpu::AdapterEntry& adapter) {
  std::optional<T> kind;
  switch (adapter.type) {
    case gpu::DeviceType::IntegratedGpu: kind = T::gpu_type_integrated; break;
    case gpu::DeviceType::DiscreteGpu: kind = T::gpu_type_discrete; break;
    case gpu::DeviceType::VirtualGpu: kind = T::gpu_type_virtual; break;
    default: break;
  }
  // Other device types have no wording, so the name stands alone.
  if (!kind) return adapter.name;
  return fmt::format("{}  ·  {}", adapter.name, i18n::tr(*kind));
}

std::string chroma_text(std::uint32_t percent) { return fmt::format("{}%", percent); }

std::string frame_rate_custom_text(std::uint32_t fps) { return fmt::format("{} FPS", fps); }

// Borrows the first option of the frame-rate mode list (kind 22), so that option must stay first.
// The list must not be empty, since front() on an empty vector is undefined.
std::string frame_rate_display_text(std::uint32_t display_hz) {
  ChoiceContext context;
  context.display_hz = display_hz;
  return choice_option_labels(22, context).front();
}

std::string cache_size_text(std::uint32_t megabytes) { return fmt::format("{} MB", megabytes); }

// Size classes other than 1 to 3 take the plain icons name.
std::string icon_size_level_label(std::uint8_t size_class, std::uint32_t percent_of_base) {
  T name = T::view_mode_icons;
  if (size_class == 1) name = T::view_mode_icons_medium;
  if (size_class == 2) name = T::view_mode_icons_large;
  if (size_class == 3) name = T::view_mode_icons_xlarge;
  return fmt::format("{} {}%", i18n::tr(name), percent_of_base);
}

std::uint32_t custom_frame_rate_at(float pointer_x, float track_x, float track_width) {
  // Written as a negation so that a NaN width is caught along with zero and negative ones.
  if (!(track_width > 0)) return kMinFrameRate;
  // With a track at 100 and 200 wide, a pointer at 150 gives 0.25; 0.25 of the 350 steps is 87.5,
  // which rounds to 88, and adding 10 gives 98.
  const float fraction = clamp01((pointer_x - track_x) / track_width);
  return static_cast<std::uint32_t>(std::lround(fraction * static_cast<float>(kMaxFrameRate - kMinFrameRate))) +
         kMinFrameRate;
}

// Any number other than 0 gets the second range. Both ends of both ranges are multiples of 8,
// which cache_slider_at relies on.
CacheSliderRange cache_slider_range(std::uint8_t which) {
  if (which == 0) return {32, 1024, {64, 160, 384}};
  return {16, 512, {32, 64, 192}};
}

float cache_slider_fraction(std::uint8_t which, std::uint32_t megabytes) {
  const CacheSliderRange r = cache_slider_range(which);
  // Clamping comes before the subtraction because an unsigned size below the minimum would wrap to
  // a huge number. For the first range, 528 gives 496 / 992, or 0.5.
  const std::uint32_t v = std::clamp(megabytes, r.min, r.max);
  return static_cast<float>(v - r.min) / static_cast<float>(r.max - r.min);
}

std::uint32_t cache_slider_at(std::uint8_t which, float pointer_x, float track_x, float track_width) {
  const CacheSliderRange r = cache_slider_range(which);
  const float fraction = track_width > 0 ? clamp01((pointer_x - track_x) / track_width) : 0.0F;
  const float raw = static_cast<float>(r.min) + fraction * static_cast<float>(r.max - r.min);
  // Steps count from 0, not from the range's minimum. In the second range a fraction of 0.25 gives
  // 16 + 124 = 140; 140 / 8 is 17.5, which rounds to 18 and so to 144. The final clamp cannot
  // leave the 8-MB grid, as the range ends lie on it.
  const auto stepped = static_cast<std::uint32_t>(std::lround(raw / 8.0F) * 8);
  return std::clamp(stepped, r.min, r.max);
}

// Goes from the settings key to a place in the shown list, then to a visible index, then to a
// rectangle. Any of these can fail, for instance when the row is scrolled out of view, and the
// result is then none.
std::optional<Rect> custom_folder_input_rect(const PaletteState& state, std::uint32_t window_width,
                                             std::uint32_t window_height) {
  constexpr SettingsKey kKey{31, 0};
  const std::optional<std::size_t> position = palette_row_of_entry(state, kKey);
  if (!position) return std::nullopt;
  const std::optional<std::size_t> index = palette_row_visible(state, *position, window_width, window_height);
  if (!index) return std::nullopt;
  const std::optional<Rect> row = palette_row_rect(state, *index, palette_rect(state, window_width, window_height));
  const PaletteEntry* entry = row_entry(state, *position);
  if (!row || entry == nullptr) return std::nullopt;
  // For a row at 100 that is 500 wide with a label of 120, the input starts at 260 and ends at
  // 586, so it is 326 wide. A label too long for the row gives width 0, not a negative one.
  const float x = row->x + 28 + text::text_width(entry->label) + 12;
  return Rect{x, row->y, std::max(row->x + row->width - 14 - x, 0.0F), row->height};
}

std::optional<Rect> custom_folder_button_rect(const PaletteState& state, std::uint32_t window_width,
                                              std::uint32_t window_height) {
  const std::optional<Rect> input = custom_folder_input_rect(state, window_width, window_height);
  // The input rectangle is not shortened for the button, so the two overlap and a hit test has to
  // try the button first.
  if (!input || !(input->width > 50)) return std::nullopt;
  // An input at 260 that is 326 wide puts the button at 560; in a row 40 high it sits 10 below the
  // top.
  return Rect{input->x + input->width - 26, input->y + (input->height - 20) / 2, 26, 20};
}

float ui_scale_round(float scale) {
  const auto clamp = [](float s) { return std::clamp(s, store::kMinUiScale, store::kMaxUiScale); };
  if (std::isnan(scale)) return store::kMinUiScale;
  // The inner clamp bounds the input before it is scaled by 100; the outer one holds the limits
  // after rounding. 1.234 becomes 1.23.
  return clamp(std::round(clamp(scale) * 100.0F) / 100.0F);
}

float ui_scale_at(float pointer_x, float track_x, float track_width) {
  // The width is raised to at least 1 to avoid dividing by zero. On a track without width the
  // result thus depends on the pointer: left of the track gives the low end, 1 px or more to the
  // right the high end.
  const float fraction = clamp01((pointer_x - track_x) / std::max(track_width, 1.0F));
  // A quarter of the way along gives 0.5 + 0.625 = 1.125, which rounds to 1.13.
  return ui_scale_round(0.5F + 2.5F * fraction);
}

void ui_scale_label(PaletteState& state, text::FontContext& fonts, float scale) {
  // NaN and negative scales show as 0%, as lround has no defined result for NaN.
  const long pct = std::isnan(scale) ? 0 : std::max(std::lround(scale * 100.0F), 0L);
  state.ui_scale_label = text::shape_ui_label(fonts, fmt::format("{}%", pct));
}

std::uint8_t icon_size_slider_value(const PaletteState& state) {
  const std::uint8_t level = state.icon_size_drag.value_or(store::new_tab_icon_level());
  // The list of levels may be shorter than the stored level assumes, so the level is capped at the
  // last one.
  return static_cast<std::uint8_t>(std::min<std::size_t>(level, icon_size_last_level()));
}

float icon_size_fraction(std::uint8_t level) {
  // With a single level the last index is 0; dividing by at least 1 keeps the fraction defined.
  const auto n = static_cast<float>(std::max<std::size_t>(icon_size_last_level(), 1));
  return clamp01(static_cast<float>(level) / n);
}

std::uint8_t icon_size_at(float pointer_x, float track_x, float track_width) {
  const float fraction = track_width > 0 ? clamp01((pointer_x - track_x) / track_width) : 0.0F;
  const std::size_t n = icon_size_last_level();
  const auto level = static_cast<std::size_t>(std::lround(static_cast<float>(n) * fraction));
  // The cap at 255 keeps the narrowing cast from wrapping if there were more levels. With a last
  // level of 8, a fraction of 0.3 gives 2.4 and so level 2.
  return static_cast<std::uint8_t>(std::min({level, n, std::size_t{255}}));
}

std::string icon_size_level_text(std::uint8_t level) {
  const std::vector<std::uint16_t> levels = store::icon_view_levels();
  const std::uint16_t size = store::icon_level_at(levels, level);
  const std::uint8_t size_class = store::icon_size_class(size);
  const std::uint16_t base = store::base_icon_size_for_class(size_class);
  // The percentage is relative to the base size of the icon's own class, not to one common size:
  // 96 over a base of 64 reads 150%.
  const auto percent = static_cast<std::uint32_t>(std::lround(100.0 * size / base));
  return icon_size_level_label(size_class, percent);
}

void icon_size_label(PaletteState& state, text::FontContext& fonts) {
  state.values.icon_size = text::shape_ui_label(fonts, icon_size_level_text(icon_size_slider_value(state)));
}

std::string spotlight_status_text(std::uint8_t state, bool probing) {
  // A running probe hides the previous result, whatever the state says.
  if (probing) return std::string(i18n::tr(T::ev_state_probing));
  switch (state) {
    case 1: return std::string(i18n::tr(T::sl_state_ready));
    case 2: return std::string(i18n::tr(T::sl_state_index_empty));
    case 3: return std::string(i18n::tr(T::sl_state_query_failed));
    default: return std::string(i18n::tr(T::ev_state_unknown));
  }
}

bool spotlight_status_label(PaletteState& state, text::FontContext& fonts) {
  const fs::IndexAvailability& index = fs::index_availability();
  const bool probing = index.probing();
  std::string text = spotlight_status_text(static_cast<std::uint8_t>(index.state()), probing);
  PaletteValueLabels& v = state.values;
  // The shaped flag is tested too, so clearing it forces a new layout even when the text is
  // unchanged.
  if (v.spotlight_shaped && text == v.spotlight_text && probing == v.spotlight_probing) return false;
  v.spotlight = text::shape_ui_label(fonts, text);
  // Moved only after shaping, which still reads the string.
  v.spotlight_text = std::move(text);
  v.spotlight_probing = probing;
  v.spotlight_shaped = true;
  state.description_wrap_width = 0;
  return true;
}

void refresh_scheme_labels(PaletteState& state, text::FontContext& fonts) {
  const ChoiceContext context = ChoiceContext::current(state.window_size, state.display_hz);
  for (const std::uint8_t kind : kThemeChoiceKinds) {
    state.values.choice_values[kind] = text::shape_ui_label(fonts, current_choice_value_text(kind, context));
    state.values.choice_options[kind] = shape_palette_values(fonts, option_texts(kind, context));
    // An open pop-up of this kind is closed because its options were just replaced.
    if (state.choice.kind == kind) state.choice.kind = kNoChoicePopup;
  }
  state.scheme_base_open = false;
}

// Language names are requested with a default context, so neither window size nor refresh rate
// plays a part.
void language_option_labels(PaletteState& state, text::FontContext& fonts) {
  state.language_labels = shape_palette_values(fonts, choice_option_labels(0, ChoiceContext{}));
}

void shape_frame_rate_options(PaletteState& state, text::FontContext& fonts) {
  const ChoiceContext context = ChoiceContext::current(state.window_size, state.display_hz);
  state.values.choice_options[22] = shape_palette_values(fonts, choice_option_labels(22, context));
  state.values.frame_rate_display = text::shape_ui_label(fonts, frame_rate_display_text(context.display_hz));
  shape_frame_rate_custom_value(state, fonts);
}

// Kept apart from the option list so that a drag re-shapes just this one text each frame.
void shape_frame_rate_custom_value(PaletteState& state, text::FontContext& fonts) {
  state.values.frame_rate_custom = text::shape_ui_label(fonts, frame_rate_custom_text(live_frame_rate(state)));
}

void shape_palette_values(PaletteState& state, text::FontContext& fonts) {
  const ChoiceContext context = ChoiceContext::current(state.window_size, state.display_hz);
  PaletteValueLabels& v = state.values;
  for (std::uint8_t kind = 0; kind < kChoicePopupKinds; ++kind) {
    v.choice_values[kind] = text::shape_ui_label(fonts, current_choice_value_text(kind, context));
    // The Language pop-up keeps its own labels, built when it first opens.
    if (kind != 0) v.choice_options[kind] = shape_palette_values(fonts, option_texts(kind, context));
  }
  // Labels not built yet stay unbuilt; existing ones are renewed with the rest.
  if (state.language_labels) language_option_labels(state, fonts);
  shape_frame_rate_options(state, fonts);
  for (std::uint8_t which = 0; which < 2; ++which) {
    v.cache_values[which] = text::shape_ui_label(fonts, cache_size_text(live_cache_size(state, which)));
  }
  icon_size_label(state, fonts);
  // During a drag the label keeps the dragged scale, so a full pass does not make it jump back to
  // the stored one.
  ui_scale_label(state, fonts, state.ui_scale_dragging ? state.ui_scale_drag_value : store::effective_ui_scale());
  const std::string folder = store::custom_new_tab_dir();
  v.custom_folder_is_hint = folder.empty();
  v.custom_folder = text::shape_ui_label(fonts, folder.empty() ? i18n::tr(T::ntd_placeholder) : folder);
  v.ellipsis = text::shape_ui_label(fonts, "…");
  v.version = text::shape_ui_label(fonts, base::kAppVersion);
  v.subpage_placeholder = text::shape_ui_label(fonts, subpage_input(state).value_or(SubpageInput{}).placeholder);
  // Clears the flag so that the call below shapes the status text anew even if its wording is the
  // same.
  v.spotlight_shaped = false;
  spotlight_status_label(state, fonts);
  // These two record what the texts now match; without them refresh_palette_values would run the
  // full pass every frame.
  v.generation = store::settings_generation();
  v.window_size = state.window_size;
}

bool refresh_palette_values(PaletteState& state, text::FontContext& fonts) {
  // The refresh rate is not compared, so a change of display_hz alone has to go through
  // shape_frame_rate_options.
  if (state.values.generation != store::settings_generation() || state.values.window_size != state.window_size) {
    shape_palette_values(state, fonts);
    return true;
  }
  PaletteValueLabels& v = state.values;
  bool changed = false;
  const std::string_view placeholder = subpage_input(state).value_or(SubpageInput{}).placeholder;
  if (v.subpage_placeholder.text != placeholder) {
    v.subpage_placeholder = text::shape_ui_label(fonts, placeholder);
    changed = true;
  }
  // A dragged slider shows its live value.
  if (state.frame_rate_drag) shape_frame_rate_custom_value(state, fonts);
  if (state.icon_size_drag) icon_size_label(state, fonts);
  // The slider number indexes an array of two, hence the bound.
  if (state.budget_drag && state.budget_drag->first < 2) {
    const std::uint8_t which = state.budget_drag->first;
    v.cache_values[which] = text::shape_ui_label(fonts, cache_size_text(live_cache_size(state, which)));
  }
  if (state.ui_scale_dragging) ui_scale_label(state, fonts, state.ui_scale_drag_value);
  // The status call stands on the left so that it runs every time; with `changed` first,
  // short-circuiting would skip it. Live slider labels do not count towards the result, as
  // drag_list_slider reports their movement.
  return spotlight_status_label(state, fonts) || changed;
}

}  // namespace quorin::ui
