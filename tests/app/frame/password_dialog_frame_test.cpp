// The archive-password dialog with a typed password, drawn offscreen on the
// software Vulkan driver with the program's painters. The frame is written
// to password_dialog_frame.png in the working folder for a look by eye.

#include <filesystem>

#include <gtest/gtest.h>

#include "app/frame/offscreen_frames.h"
#include "fs/english_texts.h"
#include "i18n/text_lookup.h"
#include "support/png_file.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/dialogs/archive_password_dialog.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::app {
namespace {

constexpr std::uint32_t kDialogW = 800, kDialogH = 520;

using i18n::TextId;

ui::ArchivePasswordTexts password_texts(text::FontContext& fonts) {
  const auto tr = [&](TextId id) { return text::shape_ui_label(fonts, i18n::tr(id)); };
  return ui::ArchivePasswordTexts{.title = tr(TextId::extract_pw_title),
                                  .prompt = tr(TextId::archive_password_prompt),
                                  .wrong = tr(TextId::pdf_password_wrong),
                                  .verifying = tr(TextId::pdf_password_verifying),
                                  .note = tr(TextId::extract_pw_note),
                                  .placeholder = tr(TextId::pdf_password_placeholder),
                                  .ok = tr(TextId::extract_pw_ok),
                                  .cancel = tr(TextId::drop_menu_cancel),
                                  .ellipsis = text::shape_ui_label(fonts, "…"),
                                  .archive_name = text::shape_ui_label(fonts, "payroll-2026.zip")};
}

// The field's pixels, row by row.
std::vector<std::array<int, 3>> field_pixels(const std::vector<std::uint8_t>& image, const ui::Rect& field) {
  std::vector<std::array<int, 3>> out;
  for (float y = field.y + 2; y < field.y + field.height - 2; ++y) {
    for (float x = field.x + 2; x < field.x + field.width - 2; ++x) {
      out.push_back(quorin::testing::pixel_at(image, kDialogW, x, y));
    }
  }
  return out;
}

TEST(PasswordDialogFrame, TheTypedPasswordShowsAsBulletsOnly) {
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  quorin::testing::OffscreenFrames frames(fonts);
  ASSERT_TRUE(frames.ready());
  ui::TabContext tabs;
  ui::UiState ui = ui::new_ui_state(tabs, "/nowhere", [] {}, static_cast<float>(kDialogW));
  ui::ArchivePasswordDialog& dialog = ui.archive_password_dialog;
  dialog.open = true;
  dialog.appear = 1;
  dialog.texts = password_texts(fonts);
  const ui::Rect field = ui::archive_password_field_rect(dialog, kDialogW, kDialogH);

  const auto render_typed = [&](std::string_view typed, bool secret) {
    ui::close_archive_password_dialog(dialog);
    dialog.open = true;
    dialog.password.secret = secret;
    text::insert_text(dialog.password, typed, fonts);
    return frames.render(ui, kDialogW, kDialogH);
  };
  const auto typed = render_typed("hunter2", true);
  ASSERT_TRUE(typed);
  EXPECT_TRUE(quorin::testing::write_rgba_png(std::filesystem::current_path() / "password_dialog_frame.png", *typed,
                                              kDialogW, kDialogH));
  // Another password of the same length looks the same: nothing of the
  // typed characters reaches the screen. The same text in a plain field
  // shows, and looks different.
  const auto other = render_typed("qwertyz", true);
  const auto plain = render_typed("hunter2", false);
  const auto empty = render_typed("", true);
  ASSERT_TRUE(other && plain && empty);
  EXPECT_EQ(field_pixels(*typed, field), field_pixels(*other, field));
  EXPECT_NE(field_pixels(*typed, field), field_pixels(*plain, field));
  EXPECT_NE(field_pixels(*typed, field), field_pixels(*empty, field));
}

}  // namespace
}  // namespace quorin::app
