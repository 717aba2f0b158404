// The Appearance page on a window: opening it from a search hit, its keys,
// a slider held and moved, the wheel over a slider row, and Back.
#include "ui/overlays/palette/pages/appearance/appearance.h"

#include <gtest/gtest.h>

#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/catalogue/palette_commands.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using Looks = pages::Appearance;
constexpr std::uint32_t kPageW = 1280, kPageH = 900;

// Opens a window and its palette on freshly reset settings; each test then opens the Appearance
// page itself through open().
class AppearanceInputTest : public quorin::testing::HostedWindowTest {
 protected:
  AppearanceInputTest() {
    store::reset_all_settings_for_tests();
    open_window(dir.path().string());
    open_palette(palette(), fonts);
    // Has to match the size that pointer() and the clicks pass, as the expected rectangles are
    // computed from it.
    palette().window_size = std::pair{kPageW, kPageH};
  }
  // The store's settings outlive the fixture, so without this reset a slider value set by one test
  // would leak into whatever runs next in the process.
  ~AppearanceInputTest() override { store::reset_all_settings_for_tests(); }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  AppearancePage* page() { return palette().page<AppearancePage>(); }
  // A failed ASSERT leaves this helper, not the calling test.
  void open() { ASSERT_TRUE(open_settings_page(*page_opened_by_tag(SettingsTag::appearance_page), services)); }
  PagePointer pointer(float x, float y) { return {x, y, {palette_rect(palette(), kPageW, kPageH), kPageW, kPageH}}; }
  std::optional<PageKey> press_key(platform::KeyCode code) {
    platform::KeyInput key;
    key.physical_key = platform::PhysicalKey::of(code);
    return Looks::key(services, key, 0);
  }

  WindowPageServices services{ui, fonts, ctx};
};

TEST_F(AppearanceInputTest, ASearchHitOpensThePageOnItsRow) {
  struct Case {
    const char* name;
    PaletteCommand target;
    std::size_t row;
  };
  const Case cases[] = {
      {"Animations", static_cast<PaletteCommand>(kFirstPageItem + 12), 9},
      {"Text Gamma", static_cast<PaletteCommand>(kFirstPageItem + 7), 7},
      {"a plain opening", kNoJumpTarget, 0},
  };
  for (const Case& c : cases) {
    // Set before the page opens, because opening takes the target and clears it. Nothing closes
    // the page between cases, so the last one also shows that a plain opening goes back from row 7
    // to row 0.
    palette().pending_jump_target = c.target;
    open();
    ASSERT_TRUE(page()) << c.name;
    EXPECT_EQ(page()->selected_row, c.row) << c.name;
    EXPECT_EQ(palette().pending_jump_target, kNoJumpTarget) << c.name;
  }
}

TEST_F(AppearanceInputTest, KeysStepTheSelectedSliderAndReshapeItsValue) {
  open();
  ASSERT_EQ(press_key(platform::KeyCode::ArrowDown), PageKey::Changed);
  ASSERT_EQ(press_key(platform::KeyCode::ArrowDown), PageKey::Changed);  // Font Size
  EXPECT_EQ(press_key(platform::KeyCode::ArrowRight), PageKey::Changed);
  EXPECT_FLOAT_EQ(store::font_size(), 15);
  // Slider texts are numbered apart from rows: row 2 is slider 1. The text has to be shaped again
  // after a step, or the page would keep showing the old value.
  EXPECT_EQ(text::layout_text(page()->slider_values[1]), "15 px");
  // At its top the slider keeps its value and the key changes nothing.
  store::font_size.set(20);
  EXPECT_EQ(press_key(platform::KeyCode::ArrowRight), PageKey::Kept);
  // Up from the first row wraps round to Animations.
  page()->selected_row = 0;
  press_key(platform::KeyCode::ArrowUp);
  EXPECT_EQ(page()->selected_row, 9U);
}

TEST_F(AppearanceInputTest, BackClosesTheFontListBeforeThePage) {
  open();
  ASSERT_EQ(press_key(platform::KeyCode::Enter), PageKey::Changed);  // row 0: the font list
  ASSERT_TRUE(page()->font_list);
  EXPECT_FALSE(Looks::typing(*page()).into_filter);  // the query filters the list
  EXPECT_EQ(press_key(platform::KeyCode::KeyA), PageKey::Edit);
  // The first Escape closes just the list; the second closes the page, after which page() is null.
  press_key(platform::KeyCode::Escape);
  ASSERT_TRUE(page());
  EXPECT_FALSE(page()->font_list);
  press_key(platform::KeyCode::Escape);
  EXPECT_FALSE(page());
}

TEST_F(AppearanceInputTest, AHeldSliderFollowsThePointerUntilReleased) {
  open();
  const Rect panel = palette_rect(palette(), kPageW, kPageH);
  const Rect track = *appearance_slider_track(*page(), panel, AppearanceSliderKind::spacing);
  // Slider 2 is pressed at the right end of its track, which gives 1.5; the press also selects its
  // row, 3.
  PaletteClick click{element_a(ElementKind::AppearanceSlider, 2), false, track.x + track.width, track.y + 2, kPageW, kPageH, 0, 0.5, [] {}};
  ASSERT_EQ(Looks::press(services, click), true);
  EXPECT_FLOAT_EQ(store::spacing(), 1.5F);
  EXPECT_EQ(page()->selected_row, 3U);
  // 40 px left of the track: the value stops at the track's low end, 0.75, and doesn't run on
  // below it.
  EXPECT_TRUE(Looks::drag(services, pointer(track.x - 40, track.y)));
  EXPECT_FLOAT_EQ(store::spacing(), 0.75F);
  EXPECT_TRUE(Looks::release(services, pointer(0, 0)));
  // Release ends the hold wherever the pointer is. Were the slider still held, this move would set
  // 1.5 again.
  EXPECT_FALSE(Looks::drag(services, pointer(track.x + track.width, track.y)));
  EXPECT_FLOAT_EQ(store::spacing(), 0.75F);
}

TEST_F(AppearanceInputTest, TheWheelStepsTheSliderRowUnderThePointer) {
  open();
  const Rect panel = palette_rect(palette(), kPageW, kPageH);
  const Rect outline = appearance_row_rect(panel, 5);  // Tab Outline, 45%
  // One wheel step adds 5 points, from 45 to 50.
  EXPECT_TRUE(Looks::wheel_slider(services, pointer(outline.x + 20, outline.y + 5), 1));
  EXPECT_EQ(store::tab_outline_alpha(), 50);
  const Rect font = appearance_row_rect(panel, 0);
  // Row 0 opens the font list and has no slider, so the wheel isn't taken.
  EXPECT_FALSE(Looks::wheel_slider(services, pointer(font.x + 20, font.y + 5), 1));
  EXPECT_FALSE(Looks::wheel_slider(services, pointer(panel.x + 2, outline.y + 5), 1));  // beside the rows
  EXPECT_EQ(store::tab_outline_alpha(), 50);
}

}  // namespace
}  // namespace quorin::ui
