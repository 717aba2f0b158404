/*
 * Runs the dialog that picks a pane layout and a folder for its panes, and turns the choice into a
 * layout snapshot. The functions that change the preset, the pane or a folder write the state and
 * then call the refresh, which rebuilds the texts that depend on it. The rectangles are computed
 * on each call from the window size, the state and the shaped labels, and the hit test goes
 * through them. Taking the result closes the dialog, which clears the chosen folders, so they are
 * read first.
 */
#include "ui/overlays/dialogs/layout_template_dialog.h"

#include <algorithm>
#include <utility>

#include "fs/locations/location.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "store/layouts/layout_presets.h"
#include "store/layouts/blank_tab_record.h"
#include "text/shape_text.h"
#include "ui/chrome/activity/activity_entry_text.h"
#include "ui/overlays/dialogs/modal_geometry.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

// The highest valid preset index; the functions below clamp to it before they use a preset's name
// or pane tree.
constexpr std::size_t kLastPreset = store::kLayoutPresetCount - 1;

// The slot's folder as a path a tab can open: the home folder for none
// (an empty path, This PC, without one).
std::string folder_path(const TemplateFolder& folder, const std::optional<std::string>& home) {
  return folder ? *folder : home.value_or(std::string());
}

// Gives 0 before the texts are shaped, so a button sized from it is then only its padding wide.
float text_width_of(const LayoutTemplateDialog& d, const text::TextLayout LayoutTemplateTexts::*label) {
  return d.texts ? text::text_width(d.texts.value().*label) : 0.0F;
}

// The shape column's width for a body `width` wide.
float rail_width(float width) { return std::clamp(0.3F * width, std::min(width, 150.0F), 210.0F); }

Rect body_of(const LayoutTemplateDialog& d, float window_width, float window_height) {
  return modal_content_rect(template_dialog_rect(d, window_width, window_height));
}

}  // namespace

// The full text for a pane's folder. No folder chosen shows the home path, or nothing if that is
// unknown, while a chosen but empty path means This PC; the two cases must be kept apart.
std::string template_folder_label(const TemplateFolder& folder, const std::optional<std::string>& home) {
  if (!folder) return home.value_or(std::string());
  if (folder->empty()) return std::string(i18n::tr(TextId::this_pc));
  if (fs::is_welcome_location(*folder)) return std::string(i18n::tr(TextId::welcome_page));
  return *folder;
}

// The short name for a pane. Trailing slashes are dropped and the last component is kept, so
// "/srv/media/" gives "media". For "/" nothing is left after the slash, and the whole path is
// returned. A pane without a folder gets the word for home here, not the home path that
// template_folder_label gives.
std::string template_pane_name(const TemplateFolder& folder) {
  if (!folder) return std::string(i18n::tr(TextId::layout_tpl_home));
  if (folder->empty()) return std::string(i18n::tr(TextId::this_pc));
  if (fs::is_welcome_location(*folder)) return std::string(i18n::tr(TextId::welcome_page));
  std::string_view path = *folder;
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const std::size_t cut = path.find_last_of('/');
  const std::string_view last = cut == std::string_view::npos ? path : path.substr(cut + 1);
  return std::string(last.empty() ? std::string_view(*folder) : last);
}

// Relies on the preset having at least one pane, since the count is unsigned and one is subtracted
// from it.
std::size_t clamp_template_pane_index(std::size_t preset, std::size_t index) {
  return std::min(index, store::layout_preset_pane_count(preset) - 1);
}

// Builds the labels that do not depend on the choices, including the digits from "1" up to the
// number of slots, and then runs the refresh for those that do. Calling it again replaces every
// shaped text of the dialog.
void layout_template_dialog_reshape(LayoutTemplateDialog& d, text::FontContext& fonts) {
  LayoutTemplateTexts t{.title = text::shape_ui_label(fonts, i18n::tr(TextId::layout_tpl_dlg_title)),
                        .cap_shape = text::shape_ui_label(fonts, i18n::tr(TextId::layout_tpl_cap_shape)),
                        .cap_dirs = text::shape_ui_label(fonts, i18n::tr(TextId::layout_tpl_cap_dirs)),
                        .hint = text::shape_ui_label(fonts, i18n::tr(TextId::layout_tpl_hint_dbl)),
                        .create = text::shape_ui_label(fonts, i18n::tr(TextId::layout_tpl_create)),
                        .cancel = text::shape_ui_label(fonts, i18n::tr(TextId::drop_menu_cancel)),
                        .browse = text::shape_ui_label(fonts, i18n::tr(TextId::layout_tpl_browse)),
                        .use_home = text::shape_ui_label(fonts, i18n::tr(TextId::layout_tpl_use_home)),
                        .ellipsis = text::shape_ui_label(fonts, "…"),
                        .digits = {}};
  for (std::size_t i = 0; i < kTemplateSlots; ++i) t.digits[i] = text::shape_ui_label(fonts, std::to_string(i + 1));
  d.texts = std::move(t);
  layout_template_dialog_refresh(d, fonts);
}

// Rebuilds the texts that depend on the preset, the selected pane and the folders. It has to run
// after a change to any of them, or the dialog shows old names.
void layout_template_dialog_refresh(LayoutTemplateDialog& d, text::FontContext& fonts) {
  const std::size_t count = store::layout_preset_pane_count(d.preset);
  const std::string panes =
      i18n::fill_placeholder(i18n::tr(TextId::layout_tpl_pane_count), "n", std::to_string(count));
  d.summary = text::shape_ui_label(fonts, std::string(store::layout_preset_name(std::min(d.preset, kLastPreset))) + " — " + panes);
  d.panes.clear();
  // Only as many panes get texts as there are folder slots, so d.panes can be shorter than the
  // preset's pane count.
  for (std::size_t i = 0; i < std::min(count, kTemplateSlots); ++i) {
    const std::string full = template_folder_label(d.folders[i], d.home);
    d.panes.push_back(TemplatePaneTexts{.name = text::shape_ui_label(fonts, template_pane_name(d.folders[i])),
                                        .full = text::shape_ui_label(fonts, full),
                                        .short_form = text::shape_ui_label(fonts, shorten_path(full, 1))});
  }
  // The pane is brought into range before its number and folder are shaped below, as both read it.
  d.pane = std::min(d.pane, count - 1);
  d.pane_label =
      text::shape_ui_label(fonts, i18n::fill_placeholder(i18n::tr(TextId::layout_tpl_pane_nth), "n", std::to_string(d.pane + 1)));
  // A pane beyond the folder slots has no folder of its own, so its label stays empty and the
  // array is not read past its end.
  const std::string selected = d.pane < kTemplateSlots ? template_folder_label(d.folders[d.pane], d.home) : "";
  d.folder_short = text::shape_ui_label(fonts, shorten_path(selected, 2));
  d.folder_full = text::shape_ui_label(fonts, selected);
}

// Clamps the index and does nothing when the preset stays the same, which saves the shaping.
// Folders set for panes the new preset lacks are kept in their slots, so they are there again
// after going back to a larger one.
void set_template_preset(LayoutTemplateDialog& d, text::FontContext& fonts, std::size_t index) {
  index = std::min(index, kLastPreset);
  if (index == d.preset) return;
  d.preset = index;
  d.pane = clamp_template_pane_index(index, d.pane);
  layout_template_dialog_refresh(d, fonts);
}

void move_template_preset(LayoutTemplateDialog& d, text::FontContext& fonts, int delta) {
  // Signed arithmetic lets a step below zero be clamped: preset 0 moved by -1 gives -1, then 0,
  // and nothing changes. An unsigned value would wrap round and end at the last preset.
  const long moved = static_cast<long>(std::min(d.preset, kLastPreset)) + delta;
  set_template_preset(d, fonts, static_cast<std::size_t>(std::clamp(moved, 0L, static_cast<long>(kLastPreset))));
}

// An unset folder puts the slot back to the home folder. A slot out of range is ignored.
void set_template_pane_folder(LayoutTemplateDialog& d, text::FontContext& fonts, std::size_t slot,
                              TemplateFolder folder) {
  if (slot >= kTemplateSlots) return;
  d.folders[slot] = std::move(folder);
  layout_template_dialog_refresh(d, fonts);
}

// Returns true only when the selection really moved; an index past the last pane is clamped first,
// so it can turn out to be the current one.
bool select_template_pane(LayoutTemplateDialog& d, text::FontContext& fonts, std::size_t index) {
  index = clamp_template_pane_index(d.preset, index);
  if (index == d.pane) return false;
  d.pane = index;
  layout_template_dialog_refresh(d, fonts);
  return true;
}

void step_template_pane(LayoutTemplateDialog& d, text::FontContext& fonts, bool backwards) {
  const std::size_t n = store::layout_preset_pane_count(d.preset);
  if (n < 2) return;
  const std::size_t pane = clamp_template_pane_index(d.preset, d.pane);
  // Adding n before taking one away keeps the unsigned value from going below zero. With three
  // panes, stepping back from pane 0 gives (0 + 3 - 1) % 3 = 2, and stepping on from 2 gives 0.
  select_template_pane(d, fonts, backwards ? (pane + n - 1) % n : (pane + 1) % n);
}

// Forgets the folders, the last tile with its time and the slot being picked for, but leaves the
// preset, the home path and the shaped texts. A caller that needs the folders has to copy them
// before this call.
void close_layout_template_dialog(LayoutTemplateDialog& d) {
  if (!d.open) return;
  d.open = false;
  d.hover.reset();
  d.folders = {};
  d.last_tile.reset();
  d.last_tile_time.reset();
  d.picking_slot.reset();
}

// Gives nothing when the dialog is not open, so a second call after a successful one yields no
// second layout.
std::optional<TemplateLayout> take_template_layout(LayoutTemplateDialog& d) {
  if (!d.open) return std::nullopt;
  const std::size_t copied = std::min(store::layout_preset_pane_count(d.preset), kTemplateSlots);
  std::vector<store::TabSnapshot> tabs;
  // The tabs are built before the close below, which empties d.folders; after it, each tab would
  // open the home folder.
  for (std::size_t i = 0; i < copied; ++i) tabs.push_back(store::blank_tab_record(folder_path(d.folders[i], d.home)));
  const std::size_t preset = std::min(d.preset, kLastPreset);
  const std::optional<std::string> home = d.home;
  close_layout_template_dialog(d);
  TemplateLayout layout{.name = std::string(store::layout_preset_name(preset)), .snapshot = {}};
  layout.snapshot.root = store::layout_preset_pane_tree(preset, tabs, store::blank_tab_record(home.value_or("")));
  layout.snapshot.focused = 0;
  return layout;
}

Rect template_dialog_rect(const LayoutTemplateDialog& d, float window_width, float window_height) {
  return modal_rect(window_width, window_height, d.wanted_height);
}

// Tiles fill three columns, row by row, in a grid of four rows with gaps of 7 px: 14 across and 21
// down. For a body of 600 by 300 the column is 180 wide, so a tile is about 55.3 wide and, at
// three quarters of that, 41.5 high. Of the 261 px free, 166 go to tiles and a quarter of the
// rest, 23.75, is left above them. Tile 4 is column 1, row 1. In a low body a quarter of the free
// height limits the tile instead.
Rect template_shape_tile_rect(const LayoutTemplateDialog& d, float window_width, float window_height,
                              std::size_t tile) {
  const Rect c = body_of(d, window_width, window_height);
  const float g = std::max(1.0F, (rail_width(c.width) - 14) / 3);
  const float free = std::max(1.0F, c.height - 18 - 21);
  const float t = std::min(0.75F * g, 0.25F * free);
  const auto column = static_cast<float>(tile % 3);
  const auto row = static_cast<float>(tile / 3);
  return Rect{c.x + (g + 7) * column, c.y + 18 + std::max(0.0F, (free - 4 * t) * 0.25F) + (7 + t) * row, g, t};
}

Rect template_preview_rect(const LayoutTemplateDialog& d, float window_width, float window_height) {
  const Rect c = body_of(d, window_width, window_height);
  const float x = c.x + rail_width(c.width) + 14;
  // The 52 px taken off are 18 above the preview and 34 below it, which hold the folder row: a gap
  // of 8 and a height of 26. The row thus ends at the body's bottom.
  return Rect{x, c.y + 18, std::max(1.0F, c.x + c.width - x), std::max(1.0F, c.height - 52)};
}

std::vector<Rect> template_preview_pane_rects(const LayoutTemplateDialog& d, float window_width,
                                              float window_height) {
  const Rect p = template_preview_rect(d, window_width, window_height);
  std::vector<Rect> rects;
  for (const store::PresetRect& u : store::layout_preset_rects(d.preset)) {
    // The preset's rectangles are fractions of the preview. Each is inset by 3 px per side, so
    // neighbours are 6 px apart: in a preview 400 wide, a right half starts at 203 and is 194
    // wide.
    rects.push_back(Rect{p.x + u.x * p.width + 3, p.y + u.y * p.height + 3, std::max(1.0F, u.w * p.width - 6),
                         std::max(1.0F, u.h * p.height - 6)});
  }
  return rects;
}

Rect template_folder_row_rect(const LayoutTemplateDialog& d, float window_width, float window_height) {
  const Rect p = template_preview_rect(d, window_width, window_height);
  return Rect{p.x, p.y + p.height + 8, p.width, 26};
}

Rect template_browse_rect(const LayoutTemplateDialog& d, float window_width, float window_height) {
  const Rect row = template_folder_row_rect(d, window_width, window_height);
  const float width = text_width_of(d, &LayoutTemplateTexts::browse) + 18;
  // Aligned to the row's right end and centred in its 26 px, so 2 px remain above and below.
  return Rect{row.x + row.width - width, row.y + (row.height - 22) / 2, width, 22};
}

// Exists only while the selected pane has a chosen folder to give up. It stands 6 px left of the
// browse button, so a wider browse label pushes it further left.
std::optional<Rect> template_use_home_rect(const LayoutTemplateDialog& d, float window_width, float window_height) {
  const std::size_t pane = clamp_template_pane_index(d.preset, d.pane);
  if (pane >= kTemplateSlots || !d.folders[pane]) return std::nullopt;
  const Rect browse = template_browse_rect(d, window_width, window_height);
  const float width = text_width_of(d, &LayoutTemplateTexts::use_home) + 18;
  return Rect{browse.x - 6 - width, browse.y, width, browse.height};
}

Rect template_create_rect(const LayoutTemplateDialog& d, float window_width, float window_height) {
  return modal_primary_button_rect(template_dialog_rect(d, window_width, window_height),
                                   modal_button_width(d.texts ? d.texts->create : text::TextLayout{}));
}

Rect template_cancel_rect(const LayoutTemplateDialog& d, float window_width, float window_height) {
  const text::TextLayout none{};
  return modal_secondary_button_rect(template_dialog_rect(d, window_width, window_height),
                                     modal_button_width(d.texts ? d.texts->create : none),
                                     modal_button_width(d.texts ? d.texts->cancel : none));
}

// Goes from the small parts to the whole dialog, because the dialog's rectangle covers them and
// would hide them if tested first. The second value is the pane's index for a pane, the preset's
// index for a shape tile and 0 for the other parts.
TemplateHit template_dialog_hit_test(const LayoutTemplateDialog& d, float window_width, float window_height, float x,
                                     float y) {
  if (!d.open) return {};
  const float w = window_width;
  const float h = window_height;
  if (holds_point(template_create_rect(d, w, h), x, y)) return {TemplatePart::create, 0};
  if (holds_point(template_cancel_rect(d, w, h), x, y)) return {TemplatePart::cancel, 0};
  if (const auto home = template_use_home_rect(d, w, h); home && holds_point(*home, x, y)) {
    return {TemplatePart::use_home, 0};
  }
  if (holds_point(template_browse_rect(d, w, h), x, y)) return {TemplatePart::browse, 0};
  const std::vector<Rect> panes = template_preview_pane_rects(d, w, h);
  for (std::size_t i = 0; i < panes.size(); ++i) {
    if (holds_point(panes[i], x, y)) return {TemplatePart::pane, i};
  }
  for (std::size_t k = 0; k < store::kLayoutPresetCount; ++k) {
    if (holds_point(template_shape_tile_rect(d, w, h, k), x, y)) return {TemplatePart::shape, k};
  }
  if (holds_point(template_dialog_rect(d, w, h), x, y)) return {TemplatePart::inside, 0};
  return {};
}

}  // namespace quorin::ui
