#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gpu/adapter_registry.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/popovers/choice_popup.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct PaletteState;

// The texts the settings rows show beside their labels, shaped ahead so the
// painter shapes nothing. Re-shaped when the palette re-lays out its texts and
// after a setting changes.
struct PaletteValueLabels {
  // By choice pop-up kind: the current value's text and the option list.
  std::array<text::TextLayout, kChoicePopupKinds> choice_values;
  std::array<std::vector<text::TextLayout>, kChoicePopupKinds> choice_options;
  // The display's rate text, the custom rate and the two cache sizes.
  text::TextLayout frame_rate_display;
  text::TextLayout frame_rate_custom;
  std::array<text::TextLayout, 2> cache_values;  // GPU, text
  text::TextLayout icon_size;
  // The file-index status row: its text, and what it was shaped for.
  text::TextLayout spotlight;
  std::string spotlight_text;
  bool spotlight_probing = false;
  bool spotlight_shaped = false;
  // The "Specific Folder" row: the chosen folder, or the hint.
  text::TextLayout custom_folder;
  bool custom_folder_is_hint = true;
  // The open sub-page's filter placeholder and the shared ellipsis.
  text::TextLayout subpage_placeholder;
  text::TextLayout ellipsis;
  text::TextLayout version;
  // The settings generation and window size the texts were shaped for.
  std::optional<std::uint64_t> generation;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> window_size;
};

// The option a value of a choice setting shows, by that setting's rule for
// values outside its list; none for kinds whose options are not a fixed list
// (language, adapters, themes, chroma, window size).
std::optional<std::size_t> choice_value_position(std::uint8_t kind, std::uint32_t value);
// The text of a value of a choice setting (the fixed-list kinds above).
std::string choice_value_text(std::uint8_t kind, std::uint32_t value, const ChoiceContext& context);
// The text of a setting's current value, read now; "—" where nothing is
// chosen (no adapter picked, a window size not in the list).
std::string current_choice_value_text(std::uint8_t kind, const ChoiceContext& context);

// Values with texts of their own.
std::string window_size_text(std::optional<std::pair<std::uint32_t, std::uint32_t>> size);
std::string adapter_text(const gpu::AdapterEntry& adapter);
std::string chroma_text(std::uint32_t percent);
std::string frame_rate_custom_text(std::uint32_t fps);
std::string frame_rate_display_text(std::uint32_t display_hz);
std::string cache_size_text(std::uint32_t megabytes);
std::string icon_size_level_label(std::uint8_t size_class, std::uint32_t percent_of_base);

// The custom frame rate under a pointer: 10 at the track's left end, 360 at
// its right end, 10 for a track without width.
std::uint32_t custom_frame_rate_at(float pointer_x, float track_x, float track_width);

// The two custom preview cache budgets: ranges, ticks and the size under a
// pointer (8-MB steps, kept within the range).
struct CacheSliderRange {
  std::uint32_t min = 0;
  std::uint32_t max = 0;
  std::array<std::uint32_t, 3> ticks{};
};
CacheSliderRange cache_slider_range(std::uint8_t which);  // 0 GPU, 1 text
float cache_slider_fraction(std::uint8_t which, std::uint32_t megabytes);
std::uint32_t cache_slider_at(std::uint8_t which, float pointer_x, float track_x, float track_width);

// The "Specific Folder" row's input, right of the row's label to 14 px
// inside the row, while that row is shown; with more than 50 px, its last
// 26 px hold the folder button (20 px high, centred).
std::optional<Rect> custom_folder_input_rect(const PaletteState& state, std::uint32_t window_width,
                                             std::uint32_t window_height);
std::optional<Rect> custom_folder_button_rect(const PaletteState& state, std::uint32_t window_width,
                                              std::uint32_t window_height);

// UI Scale: hundredths, halves away from zero, within 0.5-3.0; and the scale
// under a pointer (the track's left end 50 %, its right end 300 %).
float ui_scale_round(float scale);
float ui_scale_at(float pointer_x, float track_x, float track_width);
// Shapes "{pct}%" of a scale into the palette's UI scale label.
void ui_scale_label(PaletteState& state, text::FontContext& fonts, float scale);

// New Tab Icon Size over the icon view levels (`icon_size_last_level`
// counts its steps).
std::uint8_t icon_size_slider_value(const PaletteState& state);
float icon_size_fraction(std::uint8_t level);
std::uint8_t icon_size_at(float pointer_x, float track_x, float track_width);
std::string icon_size_level_text(std::uint8_t level);
void icon_size_label(PaletteState& state, text::FontContext& fonts);

// The file-index status text for a probe state (0-3) or a running probe.
std::string spotlight_status_text(std::uint8_t state, bool probing);
// Re-shapes the status row's text when the probe's state or result changed
// (then the descriptions re-wrap around the new width). True when it did.
bool spotlight_status_label(PaletteState& state, text::FontContext& fonts);

// The Language pop-up's labels, one per language.
void language_option_labels(PaletteState& state, text::FontContext& fonts);

// Shapes every value text and option list of the settings rows.
void shape_palette_values(PaletteState& state, text::FontContext& fonts);
// Once a frame: shapes them again after any setting or the window size
// changed, and follows the file-index status. True when anything was shaped.
bool refresh_palette_values(PaletteState& state, text::FontContext& fonts);
// After the colour scheme changed: the scheme rows' values (the scheme, and
// the ones used in light and dark mode) and their lists are shaped again,
// and a scheme list left open is closed.
void refresh_scheme_labels(PaletteState& state, text::FontContext& fonts);
// Shapes the frame-rate texts: the five options, the display rate text and
// the custom rate (the dragged one while its slider is dragged).
void shape_frame_rate_options(PaletteState& state, text::FontContext& fonts);
void shape_frame_rate_custom_value(PaletteState& state, text::FontContext& fonts);

}  // namespace quorin::ui
