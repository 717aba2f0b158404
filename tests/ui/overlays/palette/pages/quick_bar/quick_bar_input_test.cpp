// The Quick Bar page on a window: its rows for an empty bar and for a
// filter, adding, moving and removing buttons, "Reset buttons" and the
// settings it changes.
#include "ui/overlays/palette/pages/quick_bar/quick_bar.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/quickbar/quick_bar.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_signals.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page_geometry.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;
using Page = QuickBarPage;

// Drives the Quick Bar page through a hosted window, from clicks down to the stored settings. The
// fixture opens the palette and then the page; click() hands an element straight to the palette's
// click handler, and the tests read the outcome from the store, the page's rows or both.
// set_items() and filter() go round the click handler, so they refresh the page themselves. Row
// numbers shift as items come and go, which is why tests that edit the bar look a row up again for
// each click.
constexpr std::uint32_t kQbWindowWidth = 1000;
constexpr std::uint32_t kQbWindowHeight = 800;

std::vector<std::uint8_t> kinds_of(const QuickBarPage& page) {
  std::vector<std::uint8_t> out;
  for (const QuickBarPageRow& row : page.rows) out.push_back(row.kind);
  return out;
}

class QuickBarPageTest : public quorin::testing::HostedWindowTest {
 protected:
  // The reset comes first so that the page is built from the default settings, and the palette is
  // opened before the page that is shown in it. The service members are declared last but can be
  // used here, because members are initialised before the constructor's body runs.
  QuickBarPageTest() {
    store::reset_all_settings_for_tests();
    open_window(dir.path().string());
    open_palette(palette(), fonts);
    pages::QuickBar::open(page_services);
  }
  ~QuickBarPageTest() override { store::reset_all_settings_for_tests(); }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  QuickBarPage& page() { return *palette().page<QuickBarPage>(); }

  // The element is given, so no hit test takes place and the pointer position can stay 0, 0.
  void click(SettingsElement e) {
    PaletteClick c{e, false, 0, 0, kQbWindowWidth, kQbWindowHeight, 0, 0.4, [] {}};
    handle_palette_click(ui, c, services);
  }
  // Replaces only the items and keeps the other settings, by changing a copy of the stored ones.
  // The rows are rebuilt with the current filter text; without that, row lookups would still see
  // the old bar.
  void set_items(std::vector<store::QuickBarItem> items) {
    store::QuickBarSettings s = store::quick_bar_settings();
    s.items = std::move(items);
    store::set_quick_bar_settings(s);
    refresh_quick_bar_page(page(), fonts, palette().filter_field.text);
  }
  void filter(const std::string& text) {
    palette().filter_field.text = text;
    refresh_quick_bar_page(page(), fonts, palette().filter_field.text);
  }
  // The row of an available item.
  std::size_t available_row(const store::QuickBarItem& item) {
    // The kind has to match too: an item on the bar can also be offered below, and its bar row
    // comes first.
    for (std::size_t r = 0; r < page().rows.size(); ++r) {
      if (page().rows[r].kind == Page::kAvailableRow && page().rows[r].item == item) return r;
    }
    ADD_FAILURE() << "not offered";
    return 0;
  }
  // Positions count the bar's items from 0, while the result counts the page's rows, which also
  // hold settings and headers.
  std::size_t bar_row(std::size_t position) {
    for (std::size_t r = 0; r < page().rows.size(); ++r) {
      if (quick_bar_page_row(page(), r) == position) return r;
    }
    ADD_FAILURE() << "no bar row " << position;
    return 0;
  }

  PaletteServices services{fonts, ctx, nullptr, std::nullopt, std::nullopt};
  WindowPageServices page_services{ui, fonts, ctx};
};

TEST_F(QuickBarPageTest, AnEmptyBarShowsItsHintAndOffersEveryAction) {
  set_items({});
  const std::vector<std::uint8_t> kinds = kinds_of(page());
  const std::vector<std::uint8_t> head = {Page::kShowAsRow,       Page::kShowToolsRow, Page::kToolsScaleRow,
                                          Page::kShowFavoritesRow, Page::kFavoritesScaleRow, Page::kLabelsRow,
                                          Page::kHeaderRow,       Page::kEmptyRow,     Page::kHeaderRow};
  // Must stop the test if it fails, since the slice of nine rows below would otherwise run past
  // the end.
  ASSERT_GT(kinds.size(), head.size());
  EXPECT_EQ(std::vector<std::uint8_t>(kinds.begin(), kinds.begin() + 9), head);
  // The separator, the spring and every action but the primary click and
  // the context menu, each addable.
  EXPECT_EQ(kinds.size() - head.size(), 2 + store::kActionCount - 2);
  for (std::size_t r = head.size(); r < kinds.size(); ++r) EXPECT_TRUE(page().rows[r].can_add) << r;
}

TEST_F(QuickBarPageTest, AFilterKeepsMatchesAndHidesTheSettingRows) {
  struct Case {
    std::string filter;
    std::vector<std::uint8_t> kinds;
  };
  // The default bar holds Paste; "Paste" is also offered (already on the bar).
  const std::vector<Case> cases = {
      {"zzqx", {Page::kNoMatchRow}},
      {"spring", {Page::kHeaderRow, Page::kAvailableRow}},
      {"paste", {Page::kHeaderRow, Page::kBarItemRow, Page::kHeaderRow, Page::kAvailableRow}},
  };
  for (const Case& c : cases) {
    filter(c.filter);
    const std::vector<std::uint8_t> kinds = kinds_of(page());
    // Only the leading rows are compared, so a filter may match further items after them. A page
    // with too few rows still fails, because its shorter slice differs from the expected list.
    EXPECT_EQ(std::vector<std::uint8_t>(kinds.begin(), kinds.begin() + std::min(kinds.size(), c.kinds.size())),
              c.kinds)
        << c.filter;
    EXPECT_EQ(page().no_match_found, c.filter == "zzqx") << c.filter;
  }
  // With nothing matching, "Reset buttons" is not offered.
  filter("zzqx");
  const Rect panel = palette_rect(palette(), kQbWindowWidth, kQbWindowHeight);
  // Worked out once and used with both filters, so that the same point answers as Panel while
  // nothing matches and as the button once the filter is cleared.
  const Rect reset = quick_bar_reset_rect(page(), panel);
  EXPECT_EQ(palette_hit_test(palette(), kQbWindowWidth, kQbWindowHeight, reset.x + 4, reset.y + 4).kind, EK::Panel);
  filter("");
  EXPECT_EQ(palette_hit_test(palette(), kQbWindowWidth, kQbWindowHeight, reset.x + 4, reset.y + 4).kind, EK::QuickBarReset);
}

TEST_F(QuickBarPageTest, AddMoveAndRemoveButtons) {
  set_items({store::Action::Refresh});
  // Two separators may go on the bar; an action already there is not offered.
  click(element(EK::QuickBarItemAdd, available_row(store::QuickBarSeparator{})));
  click(element(EK::QuickBarItemAdd, available_row(store::QuickBarSeparator{})));
  EXPECT_FALSE(page().rows[available_row(store::Action::Refresh)].can_add);
  // The row is there but cannot be added, so this click must leave the bar alone; the comparison
  // below would show a second Refresh.
  click(element(EK::QuickBarItemAdd, available_row(store::Action::Refresh)));
  click(element(EK::QuickBarItemAdd, available_row(store::Action::Undo)));
  using Items = std::vector<store::QuickBarItem>;
  EXPECT_EQ(store::quick_bar_settings().items,
            (Items{store::Action::Refresh, store::QuickBarSeparator{}, store::QuickBarSeparator{}, store::Action::Undo}));
  // Starting from Refresh, separator, separator, Undo: moving position 3 up gives Refresh,
  // separator, Undo, separator. Moving position 0 down gives separator, Refresh, Undo, separator.
  // Removing position 2 takes Undo out and leaves separator, Refresh, separator.
  click(element(EK::QuickBarItemUp, bar_row(3)));
  click(element(EK::QuickBarItemDown, bar_row(0)));
  click(element(EK::QuickBarItemRemove, bar_row(2)));
  EXPECT_EQ(store::quick_bar_settings().items,
            (Items{store::QuickBarSeparator{}, store::Action::Refresh, store::QuickBarSeparator{}}));
  // The first item has nothing above it and the last, at position 2 of three, nothing below.
  EXPECT_FALSE(page().rows[bar_row(0)].can_move_up);
  EXPECT_FALSE(page().rows[bar_row(2)].can_move_down);
}

TEST_F(QuickBarPageTest, ResetButtonsOnTheDefaultsChangesNothing) {
  // Clears the flag, so that a set flag after the reset could only come from the reset itself.
  store::exchange_settings_dirty(false);
  const std::uint64_t revision = store::quick_bar_settings().revision;
  EXPECT_FALSE(pages::QuickBar::reset_buttons(page_services));
  EXPECT_FALSE(store::settings_dirty());
  EXPECT_EQ(store::quick_bar_settings().revision, revision);
  // An empty bar differs from the defaults, so now the reset has something to do and says so by
  // returning true.
  set_items({});
  EXPECT_TRUE(pages::QuickBar::reset_buttons(page_services));
  EXPECT_TRUE(store::is_default_quick_bar(store::quick_bar_settings().items));
  EXPECT_TRUE(store::settings_dirty());
}

TEST_F(QuickBarPageTest, SettingRowsChangeTheBar) {
  // The last number of each element is its row, in the order the empty bar's test lists them: 0 is
  // show as, 1 show tools, 2 tools scale, 3 show favourites, 4 favourites scale, 5 labels. The
  // number before it, where there is one, is the choice picked in that row.
  click(element(EK::QuickBarShowTools, 1));
  click(element_a(EK::QuickBarShowAs, 2, 0));
  click(element_a(EK::QuickBarButtonLabels, 1, 5));
  click(element_a(EK::QuickBarToolsScale, 0, 2));
  click(element_a(EK::QuickBarFavoritesScale, 4, 4));
  click(element(EK::QuickBarShowFavorites, 3));
  const store::QuickBarSettings s = store::quick_bar_settings();
  EXPECT_FALSE(s.tools);
  EXPECT_FALSE(s.favorites);
  EXPECT_EQ(s.layout, store::QuickBarLayout::split);
  EXPECT_EQ(s.labels, store::QuickBarLabels::icon_text);
  EXPECT_EQ(s.tools_scale, 0);
  EXPECT_EQ(s.favorites_scale, 4);
  // The page keeps its own copy of the settings, which has to follow the store after a click.
  EXPECT_FALSE(page().settings.tools);
  click(element(EK::QuickBarBack));
  // Asks the palette and not page(), which would dereference a page that is closed by now.
  EXPECT_FALSE(palette().page<QuickBarPage>());
}

}  // namespace
}  // namespace quorin::ui
