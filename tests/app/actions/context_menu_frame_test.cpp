// A window with its file menu open, composed with the program's painters
// and drawn offscreen on the software Vulkan driver. The frame is written to
// context_menu_frame.png in the working folder for a look by eye.


#include <chrono>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/rows/row_shaping.h"
#include "gpu/adapter_order.h"
#include "gpu/gpu_warmup.h"
#include "gpu/ui_renderer.h"
#include "gpu/vulkan/vk_instance.h"
#include "store/themes/theme_palette.h"
#include "support/env_guard.h"
#include "support/png_file.h"
#include "support/software_vulkan.h"
#include "support/temp_dir.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/menus/context_menu_layout.h"
#include "ui/menus/context_menu_nav.h"
#include "ui/menus/context_menu_open.h"
#include "ui/details/details_view.h"
#include "ui/labels/window_texts.h"
#include "ui/panes/pane.h"
#include "app/frame/window_painters.h"

namespace quorin::app {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kW = 640, kH = 400;

TEST(ContextMenuFrame, TheOpenMenuAndItsSubmenuAreDrawnOverThePanes) {
  quorin::testing::keep_vulkan_libraries_loaded();
  quorin::testing::EnvGuard env;
  quorin::testing::use_software_vulkan(env);
  env.unset(gpu::kAdapterOverrideEnv);
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  auto handover = gpu::make_gpu_handover();
  gpu::WarmupConfig config;
  config.create_instance = [] { return gpu::vk::create_vulkan_instance({.validation = true}); };
  config.read_gpu_adapter = [] { return std::nullopt; };
  config.alert = [](std::string_view message) { ADD_FAILURE() << message; };
  ASSERT_TRUE(gpu::start_gpu_warmup(handover, config));
  auto context = handover->recv_for(60s);
  ASSERT_TRUE(context && context->device);
  gpu::Device& device = *context->device->device;

  quorin::testing::TempDir dir;
  for (const char* name : {"notes.txt", "photo.png", "report.pdf"}) dir.write(std::string("files/") + name, "x");
  dir.mkdir("files/projects");
  fs::TabContext tabs;
  tabs.shape_label = [&fonts](std::string_view s) {
    return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, s));
  };
  tabs.shape_item_label = [&fonts](std::string_view s, const fs::ItemMetrics& m) {
    return std::make_shared<const text::TextLayout>(text::shape_text(fonts, s, m.max_width, m.font_size, m.line_height));
  };
  ui::UiState ui = ui::new_ui_state(tabs, (dir.path() / "files").string(), [] {}, static_cast<float>(kW));
  ui::shape_all_ui_texts(ui, fonts);
  fs::FileTab& tab = ui::active_tab(ui::focused_pane(ui));
  fs::ensure_rows_shaped(tab, tabs, 0, tab.rows.size());

  // The background menu with its Sort by submenu opened by hovering it.
  const ui::FileMenuServices services{.fonts = fonts, .tabs = tabs, .clipboard_has_files = true};
  ASSERT_TRUE(ui::open_context_menu(ui, services, ui.focused_pane_id, std::nullopt, 220, 120));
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

  gpu::UiRenderer renderer(device, gpu::RendererConfig{});
  ASSERT_TRUE(renderer.ensure(gpu::TextureFormat::Rgba8Unorm));
  auto target = device.create_texture({"menu-frame", kW, kH, gpu::TextureFormat::Rgba8Unorm,
                                       gpu::TextureUsage::RenderAttachment | gpu::TextureUsage::CopySrc});
  ASSERT_TRUE(target);
  gpu::FrameSettings settings;
  settings.scale = {1, 1, true, kW, kH};
  settings.faces = &fonts.faces();
  const ui::PaneLayout layout = ui::layout_panes(ui, ui::Rect{2, 2, kW - 4.0F, kH - 4.0F});
  const ui::FramePainters painters = window_painters();
  gpu::FrameDrawData frame = ui::collect_frame(ui, layout, kW, kH, frame_theme(), painters);
  auto drawn = renderer.render(std::move(frame), settings, **target);
  ASSERT_TRUE(drawn) << drawn.error().message;
  auto image = device.read_texture(**target);
  ASSERT_TRUE(image);
  device.wait_idle();
  EXPECT_TRUE(quorin::testing::write_rgba_png(std::filesystem::current_path() / "context_menu_frame.png", *image, kW, kH));

  // Inside both panels, away from rows' text, lies the menu's fill.
  const auto px = [&](float x, float y) {
    const std::size_t at = (static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)) * 4;
    return std::array<int, 3>{(*image)[at], (*image)[at + 1], (*image)[at + 2]};
  };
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
