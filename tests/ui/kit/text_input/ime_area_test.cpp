#include "ui/kit/text_input/ime_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/pinned_fonts.h"
#include "ui/overlays/dialogs/archive_password_dialog.h"
#include "ui/window/text_routing/text_field_click.h"
#include "ui/window/state/ui_state.h"
#include "ui/kit/text_input/text_owners_stub.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

void expect_rect(const Rect& got, const Rect& want, const std::string& name) {
  EXPECT_FLOAT_EQ(got.x, want.x) << name;
  EXPECT_FLOAT_EQ(got.y, want.y) << name;
  EXPECT_FLOAT_EQ(got.width, want.width) << name;
  EXPECT_FLOAT_EQ(got.height, want.height) << name;
}

// Each input's offsets and limits: the caret's column stays within the
// text's limit, a negative caret counts as 0, and limits do not go below
// their floors.
TEST(ImeAreaTest, EachInputPlacesTheCandidatesBesideItsCaret) {
  struct Case {
    std::string name;
    Rect got;
    Rect want;
  };
  const std::vector<Case> cases = {
      // A 200-px dialog field at x = 100, the caret 300 px into its text.
      {"dialog field, caret past the end", inset_field_ime_area({100, 50, 200, 30}, 8, 300), {292, 54, 2, 22}},
      {"dialog field, caret before the start", inset_field_ime_area({100, 50, 200, 30}, 8, -5), {108, 54, 2, 22}},
      {"low box keeps 1 px", caret_ime_area({0, 10}, 3, 20, 6), {3, 24, 2, 1}},
      {"narrow menu panel", menu_search_ime_area({40, 60, 15, 100}, 50), {50, 64, 2, 22}},
      {"palette query row", palette_query_ime_area(Rect{10, 20, 300, 40}, {}, 0, 5), {43, 24, 2, 32}},
      {"palette before its row is laid out", palette_query_ime_area(std::nullopt, {30, 100}, 80, 500),
       {130, 86, 2, 40}},
      {"tag editor", tag_editor_ime_area({0, 0, 200, 24}, 40, 100), {86, 4, 2, 16}},
      {"tag editor with a long label", tag_editor_ime_area({0, 0, 200, 24}, 80, 100), {90, 4, 2, 16}},
      {"sidebar search", sidebar_filter_ime_area({10, 0, 100, 30}, 30, 100), {72, 4, 2, 22}},
      {"find bar", find_bar_ime_area({0, 100, 200, 3}, {20, 50}, 10), {30, 102, 1.5F, -1}},
      {"terminal cursor cell", terminal_ime_area(10, 20, 8, 16, 3, 2), {34, 52, 8, 16}},
  };
  for (const Case& c : cases) expect_rect(c.got, c.want, c.name);
}

// Physical pixels: halves go away from zero, and a width or height below
// one physical pixel (or below zero) becomes 1.
TEST(ImeAreaTest, PhysicalAreasRoundHalvesAwayFromZeroAndKeepOnePixel) {
  struct Case {
    Rect logical;
    float scale;
    PhysicalImeArea want;
  };
  const std::vector<Case> cases = {
      {{292, 54, 2, 22}, 1, {292, 54, 2, 22}},
      {{30.25F, 102, 1.5F, 0.2F}, 2, {61, 204, 3, 1}},  // the find bar's caret at scale 2
      {{-0.25F, -1.25F, 0, -1}, 2, {-1, -3, 1, 1}},
      {{10, 10, 0.3F, 0.5F}, 1, {10, 10, 1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_physical_ime_area(c.logical, c.scale), c.want) << c.logical.x << " at " << c.scale;
  }
}

// The archive-password dialog's area comes from its laid-out field: the
// caret past the field's end stays 8 px inside its right edge.
TEST(ImeAreaTest, TheArchivePasswordFieldUsesItsLaidOutBox) {
  text::FontContext fonts = text::testing::pinned_fonts();
  ui::TabContext tabs;
  UiState ui = new_ui_state(tabs, "/nowhere", {}, 800.0F);
  quorin::testing::TextOwnersStub owners;
  const TextRouting routing{ui, owners, fonts, tabs};
  const PaneArea area{Rect{0, 0, 800, 600}, 800, 600};
  EXPECT_FALSE(text_field_ime_area(routing, TextFocusKind::ArchivePassword, area));

  ui.archive_password_dialog.open = true;
  text::insert_text(ui.archive_password_dialog.password, std::string(200, 'w'), fonts);
  const Rect box = archive_password_field_rect(ui.archive_password_dialog, 800, 600);
  const auto got = text_field_ime_area(routing, TextFocusKind::ArchivePassword, area);
  ASSERT_TRUE(got);
  expect_rect(*got, {box.x + box.width - 8, box.y + 4, 2, box.height - 8}, "archive password");
}

}  // namespace
}  // namespace quorin::ui
