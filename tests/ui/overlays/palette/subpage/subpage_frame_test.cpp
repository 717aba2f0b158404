/*
 * Checks which palette sub-pages have an input strip, what it says and where it lies. Each case
 * opens a page on its own state, then asks for the input, its rectangle and two hit tests. A
 * second test looks at the shortcuts page while keys are being captured. No rectangle means the
 * page has no strip and its rows need not make room for one.
 */
#include "ui/overlays/palette/subpage/subpage_frame.h"

#include <functional>

#include <gtest/gtest.h>

#include "ui/overlays/palette/palette_window_fixture.h"

namespace quorin::ui {
namespace {

using PaletteSubpageFrame = testing::PaletteWindow;

TEST_F(PaletteSubpageFrame, PagesWithAFilterMoveTheirRowsBelowIt) {
  struct Case {
    const char* name;
    std::function<void(PaletteState&)> open;
    const char* placeholder;  // none: the page has no input
  };
  const Case cases[] = {
      {"appearance", [](PaletteState& s) { s.open<AppearancePage>(); }, nullptr},
      {"columns", [](PaletteState& s) { s.open<ColumnsPage>(); }, nullptr},
      {"plug-ins", [](PaletteState& s) { s.open<PreviewPluginsPage>(); }, nullptr},
      {"view configuration", [](PaletteState& s) { s.open<ViewConfigPage>(); }, nullptr},
      {"menu order", [](PaletteState& s) { s.open<MenuOrderPage>(); }, "Filter menu entries…"},
      {"shell extensions", [](PaletteState& s) { s.open<ShellExtensionsPage>(); }, "Filter by name or DLL…"},
      {"commands", [](PaletteState& s) { s.open<CustomCommandsPage>(); }, "Filter commands…"},
      {"shortcuts", [](PaletteState& s) { s.open<KeyboardShortcutsPage>(); }, "Filter by action or shortcut…"},
      {"vim keys", [](PaletteState& s) { s.open<VimKeysPage>(); }, "Search commands or key sequences"},
      {"visibility", [](PaletteState& s) { s.open<VisibilityPage>(); }, "Filter rules or storage items…"},
      {"quick bar", [](PaletteState& s) { s.open<QuickBarPage>(); }, "Filter buttons…"},
  };
  const Rect panel{100, 50, 600, 500};
  for (const Case& c : cases) {
    // A new state for each case, so nothing from the page before can supply an input.
    PaletteState state;
    c.open(state);
    const std::optional<SubpageInput> input = subpage_input(state);
    // Has to stop the test on a mismatch, because the input is dereferenced further down.
    ASSERT_EQ(input.has_value(), c.placeholder != nullptr) << c.name;
    const std::optional<Rect> box = subpage_input_rect(state, panel);
    if (c.placeholder == nullptr) {
      EXPECT_FALSE(box) << c.name;
      continue;
    }
    EXPECT_EQ(input->placeholder, c.placeholder) << c.name;
    ASSERT_TRUE(box);
    // The strip is inset by 14 px on both sides and starts 56 px below the panel's top: 100 + 14,
    // 50 + 56 and 600 - 28, with a height of 30.
    EXPECT_EQ(*box, (Rect{114, 106, 572, 30})) << c.name;
    // The left edge 114 and the bottom edge 106 + 30 = 136 still count as hits; one pixel further
    // left does not.
    EXPECT_TRUE(subpage_input_hit(state, panel, 114, 136)) << c.name;
    EXPECT_FALSE(subpage_input_hit(state, panel, 113, 120)) << c.name;
  }
}

TEST_F(PaletteSubpageFrame, ACaptureKeepsTheInputButStopsFiltering) {
  PaletteState state;
  state.open<KeyboardShortcutsPage>();
  // The capture takes the key presses, so the input is still reported but no longer filters.
  state.key_capture.active = true;
  const std::optional<SubpageInput> input = subpage_input(state);
  ASSERT_TRUE(input);
  EXPECT_FALSE(input->filters);
  EXPECT_TRUE(subpage_input_rect(state, {100, 50, 600, 500}));  // the strip stays: the rows stay where they were
  // The insets of 28 px exceed the panel's 10, so a rectangle still exists but its width must not
  // be above zero.
  EXPECT_FALSE(subpage_input_rect(state, {0, 0, 10, 100})->width > 0);  // a narrow panel: no width, no crash
}

}  // namespace
}  // namespace quorin::ui
