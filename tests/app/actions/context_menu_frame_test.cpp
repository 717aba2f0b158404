// A window with its file menu open, composed with the program's painters
// and drawn offscreen on the software Vulkan driver. The frame is written to
// context_menu_frame.png in the working folder for a look by eye.

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/frame/offscreen_frames.h"
#include "fs/english_texts.h"
#include "ui/views/file_view/row_shaping.h"
#include "gpu/color.h"
#include "store/themes/theme_palette.h"
#include "support/png_file.h"
#include "support/temp_dir.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/views/details/details_view.h"
#include "ui/window/frame/window_texts.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::app {
namespace {

constexpr std::uint32_t kW = 640, kH = 400;

TEST(ContextMenuFrame, TheOpenMenuAndItsSubmenuAreDrawnOverThePanes) {
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  quorin::testing::OffscreenFrames frames(fonts);
  ASSERT_TRUE(frames.ready());

  quorin::testing::TempDir dir;
  for (const char* name : {"notes.txt", "photo.png", "report.pdf"}) dir.write(std::string("files/") + name, "x");
  dir.mkdir("files/projects");
  ui::TabContext tabs;
  tabs.shape_label = [&fonts](std::string_view s) {
    return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, s));
  };
  tabs.shape_item_label = [&fonts](std::string_view s, const ui::ItemMetrics& m) {
    return std::make_shared<const text::TextLayout>(text::shape_text(fonts, s, m.max_width, m.font_size, m.line_height));
  };
  ui::UiState ui = ui::new_ui_state(tabs, (dir.path() / "files").string(), [] {}, static_cast<float>(kW));
  ui::shape_all_ui_texts(ui, fonts);
  ui::Tab& tab = ui::active_tab(ui::focused_pane(ui));
  ui::ensure_rows_shaped(tab, tabs, 0, tab.rows.size());

  // The background menu with its Sort by submenu opened by hovering it.
  const ui::FileMenuServices services{.fonts = fonts, .tabs = tabs};
  ASSERT_TRUE(ui::open_context_menu(ui.context_menu, services, ui::find_pane_cached(ui, ui.focused_pane_id), std::nullopt, 220, 120));
  ui::ContextMenu& menu = ui.context_menu;
  const ui::MenuViewport view{.width = static_cast<int>(kW), .height = static_cast<int>(kH)};
  const ui::MenuPanel root = ui::layout_menu_panels(menu, view.width, view.height).front();
  float top = root.rows_top();
  for (std::size_t i : root.rows) {
    if (menu.items[i].identity_id == "sort_menu") {
      ui::menu_pointer_moved(menu, view, root.x + 40, top + 10);
      break;
    }
    top += ui::menu_row_height(menu.items[i]);
  }
  const std::vector<ui::MenuPanel> panels = ui::layout_menu_panels(menu, view.width, view.height);
  ASSERT_EQ(panels.size(), 2u);
  menu.open_anim = 1.0F;  // as when its opening spring has come to rest

  const auto image = frames.render(ui, kW, kH);
  ASSERT_TRUE(image);
  EXPECT_TRUE(quorin::testing::write_rgba_png(std::filesystem::current_path() / "context_menu_frame.png", *image, kW, kH));

  // Inside both panels, away from rows' text, lies the menu's fill.
  const auto px = [&](float x, float y) { return quorin::testing::pixel_at(*image, kW, x, y); };
  const auto fill = gpu::unpack_rgba(store::theme_palette()[store::PaletteEntry::bg_float]);
  const std::array<int, 3> expected{static_cast<int>(std::lround(fill[0] * 255)),
                                    static_cast<int>(std::lround(fill[1] * 255)),
                                    static_cast<int>(std::lround(fill[2] * 255))};
  for (const ui::MenuPanel& p : panels) {
    const std::array<int, 3> seen = px(p.x + p.width - 6, p.y + p.height - 3);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], expected[c], 3) << "panel at " << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace quorin::app
