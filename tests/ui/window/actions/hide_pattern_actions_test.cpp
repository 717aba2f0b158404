/*
 * Opens the hide-pattern dialog on items of a temporary folder and checks the pattern it proposes,
 * the live match count and the rule it stores. The hide rules live outside the window, so the
 * fixture empties them before and after a test. The window has to be open before the dialog, and
 * the dialog before any typing or applying, since those steps work on ui.hide_pattern_dialog.
 */
#include <string>

#include <gtest/gtest.h>

#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

#include "store/settings/hide_rules.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/window/actions/hide_pattern_actions.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

class HidePatternActions : public quorin::testing::UiWindowTest {
 protected:
  HidePatternActions() {
    dir.write("report.log", "r");
    dir.write("build.log", "b");
    dir.write("notes.txt", "n");
    dir.mkdir("plain");
    store::set_hide_rules({});
  }
  ~HidePatternActions() override { store::set_hide_rules({}); }
  std::string path(const std::string& name) const { return (dir.path() / name).string(); }
  void open_window() { UiWindowTest::open_window(dir.path().string()); }
  std::string status() const { return text::layout_text(ui.hide_pattern_dialog.texts->status); }
  // Clears the field first, so the new text replaces the proposed pattern, then runs the live
  // count itself so that the status read next belongs to that text.
  void type(std::string_view text) {
    HidePatternDialog& d = ui.hide_pattern_dialog;
    text::clear_text_field(d.pattern);
    text::insert_text(d.pattern, text, fonts);
    hide_pattern_live_count(ui, fonts);
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(HidePatternActions, OpensWithTheExtensionAndCountsMatchesLive) {
  open_window();
  ASSERT_TRUE(open_hide_pattern_dialog(ui, fonts, path("report.log")));
  const HidePatternDialog& d = ui.hide_pattern_dialog;
  EXPECT_EQ(d.pattern.text, "*.log");
  EXPECT_EQ(text::selected_text(d.pattern), "*.log");
  EXPECT_EQ(d.folder, dir.path().string());
  // The dialog is as tall as the settings view would be, built or not.
  EXPECT_FLOAT_EQ(d.content_height, palette_content_height(palette_of(ui.palette_state)));
  EXPECT_GT(d.content_height, 200.0F);
  // *.log matches report.log and build.log, hence 2; notes.* below matches notes.txt alone and
  // takes the singular wording.
  hide_pattern_live_count(ui, fonts);
  EXPECT_EQ(status(), "2 items here match");
  type("notes.*");
  EXPECT_EQ(status(), "1 item here matches");
  type("*.zip");
  EXPECT_EQ(status(), "Nothing in this folder matches");
  type("a|b");
  EXPECT_EQ(status(), "A pattern cannot contain | or ;");
  EXPECT_FALSE(apply_hide_pattern(ui, ctx));
  EXPECT_TRUE(d.open);

  ASSERT_TRUE(open_hide_pattern_dialog(ui, fonts, path("plain")));
  // A folder without an extension gives no pattern to propose, and an empty pattern shows an empty
  // status rather than "Nothing in this folder matches".
  EXPECT_EQ(d.pattern.text, "");
  EXPECT_EQ(status(), "");
  EXPECT_FALSE(open_hide_pattern_dialog(ui, fonts, "/"));
}

TEST_F(HidePatternActions, HideAddsAFolderRuleOnce) {
  open_window();
  ASSERT_TRUE(open_hide_pattern_dialog(ui, fonts, path("report.log")));
  ui.hide_pattern_dialog.scope = 1;
  EXPECT_TRUE(apply_hide_pattern(ui, ctx));
  EXPECT_FALSE(ui.hide_pattern_dialog.open);
  const std::vector<store::HideRule> rules = store::hide_rules();
  ASSERT_EQ(rules.size(), 1U);
  // Scope 1 in the dialog is stored as scope 2 in the rule, with the folder filled in.
  EXPECT_EQ(rules[0], (store::HideRule{.scope = 2, .folder = dir.path().string(), .pattern = "*.log", .show = false,
                                       .regex = false}));
  // Applying the same pattern, folder and scope again still succeeds and closes nothing out with
  // an error; the duplicate is just not added.
  ASSERT_TRUE(open_hide_pattern_dialog(ui, fonts, path("report.log")));
  ui.hide_pattern_dialog.scope = 1;
  EXPECT_TRUE(apply_hide_pattern(ui, ctx));
  EXPECT_EQ(store::hide_rules().size(), 1U);
}

}  // namespace
}  // namespace quorin::ui
