/*
 * Checks the vim key reference in two forms: the plain texts built from the key tables, and the
 * shaped texts that opening the card stores in the UI state. The fixture puts three key scopes and
 * the language into a known state around each test, because both outlive a single test. Expected
 * key texts are therefore those of the default tables unless a test rebinds a key first. The last
 * test takes the plain texts as its yardstick for the shaped ones.
 */
#include "ui/window/vim/vim_key_reference.h"

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "store/keys/vim_key_table.h"
#include "text/pinned_fonts.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using store::FileVimEntry;
using store::VimScope;

class VimKeyReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_tables();
    i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
  }
  void TearDown() override {
    reset_tables();
    i18n::set_language(previous_);
  }
  // Each scope is reset by its own call. Running this both before and after a test keeps a changed
  // binding from leaking in either direction.
  static void reset_tables() {
    for (const VimScope scope : {VimScope::FileView, VimScope::Sidebar, VimScope::Palette}) {
      store::reset_vim_scope(scope);
    }
  }
  // Returns the first row whose description matches exactly, or null when none does. The pointer
  // leads into the caller's vector, so that vector must outlive it; passing a temporary would
  // leave it dangling.
  static const VimReferenceRowText* row_with(const std::vector<VimReferenceSectionText>& sections,
                                             std::string_view description) {
    for (const auto& section : sections) {
      for (const auto& row : section.rows) {
        if (row.description == description) return &row;
      }
    }
    return nullptr;
  }

 private:
  // Read while the fixture is constructed, which is before SetUp switches to English. Read any
  // later, it would make TearDown restore English instead of the earlier language.
  i18n::Language previous_ = i18n::current_language();
};

TEST_F(VimKeyReferenceTest, SixSectionsOfRowsWithTheirKeys) {
  const auto sections = vim_reference_section_texts();
  ASSERT_EQ(sections.size(), 6u);
  // Sections are matched by position, and the number counts rows, not keys: "Copy / cut / paste"
  // is one row for three keys.
  const std::pair<std::string_view, std::size_t> expected[] = {
      {"Navigation & History", 7}, {"Select & File Ops", 10}, {"Panes & Tabs", 7},
      {"Find, Sort & Misc", 10},   {"View & Display", 8},     {"Sidebar (SIDE)", 12},
  };
  for (std::size_t i = 0; i < sections.size(); ++i) {
    EXPECT_EQ(sections[i].heading, expected[i].first);
    EXPECT_EQ(sections[i].rows.size(), expected[i].second) << sections[i].heading;
  }
  EXPECT_EQ(sections[0].rows[0], (VimReferenceRowText{"j / k", "Cursor down / up (count: 5j)"}));
  EXPECT_EQ(sections[1].rows[2], (VimReferenceRowText{"Ctrl+A", "Select all / none"}));
  EXPECT_EQ(sections[5].rows[11], (VimReferenceRowText{"Esc", "Close popovers → clear query → leave sidebar"}));

  const std::pair<std::string_view, std::string_view> keys[] = {
      {"Toggle check, move down", "\\ Space"},
      {"Copy / cut / paste", "y/x/p"},
      {"Focus pane", "wh/wj/wk/wl"},
      {"Close tab: this / others / left / right", "gc/gC/gH/gL"},
      {"Zoom within view / reset", "+/-/="},
      {"Match mode: wildcards / regex (press again for fuzzy)", "\\g / \\r"},
      {"From leftmost pane = sidebar", "wh"},
      {"Previous / next section · previous / next sidebar pane", "{ / } / [ / ]"},
      {"Go to layouts/recents/bookmarks/tags/storage/places", "gl/gr/gb/gt/gs/gp"},
      {"Toggle fold (parent rows; on a header: fold this pane)", "Space"},
  };
  for (const auto& [description, key_text] : keys) {
    const VimReferenceRowText* row = row_with(sections, description);
    ASSERT_NE(row, nullptr) << description;
    EXPECT_EQ(row->keys, key_text) << description;
  }
}

TEST_F(VimKeyReferenceTest, RebindingChangesTheReference) {
  // Giving x to Refresh takes it away from cut, so the shared row shrinks from y/x/p to y/p
  // without leaving a gap. A row whose only entry has no key reads "Unbound" instead of vanishing.
  ASSERT_TRUE(store::set_vim_key(VimScope::FileView, store::vim_entry(FileVimEntry::Refresh), 'x', -1).has_value());
  store::unbind_vim_key(VimScope::FileView, store::vim_entry(FileVimEntry::ViewCycle));
  const auto sections = vim_reference_section_texts();
  EXPECT_EQ(row_with(sections, "Refresh current folder")->keys, "x");
  EXPECT_EQ(row_with(sections, "Copy / cut / paste")->keys, "y/p");
  EXPECT_EQ(row_with(sections, "Cycle views")->keys, "Unbound");
}

TEST_F(VimKeyReferenceTest, OpeningShapesEveryTextOnceAndMarksTheCardOpen) {
  text::FontContext fonts = text::testing::pinned_fonts();
  UiState ui;
  EXPECT_FALSE(ui.key_reference.texts.has_value());
  open_vim_key_reference(ui, fonts);
  ASSERT_TRUE(ui.key_reference.texts.has_value());
  EXPECT_TRUE(ui.key_reference.open);
  const VimReferenceTexts& texts = *ui.key_reference.texts;
  EXPECT_EQ(texts.title.layout.text, "Vim Key Reference");
  EXPECT_EQ(texts.close_hint.layout.text, "Press ? / Esc or click anywhere to close");
  EXPECT_GT(texts.close_hint.width, texts.title.width);
  // The loops below index both lists by the same positions, so a size mismatch has to stop the
  // test before anything reads past an end.
  ASSERT_EQ(texts.sections.size(), 6u);
  const auto plain = vim_reference_section_texts();
  for (std::size_t s = 0; s < texts.sections.size(); ++s) {
    EXPECT_EQ(texts.sections[s].heading.layout.text, plain[s].heading);
    ASSERT_EQ(texts.sections[s].rows.size(), plain[s].rows.size());
    for (std::size_t r = 0; r < plain[s].rows.size(); ++r) {
      const VimReferenceRow& row = texts.sections[s].rows[r];
      EXPECT_EQ(row.keys.layout.text, plain[s].rows[r].keys);
      EXPECT_GT(row.keys.width, 0.0f);
      // The width stored beside a layout must agree with measuring that layout afresh.
      EXPECT_FLOAT_EQ(row.description.width, text::text_width(row.description.layout));
    }
  }
}

}  // namespace
}  // namespace quorin::ui
