/*
 * Drives the palette through opening, toggling, closing and its closing animation, and checks what
 * each leaves in the state. Opening rebuilds the selection and drops leftovers such as the folder
 * field, while closing only starts an animation that frame steps must finish before sub-pages go.
 * The window fixture supplies the palette, the fonts and a count of requested probes.
 */
#include "ui/overlays/palette/palette_lifecycle.h"

#include <gtest/gtest.h>

#include "ui/overlays/palette/palette_list.h"
#include "ui/window/palette_services/palette_openers.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"
#include "palette_window_fixture.h"

namespace quorin::ui {
namespace {

using PaletteLifecycle = testing::PaletteWindow;

TEST_F(PaletteLifecycle, OpeningAtARowShowsItsSectionSelectedAndFlashing) {
  struct Case {
    std::uint8_t id;
    std::uint8_t section;
    const char* selected_label;
    float flash;
  };
  // The first case leaves a flash of 1.2 behind, so the later zeros also prove that an opening
  // without a matching row clears the old flash.
  const Case cases[] = {
      {73, 8, "Preview plugins", 1.2F},
      {67, 0, "Language", 0.0F},  // an id no row has: first section, first selectable row
      {kNoSettingId, 0, "Language", 0.0F},
  };
  for (const Case& c : cases) {
    open_palette(palette(), fonts);
    open_palette_at_entry(palette(), c.id, fonts);
    EXPECT_TRUE(palette().shown);
    EXPECT_EQ(palette().current_section, c.section) << int(c.id);
    const PaletteEntry* selected = row_entry(palette(), palette().selected);
    // Stops here on a missing row, since the next line dereferences it.
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->label_text, c.selected_label);
    EXPECT_FLOAT_EQ(palette().flash, c.flash);
    EXPECT_EQ(palette().first_visible, 0U);
  }
}

TEST_F(PaletteLifecycle, EveryOpeningAsksForAProbeAndBuildsCommandsOnce) {
  open_palette(palette(), fonts);
  const std::size_t commands = palette().command_entries.size();
  EXPECT_GT(commands, 0U);
  open_palette(palette(), fonts);
  EXPECT_EQ(probes, 2);  // each opening asks; the probe itself refuses while one runs
  // The same count as before: a second opening must not append the commands again.
  EXPECT_EQ(palette().command_entries.size(), commands);
  EXPECT_GT(palette_content_height(palette()), 300.0F);
}

TEST_F(PaletteLifecycle, SubPagesStayThroughTheClosingAnimationAndAreGoneAfter) {
  open_palette(palette(), fonts);
  palette().show(QuickBarPage{});
  close_palette(palette());
  const PaletteFrame frame{.dt = 0.016F, .window_width = 1600, .window_height = 900};
  palette().open_position = 1.0F;  // fully open when it was closed
  EXPECT_TRUE(step_palette_frame(palette(), fonts, frame));
  EXPECT_TRUE(palette().is_open<QuickBarPage>());
  // Ends when a step reports that nothing is left to animate. The bound of 120 steps, 1.92 s at
  // 0.016 s each, turns an animation that never settles into a failed check below instead of a
  // hang.
  for (int i = 0; i < 120 && step_palette_frame(palette(), fonts, frame); ++i) {
  }
  EXPECT_FALSE(palette().is_open<QuickBarPage>());
  EXPECT_EQ(palette().window_size, (std::pair<std::uint32_t, std::uint32_t>{1600, 900}));
}

TEST_F(PaletteLifecycle, ToggleLeavesATermsPageThatWaitsForAnAnswerOpen) {
  toggle_palette(palette(), fonts);
  EXPECT_TRUE(palette().shown);
  // While this page is up the toggle does nothing; with the kRead page below, the same call closes
  // the palette.
  palette().show(build_agreement_page(fonts, AgreementPage::kFull, 424));
  toggle_palette(palette(), fonts);
  EXPECT_TRUE(palette().shown);
  palette().show(build_agreement_page(fonts, AgreementPage::kRead, 424));
  toggle_palette(palette(), fonts);
  EXPECT_FALSE(palette().shown);
}

TEST_F(PaletteLifecycle, TheFolderFieldIsDroppedUncommittedWhenThePaletteOpensAgain) {
  open_palette(palette(), fonts);
  palette().folder_field = text::new_text_field(fonts);
  close_palette(palette());
  // The field is checked only after reopening, so this test doesn't settle whether closing already
  // removes it.
  open_palette(palette(), fonts);
  EXPECT_FALSE(palette().folder_field.has_value());
}

TEST_F(PaletteLifecycle, OpenersOpenTheTablesPageAfterSelectingTheirRow) {
  open_palette_page(ui, fonts, ctx, SettingsPage::quick_bar, 20);
  EXPECT_TRUE(palette().is_open<QuickBarPage>());
  // Behind the page, the list has its selection on the row the page belongs to.
  EXPECT_EQ(row_entry(palette(), palette().selected)->label_text, "Quick Bar");
}

}  // namespace
}  // namespace quorin::ui
