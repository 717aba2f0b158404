// The Visibility page's model and geometry: which rows a store and a filter
// give, what a rule row's parts are, and what the pointer hits.
#include "ui/overlays/palette/pages/visibility/visibility_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/hide_rule_fixture.h"

#include "fs/english_texts.h"
#include "store/keys/key_map.h"
#include "store/settings/hide_rules.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/pages/visibility/visibility.h"
#include "ui/overlays/palette/pages/visibility/visibility_geometry.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;


// One window size serves the panel, the row layout and the hit tests, which must agree on it for
// points to land where expected.
constexpr std::uint32_t kVisW = 1000, kVisH = 800;

// Settings and key bindings live outside the fixture, so what one test stores would reach the
// next. Settings are reset on both sides of a test, the key map only afterwards, which undoes the
// unbinding in the chord test.
class VisibilityPageTest : public ::testing::Test {
 protected:
  VisibilityPageTest() { store::reset_all_settings_for_tests(); }
  ~VisibilityPageTest() override {
    store::reset_key_map();
    store::reset_all_settings_for_tests();
  }

  // Builds the page from the rules stored at this moment and returns its row kinds in order. Only
  // a run of 9s collapses: 8, 9, 9, 9, 11 becomes 8, 9, 11, while two rule rows still give 4, 4.
  std::vector<std::uint8_t> kinds(std::string_view filter) {
    const VisibilityPage page = build_visibility_page(fonts, filter, 600);
    std::vector<std::uint8_t> out;
    for (const SubpageRow& row : page.list.rows) {
      if (out.empty() || out.back() != row.kind || row.kind != 9) out.push_back(row.kind);
    }
    return out;
  }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
};

store::HideRule wildcard(std::string pattern) { return quorin::testing::hide_rule(std::move(pattern)); }

TEST_F(VisibilityPageTest, RowsFollowTheRulesTheStorageItemsAndTheFilter) {
  // Storage rows (kind 9) are folded into one entry: the machine decides
  // how many volumes there are, "/" is always one.
  EXPECT_EQ(kinds(""), (std::vector<std::uint8_t>{0, 1, 2, 3, 5, 6, 7, 8, 9, 11}));
  // Without rules the page holds one row of kind 5; stored rules replace it with a row of kind 4
  // each.
  ASSERT_TRUE(store::set_hide_rules({wildcard("*.log"), wildcard("notes.txt")}));
  EXPECT_EQ(kinds(""), (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 4, 6, 7, 8, 9, 11}));
  // The rule for *.log stays together with the kind 2 row, and notes.txt drops out. A filter that
  // matches nothing leaves a single row of kind 10.
  EXPECT_EQ(kinds("log"), (std::vector<std::uint8_t>{2, 4}));
  EXPECT_EQ(kinds("zzzq"), (std::vector<std::uint8_t>{10}));
  EXPECT_EQ(kinds("File System"), (std::vector<std::uint8_t>{8, 9}));
}

TEST_F(VisibilityPageTest, ARegexThatDoesNotCompileStaysAndIsMarkedInvalid) {
  // The last argument makes a rule a regex. Storing accepts the unclosed group, so the page has to
  // report it as invalid; the equally unbalanced "(x" passes because it is a wildcard.
  ASSERT_TRUE(store::set_hide_rules({quorin::testing::hide_rule("(unclosed", 0, "", false, true),
                                     quorin::testing::hide_rule("^\\d{4}-", 0, "", false, true), wildcard("(x")}));
  const VisibilityPage page = build_visibility_page(fonts, "", 600);
  ASSERT_EQ(page.rules.size(), 3U);
  EXPECT_FALSE(page.rules[0].valid);
  EXPECT_TRUE(page.rules[1].valid);
  EXPECT_TRUE(page.rules[2].valid);  // a wildcard always is
}

TEST_F(VisibilityPageTest, TheModeDescriptionNamesTheChordBoundNow) {
  EXPECT_EQ(visibility_mode_description(), "Ctrl+H toggles the first two; the third is only selectable here");
  // The description is put together from the binding at each call, so a changed binding shows
  // without building a page.
  ASSERT_TRUE(store::unbind_key_binding(static_cast<std::uint8_t>(store::Action::ToggleHidden)));
  EXPECT_EQ(visibility_mode_description(), "Unbound toggles the first two; the third is only selectable here");
}

TEST_F(VisibilityPageTest, ScopeTextsAndPaneMarks) {
  EXPECT_EQ(rule_scope_text(wildcard("a")), "In every folder");
  EXPECT_EQ(rule_scope_text(quorin::testing::hide_rule("a", 1, "/srv", false, false)), "Only in /srv");
  EXPECT_EQ(rule_scope_text(quorin::testing::hide_rule("a", 2, "/srv", false, false)),
            "In /srv and its subfolders");
  // Bits count the folder-scoped rules only.
  const std::vector<store::HideRule> rules = {wildcard("g"), quorin::testing::hide_rule("x", 1, "/a", false, false),
                                              wildcard("h"), quorin::testing::hide_rule("y", 2, "/b", false, false)};
  // The folder-scoped rules sit at 1 and 3, so bit 0 means index 1 and bit 1 means index 3. The
  // results are indices into the whole list.
  EXPECT_EQ(rules_of_mask(rules, 0b10), (std::vector<std::size_t>{3}));
  EXPECT_EQ(rules_of_mask(rules, 0b11), (std::vector<std::size_t>{1, 3}));
}

TEST_F(VisibilityPageTest, APaneMarkScrollsToTwoRowsAboveTheFirstMarkedRule) {
  std::vector<store::HideRule> rules;
  for (int i = 0; i < 10; ++i) rules.push_back(quorin::testing::hide_rule("r" + std::to_string(i), 1, "/d", false, false));
  ASSERT_TRUE(store::set_hide_rules(rules));
  VisibilityPage page = build_visibility_page(fonts, "", 600);
  // The indices come unsorted and the lowest one counts as the first, so rule 5 decides the scroll
  // and not rule 7: 9 - 2 = 7.
  highlight_visibility_rules(page, {7, 5});
  // Rule 5 sits at row 4 + 5 = 9.
  EXPECT_EQ(page.list.first_visible, 7U);
}

// The constructor's order matters. The rule is stored before the page is built, the page is shown
// before the panel is measured, because the panel's size depends on what is open, and row_rect
// needs the panel. With a single rule, its row is number 4.
class VisibilityHitTest : public VisibilityPageTest {
 protected:
  VisibilityHitTest() {
    store::set_hide_rules({wildcard("*.log")});
    state.shown = true;
    state.open_position = 1;
    state.show(build_visibility_page(fonts, "", 0));
    panel = palette_rect(state, kVisW, kVisH);
    rule_row = row_rect(4);
  }
  // A row as the page lays it out for the frame.
  Rect row_rect(std::size_t row) const {
    const pages::Visibility::Layout layout =
        pages::Visibility::lay_out(*state.page<VisibilityPage>(), {panel, kVisW, kVisH});
    for (const PlacedRow& placed : layout.rows) {
      if (placed.index == row) return placed.rect;
    }
    // A function that returns a value cannot use ASSERT, so a missing row is recorded here and the
    // caller goes on with an empty rectangle.
    ADD_FAILURE() << "row " << row << " is not shown";
    return Rect{};
  }
  SettingsElement at(float x, float y) { return palette_hit_test(state, kVisW, kVisH, x, y); }

  PaletteState state;
  Rect panel;
  Rect rule_row;
};

TEST_F(VisibilityHitTest, ARuleRowAnswersByPart) {
  const VisibilityRuleParts parts = visibility_rule_parts(*state.page<VisibilityPage>(), rule_row);
  const auto middle = [](const Rect& r) { return std::pair{r.x + r.width / 2, r.y + r.height / 2}; };
  struct Case {
    const char* name;
    std::pair<float, float> point;
    EK kind;
    std::uint8_t a;
  };
  // The last column tells which pill of a group was hit, counted from 0. The second scope point
  // shares its x with the pattern but lies 2 px above the row's bottom, so the order of the checks
  // decides the answer.
  const Case cases[] = {
      {"remove", middle(parts.remove), EK::VisibilityRuleRemove, 0},
      {"show pill", middle(parts.action[1]), EK::VisibilityActionPill, 1},
      {"regex pill", middle(parts.syntax[1]), EK::VisibilitySyntaxPill, 1},
      {"pattern", middle(parts.pattern), EK::VisibilityPattern, 0},
      {"scope line", {rule_row.x + 20, rule_row.y + rule_row.height - 4}, EK::VisibilityScope, 0},
      {"scope line beats the pattern's span", {parts.pattern.x + 4, rule_row.y + rule_row.height - 2},
       EK::VisibilityScope, 0},
      {"back", {panel.x + 20, panel.y + 20}, EK::VisibilityBack, 0},
      {"close", {panel.x + panel.width - 10, panel.y + 20}, EK::Close, 0},
      {"outside", {2, 2}, EK::Outside, 0},
  };
  for (const Case& c : cases) {
    const SettingsElement e = at(c.point.first, c.point.second);
    EXPECT_EQ(e.kind, c.kind) << c.name;
    EXPECT_EQ(e.a, c.a) << c.name;
  }
  // The index is the row in the list, not the rule's own number, which would be 0.
  EXPECT_EQ(at(middle(parts.remove).first, middle(parts.remove).second).index, 4U);
}

TEST_F(VisibilityHitTest, AnOpenScopeDropDownTakesEveryPoint) {
  // The open drop-down is recorded by its list row, and hits on its items give that row back in
  // index.
  state.page<VisibilityPage>()->scope_picker_row = 4;
  const Rect box = visibility_scope_dropdown(rule_row);
  // Items are 26 px high and start 4 px below the top, so 4 + 52 + 5 = 61 px down is 5 px into
  // item 2.
  const SettingsElement third = at(box.x + 20, box.y + 4 + 26 * 2 + 5);
  EXPECT_EQ(third.kind, EK::VisibilityScopeItem);
  EXPECT_EQ(third.index, 4U);
  EXPECT_EQ(third.index2, 2U);
  EXPECT_EQ(at(box.x + 20, box.y + box.height - 1).index2, 3U);  // clamped to the last item
  EXPECT_EQ(at(2, 2).kind, EK::VisibilityScopeOutside);          // even outside the panel
}

TEST_F(VisibilityHitTest, ModeButtonsEndInsideTheRow) {
  const Rect mode_row = row_rect(0);
  const auto buttons = visibility_mode_buttons(*state.page<VisibilityPage>(), mode_row);
  EXPECT_FLOAT_EQ(buttons[2].x + buttons[2].width, mode_row.x + mode_row.width - 14);
  EXPECT_FLOAT_EQ(buttons[1].x + buttons[1].width, buttons[2].x);
  const SettingsElement e = at(buttons[2].x + 3, buttons[2].y + 3);
  EXPECT_EQ(e.kind, EK::VisibilityMode);
  EXPECT_EQ(e.a, 2);
}

}  // namespace
}  // namespace quorin::ui
