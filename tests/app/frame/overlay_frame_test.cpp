// A permanent-delete confirmation under an open context menu with a
// submenu, composed with the program's painters and drawn offscreen on the
// software Vulkan driver. The frame is written to overlay_frame.png in the
// working folder for a look by eye.

#include <cmath>
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/frame/offscreen_frames.h"
#include "fs/english_texts.h"
#include "ui/views/file_view/row_shaping.h"
#include "support/png_file.h"
#include "support/temp_dir.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/dialogs/confirm_dialog_geometry.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::app {
namespace {

constexpr std::uint32_t kOverlayW = 900, kOverlayH = 560;

// Sums the absolute differences of the three channels, so equal pixels give 0. A limit of 3, as
// used below, lets each channel be off by one step.
int channel_gap(const std::array<int, 3>& a, const std::array<int, 3>& b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// How far the reddest pixel of a rectangle leans to red.
int redness(const std::vector<std::uint8_t>& image, const ui::Rect& r) {
  // The lowest value that 8-bit channels can give, so a rectangle without pixels returns -255. A
  // grey pixel gives 0, and (200, 40, 60) gives 200 - 60 = 140.
  int most = -255;
  for (float y = r.y; y < r.y + r.height; ++y) {
    for (float x = r.x; x < r.x + r.width; ++x) {
      const auto p = quorin::testing::pixel_at(image, kOverlayW, x, y);
      // Taking the larger of green and blue keeps yellow and magenta from counting as red: (255,
      // 255, 0) gives 0.
      most = std::max(most, p[0] - std::max(p[1], p[2]));
    }
  }
  return most;
}

TEST(OverlayFrame, TheContextMenuCoversAPermanentDeleteConfirmation) {
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  quorin::testing::OffscreenFrames frames(fonts);
  ASSERT_TRUE(frames.ready());

  quorin::testing::TempDir dir;
  for (const char* name : {"draft.txt", "holiday.jpg", "invoice.pdf", "old.log"}) dir.write(std::string("files/") + name, "x");
  ui::TabContext tabs;
  // The callback keeps a reference to the fonts, which are declared before the tab context and so
  // outlive it.
  tabs.shape_label = [&fonts](std::string_view s) {
    return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, s));
  };
  ui::UiState ui = ui::new_ui_state(tabs, (dir.path() / "files").string(), [] {}, static_cast<float>(kOverlayW));
  ui::Tab& tab = ui::active_tab(ui::focused_pane(ui));
  ui::ensure_rows_shaped(tab, tabs, 0, tab.rows.size());

  // The count in the message is fixed text and does not follow from the four files written above.
  ui::open_confirm_dialog(ui, ui::ConfirmKind::delete_permanently, "Permanently delete these 3 items?", "", nullptr);
  ui::shape_confirm_dialog(ui.confirm_dialog, fonts);
  // No animation runs in this test, so the fade is put at its end value by hand.
  ui.confirm_dialog.fade = 1;
  const ui::Rect dialog = ui::confirm_dialog_rect(ui.confirm_dialog, kOverlayW, kOverlayH);
  const auto buttons = ui::confirm_dialog_button_rects(ui.confirm_dialog, kOverlayW, kOverlayH);

  // A menu over the dialog's top-left part, its submenu open beside it and
  // ending above the buttons.
  std::vector<ui::MenuItem> items;
  for (const char* label : {"Open", "Copy", "Sort by", "Paste", "Move to Trash"}) {
    items.push_back(ui::new_plain_item(fonts, label));
  }
  // Index 2 is "Sort by". The submenu has to be added before the items are moved into the menu
  // below.
  items[2].submenu = std::vector<ui::MenuItem>{ui::new_plain_item(fonts, "Name"),
                                               ui::new_plain_item(fonts, "Date Modified"),
                                               ui::new_plain_item(fonts, "Size")};
  // The menu starts 120 to the left of the dialog's corner and 90 above it, so its panels can run
  // across that corner.
  ui::show_menu(ui.context_menu, std::move(items), dialog.x - 120, dialog.y - 90);
  ui.context_menu.texts = ui::shape_context_menu_texts(fonts);
  // The path names the item by its index, the "Sort by" entry that was given a submenu. Two panels
  // are expected for that reason, the root and the submenu.
  ui.context_menu.open_path = {2};
  ui.context_menu.open_anim = 1;
  const std::vector<ui::MenuPanel> panels = ui::layout_menu_panels(ui.context_menu, kOverlayW, kOverlayH);
  ASSERT_EQ(panels.size(), 2u);
  // The redness checks at the end read the button rectangles in the combined frame, so a panel
  // over them would make those checks read the menu instead.
  for (const ui::MenuPanel& p : panels) ASSERT_LT(p.y + p.height, buttons[0].y) << "the menu must leave the buttons free";

  const auto both = frames.render(ui, kOverlayW, kOverlayH);
  ASSERT_TRUE(both);
  EXPECT_TRUE(quorin::testing::write_rgba_png(std::filesystem::current_path() / "overlay_frame.png", *both, kOverlayW,
                                              kOverlayH));
  // The one state is moved from frame to frame, so ui must not be used after this. The dialog,
  // button and panel geometry needed below was worked out beforehand.
  ui::UiState menu_only_state = std::move(ui);
  menu_only_state.confirm_dialog.open = false;
  menu_only_state.confirm_dialog.fade = 0;
  const auto menu_only = frames.render(menu_only_state, kOverlayW, kOverlayH);
  ASSERT_TRUE(menu_only);
  ui::UiState dialog_only_state = std::move(menu_only_state);
  dialog_only_state.confirm_dialog.open = true;
  dialog_only_state.confirm_dialog.fade = 1;
  dialog_only_state.context_menu.open = false;
  dialog_only_state.context_menu.open_anim = 0;
  const auto dialog_only = frames.render(dialog_only_state, kOverlayW, kOverlayH);
  ASSERT_TRUE(dialog_only);

  // Where a panel lies over the dialog, the frame is the menu's alone,
  // though the dialog drew something else there.
  int overlap_points = 0, dialog_showed = 0;
  for (const ui::MenuPanel& p : panels) {
    // The overlap of panel and dialog, drawn in by 3 on each side to keep edge pixels out of the
    // comparison. A panel from 200 to 380 over a dialog starting at 300 is sampled from 303 up to
    // 377. Without an overlap the start lies past the end and the loops do nothing.
    const float x0 = std::max(p.x, dialog.x) + 3, x1 = std::min(p.x + p.width, dialog.x + dialog.width) - 3;
    const float y0 = std::max(p.y, dialog.y) + 3, y1 = std::min(p.y + p.height, dialog.y + dialog.height) - 3;
    for (float y = y0; y < y1; y += 2) {
      for (float x = x0; x < x1; x += 2) {
        const auto seen = quorin::testing::pixel_at(*both, kOverlayW, x, y);
        const auto menu = quorin::testing::pixel_at(*menu_only, kOverlayW, x, y);
        EXPECT_LE(channel_gap(seen, menu), 3) << "at " << x << "," << y;
        ++overlap_points;
        // Adds 1 where the dialog alone looks clearly different from the menu alone.
        dialog_showed += channel_gap(quorin::testing::pixel_at(*dialog_only, kOverlayW, x, y), menu) > 30;
      }
    }
  }
  // Guards against a pass with hardly anything compared, as would happen if the layout moved the
  // panels off the dialog.
  EXPECT_GT(overlap_points, 100);
  // If the dialog and the menu looked alike all over the overlap, matching the menu would not tell
  // which one is on top.
  EXPECT_GT(dialog_showed, 0);

  // The confirm button's label is red; Cancel's is not.
  EXPECT_GT(redness(*both, buttons[1]), 60);
  // The first button rectangle is Cancel and the second is the confirm button. A grey or white
  // label stays near 0, well below this limit.
  EXPECT_LT(redness(*both, buttons[0]), 20);
}

}  // namespace
}  // namespace quorin::app
