#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/overlays/palette/pages/appearance/appearance_layout.h"
#include "ui/overlays/palette/pages/appearance/appearance_page.h"
#include "ui/overlays/palette/pages/appearance/appearance_sliders.h"
#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The Appearance page: the UI font, its weight and size, spacing,
// roundness, the tab outline, text gamma and the two switches, with the
// font list that chooses the family. Every value lives in the settings.
struct Appearance {
  using State = AppearancePage;
  // The back button, the ten rows with the sliders' tracks and the two
  // switches, and Reset to Defaults; with the font list open, the rows of
  // the list shown.
  struct Layout {
    Rect panel;
    std::uint32_t window_width = 0;
    std::uint32_t window_height = 0;
    Rect back;
    std::array<Rect, kAppearanceRowCount> rows;
    Rect subpixel_toggle;
    Rect animations_toggle;
    Rect reset;
    // One per slider kind; none while the font list is open, and the track
    // none for a family with a single weight.
    std::array<std::optional<AppearanceSliderRow>, kAppearanceSliderCount> sliders;
    std::array<std::optional<Rect>, kAppearanceSliderCount> tracks;
    struct FontRow {
      std::size_t index = 0;  // in the list's filtered names
      Rect rect;
    };
    std::vector<FontRow> font_rows;
  };

  static constexpr SettingsPage kId = SettingsPage::appearance;
  static constexpr PageLook kLook{PagePanel::tall, PageChrome::subpage_without_scrollbar};
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::appearance_page};

  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // The line height the rows of the window are laid out with: the font
  // size and eight times the spacing.
  static float line_height();
  // After a look setting changed: a change of the font size, spacing or
  // weight re-shapes every text of the window by the ratio of the new to the
  // old line height (the other windows follow), the settings are written,
  // and the page's value labels follow.
  static void finish_change(PageServices& services, float line_before, bool reshape);
  // After the look values were put back (a reset's Undo): the family is
  // applied again and every text re-shaped.
  static void look_values_restored(PageServices& services, float line_before);
  // Stores a slider's value and finishes the change; false when the setting
  // already held it.
  static bool apply_slider(PageServices& services, const AppearanceChange& change);
  // Stores the family chosen in the font list; a new family is applied to
  // the fonts and every text re-shaped.
  static void set_font_family(PageServices& services, const std::string& family);
  // Every look setting back to its default, recorded as a page reset that
  // Undo can give back.
  static void reset(PageServices& services);
  // Up and Down move the selected row (the font list's selection while it
  // is open), wrapping round.
  static void move_selection(PageServices& services, std::int64_t n);
  // The wheel over a slider row (font list closed) steps that slider by
  // `direction`; true when the pointer was over one.
  static bool wheel_slider(PageServices& services, const PagePointer& pointer, int direction);
};
static_assert(SettingsPageType<Appearance>);

}  // namespace quorin::ui::pages
