// The password box on a preview card after a wrong password, drawn
// offscreen on the software Vulkan driver with the program's painters. The
// frame is written to preview_password_frame.png in the working folder for
// a look by eye.

#include <algorithm>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "app/frame/offscreen_frames.h"
#include "fs/english_texts.h"
#include "fs/locations/location.h"
#include "support/png_file.h"
#include "text/pinned_fonts.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/info_panel/card_text_fields.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::app {
namespace {

constexpr std::uint32_t kFrameW = 800, kFrameH = 520;

TEST(PreviewPasswordFrame, AWrongPasswordShowsTheRedLineAndBulletsOnly) {
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  quorin::testing::OffscreenFrames frames(fonts);
  ASSERT_TRUE(frames.ready());
  ui::TabContext tabs;
  ui::UiState ui = ui::new_ui_state(tabs, "/nowhere", [] {}, static_cast<float>(kFrameW));
  const std::string entry = *fs::archive_location("/srv/locked.zip", "notes.txt");
  ui.sidebar->show_progress = 0;  // the panes take the whole window here
  ui::Tab& tab = ui::focused_active_tab(ui);
  tab.location = fs::preview_location();
  tab.preview = std::make_unique<fs::PreviewView>();
  tab.preview->follow.kind = fs::PreviewFollow::Kind::Pin;
  tab.preview->follow.path = entry;

  const ui::PaneLayout layout = ui::layout_panes(ui, ui::Rect{2, 2, kFrameW - 4.0F, kFrameH - 4.0F});
  const std::optional<ui::Rect> at = ui::pane_rect_of(layout, ui.focused_pane_id);
  ASSERT_TRUE(at);
  const std::optional<ui::Rect> card = ui::password_card_rect(ui::focused_pane(ui), *at, entry);
  ASSERT_TRUE(card);
  const std::optional<ui::PasswordPanel> panel = ui::password_panel_layout(*card);
  ASSERT_TRUE(panel);

  const auto render_typed = [&](std::string_view typed) {
    ui.preview_password = ui::PreviewPasswordPrompt{.field = text::new_secret_text_field(fonts),
                                                    .path = entry,
                                                    .focused = true,
                                                    .wrong = true,
                                                    .archive = true,
                                                    .verifying = false};
    text::insert_text(ui.preview_password->field, typed, fonts);
    return frames.render(ui, kFrameW, kFrameH);
  };
  const auto typed = render_typed("hunter2");
  ASSERT_TRUE(typed);
  EXPECT_TRUE(quorin::testing::write_rgba_png(std::filesystem::current_path() / "preview_password_frame.png", *typed, kFrameW, kFrameH));

  // The refusal line in red over the box.
  std::size_t red = 0;
  for (float y = panel->panel.y; y < panel->box.y; ++y) {
    for (float x = panel->panel.x; x < panel->panel.x + panel->panel.width; ++x) {
      const auto p = quorin::testing::pixel_at(*typed, kFrameW, x, y);
      red += p[0] > 150 && p[0] - p[1] > 60 && p[0] - p[2] > 60 ? 1 : 0;
    }
  }
  EXPECT_GT(red, 20U);
  // Bullets only: another password of the same length looks the same, an
  // empty field does not.
  const auto box_pixels = [&](const std::vector<std::uint8_t>& image) {
    std::vector<std::array<int, 3>> out;
    for (float y = panel->box.y + 2; y < panel->box.y + panel->box.height - 2; ++y) {
      for (float x = panel->box.x + 2; x < panel->box.x + panel->box.width - 2; ++x) {
        out.push_back(quorin::testing::pixel_at(image, kFrameW, x, y));
      }
    }
    return out;
  };
  const auto other = render_typed("qwertyz");
  const auto empty = render_typed("");
  ASSERT_TRUE(other && empty);
  EXPECT_EQ(box_pixels(*typed), box_pixels(*other));
  EXPECT_NE(box_pixels(*typed), box_pixels(*empty));
}

}  // namespace
}  // namespace quorin::app
