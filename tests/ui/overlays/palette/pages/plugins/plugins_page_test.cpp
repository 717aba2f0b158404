// The preview plug-ins page's model and geometry: which rows a registry and
// a catalogue give, what the rows and buttons read, and what the pointer
// hits.
#include "ui/overlays/palette/pages/plugins/plugins_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/pages/plugins/plugins.h"
#include "ui/overlays/palette/pages/plugins/plugins_geometry.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;

// Builds the plug-ins page from hand-filled sources and checks what it holds, with no window and
// no real catalogue. installed() and listed() make the records, a test puts them into a
// PluginsPageSource, and build() turns that into a page whose rows, labels and widths are
// compared. The pointer test goes a step further: it shows the page in a PaletteState, lays it out
// and asks palette_hit_test what lies at chosen points. Settings such as the font size live in a
// shared store, so the fixture resets them before and after each test.
constexpr std::uint32_t kWinW = 1000, kWinH = 800;

plugins::InstalledPlugin installed(std::string id, std::string version) {
  plugins::InstalledPlugin p;
  p.manifest.id = id;
  p.manifest.name = "Player";
  p.manifest.version = std::move(version);
  p.manifest.exts = {"mkv"};
  p.manifest.protocol = plugins::kProtocolVersion;
  p.binary = "/plugins/" + id + "/bin";
  p.size_on_disk = 2048;
  return p;
}

// Without min_host the entry names no lowest program version; "999.0.0" makes an entry this
// program is too old for.
plugins::CatalogEntry listed(std::string id, std::string version, std::optional<std::string> min_host = {}) {
  plugins::CatalogEntry e;
  e.id = std::move(id);
  e.name = "Player";
  e.version = std::move(version);
  e.min_host = std::move(min_host);
  return e;
}

class PluginsPageTest : public ::testing::Test {
 protected:
  PluginsPageTest() { store::reset_all_settings_for_tests(); }
  ~PluginsPageTest() override { store::reset_all_settings_for_tests(); }

  // The font size is taken from the store at each call, so a size set between two calls shows in
  // the second page only.
  PreviewPluginsPage build(const PluginsPageSource& source) { return build_plugins_page(fonts, source, 600); }

  // The cast turns the kind a SubpageRow carries back into the page's own enum, so a whole page
  // compares with one list, order and length included.
  static std::vector<PluginsRowKind> kinds(const PreviewPluginsPage& page) {
    std::vector<PluginsRowKind> out;
    for (const SubpageRow& row : page.list.rows) out.push_back(static_cast<PluginsRowKind>(row.kind));
    return out;
  }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
};

// The catalogue is empty in each case, so a status row closes each page and its text depends on
// the fetch state alone. NotFetched and Loading share one text. Above it stands either the single
// empty row or, with a plug-in installed, a head, its row and a note.
TEST_F(PluginsPageTest, RowsAndStatusFollowTheRegistryAndTheCatalogue) {
  struct Case {
    const char* name;
    std::vector<plugins::InstalledPlugin> installed;
    plugins::CatalogStatus status;
    std::vector<PluginsRowKind> rows;
    std::string status_text;  // empty: no status row
  };
  const std::vector<Case> cases = {
      {"nothing installed, loading", {}, plugins::CatalogStatus::Loading, {PluginsRowKind::empty, PluginsRowKind::catalogue_head, PluginsRowKind::status},
       "Fetching the plugin list…"},
      {"not asked yet", {}, plugins::CatalogStatus::NotFetched, {PluginsRowKind::empty, PluginsRowKind::catalogue_head, PluginsRowKind::status},
       "Fetching the plugin list…"},
      {"no address set: loaded and empty", {}, plugins::CatalogStatus::Loaded, {PluginsRowKind::empty, PluginsRowKind::catalogue_head, PluginsRowKind::status},
       "The plugin source has nothing available for this machine yet."},
      {"an address that fails", {}, plugins::CatalogStatus::Unreachable, {PluginsRowKind::empty, PluginsRowKind::catalogue_head, PluginsRowKind::status},
       "Couldn't reach the plugin source. Check your connection, then hit \"Rescan\" in the header."},
      {"one installed",
       {installed("player", "1.0.0")},
       plugins::CatalogStatus::Loaded,
       {PluginsRowKind::installed_head, PluginsRowKind::installed, PluginsRowKind::note, PluginsRowKind::catalogue_head, PluginsRowKind::status},
       "The plugin source has nothing available for this machine yet."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PluginsPageSource source;
    source.installed = c.installed;
    source.status = c.status;
    const PreviewPluginsPage page = build(source);
    EXPECT_EQ(kinds(page), c.rows);
    EXPECT_EQ(page.status.text, c.status_text);
  }
}

// Compared as text, "1.10.0" would sort before "1.2.0", since '1' comes before '2' in the second
// part. By number 10 is greater than 2, so the listed version is an update.
TEST_F(PluginsPageTest, CatalogueActionsCompareVersionsByNumber) {
  struct Case {
    const char* name;
    std::optional<std::string> installed;
    plugins::CatalogEntry entry;
    // The id of the plug-in being installed; it has to equal the entry's id for the row to show
    // progress.
    std::optional<std::string> installing;
    CatalogueAction action;
    std::string label;
  };
  const std::vector<Case> cases = {
      {"not installed", std::nullopt, listed("p", "1.0.0"), std::nullopt, CatalogueAction::install, "Install"},
      {"1.2.0 installed, 1.10.0 listed", "1.2.0", listed("p", "1.10.0"), std::nullopt, CatalogueAction::update,
       "Update"},
      {"the same version", "1.10.0", listed("p", "1.10.0"), std::nullopt, CatalogueAction::installed, "Installed"},
      {"a newer one installed", "2.0.0", listed("p", "1.10.0"), std::nullopt, CatalogueAction::installed,
       "Installed"},
      {"too new for this program", std::nullopt, listed("p", "1.0.0", "999.0.0"), std::nullopt,
       CatalogueAction::needs_host, "Needs newer host"},
      {"being installed", std::nullopt, listed("p", "1.0.0"), "p", CatalogueAction::installing, "40%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The decision is checked by itself first, then once more through the label on a built page,
    // so a page that passes the wrong version or id on is caught too.
    EXPECT_EQ(catalogue_action(c.entry, c.installed, c.installing), c.action);
    PluginsPageSource source;
    if (c.installed) source.installed = {installed("p", *c.installed)};
    source.catalogue = {c.entry};
    source.status = plugins::CatalogStatus::Loaded;
    source.installing = c.installing;
    // Set in each case, but only the row being installed may show it, as "40%"; the other labels
    // must not pick it up.
    source.percentage = 40;
    const PreviewPluginsPage page = build(source);
    ASSERT_EQ(page.catalogue.size(), 1U);
    EXPECT_EQ(page.catalogue[0].action.text, c.label);
  }
}

TEST_F(PluginsPageTest, InstalledRowsShowStateAndTheirMessages) {
  PluginsPageSource source;
  source.installed = {installed("fresh", "1.2.0"), installed("off", "1.0.0"), installed("crashy", "1.0.0")};
  // Only "off" gets a stored state. "crashy" has none either, so its row is stopped by the tripped
  // list and not by a setting.
  source.states["off"].enabled = false;
  source.tripped = {"crashy"};
  source.catalogue = {listed("fresh", "1.10.0")};
  source.status = plugins::CatalogStatus::Loaded;
  const PreviewPluginsPage page = build(source);
  ASSERT_EQ(page.installed.size(), 3U);
  // No plugins.ini entry counts as enabled.
  EXPECT_EQ(page.installed[0].state.text, "Enabled");
  // The listed 1.10.0 is newer than the installed 1.2.0, so the detail ends with an offer. That
  // offer does not count as a message, while the crash text on the third row does.
  EXPECT_EQ(page.installed[0].detail.text, ".mkv · 2.0 KB · version 1.10.0 available");
  EXPECT_FALSE(page.installed[0].has_message);
  EXPECT_EQ(page.installed[1].state.text, "Disabled");
  EXPECT_EQ(page.installed[2].detail.text, ".mkv · 2.0 KB · crashed repeatedly, disabled for this run");
  EXPECT_TRUE(page.installed[2].has_message);
}

TEST_F(PluginsPageTest, CatalogueNamesWithControlsShowCleaned) {
  PluginsPageSource source;
  plugins::CatalogEntry entry = listed("p", "1.0.0");
  // A right-to-left override, which can reorder the text shown after it, and a bell character. A
  // \x escape takes in as many hex digits as follow, so it ends here only because P is not one.
  entry.name = "Evil\u202E\x07Player";
  source.catalogue = {entry};
  source.status = plugins::CatalogStatus::Loaded;
  // The text is copied out, because the page is a temporary that is gone at the end of this
  // statement.
  const std::string title = build(source).catalogue[0].title.text;
  EXPECT_EQ(title.find("\u202E"), std::string::npos);
  EXPECT_EQ(title.find('\x07'), std::string::npos);
  EXPECT_NE(title.find("Player"), std::string::npos);
}

TEST_F(PluginsPageTest, ALargerFontWidensTheButtonsByTheirLabelsAndChevron) {
  const float small = build({}).button_width;
  store::font_size.set(20);
  const PreviewPluginsPage page = build({});
  // The chevron's part of the growth from size 14 to 20: (2.0 + 8.75) - (1.4 + 6.125) = 3.225. The
  // button must grow by strictly more than that, which leaves a share for the wider labels.
  const float chevron_growth = (std::max(2.0F, 1.2F) + 0.4375F * 20) - (std::max(1.4F, 1.2F) + 0.4375F * 14);
  EXPECT_GT(page.button_width - small, chevron_growth);
}

TEST_F(PluginsPageTest, PointerFindsButtonsAndTheOpenMenu) {
  PaletteState state;
  state.shown = true;
  PluginsPageSource source;
  source.installed = {installed("p", "1.0.0")};
  source.catalogue = {listed("q", "1.0.0"), listed("r", "1.0.0", "999.0.0")};
  source.status = plugins::CatalogStatus::Loaded;
  state.show(build(source));
  // Refers to the page held by the palette state, so the menu set through the state further down
  // is seen here as well.
  const PreviewPluginsPage& page = *state.page<PreviewPluginsPage>();
  const Rect panel = palette_rect(state, kWinW, kWinH);
  const auto centre = [](const Rect& r) { return std::pair{r.x + r.width / 2, r.y + r.height / 2}; };
  const auto hit = [&](std::pair<float, float> at) { return palette_hit_test(state, kWinW, kWinH, at.first, at.second); };
  const pages::PreviewPlugins::Layout layout = pages::PreviewPlugins::lay_out(page, {panel, kWinW, kWinH});
  // Looks the row up by its index, because the layout's own order need not be the page's row
  // number. ADD_FAILURE lets the lambda go on, so it still has to return a point; 0, 0 is only a
  // filler.
  const auto button_of = [&](std::size_t row) {
    for (const pages::PreviewPlugins::Layout::Row& placed : layout.rows) {
      if (placed.index == row) return centre(plugin_state_button_rect(page, placed.rect));
    }
    ADD_FAILURE() << "row " << row << " is not shown";
    return std::pair{0.0F, 0.0F};
  };
  // Rows: head, installed, note, head, install, needs host.
  EXPECT_EQ(hit(button_of(1)).kind, EK::PluginStateButton);
  EXPECT_EQ(hit(button_of(4)).kind, EK::PluginCatalogueAction);
  // "r" asks for program version 999.0.0, so its button does nothing and the point falls through
  // to the panel behind it.
  EXPECT_EQ(hit(button_of(5)).kind, EK::Panel);
  EXPECT_EQ(hit(centre(plugins_install_rect(page, panel))).kind, EK::PluginInstallFromFile);
  EXPECT_EQ(hit(centre(plugins_rescan_rect(page, panel))).kind, EK::PluginRescan);
  EXPECT_EQ(hit(centre(plugins_back_rect(page, panel))).kind, EK::PluginsBack);
  EXPECT_LT(plugins_install_rect(page, panel).x + plugins_install_rect(page, panel).width,
            plugins_rescan_rect(page, panel).x);

  // Row 1 is the installed plug-in. Setting the menu directly opens it without a click.
  state.page<PreviewPluginsPage>()->menu = SubpageMenu{.row = 1};
  const auto menu = plugin_menu_rect(page, panel, kWinH);
  ASSERT_TRUE(menu);
  // 136 is four steps of 32 plus 4 above and 4 below.
  EXPECT_EQ(menu->rect.height, 136);
  EXPECT_EQ(menu->rect.width, std::max(page.button_width, 180.0F));
  // Skips the top 4 and two items of 32, then goes 16 down to the middle of the third: 4 + 64 + 16
  // = 84, which gives index 2.
  const SettingsElement third = hit({menu->rect.x + 20, menu->rect.y + 4 + 32 * 2 + 16});
  EXPECT_EQ(third.kind, EK::PluginMenuItem);
  EXPECT_EQ(third.index, 2U);
  // The same point answered as Back before. With the menu open, a point beside it belongs to the
  // menu first.
  EXPECT_EQ(hit(centre(plugins_back_rect(page, panel))).kind, EK::PluginMenuOutside);
  // Scrolling closes the menu.
  set_list_scroll(state, 1);
  EXPECT_FALSE(state.page<PreviewPluginsPage>()->menu);
}

}  // namespace
}  // namespace quorin::ui
