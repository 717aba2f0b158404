#include "ui/window/frame/preview_prompts.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/locations/path_hash.h"
#include "fs/tabs/preview_view.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/actions/preview_password_submit.h"
#include "ui/window/input/password_field_press.h"

namespace quorin::ui {
namespace {

// The archives of one test, as the prompts ask about them.
struct FakeArchiveFacts final : ArchivePasswordFacts {
  std::set<std::string> known, refused, pending;
  std::set<std::pair<std::string, std::string>> encrypted;  // (archive, inner)

  bool password_known(std::string_view a) const override { return known.contains(std::string(a)); }
  bool entry_encrypted(std::string_view a, std::string_view inner) const override {
    return encrypted.contains({std::string(a), std::string(inner)});
  }
  bool needs_password(std::string_view a) const override { return refused.contains(std::string(a)); }
  bool listing_pending(std::string_view location) const override { return pending.contains(std::string(location)); }
};

struct FakeFindBar final : PreviewFindBar {
  bool focused = false;
  bool open_and_focused() const override { return focused; }
  void lay_out(float, float) override {}
  bool take_rerun_request() override { return false; }
  void run_find(float, float) override {}
};

class PreviewPrompts : public quorin::testing::UiWindowTest {
 protected:
  void SetUp() override {
    open_window(dir.path().string());
    facts.encrypted.insert({kZip, "docs/a.txt"});
    facts.encrypted.insert({kZip, "docs/b.txt"});
  }
  static std::string entry(std::string_view inner) { return *fs::archive_location(kZip, inner); }
  // The focused tab shows `item` large (a preview pinned to it).
  void show(const std::string& item) {
    tab().preview = std::make_unique<fs::PreviewView>();
    tab().preview->follow.kind = fs::PreviewFollow::Kind::Pin;
    tab().preview->follow.path = item;
  }
  bool frame() { return prepare_preview_prompts(ui, facts, find_bar, fonts); }
  void type(std::string_view s) { text::insert_text(ui.preview_password->field, s, fonts); }

  static constexpr const char* kZip = "/srv/locked.zip";
  static constexpr const char* kPdf = "/srv/locked.pdf";
  FakeArchiveFacts facts;
  FakeFindBar find_bar;
  text::FontContext fonts = text::testing::pinned_fonts();
};

// Which path wants a password, and with which flags.
TEST_F(PreviewPrompts, TheWantedPathFollowsWhatTheFocusedTabShows) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::optional<PasswordWant> want;
  };
  const std::string a = entry("docs/a.txt");
  const std::string plain = entry("docs/plain.txt");
  const std::string root = entry("");
  const Case cases[] = {
      {"encrypted entry", [&] { show(a); }, PasswordWant{.path = a, .archive = true}},
      {"refused before", [&] { show(a); facts.refused.insert(kZip); },
       PasswordWant{.path = a, .wrong = true, .archive = true}},
      {"password known", [&] { show(a); facts.known.insert(kZip); }, std::nullopt},
      {"plain entry", [&] { show(plain); }, std::nullopt},
      {"locked pdf", [&] {
         show(kPdf);
         ui.preview.pdf_passwords[fs::path_hash(kPdf)] = preview::PdfLocked{.wrong_password = true};
       }, PasswordWant{.path = kPdf, .wrong = true}},
      {"pdf never decoded", [&] { show(kPdf); }, std::nullopt},
      {"listing pending", [&] {
         tab().location = root;
         facts.pending.insert(root);
       }, PasswordWant{.path = root, .archive = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_window(dir.path().string());
    facts = FakeArchiveFacts{};
    facts.encrypted.insert({kZip, "docs/a.txt"});
    c.setup();
    EXPECT_EQ(wanted_password(ui, facts), c.want);
  }
}

TEST_F(PreviewPrompts, AnEncryptedEntryOpensAFocusedPromptThatStaysInItsArchiveAndClosesOutside) {
  show(entry("docs/a.txt"));
  EXPECT_TRUE(frame());
  ASSERT_TRUE(ui.preview_password);
  EXPECT_TRUE(ui.preview_password->focused);
  EXPECT_TRUE(ui.preview_password->field.text.empty());
  EXPECT_TRUE(ui.preview_password->field.secret);
  EXPECT_TRUE(ui.preview_password->archive);
  type("typed");
  EXPECT_FALSE(frame());  // the same entry: the typed text stays
  EXPECT_EQ(ui.preview_password->field.text, "typed");
  show(entry("docs/b.txt"));
  frame();
  ASSERT_TRUE(ui.preview_password);  // another encrypted entry of the archive: a prompt for it
  EXPECT_EQ(ui.preview_password->path, entry("docs/b.txt"));
  EXPECT_TRUE(ui.preview_password->field.text.empty());
  show("/srv/notes.txt");
  EXPECT_TRUE(frame());
  EXPECT_FALSE(ui.preview_password);
}

TEST_F(PreviewPrompts, InputElsewhereTakesTheFocusAndAPromptOpenedThenStartsUnfocused) {
  show(entry("docs/a.txt"));
  ui.confirm_dialog.open = true;
  frame();
  ASSERT_TRUE(ui.preview_password);
  EXPECT_FALSE(ui.preview_password->focused);
  ui.confirm_dialog.open = false;
  frame();
  EXPECT_FALSE(ui.preview_password->focused);  // the focus comes back only with a click or a new prompt
  show(entry("docs/b.txt"));
  frame();
  EXPECT_TRUE(ui.preview_password->focused);
  find_bar.focused = true;
  frame();
  EXPECT_FALSE(ui.preview_password->focused);
}

// A box that lost the keyboard takes it back from the Activate key; with no
// box open a press on a card takes nothing.
TEST_F(PreviewPrompts, ActivateGivesTheBoxTheKeyboardBack) {
  EXPECT_FALSE(focus_password_field(ui)) << "no box";
  EXPECT_FALSE(press_password_field(ui, {.x = 400, .y = 300, .window_w = 900, .window_h = 600}, {}));
  show(entry("docs/a.txt"));
  ui.confirm_dialog.open = true;
  frame();
  ui.confirm_dialog.open = false;
  frame();
  ASSERT_TRUE(ui.preview_password);
  ASSERT_FALSE(ui.preview_password->focused);
  EXPECT_TRUE(focus_password_field(ui));
  EXPECT_TRUE(ui.preview_password->focused);
  EXPECT_FALSE(focus_password_field(ui)) << "already has it";
}

// A PDF: Enter stores the password in the window's table and the box says
// it is verifying; a refusal clears the field and gives it the keyboard
// back, an unlocked result ends the check and the box goes.
TEST_F(PreviewPrompts, APdfPasswordIsVerifiedThenRefusedOrAccepted) {
  show(kPdf);
  ui.preview.pdf_passwords[fs::path_hash(kPdf)] = preview::PdfLocked{};
  frame();
  type("secret");
  const ArchivePasswordCheck never = [](std::string_view, const std::string&) -> bool { ADD_FAILURE(); return false; };
  ASSERT_TRUE(submit_preview_password(ui, fonts, ctx, never));
  const auto& stored = std::get<preview::PdfPassword>(ui.preview.pdf_passwords.at(fs::path_hash(kPdf)));
  EXPECT_EQ(stored.text, "secret");
  EXPECT_TRUE(ui.preview_password->verifying);
  ui.preview_password->focused = false;
  frame();  // the password's decode has not answered: the box waits
  ASSERT_TRUE(ui.preview_password);
  EXPECT_TRUE(ui.preview_password->verifying);
  // Refused: the decode marks the document locked with a wrong password.
  ui.preview.pdf_passwords[fs::path_hash(kPdf)] = preview::PdfLocked{.wrong_password = true};
  EXPECT_TRUE(frame());
  EXPECT_FALSE(ui.preview_password->verifying);
  EXPECT_TRUE(ui.preview_password->wrong);
  EXPECT_TRUE(ui.preview_password->field.text.empty());
  EXPECT_TRUE(ui.preview_password->focused);
  // Accepted: the next result is not locked.
  type("right");
  submit_preview_password(ui, fonts, ctx, never);
  EXPECT_FALSE(end_preview_password_check(ui, "/srv/other.pdf"));
  EXPECT_TRUE(end_preview_password_check(ui, kPdf));
  frame();
  EXPECT_FALSE(ui.preview_password);
}

TEST_F(PreviewPrompts, AnArchivePasswordIsTriedEmptiedAndNeverLeftInTheField) {
  show(entry("docs/a.txt"));
  frame();
  type("wrong");
  std::string tried_archive, tried;
  bool opens = false;
  const ArchivePasswordCheck check = [&](std::string_view archive, const std::string& password) {
    tried_archive = archive;
    tried = password;
    return opens;
  };
  ASSERT_TRUE(submit_preview_password(ui, fonts, ctx, check));
  EXPECT_EQ(tried_archive, kZip);
  EXPECT_EQ(tried, "wrong");
  EXPECT_TRUE(ui.preview_password->field.text.empty());
  EXPECT_TRUE(ui.preview_password->wrong);
  EXPECT_FALSE(submit_preview_password(ui, fonts, ctx, check));  // an empty field tries nothing
  type("right");
  opens = true;
  facts.known.insert(kZip);
  EXPECT_TRUE(submit_preview_password(ui, fonts, ctx, check));
  frame();
  EXPECT_FALSE(ui.preview_password);
}

// Every way the prompt lets go of its text zeroes the bytes it held.
TEST_F(PreviewPrompts, ThePasswordBytesAreZeroedAtEveryEnd) {
  const auto held_bytes = [&] {
    const std::string& s = ui.preview_password->field.text;
    return std::pair<const char*, std::size_t>{s.data(), s.capacity()};
  };
  const auto zeroed = [](std::pair<const char*, std::size_t> at, std::size_t n) {
    for (std::size_t i = 0; i < n && i < at.second; ++i) {
      if (at.first[i] != 0) return false;
    }
    return true;
  };
  // Submitted (an archive): the field is emptied in place.
  show(entry("docs/a.txt"));
  frame();
  type("hunter22hunter22hunter22hunter22hunter22");  // past the small-string buffer
  auto at = held_bytes();
  submit_preview_password(ui, fonts, ctx, [](std::string_view, const std::string&) { return false; });
  EXPECT_TRUE(zeroed(at, 40));
  // Cleared when a PDF check ends with a refusal.
  show(kPdf);
  ui.preview.pdf_passwords[fs::path_hash(kPdf)] = preview::PdfLocked{};
  frame();
  type("hunter22hunter22hunter22hunter22hunter22");
  ui.preview_password->verifying = true;
  at = held_bytes();
  ui.preview.pdf_passwords[fs::path_hash(kPdf)] = preview::PdfLocked{.wrong_password = true};
  frame();
  EXPECT_TRUE(ui.preview_password->field.text.empty());
  EXPECT_TRUE(zeroed(at, 40));  // the buffer stays the field's, its bytes zero
  // Replaced and closed: the old field goes, and a secret field zeroes
  // itself as it goes; the new prompt starts empty.
  type("abc");
  show(entry("docs/a.txt"));
  frame();
  EXPECT_TRUE(ui.preview_password->field.text.empty());
  show("/srv/notes.txt");
  frame();
  EXPECT_FALSE(ui.preview_password);
}

TEST_F(PreviewPrompts, ThePageFieldClosesOnADialogOrASinglePage) {
  show("/srv/book.pdf");
  const auto pages = [&](std::uint16_t n) {
    ui.preview.page_counts[fs::path_hash("/srv/book.pdf")] = preview::PageCount{.path = "/srv/book.pdf", .count = n};
  };
  const auto open_field = [&] { ui.page_jump = PageJumpInput{.field = {}, .pane_id = pane().id}; };
  pages(3);
  open_field();
  frame();
  EXPECT_TRUE(ui.page_jump);
  ui.hide_pattern_dialog.open = true;
  frame();
  EXPECT_FALSE(ui.page_jump);
  ui.hide_pattern_dialog.open = false;
  open_field();
  pages(1);
  frame();
  EXPECT_FALSE(ui.page_jump);
  pages(3);
  ui.page_jump = PageJumpInput{.field = {}, .pane_id = pane().id + 100};  // another pane's field
  frame();
  EXPECT_FALSE(ui.page_jump);
}

}  // namespace
}  // namespace quorin::ui
