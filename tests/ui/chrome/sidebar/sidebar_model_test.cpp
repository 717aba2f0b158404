/*
 * Checks the sidebar's own model without any store: the table of section kinds, row keys, panels,
 * timed steps and the saved session record. Sections lie in one ordered list and each panel covers
 * a consecutive run of them by its count, so moving a section changes both the list and the
 * counts. Panel tests therefore look at section order, ranges and weights after each move.
 * Animation tests start a change and then drive it with explicit time steps, so no real clock is
 * involved. Session tests capture a sidebar into a record and restore records, including damaged
 * ones, into a new sidebar.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "sidebar_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_steps.h"

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;
using testing::index_of;
using testing::plain_sidebar;
using DropKind = SectionDropTarget::Kind;

TEST(SidebarTable, SlotsKindsAndBits) {
  struct Case {
    SidebarSectionKind kind;
    std::uint8_t slot;
    std::string_view key;
  };
  // The slot is the number used in stored records and is also the index into the table and the
  // shift for the bit: Tags has slot 4, so its bit is 16. Changing a slot would change the meaning
  // of saved sessions.
  const Case cases[] = {{Layouts, 5, "layouts"}, {Recents, 0, "recents"}, {Bookmarks, 1, "bookmarks"},
                        {Tags, 4, "tags"},       {Storage, 2, "storage"}, {Places, 3, "places"},
                        {OpenTabs, 6, "open_tabs"}};
  for (const Case& c : cases) {
    EXPECT_EQ(sidebar_section_slot(c.kind), c.slot) << c.key;
    EXPECT_EQ(sidebar_slot_kind(c.slot), c.kind) << c.key;
    EXPECT_EQ(sidebar_section_bit(c.kind), 1U << c.slot) << c.key;
    EXPECT_EQ(sidebar_section_table()[c.slot].key, c.key);
  }
  // Slots run from 0 to 6; 7 is the first unknown one, and unknown slots read as Bookmarks instead
  // of failing.
  EXPECT_EQ(sidebar_slot_kind(9), Bookmarks);
  EXPECT_EQ(sidebar_slot_kind(7), Bookmarks);
  EXPECT_FALSE(sidebar_section_table()[6].shown_by_default);
}

TEST(SidebarTable, RowKeys) {
  // The escape ends after \x01 because the following t is not a hex digit. All of the text after
  // the colon must be a number, so "4x" gives no key rather than 4.
  const SidebarRow tag{.path = "\x01tag:42"};
  const SidebarRow bad_tag{.path = "\x01tag:4x"};
  const SidebarRow folder{.path = "/somewhere", .row_kind = SidebarRowKind::BookmarkFolder, .folder_id = 7};
  const SidebarRow node{.path = "/a", .tree_kind = TreePayloadKind::Child, .node_id = 9};
  const SidebarRow plain{.path = "/a"};

  EXPECT_EQ(row_key(tag, Tags).key_kind(), 0);
  EXPECT_EQ(row_key(tag, Tags).id(), 42U);
  EXPECT_TRUE(row_key(bad_tag, Tags).is_none());
  EXPECT_EQ(row_key(folder, Bookmarks).key_kind(), 1);
  EXPECT_EQ(row_key(folder, Bookmarks).id(), 7U);
  // A key needs an identity that lasts: a tag id, a folder id or a tree node. A plain path has
  // none, and a tree node in Layouts gets none either, although its node id is set.
  EXPECT_TRUE(row_key(plain, Recents).is_none());
  EXPECT_TRUE(row_key(node, Layouts).is_none());

  const SidebarRowKey in_storage = row_key(node, Storage);
  EXPECT_EQ(row_key_section(in_storage), Storage);
  EXPECT_TRUE(row_key_eq(in_storage, row_key(node, Storage)));
  EXPECT_FALSE(row_key_eq(in_storage, row_key(node, Places)));  // same node, other section
  EXPECT_TRUE(row_key_eq(SidebarRowKey::none(), SidebarRowKey::none()));
  EXPECT_EQ(row_key_section(row_key(folder, Bookmarks)), Bookmarks);
}

TEST(SidebarPanels, NewSidebarHasSevenPanelsOfASeventh) {
  text::FontContext fonts = text::testing::pinned_fonts();
  const Sidebar s = new_sidebar(fonts);
  ASSERT_EQ(s.sections.size(), 7U);
  ASSERT_EQ(s.panels.size(), 7U);
  for (const SidebarPanel& p : s.panels) EXPECT_FLOAT_EQ(p.weight, 1.0F / 7);
  EXPECT_EQ(s.sections[0].kind, Recents);
  EXPECT_GT(text::text_width(s.sections[0].title), 0);
  EXPECT_FALSE(s.session_dirty);
}

TEST(SidebarPanels, VisibilityAndPlacement) {
  Sidebar s = plain_sidebar();
  // Bookmarks and Storage share panel 1; Open Tabs is hidden by default.
  move_section_to_panel(s, index_of(s, Storage), 1, 5);
  normalise_panels(s);
  ASSERT_EQ(s.panels.size(), 6U);
  // Ranges exclude their end: {1, 3} covers sections 1 and 2. An index past all sections, such as
  // 99, is answered with the last panel.
  EXPECT_EQ(panel_section_range(s, 1), (SectionRange{1, 3}));
  EXPECT_EQ(panel_holding_index(s.panels, 2), 1U);
  EXPECT_EQ(panel_holding_index(s.panels, 99), 5U);
  EXPECT_EQ(panel_section_kind(s, 1), Bookmarks);
  EXPECT_TRUE(section_is_shown(s, Bookmarks));
  EXPECT_FALSE(section_is_shown(s, Storage));  // a background tab
  show_section_kind(s, Storage);
  EXPECT_TRUE(section_is_shown(s, Storage));
  EXPECT_TRUE(section_hidden(s, OpenTabs));
  // Panel 5 holds just Open Tabs, which is hidden. The panel still exists, but it has no visible
  // section and so no kind, the same answer as for panel 40, which does not exist.
  EXPECT_TRUE(panel_sections(s, 5).empty());
  EXPECT_EQ(panel_section_kind(s, 5), None);
  EXPECT_EQ(panel_section_kind(s, 40), None);

  s.hidden_here.push_back(Bookmarks);
  EXPECT_EQ(panel_section_kind(s, 1), Storage);
  EXPECT_EQ(panel_of_section(s, index_of(s, Bookmarks)), s.panels.size());  // no panel
  s.hosted.push_back({.kind = Places, .pane = {}, .pane_id = 0});
  EXPECT_EQ(panel_of_section(s, index_of(s, Places)), s.panels.size());
  // An index of `panels.size()` can also address the first hosted panel. Here 6 leads to hosted
  // entry 0, Places, which is still at index 3 of the section list, so its range is {3, 4}.
  EXPECT_EQ(panel_section_range(s, s.panels.size()), (SectionRange{3, 4}));
  EXPECT_EQ(find_hosted_panel(s, Places), 0U);

  s.sections[index_of(s, Tags)].rows = {SidebarRow{.path = "\x01tag:12"}, SidebarRow{.path = "/not/a/tag"}};
  EXPECT_EQ(tag_id_of_row(s, 0), 12U);
  EXPECT_FALSE(tag_id_of_row(s, 1));
  // There are two rows, so row 2 is past the end and yields no id.
  EXPECT_FALSE(tag_id_of_row(s, 2));
}

TEST(SidebarPanels, Normalising) {
  Sidebar s = plain_sidebar();
  // Dragging the only section of panel 0 into a new panel below panel 3
  // empties panel 0; normalising drops it and the weights sum to 1 again.
  ASSERT_TRUE(drop_section_tab(s, Recents, {DropKind::NewBelow, 3, 0}));
  ASSERT_EQ(s.panels.size(), 7U);
  // Removing panel 0 shifts the others up by one: Bookmarks, Storage and Places take 0 to 2, and
  // the new panel below Places becomes 3.
  EXPECT_EQ(s.sections[3].kind, Recents);
  EXPECT_EQ(s.panels[3].selected_kind, Recents);
  float sum = 0;
  // Places' seventh is split into two fourteenths, and the seventh of the dropped panel is lost.
  // The weights would add up to 6/7 if they were not scaled up again.
  for (const SidebarPanel& p : s.panels) sum += p.weight;
  EXPECT_NEAR(sum, 1.0F, 1e-5);
  EXPECT_NEAR(s.panels[2].weight, s.panels[3].weight, 1e-6);  // the halves
  EXPECT_TRUE(s.session_dirty);

  // With no section assigned to any panel, there is nothing to keep. A single panel takes all
  // seven sections, and the collapse animation is dropped because the panel index it carries no
  // longer fits.
  for (SidebarPanel& p : s.panels) p.section_count = 0;
  s.collapse_anim = PanelCollapseAnimation{};
  normalise_panels(s);
  ASSERT_EQ(s.panels.size(), 1U);
  EXPECT_EQ(s.panels[0].section_count, 7U);
  EXPECT_FLOAT_EQ(s.panels[0].weight, 1.0F);
  EXPECT_EQ(s.panels[0].selected_kind, Bookmarks);
  EXPECT_FALSE(s.collapse_anim);

  Sidebar w = plain_sidebar();
  // Negative weights cannot be scaled to a sum of 1, so the panels fall back to equal shares.
  for (SidebarPanel& p : w.panels) p.weight = -1;
  normalise_panels(w);
  EXPECT_FLOAT_EQ(w.panels[4].weight, 1.0F / 7);
}

TEST(SidebarPanels, DropsIntoTabStripsAndMerges) {
  Sidebar s = plain_sidebar();
  ASSERT_TRUE(drop_section_tab(s, Storage, {DropKind::Merge, 1, 0}));  // into Bookmarks' panel
  // Merging appends the section and selects it. The emptied panel 2 is removed, which does not
  // disturb the index of panel 1.
  EXPECT_EQ(panel_section_range(s, 1), (SectionRange{1, 3}));
  EXPECT_EQ(s.panels[1].selected_kind, Storage);
  // Merging onto the panel that already holds it changes nothing.
  s.session_dirty = false;
  EXPECT_FALSE(drop_section_tab(s, Storage, {DropKind::Merge, 1, 0}));
  EXPECT_FALSE(s.session_dirty);
  // Position 0 of the tab strip, counted without the dragged tab.
  ASSERT_TRUE(drop_section_tab(s, Storage, {DropKind::TabStrip, 1, 0}));
  EXPECT_EQ(s.sections[1].kind, Storage);
  EXPECT_EQ(s.sections[2].kind, Bookmarks);
  // Past the tabs: at the end of another panel.
  ASSERT_TRUE(drop_section_tab(s, Recents, {DropKind::TabStrip, 1, 9}));
  EXPECT_EQ(s.sections[2].kind, Recents);
  // The target was panel 1 when the drop began. Recents was the sole section of panel 0, so that
  // panel vanishes and the target becomes panel 0 with all three tabs.
  EXPECT_EQ(panel_section_range(s, 0), (SectionRange{0, 3}));
}

TEST(SidebarPanels, DropTargetFractions) {
  Sidebar s = plain_sidebar();
  for (std::size_t p = 1; p < s.panels.size(); ++p) s.panels[p].collapsed = true;  // panel 0 takes the room
  const SidebarMetrics m{};
  const SidebarFrame f = sidebar_frame(s, m, 1000, 800);
  const PanelSpan span = f.spans.front();
  const float body = span.bottom - span.header_bottom;
  // Spans are measured from the top of the sidebar's rectangle, while the drop point is in window
  // coordinates, so `f.rect.y` is added. Fraction 0 is the lower edge of the header and 1 the end
  // of the panel.
  const auto at = [&](SidebarSectionKind kind, float fraction) {
    return section_drop_target(f, kind, 50, f.rect.y + span.header_bottom + fraction * body);
  };
  // The middle band merges and the outer bands open a new panel. The probes hold the two borders
  // between 0.27 and 0.29 and between 0.71 and 0.73.
  EXPECT_EQ(at(Bookmarks, 0.27F)->kind, DropKind::NewAbove);
  EXPECT_EQ(at(Bookmarks, 0.29F)->kind, DropKind::Merge);
  EXPECT_EQ(at(Bookmarks, 0.71F)->kind, DropKind::Merge);
  EXPECT_EQ(at(Bookmarks, 0.73F)->kind, DropKind::NewBelow);
  // Panel 0 holds only Recents: dropping Recents onto it merges.
  EXPECT_EQ(at(Recents, 0.1F)->kind, DropKind::Merge);
  EXPECT_EQ(at(Bookmarks, 0.1F)->panel, 0U);
  EXPECT_EQ(section_drop_target(f, Bookmarks, 50, f.rect.y + span.top + 5)->kind, DropKind::TabStrip);
  EXPECT_FALSE(section_drop_target(f, Bookmarks, 900, f.rect.y + span.header_bottom + 5));
}

TEST(SidebarPanels, CollapseReversedMidway) {
  Sidebar s = plain_sidebar();
  set_panel_collapsed(s, 2, true);
  ASSERT_TRUE(s.collapse_anim);
  // Progress is the open share of the panel: 1 is open and 0 is collapsed. A collapse therefore
  // runs from 1 towards 0.
  EXPECT_FLOAT_EQ(s.collapse_anim->progress, 1);
  EXPECT_FLOAT_EQ(s.collapse_anim->target, 0);
  step_sidebar(s, 0.018F, true);
  const float midway = s.collapse_anim->progress;
  // 0.018 s out of 0.18 s is one tenth, so 1 falls to 0.9.
  EXPECT_NEAR(midway, 0.9F, 1e-4);
  set_panel_collapsed(s, 2, false);
  // Reversing changes the target and leaves the progress alone; starting again from either end
  // would make the panel jump.
  EXPECT_FLOAT_EQ(s.collapse_anim->progress, midway);
  EXPECT_FLOAT_EQ(s.collapse_anim->target, 1);
  EXPECT_FALSE(s.panels[2].collapsed);
  for (int i = 0; i < 10; ++i) step_sidebar(s, 0.033F, true);
  EXPECT_FALSE(s.collapse_anim);
  toggle_panel_collapsed(s, 99);  // out of range: nothing
  EXPECT_FALSE(s.collapse_anim);
}

TEST(SidebarSteps, CollapsingARowDropsItsChildrenAtTheEnd) {
  Sidebar s = plain_sidebar();
  SidebarSection& places = s.sections[index_of(s, Places)];
  places.rows = {SidebarRow{.path = "/a", .tree_kind = TreePayloadKind::Root, .node_id = 1},
                 SidebarRow{.path = "/a/b", .tree_kind = TreePayloadKind::Child, .node_id = 2, .depth = 1},
                 SidebarRow{.path = "/a/b/c", .tree_kind = TreePayloadKind::Child, .node_id = 3, .depth = 2},
                 SidebarRow{.path = "/d", .tree_kind = TreePayloadKind::Root, .node_id = 4}};
  const SidebarRowKey key = row_key(places.rows[0], Places);
  start_row_expansion(s, key, 0, false);
  EXPECT_FLOAT_EQ(s.expansion.progress, 1);
  step_sidebar(s, 0.09F, true);  // capped to 0.033
  start_row_expansion(s, key, 0, true);  // reversed: keeps its progress
  // The step of 0.09 s would have brought the progress to 0.5. With the cap at 0.033 s it is about
  // 0.817, so one slow frame cannot skip half of the movement.
  EXPECT_NEAR(s.expansion.progress, 1 - 0.033F / 0.18F, 1e-5);
  start_row_expansion(s, key, 0, false);
  step_sidebar(s, 0, false);  // animations off: lands at once
  EXPECT_TRUE(s.expansion.key.is_none());
  // The removal covers the whole subtree: both rows after "/a" are deeper than it, and "/d" at
  // depth 0 ends the run. The rows had to stay until now so that they could be drawn while
  // closing.
  ASSERT_EQ(places.rows.size(), 2U);
  EXPECT_EQ(places.rows[1].path, "/d");
}

// Folder trees that give every root two children.
class TwoChildren final : public SidebarTreeRows {
 public:
  void update_node_row(SidebarRow& row) override { row.expander = kRowExpanded; }
  void append_child_rows(const SidebarRow& row, SidebarSectionKind, std::vector<SidebarRow>& out) override {
    for (int i = 0; i < 2; ++i) {
      // `row.depth + 1` is computed as an int, and a braced initialiser does not allow narrowing
      // back to 8 bits without the cast.
      out.push_back(SidebarRow{.path = row.path + "/c", .tree_kind = TreePayloadKind::Child,
                               .depth = static_cast<std::uint8_t>(row.depth + 1)});
    }
  }
};

TEST(SidebarSteps, RefreshRebuildsChildRowsOutsideTagsAndLayouts) {
  Sidebar s = plain_sidebar();
  for (SidebarSection& sec : s.sections) {
    sec.rows = {SidebarRow{.path = "/r", .tree_kind = TreePayloadKind::Root},
                SidebarRow{.path = "/r/old", .tree_kind = TreePayloadKind::Child, .depth = 1},
                SidebarRow{.path = "/plain"}};
  }
  TwoChildren trees;
  refresh_all_tree_rows(s, trees);
  const SidebarSection& recents = s.sections[index_of(s, Recents)];
  // The root stays, "/r/old" is replaced by the two new children, and "/plain" stays: 1 + 2 + 1
  // rows. Old children must go first, or each refresh would make the list longer.
  ASSERT_EQ(recents.rows.size(), 4U);
  EXPECT_EQ(recents.rows[0].expander, kRowExpanded);
  EXPECT_EQ(recents.rows[1].path, "/r/c");
  EXPECT_EQ(recents.rows[3].path, "/plain");
  EXPECT_EQ(s.sections[index_of(s, Tags)].rows.size(), 3U);
}

TEST(SidebarSteps, ShowHideAndWidthAnimations) {
  Sidebar s = plain_sidebar();
  s.window_width = 2000;
  s.focus.open = false;
  // The return value says that there is still movement to come. 0.011 s out of 0.22 s is 0.05, so
  // the progress falls from 1 to 0.95.
  EXPECT_TRUE(step_sidebar(s, 0.011F, true));
  EXPECT_NEAR(s.show_progress, 0.95F, 1e-4);
  s.width = 400;  // the target moves: the displayed width follows over 0.22 s
  step_sidebar(s, 0.11F, true);
  ASSERT_TRUE(s.width_anim);
  // The bounds ask for a width on its way to 400 and leave the exact curve open.
  EXPECT_GT(s.displayed_width, 240);
  EXPECT_LT(s.displayed_width, 400);
  // With animations off, a step of no time at all still finishes both the width change and the
  // hiding.
  step_sidebar(s, 0, false);
  EXPECT_FLOAT_EQ(s.displayed_width, 400);
  EXPECT_FALSE(s.width_anim);
  EXPECT_FLOAT_EQ(s.show_progress, 0);
}

TEST(SidebarSession, CaptureAndRestoreKeepPanels) {
  Sidebar s = plain_sidebar();
  ASSERT_TRUE(drop_section_tab(s, Storage, {DropKind::TabStrip, 0, 0}));  // Storage first in panel 0
  // Moving Storage emptied its own panel, so there are six panels left and index 2 is now Places.
  set_panel_collapsed(s, 2, true);
  s.width = 333;
  s.width_set = true;
  s.focus.open = false;
  const store::SidebarRecord record = capture_sidebar_state(s);
  ASSERT_TRUE(record.section_order);
  EXPECT_EQ(record.panels[0].section_count, 2U);
  // The slot in the record names the panel's selected section, here the tab that was just dropped.
  EXPECT_EQ(record.panels[0].slot, sidebar_section_slot(Storage));

  Sidebar back = plain_sidebar();
  restore_sidebar_state(back, record);
  EXPECT_EQ(back.sections[0].kind, Storage);
  EXPECT_EQ(back.sections[1].kind, Recents);
  ASSERT_EQ(back.panels.size(), 6U);
  EXPECT_EQ(panel_section_kind(back, 0), Storage);
  EXPECT_TRUE(back.panels[2].collapsed);
  EXPECT_FLOAT_EQ(back.width, 333);
  EXPECT_FALSE(back.focus.open);
  // A sidebar restored as closed starts out fully hidden, without playing the hide animation.
  EXPECT_FLOAT_EQ(back.show_progress, 0);

  // A layout with an empty panel, or an order naming a section twice, is
  // ignored; widths are clamped.
  store::SidebarRecord bad = record;
  bad.panels[1].section_count = 0;
  // Slot 0 appears twice and slot 6 is missing. Panels, order and width are judged separately: the
  // first two are refused, while the width is still taken after clamping to 4096.
  bad.section_order = std::vector<std::uint8_t>{0, 0, 1, 2, 3, 4, 5};
  bad.width = 9000;
  Sidebar kept = plain_sidebar();
  restore_sidebar_state(kept, bad);
  EXPECT_EQ(kept.panels.size(), 7U);
  EXPECT_EQ(kept.sections[0].kind, Recents);
  EXPECT_FLOAT_EQ(kept.width, 4096);
  // Counts that do not add up: the last panel takes the difference.
  store::SidebarRecord short_counts;
  // The counts add up to 3 of 7 sections. The first panel keeps its 2 and the last gets 7 - 2 = 5.
  short_counts.panels = {{.section_count = 2, .weight = 1, .slot = 0}, {.section_count = 1}};
  restore_sidebar_state(kept, short_counts);
  ASSERT_EQ(kept.panels.size(), 2U);
  EXPECT_EQ(kept.panels[1].section_count, 5U);
}

// Stored panels whose counts pass the number of sections (also when their
// sum would wrap) are refused whole; fewer counts leave the rest to the last
// panel. A stored order that misses a section puts it last.
TEST(SidebarSession, StoredPanelsAreTakenOnlyWhenTheirCountsFit) {
  // The largest 64-bit value. Adding 3 wraps around to 2, which would pass a test of the sum
  // alone, so the counts have to be checked without relying on that sum.
  constexpr std::uint64_t kHuge = 18446744073709551615ULL;
  struct Case {
    std::vector<std::uint64_t> counts;
    std::vector<std::size_t> expected;
  };
  for (const Case& c : {Case{{kHuge, 3}, {1, 1, 1, 1, 1, 1, 1}}, Case{{3, kHuge}, {1, 1, 1, 1, 1, 1, 1}},
                        Case{{4, 4}, {1, 1, 1, 1, 1, 1, 1}}, Case{{2, 0}, {1, 1, 1, 1, 1, 1, 1}},
                        Case{{2, 1}, {2, 5}}, Case{{7}, {7}}}) {
    store::SidebarRecord record;
    // The weight is not a number and the slot is unknown in every case, so that accepted records
    // must also replace both with usable values.
    for (const std::uint64_t n : c.counts) record.panels.push_back({.section_count = n, .weight = NAN, .slot = 9});
    Sidebar s = plain_sidebar();
    restore_sidebar_state(s, record);
    std::vector<std::size_t> counts;
    for (const SidebarPanel& p : s.panels) {
      counts.push_back(p.section_count);
      EXPECT_TRUE(std::isfinite(p.weight));
    }
    EXPECT_EQ(counts, c.expected) << c.counts.front();
    // Picks out the accepted cases: a refused record leaves the seven default panels, which never
    // equals the one or two counts stored here.
    if (c.expected.size() == c.counts.size()) {
      EXPECT_EQ(s.panels[0].selected_kind, Bookmarks) << "an unknown slot reads as Bookmarks";
      EXPECT_EQ(capture_sidebar_state(s).panels.size(), c.counts.size());
    }
  }
  store::SidebarRecord order;
  order.section_order = std::vector<std::uint8_t>{6, 5, 4, 3, 2, 1};
  Sidebar s = plain_sidebar();
  // Read before the restore, since that reorders the sections. Slot 0 is the one the stored order
  // leaves out, and unlike a repeated slot this does not make the order invalid.
  const SidebarSectionKind missing = s.sections[0].kind;
  restore_sidebar_state(s, order);
  EXPECT_EQ(s.sections.back().kind, missing);
  EXPECT_EQ(s.sections.front().kind, sidebar_slot_kind(6));
}

TEST(SidebarSession, StoredWidthsAreClamped) {
  // One value below the lower limit of 140 and one above the upper limit of 4096. Both stored
  // widths go through the same limits.
  for (const auto& [stored, restored] : {std::pair{20.0F, 140.0F}, std::pair{9000.0F, 4096.0F}}) {
    store::SidebarRecord record;
    record.width = stored;
    record.wide_width = stored;
    Sidebar s = plain_sidebar();
    restore_sidebar_state(s, record);
    EXPECT_FLOAT_EQ(s.width, restored);
    EXPECT_FLOAT_EQ(s.wide_width, restored);
  }
}

}  // namespace
}  // namespace quorin::ui
