/*
 * Builds the set of colours the overlay's painters use by copying entries out of a theme palette.
 * One table pairs a member of OverlayColors with a palette index, and a single loop follows it
 * through member pointers, so changing which entry a painter gets means editing one row. The
 * compile-time size check ties the table to the struct.
 */
#include "ui/overlays/palette/paint/palette_paint_colors.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

// Member and the theme palette entry it reads.
struct ColorSource {
  // A pointer to member names the field without an object, so one constant table can fill
  // whichever OverlayColors it is applied to.
  gpu::Color OverlayColors::*member;
  std::size_t entry;
};

constexpr std::size_t at(PaletteRole e) { return static_cast<std::size_t>(e); }

// Rows may share an entry: `accent` and `scroll_thumb_active` read the same one. Rows with a plain
// number index the palette by position, so they do not follow when the theme entries are
// reordered, while the named rows do.
constexpr std::array kSources = {
    ColorSource{&OverlayColors::hover_fill, at(PaletteRole::accent_wash)},          // accent 0x33 / 0x55
    ColorSource{&OverlayColors::selected_fill, at(PaletteRole::accent_tint)},       // accent 0x30 / 0x52
    ColorSource{&OverlayColors::selected_hover_fill, at(PaletteRole::accent_strong)},  // accent 0x44 / 0x6a
    ColorSource{&OverlayColors::text, at(PaletteRole::text)},
    ColorSource{&OverlayColors::text_muted, at(PaletteRole::text_dim)},
    ColorSource{&OverlayColors::control_text, 6},                                    // text
    ColorSource{&OverlayColors::track, at(PaletteRole::scrollbar_track)},           // black 0x10 / white 0x08
    ColorSource{&OverlayColors::scroll_thumb, at(PaletteRole::scrollbar_thumb)},    // text_dim 0xa0
    ColorSource{&OverlayColors::scroll_thumb_active, at(PaletteRole::accent)},
    ColorSource{&OverlayColors::panel_bg, at(PaletteRole::bg_float)},
    ColorSource{&OverlayColors::card_bg, at(PaletteRole::bg_chrome)},
    ColorSource{&OverlayColors::border, at(PaletteRole::border)},
    ColorSource{&OverlayColors::icon_plain, at(PaletteRole::folder_white)},         // opaque white
    ColorSource{&OverlayColors::accent, at(PaletteRole::accent)},
    ColorSource{&OverlayColors::close_hover_fill, at(PaletteRole::accent_acc)},     // accent 0xcc
    ColorSource{&OverlayColors::close_icon, 14},                                     // text_dim
    ColorSource{&OverlayColors::close_icon_hover, at(PaletteRole::on_accent_text)},  // text light / white dark
    ColorSource{&OverlayColors::button_bg, 30},                                      // bg_chrome
    ColorSource{&OverlayColors::text_secondary, at(PaletteRole::text_2)},
    ColorSource{&OverlayColors::field_bg, at(PaletteRole::bg_content)},
    ColorSource{&OverlayColors::chip_hover_fill, 12},                                // accent 0x33 / 0x55
    ColorSource{&OverlayColors::chip_selected_text, 27},                             // text light / white dark
    ColorSource{&OverlayColors::danger, at(PaletteRole::danger)},
    ColorSource{&OverlayColors::drop_fill, at(PaletteRole::drop_tint)},             // accent 0x40
    ColorSource{&OverlayColors::warning, 60},                                        // amber #a8650f / #e2a86b
    ColorSource{&OverlayColors::wash, at(PaletteRole::hover_tint)},                 // black 0x07 / white 0x09
};

// Compares counts through sizes: 26 rows against a struct of 26 colours. A member added to the
// struct needs its row here in the same change, and a member of another type would break the sum.
static_assert(kSources.size() * sizeof(gpu::Color) == sizeof(OverlayColors), "every member has one source");

}  // namespace

OverlayColors overlay_colors(const store::ThemePalette& palette) {
  OverlayColors out{};
  // Row order has no effect, since each row writes a different member.
  for (const ColorSource& source : kSources) out.*source.member = palette[source.entry];
  return out;
}

}  // namespace quorin::ui
