#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "store/session/window_snapshot.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// A pane slot's starting folder: none is the home folder, an empty path
// This PC, the welcome location the start page.
using TemplateFolder = std::optional<std::string>;
inline constexpr std::size_t kTemplateSlots = 4;

// What the pointer rests on; the painter highlights by these numbers.
enum class TemplatePart : std::uint8_t {
  shape = 0,
  pane = 1,
  browse = 2,
  use_home = 3,
  create = 4,
  cancel = 5,
  inside = 6,
  outside = 7,
};
struct TemplateHit {
  TemplatePart part = TemplatePart::outside;
  std::size_t index = 0;  // the tile or the preview pane
  bool operator==(const TemplateHit&) const = default;
};

// The fixed texts, shaped when the window's texts are.
struct LayoutTemplateTexts {
  text::TextLayout title, cap_shape, cap_dirs, hint, create, cancel, browse, use_home, ellipsis;
  std::array<text::TextLayout, kTemplateSlots> digits;
};

// One pane of the chosen shape as the preview names it.
struct TemplatePaneTexts {
  text::TextLayout name, full, short_form;
};

// The dialog that makes a new layout from one of the twelve shapes.
struct LayoutTemplateDialog {
  bool open = false;
  std::size_t preset = 0;
  std::size_t pane = 0;  // the selected pane, below the shape's pane count
  std::array<TemplateFolder, kTemplateSlots> folders{};
  // The home folder as it was when the dialog opened; none without one.
  std::optional<std::string> home{};
  // The last press on a tile, for the double click.
  std::optional<std::size_t> last_tile{};
  std::optional<base::SteadyTime> last_tile_time{};
  std::optional<TemplateHit> hover{};
  // The slot whose folder the folder picker is choosing.
  std::optional<std::size_t> picking_slot{};
  float wanted_height = 0;
  float progress = 0, progress_velocity = 0;
  std::optional<LayoutTemplateTexts> texts{};
  text::TextLayout summary{};
  std::vector<TemplatePaneTexts> panes{};
  text::TextLayout pane_label{}, folder_short{}, folder_full{};
};

// A slot's folder written out, and its name in the preview; their short
// forms keep the last part (the pane list) or two (the folder row).
std::string template_folder_label(const TemplateFolder& folder, const std::optional<std::string>& home);
std::string template_pane_name(const TemplateFolder& folder);

std::size_t clamp_template_pane_index(std::size_t preset, std::size_t index);

// The fixed texts anew (a language, font or scale change), then a refresh.
void layout_template_dialog_reshape(LayoutTemplateDialog& d, text::FontContext& fonts);
// The summary and the texts of the panes and the selected pane.
void layout_template_dialog_refresh(LayoutTemplateDialog& d, text::FontContext& fonts);

// Presets are clamped to 0..11; the same preset changes nothing.
void set_template_preset(LayoutTemplateDialog& d, text::FontContext& fonts, std::size_t index);
void move_template_preset(LayoutTemplateDialog& d, text::FontContext& fonts, int delta);
// A slot past the fourth is ignored.
void set_template_pane_folder(LayoutTemplateDialog& d, text::FontContext& fonts, std::size_t slot,
                              TemplateFolder folder);
// Selects a pane of the shape; true when the selection moved.
bool select_template_pane(LayoutTemplateDialog& d, text::FontContext& fonts, std::size_t index);
// Tab and Shift+Tab: the next or previous pane, wrapping; nothing with
// fewer than two panes.
void step_template_pane(LayoutTemplateDialog& d, text::FontContext& fonts, bool backwards);
// Only while open; the preset and pane stay for the next opening to set.
void close_layout_template_dialog(LayoutTemplateDialog& d);

// What Create makes: the layout's base name (the preset's) and its panes.
struct TemplateLayout {
  std::string name;
  store::WindowSnapshot snapshot;
};
// Closes the dialog and hands back the layout its shape and folders make;
// none while it is closed.
std::optional<TemplateLayout> take_template_layout(LayoutTemplateDialog& d);

// One layout for paint and hit test, in window pixels.
Rect template_dialog_rect(const LayoutTemplateDialog& d, float window_width, float window_height);
Rect template_shape_tile_rect(const LayoutTemplateDialog& d, float window_width, float window_height,
                              std::size_t tile);
Rect template_preview_rect(const LayoutTemplateDialog& d, float window_width, float window_height);
std::vector<Rect> template_preview_pane_rects(const LayoutTemplateDialog& d, float window_width,
                                              float window_height);
Rect template_folder_row_rect(const LayoutTemplateDialog& d, float window_width, float window_height);
Rect template_browse_rect(const LayoutTemplateDialog& d, float window_width, float window_height);
// Shown only while the selected pane has a folder of its own.
std::optional<Rect> template_use_home_rect(const LayoutTemplateDialog& d, float window_width, float window_height);
Rect template_create_rect(const LayoutTemplateDialog& d, float window_width, float window_height);
Rect template_cancel_rect(const LayoutTemplateDialog& d, float window_width, float window_height);

TemplateHit template_dialog_hit_test(const LayoutTemplateDialog& d, float window_width, float window_height, float x,
                                     float y);

}  // namespace quorin::ui
