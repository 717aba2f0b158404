// The Visibility page's controls on a window: typing and committing
// patterns, refusals that keep the edit open, the pills, the scope choices
// with the folder picker, the storage switches and the mode.
#include "ui/overlays/palette/pages/visibility/visibility.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/hide_rule_fixture.h"

#include "store/config/path_lists.h"
#include "store/settings/hide_rules.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "support/test_keys.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/pages/visibility/visibility_page.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;

using platform::KeyCode;
using quorin::testing::press;

// Works the Visibility page through the window's own entry points: clicks go to the palette's
// click handler and keys to the window's key routing. A pattern is typed into the palette's query
// field and reaches the stored hide rules on Enter or on a press elsewhere. A change the store
// would not take leaves the rules alone and raises a toast. The page keeps its own rows, so a test
// that writes rules straight into the store has to refresh the page before it looks up a row. Row
// numbers move as rules come and go and are therefore looked up by kind.
class VisibilityActionsTest : public quorin::testing::HostedWindowTest {
 protected:
  // The order matters: settings are reset before the window opens, and the page needs an open
  // palette to be shown in.
  VisibilityActionsTest() {
    store::reset_all_settings_for_tests();
    open_window(dir.path().string());
    open_palette(palette(), fonts);
    pages::Visibility::open(page_services);
  }
  ~VisibilityActionsTest() override { store::reset_all_settings_for_tests(); }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  // Dereferences without a check; once Back or Escape has closed the page, ask palette().page
  // itself.
  VisibilityPage& page() { return *palette().page<VisibilityPage>(); }
  // The newest message, or an empty string when there is none.
  std::string last_toast() const { return ui.toasts.toasts.empty() ? std::string() : ui.toasts.toasts.back().message; }

  void click(SettingsElement e) {
    PaletteClick c{e, false, 0, 0, 1000, 800, 0, 0.4, [] {}};
    handle_palette_click(ui, c, services);
  }
  // The list row of a kind (the n-th of it).
  std::size_t row_of(std::uint8_t kind, std::size_t n = 0) {
    for (std::size_t r = 0; r < page().list.rows.size(); ++r) {
      // The countdown runs on rows of the right kind alone, as && skips it for the others. With n
      // = 1 the first match lowers n to 0 and the second is returned.
      if (page().list.rows[r].kind == kind && n-- == 0) return r;
    }
    ADD_FAILURE() << "no row of kind " << int(kind);
    return 0;
  }
  void key(KeyCode code, std::string text = {}) { handle_window_key(window(), press(code, std::move(text))); }
  void type(const std::string& text) {
    // Each character goes out as its own key press with the same key code, so it is the text of
    // the press that counts. The string is split by bytes, which suits ASCII patterns.
    for (char c : text) key(KeyCode::KeyA, std::string(1, c));
  }
  // Types a new rule's pattern and presses Enter.
  void add_rule(const std::string& pattern) {
    // The row is looked up on each call, because the rules listed on the page can move the add
    // row.
    click(element(EK::VisibilityAddRule, row_of(VisibilityPage::kAddRuleRow)));
    type(pattern);
    key(KeyCode::Enter);
  }
  std::vector<std::string> patterns() {
    std::vector<std::string> out;
    for (const store::HideRule& r : store::hide_rules()) out.push_back(r.pattern);
    return out;
  }

  PaletteServices services{fonts, ctx, nullptr, std::nullopt, std::nullopt};
  WindowPageServices page_services{ui, fonts, ctx};
};

TEST_F(VisibilityActionsTest, TypedPatternsAreStoredOrRefusedWithTheEditKept) {
  add_rule("*.log");
  EXPECT_EQ(patterns(), (std::vector<std::string>{"*.log"}));
  EXPECT_FALSE(page().editing_row);
  EXPECT_TRUE(palette().query.text.empty());

  struct Case {
    const char* typed;
    const char* toast;
  };
  // Patterns are trimmed before they are judged: three blanks count as empty, and " *.log " equals
  // the stored "*.log". The query keeps the text as typed, blanks included.
  const Case refused[] = {
      {"a;b", "A rule cannot be empty; wildcard rules cannot contain a semicolon or a pipe"},
      {"a|b", "A rule cannot be empty; wildcard rules cannot contain a semicolon or a pipe"},
      {"   ", "A rule cannot be empty; wildcard rules cannot contain a semicolon or a pipe"},
      {" *.log ", "That rule already exists"},
  };
  for (const Case& c : refused) {
    // Emptied so that the toast read below belongs to this case.
    ui.toasts.toasts.clear();
    add_rule(c.typed);
    EXPECT_EQ(last_toast(), c.toast) << c.typed;
    EXPECT_EQ(patterns(), (std::vector<std::string>{"*.log"})) << c.typed;
    // An ASSERT, because Escape without a running edit closes the whole page, and page() would
    // then have nothing to return.
    ASSERT_TRUE(page().editing_row) << c.typed;
    EXPECT_EQ(palette().query.text, c.typed);
    key(KeyCode::Escape);  // leaves the edit, the page stays
    EXPECT_FALSE(page().editing_row);
    EXPECT_TRUE(palette().is_open<VisibilityPage>());
  }
}

TEST_F(VisibilityActionsTest, ThePatternEditOfAStoredRuleStartsSelectedAndCommitsOnAnotherPress) {
  ASSERT_TRUE(store::set_hide_rules({quorin::testing::hide_rule("old", 0, "", false, false)}));
  // The rule was written behind the page's back, so its row exists only after this refresh.
  refresh_visibility_page(palette().page<VisibilityPage>(), fonts, "");
  const std::size_t rule = row_of(VisibilityPage::kRuleRow);
  click(element(EK::VisibilityPattern, rule));
  EXPECT_EQ(palette().query.text, "old");
  type("new");  // replaces the selection
  // Pressing another control commits the running edit, with no Enter needed.
  click(element(EK::VisibilityMode, 0));
  EXPECT_EQ(patterns(), (std::vector<std::string>{"new"}));
}

TEST_F(VisibilityActionsTest, TheSixtyFifthRuleIsRefusedAndTheEditStaysOpen) {
  std::vector<store::HideRule> rules;
  // The patterns r0 to r63 all differ, so none is a duplicate and the list is exactly full.
  for (std::size_t i = 0; i < store::kMaxHideRules; ++i) rules.push_back(quorin::testing::hide_rule("r" + std::to_string(i), 0, "", false, false));
  ASSERT_TRUE(store::set_hide_rules(rules));
  refresh_visibility_page(palette().page<VisibilityPage>(), fonts, "");
  // The pattern is valid and new, which leaves the full list as the one reason to refuse it.
  add_rule("one-more");
  EXPECT_EQ(last_toast(), "At most 64 rules — remove one first");
  EXPECT_EQ(store::hide_rules().size(), store::kMaxHideRules);
  EXPECT_TRUE(page().editing_row);
}

TEST_F(VisibilityActionsTest, PillsChangeARuleUnlessTheStoreWouldDropIt) {
  // A regular expression "a;b", then "x" hidden and "x" shown. The two "x" rules differ in nothing
  // but their action, so switching either one would make them equal.
  ASSERT_TRUE(store::set_hide_rules({quorin::testing::hide_rule("a;b", 0, "", false, true), quorin::testing::hide_rule("x", 0, "", false, false), quorin::testing::hide_rule("x", 0, "", true, false)}));
  refresh_visibility_page(palette().page<VisibilityPage>(), fonts, "");
  // A regular expression may hold ";", a wildcard may not.
  click(element_a(EK::VisibilitySyntaxPill, 0, row_of(VisibilityPage::kRuleRow, 0)));
  // The switch to a wildcard was refused, so the rule is still a regular expression.
  EXPECT_TRUE(store::hide_rules()[0].regex);
  EXPECT_EQ(last_toast(), "A rule cannot be empty; wildcard rules cannot contain a semicolon or a pipe");
  // "Show" would make the second rule equal to the third.
  click(element_a(EK::VisibilityActionPill, 1, row_of(VisibilityPage::kRuleRow, 1)));
  EXPECT_FALSE(store::hide_rules()[1].show);
  EXPECT_EQ(last_toast(), "That rule already exists");
  click(element_a(EK::VisibilityActionPill, 0, row_of(VisibilityPage::kRuleRow, 2)));
  EXPECT_EQ(store::hide_rules().size(), 3U);  // hide "x" twice is a duplicate too
  // With the hiding "x" gone, the showing one moves up to index 1. The same switch to "hide" that
  // was refused before now goes through, as no equal rule is left.
  click(element(EK::VisibilityRuleRemove, row_of(VisibilityPage::kRuleRow, 1)));
  click(element_a(EK::VisibilityActionPill, 0, row_of(VisibilityPage::kRuleRow, 1)));
  EXPECT_EQ(patterns(), (std::vector<std::string>{"a;b", "x"}));
  EXPECT_FALSE(store::hide_rules()[1].show);
}

TEST_F(VisibilityActionsTest, ScopeChoicesUseTheRulesFolderOrAPlainFocusedFolder) {
  ASSERT_TRUE(store::set_hide_rules({quorin::testing::hide_rule("a", 0, "", false, false), quorin::testing::hide_rule("b", 1, "/srv", false, false)}));
  refresh_visibility_page(palette().page<VisibilityPage>(), fonts, "");
  // Opens the scope list of the n-th rule, picks an item and expects the list to close. The ASSERT
  // inside leaves the lambda, not the test.
  const auto choose = [&](std::size_t n, std::size_t item) {
    const std::size_t row = row_of(VisibilityPage::kRuleRow, n);
    click(element(EK::VisibilityScope, row));
    ASSERT_EQ(page().scope_picker_row, row);
    click({EK::VisibilityScopeItem, 0, 0, row, item});
    EXPECT_FALSE(page().scope_picker_row);
  };
  choose(0, 2);  // the focused folder, and below
  // The items are in the order of the scope values, so item 2 stores scope 2. This rule has no
  // folder yet and takes the one the window shows.
  EXPECT_EQ(store::hide_rules()[0].scope, 2);
  EXPECT_EQ(store::hide_rules()[0].folder, dir.path().string());
  choose(1, 0);
  // Scope 0 needs no folder, so "/srv" is dropped from the rule.
  EXPECT_EQ(store::hide_rules()[1].scope, 0);
  EXPECT_TRUE(store::hide_rules()[1].folder.empty());

  // This PC is no folder: "This folder only" changes nothing there.
  open_window("");
  // A newly opened window needs its palette and page opened again before the next choice.
  open_palette(palette(), fonts);
  pages::Visibility::open(page_services);
  // Rule 1 lost its folder in the choice above and the window has none to offer, so the choice
  // finds no folder and the scope stays 0.
  choose(1, 1);
  EXPECT_EQ(store::hide_rules()[1].scope, 0);
}

TEST_F(VisibilityActionsTest, TheChosenFolderKeepsOnlyInElseGoesBelow) {
  ASSERT_TRUE(store::set_hide_rules({quorin::testing::hide_rule("a", 0, "", false, false), quorin::testing::hide_rule("b", 1, "/srv", false, false)}));
  refresh_visibility_page(palette().page<VisibilityPage>(), fonts, "");
  for (std::size_t n : {0U, 1U}) {
    const std::size_t row = row_of(VisibilityPage::kRuleRow, n);
    click({EK::VisibilityScopeItem, 0, 0, row, 3});
    EXPECT_TRUE(ui.folder_picker.open);
    // Gives the answer the folder picker would give. It is used up by the first call, so the
    // second returns false.
    EXPECT_TRUE(pages::Visibility::set_rule_folder(page_services, "/data"));
    EXPECT_FALSE(pages::Visibility::set_rule_folder(page_services, "/data"));  // nothing waits any more
  }
  // A rule without a folder scope, 0, becomes 2, the folder and below. A rule that already had
  // scope 1 keeps it and only swaps "/srv" for "/data".
  EXPECT_EQ(store::hide_rules()[0].scope, 2);
  EXPECT_EQ(store::hide_rules()[1].scope, 1);
  EXPECT_EQ(store::hide_rules()[1].folder, "/data");
}

TEST_F(VisibilityActionsTest, AStorageSwitchPressedTwiceLeavesTheListAsItWas) {
  const std::size_t row = row_of(VisibilityPage::kStorageRow);
  // values maps a list row to its index in storage. The location is kept because that is what the
  // store lists.
  const std::string location = page().storage[page().values[row]].location;
  click(element(EK::VisibilityStorageToggle, row));
  EXPECT_EQ(store::hidden_storage_list(), (std::vector<std::string>{location}));
  EXPECT_TRUE(page().storage[page().values[row]].hidden);
  // A hidden storage stays on the page in the same row, so the row number still holds for the
  // second press.
  click(element(EK::VisibilityStorageToggle, row));
  EXPECT_TRUE(store::hidden_storage_list().empty());
}

TEST_F(VisibilityActionsTest, ModeAndPresetFollowTheirControls) {
  click(element_a(EK::VisibilityMode, 2, 0));
  EXPECT_EQ(store::visibility_mode(), 2);
  EXPECT_EQ(page().mode, 2);
  // Read first and compared for a change, so the test does not depend on the default.
  const bool noise = store::hide_system_noise();
  click(element(EK::VisibilityPresetToggle, 1));
  EXPECT_NE(store::hide_system_noise(), noise);
  click(element(EK::VisibilityBack));
  EXPECT_FALSE(palette().page<VisibilityPage>());
}

TEST_F(VisibilityActionsTest, TypingWithoutAnEditFiltersThePage) {
  ASSERT_TRUE(store::set_hide_rules({quorin::testing::hide_rule("*.log", 0, "", false, false), quorin::testing::hide_rule("notes.txt", 0, "", false, false)}));
  refresh_visibility_page(palette().page<VisibilityPage>(), fonts, "");
  // No edit is running, so the keys go to the page's filter and the query field stays empty.
  type("notes");
  EXPECT_EQ(palette().filter_field.text, "notes");
  EXPECT_TRUE(palette().query.text.empty());
  ASSERT_EQ(page().list.rows.size(), 2U);
  // values holds the rule's index in the store, not its place among the matches: "notes.txt" is
  // the only match but still maps to 1, so an action on its row reaches the right rule.
  EXPECT_EQ(page().values[1], 1U);
  // With no edit to leave, one Escape closes the page even though a filter is set.
  key(KeyCode::Escape);
  EXPECT_FALSE(palette().page<VisibilityPage>());
}

}  // namespace
}  // namespace quorin::ui
