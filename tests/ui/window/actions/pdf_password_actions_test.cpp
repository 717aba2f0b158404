/*
 * Checks how the archive password dialog serves a locked PDF, from asking through submitting to
 * the decode result that closes it or marks the password wrong. arrive() plays the decode thread:
 * it sends a result through the image channel, lets the preview take it and passes the unlocked
 * paths on to follow_pdf_password_results. The lock state or the password is kept in
 * ui.preview.pdf_passwords under the hash of the PDF's path. A locked result has to arrive before
 * the dialog can be asked for.
 */
#include "ui/window/actions/pdf_password_actions.h"

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "fs/locations/path_hash.h"
#include "preview/requests/image_records.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/views/panes/pane.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {
namespace {

// A window on a folder holding a PDF and a text file; decode results reach
// the window through its image channel as a decode thread sends them.
class PdfPasswordActions : public quorin::testing::UiWindowTest {
 protected:
  PdfPasswordActions() {
    dir.write("report.pdf", "%PDF");
    dir.write("notes.txt", "n");
    open_window(dir.path().string());
    pdf = (dir.path() / "report.pdf").string();
    active_tab(focused_pane(ui)).cursor = pdf;
  }

  // A decode of the PDF arrives: locked, or a rendered page.
  bool arrive(bool locked) {
    preview::ImagePreviewResult result;
    result.path = pdf;
    result.key = 1;
    result.locked = locked;
    if (!locked) {
      // Four bytes make the single pixel of a 1 by 1 page, so the buffer fits the stated size.
      result.pixels = std::vector<std::uint8_t>(4, 255);
      result.width = result.height = 1;
      result.page_count = 1;
    }
    ui.preview.image_results->send(std::move(result));
    std::vector<std::string> unlocked;
    // Has to run between sending and following: it drains the channel and gathers the unlocked
    // paths that the follow step needs to close the dialog.
    preview::take_image_results(ui.preview, [&](std::string_view path) { unlocked.emplace_back(path); });
    return follow_pdf_password_results(ui, unlocked);
  }
  void type(std::string_view text) {
    text::clear_text_field(ui.archive_password_dialog.password);
    text::insert_text(ui.archive_password_dialog.password, text, fonts);
  }
  // Null when nothing is known of the PDF. The pointer leads into the map, so it is looked up
  // afresh for each check.
  const preview::PdfPasswordState* state() const {
    const auto it = ui.preview.pdf_passwords.find(fs::path_hash(pdf));
    return it == ui.preview.pdf_passwords.end() ? nullptr : &it->second;
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  std::string pdf;
};

TEST_F(PdfPasswordActions, OnlyALockedPdfUnderTheCursorAsks) {
  EXPECT_FALSE(ask_locked_pdf_password(ui, fonts));  // never decoded: nothing known to be locked
  arrive(true);
  // The PDF is known to be locked by now, but the cursor's item decides, and that is the text
  // file.
  active_tab(focused_pane(ui)).cursor = (dir.path() / "notes.txt").string();
  EXPECT_FALSE(ask_locked_pdf_password(ui, fonts));
  active_tab(focused_pane(ui)).cursor = pdf;
  ASSERT_TRUE(ask_locked_pdf_password(ui, fonts));
  const ArchivePasswordDialog& d = ui.archive_password_dialog;
  EXPECT_TRUE(d.open);
  EXPECT_FALSE(d.wrong);
  EXPECT_EQ(text::layout_text(d.texts->prompt), "This PDF is encrypted — enter password");
  EXPECT_EQ(text::layout_text(d.texts->archive_name), "report.pdf");
  EXPECT_EQ(text::layout_text(d.texts->ok), "Open");
}

TEST_F(PdfPasswordActions, AWrongPasswordIsToldAndTheRightOneClosesTheDialogOnItsFirstPage) {
  arrive(true);
  ASSERT_TRUE(ask_locked_pdf_password(ui, fonts));
  const ArchivePasswordDialog& d = ui.archive_password_dialog;
  EXPECT_FALSE(submit_archive_password(ui));  // an empty field does nothing
  EXPECT_FALSE(d.verifying);

  type("wrong");
  // Submitting does not judge the password. It stores the text for the next decode and leaves
  // verifying on until a result arrives.
  EXPECT_TRUE(submit_archive_password(ui));
  EXPECT_TRUE(d.verifying);
  ASSERT_TRUE(state() != nullptr && std::holds_alternative<preview::PdfPassword>(*state()));
  EXPECT_EQ(std::get<preview::PdfPassword>(*state()).text, "wrong");
  EXPECT_FALSE(follow_pdf_password_results(ui, {}));  // nothing arrived yet

  // A locked result while a password is being verified means that password failed, so the dialog
  // stays open for another try.
  EXPECT_TRUE(arrive(true));
  EXPECT_TRUE(d.open);
  EXPECT_TRUE(d.wrong);
  EXPECT_FALSE(d.verifying);
  EXPECT_EQ(d.password.anchor, 0u);  // the whole text selected, so typing replaces it
  EXPECT_EQ(d.password.caret, 5u);

  type("right");
  EXPECT_TRUE(submit_archive_password(ui));
  EXPECT_TRUE(d.verifying);
  EXPECT_TRUE(arrive(false));
  EXPECT_FALSE(d.open);
  // Only the dialog's text is emptied; the password that worked stays in the preview state.
  EXPECT_TRUE(d.password.text.empty());  // the dialog let go of its copy
  ASSERT_TRUE(state() != nullptr && std::holds_alternative<preview::PdfPassword>(*state()));
  EXPECT_EQ(std::get<preview::PdfPassword>(*state()).text, "right");
}

TEST_F(PdfPasswordActions, AskingAgainAfterAFailedPasswordShowsTheError) {
  // Puts a password in place as if it had been submitted earlier. The locked result that follows
  // counts as its failure though no dialog is open, so the next ask starts with the error shown.
  ui.preview.pdf_passwords[fs::path_hash(pdf)] = preview::PdfPassword{"old"};
  arrive(true);
  ASSERT_TRUE(ask_locked_pdf_password(ui, fonts));
  EXPECT_TRUE(ui.archive_password_dialog.wrong);
  close_archive_password_dialog(ui.archive_password_dialog);
  // Archives use the same dialog, so closing it must also drop its tie to the PDF.
  EXPECT_FALSE(ui.archive_password_dialog.pdf);
}

}  // namespace
}  // namespace quorin::ui
