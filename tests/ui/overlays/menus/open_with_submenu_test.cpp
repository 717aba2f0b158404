/*
 * Follows the Open With submenu from the system's program list to the launch. A selection is
 * reduced to one extension, associated_apps merges and caches the programs for it, open_with_rows
 * adds pins, notes and the manage row, and the menu items built from those rows carry records that
 * run_open_with acts on. A fake system counts how often it is asked, and fake launchers record or
 * refuse a start. Cached answers outlive a change to the fake, so tests that vary its programs
 * also replace the cache.
 */
#include "ui/overlays/menus/open_with_submenu.h"

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/overlays/menus/open_with_launch.h"

namespace quorin::ui {
namespace {

using platform::DesktopApp;
using platform::DesktopAppsForType;

DesktopApp app(const std::string& id) {
  // app2 has no icon, so the default set of three covers a program with an icon and one without.
  return DesktopApp{.name = id, .path = "/apps/" + id + ".desktop", .icon = id == "app2" ? "" : id + "-icon"};
}

// A system with `count` programs for every extension, the `default_index`-th
// the default; it counts how often it is asked.
struct FakeSystem {
  int count = 3;
  // The index may lie outside the list: with count 1 and index 1 the system lists app0 and names
  // app1 as the default. A negative index means no default.
  int default_index = 1;
  int asked = 0;
  platform::DesktopAppsSource source() {
    // The source keeps a pointer to this object. It sees later changes to count, and the object
    // has to outlive it.
    return [this](std::string_view) {
      ++asked;
      DesktopAppsForType out;
      for (int i = 0; i < count; ++i) out.apps.push_back(app("app" + std::to_string(i)));
      if (default_index >= 0) out.default_app = app("app" + std::to_string(default_index));
      return out;
    };
  }
};

// "label*" marks the default, "[info]" a disabled row, "-" a separator.
std::string describe(const std::vector<OpenWithRow>& rows) {
  std::string out;
  for (const OpenWithRow& row : rows) {
    // The joiner goes before a row once something has been written, so the text never ends in " |
    // ".
    if (!out.empty()) out += " | ";
    switch (row.kind) {
      case OpenWithRow::Kind::separator: out += "-"; continue;
      case OpenWithRow::Kind::info: out += "[" + row.label + "]"; continue;
      default: out += row.label + (row.is_default ? "*" : "");
    }
  }
  return out;
}

class OpenWithSubmenu : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0}); }
  void TearDown() override { i18n::set_language(previous); }

  std::string rows_for(const std::vector<std::string>& targets, const OpenWithChoices& choices) {
    // Without a single source the system is not asked and the associated list stays empty.
    // open_with_rows then has to tell mixed types from a file without an extension by the source
    // value alone.
    const std::optional<std::string> source = open_with_source_of(targets);
    std::vector<OpenWithApp> associated;
    if (source) associated = associated_apps(*source, system.source(), *cache);
    return describe(open_with_rows(source, std::move(associated), choices));
  }

  i18n::Language previous = i18n::current_language();
  FakeSystem system;
  // Held by pointer so that a test can swap in an empty cache between cases.
  std::unique_ptr<OpenWithCache> cache = std::make_unique<OpenWithCache>();
};

TEST_F(OpenWithSubmenu, RowsBySelectionSettingsAndPins) {
  const store::OpenWithPin txt_pin{".txt", "Notes", "/usr/bin/notes"};
  // Without an extension a pin applies to any file, while txt_pin is offered for .txt alone.
  const store::OpenWithPin any_pin{std::nullopt, "Hex", "hexer.desktop"};
  struct Case {
    const char* what;
    std::vector<std::string> targets;
    OpenWithChoices choices;
    int count = 3;
    std::string rows;
  };
  // In "three of eight" the fake lists app0 to app7. The default app1 moves to the front and
  // counts towards the limit, leaving app1, app0 and app2. A limit of 0 lifts the cap, and
  // switching associations off removes the other programs but not the default.
  const std::vector<Case> cases = {
      {"one type in two cases", {"/d/a.txt", "/d/b.TXT"}, {}, 3,
       "app1* | app0 | app2 | - | [No pinned programs yet] | - | Manage Open With…"},
      {"mixed types", {"/d/a.txt", "/d/b.md"}, {}, 3,
       "[Selected files are of different types] | - | [No pinned programs yet] | - | Manage Open With…"},
      {"no extension", {"/d/README"}, {}, 3,
       "[No registered program] | - | [No pinned programs yet] | - | Manage Open With…"},
      {"no extension, associations off", {"/d/README"}, {.show_assoc = false}, 3,
       "[No pinned programs yet] | - | Manage Open With…"},
      {"associations off keeps the default", {"/d/a.txt"}, {.show_assoc = false}, 3,
       "app1* | - | [No pinned programs yet] | - | Manage Open With…"},
      {"three of eight", {"/d/a.txt"}, {.max_assoc = 3}, 8,
       "app1* | app0 | app2 | - | [No pinned programs yet] | - | Manage Open With…"},
      {"no limit", {"/d/a.txt"}, {.max_assoc = 0}, 6,
       "app1* | app0 | app2 | app3 | app4 | app5 | - | [No pinned programs yet] | - | Manage Open With…"},
      {"pins: the type's first, then the general ones", {"/d/a.txt"}, {.pins = {any_pin, txt_pin}}, 2,
       "app1* | app0 | - | Notes | Hex | - | Manage Open With…"},
      // The default missing from the system's list is put first.
      {"a pin of another type is not offered", {"/d/a.md"}, {.pins = {txt_pin}}, 1,
       "app1* | app0 | - | [No pinned programs yet] | - | Manage Open With…"},
  };
  for (const Case& c : cases) {
    system.count = c.count;
    // Most cases ask for .txt again with another count; an old cache would answer with the
    // programs of an earlier case.
    cache = std::make_unique<OpenWithCache>();
    EXPECT_EQ(rows_for(c.targets, c.choices), c.rows) << c.what;
  }
}

// A pin naming the default program (by its entry file or its id) stands in
// for it: the program appears once, among the pins, marked default.
TEST_F(OpenWithSubmenu, APinOfTheDefaultShowsOnceAsTheDefault) {
  // The pin may name the program by full path, by bare file name or by a quoted path; the three
  // must be recognised as the same default.
  for (const std::string program : {"/apps/app1.desktop", "app1.desktop", "\"/apps/app1.desktop\""}) {
    cache = std::make_unique<OpenWithCache>();
    const OpenWithChoices choices{.pins = {{std::nullopt, "Mine", program}}};
    EXPECT_EQ(rows_for({"/d/a.txt"}, choices), "app0 | app2 | - | Mine* | - | Manage Open With…") << program;
  }
  // Only the default stood above the pins: no "no program" row appears.
  cache = std::make_unique<OpenWithCache>();
  // app0 is now the sole program and is pinned, so the upper section is empty and its separator
  // goes too. The old cache still held three programs for .txt, hence the new one.
  system.count = 1;
  system.default_index = 0;
  const OpenWithChoices mine{.pins = {{std::nullopt, "Mine", "app0.desktop"}}};
  EXPECT_EQ(rows_for({"/d/a.txt"}, mine), "Mine* | - | Manage Open With…");
}

TEST_F(OpenWithSubmenu, SystemListsAreMergedAndCachedPerKey) {
  // The default missing from the list comes first; duplicates are kept once.
  const platform::DesktopAppsSource odd = [](std::string_view) {
    // Four entries come in and three remain: z is put in front, a and b follow, and the second a
    // is dropped.
    return DesktopAppsForType{.apps = {app("a"), app("b"), app("a")}, .default_app = app("z")};
  };
  // The lookups in this test use different extensions, because a repeated key would return the
  // earlier answer without calling the new source.
  const auto merged = associated_apps(".txt", odd, *cache);
  ASSERT_EQ(merged.size(), 3U);
  EXPECT_EQ(merged[0].path, "/apps/z.desktop");
  EXPECT_TRUE(merged[0].is_default);
  EXPECT_EQ(merged[1].name, "a");
  // A nameless entry is named after its file.
  const platform::DesktopAppsSource nameless = [](std::string_view) {
    return DesktopAppsForType{.apps = {DesktopApp{.name = "", .path = "/apps/org.ex.Tool.desktop", .icon = ""}},
                              .default_app = std::nullopt};
  };
  // Just the last suffix is removed; the other dots belong to the name.
  EXPECT_EQ(associated_apps(".png", nameless, *cache).front().name, "org.ex.Tool");

  // The second lookup of a key is the cache's; unusable keys never ask.
  (void)associated_apps(".md", system.source(), *cache);
  (void)associated_apps(".md", system.source(), *cache);
  (void)associated_apps("", system.source(), *cache);
  (void)associated_apps(".a b", system.source(), *cache);
  (void)associated_apps("." + std::string(33, 'x'), system.source(), *cache);
  // Of the five calls above, the first for .md reaches the system. The second is served from the
  // cache, while the empty key, the one with a space and the overlong one are turned away.
  EXPECT_EQ(system.asked, 1);

  // A 65th key empties the cache first.
  OpenWithCache full;
  for (int i = 0; i < 64; ++i) full.store(".e" + std::to_string(i), {});
  EXPECT_EQ(full.size(), 64U);
  full.store(".new", {});
  // A full cache is cleared as a whole instead of losing one old entry, so the new key is alone in
  // it.
  EXPECT_EQ(full.size(), 1U);
  EXPECT_TRUE(full.find(".new"));
}

TEST(OpenWithNames, FileStemOfAProgramPath) {
  // A leading dot does not start a suffix and a trailing slash is ignored. The root and an empty
  // path have no name to give.
  for (const auto& [path, name] : std::vector<std::pair<std::string, std::string>>{
           {"/usr/share/applications/org.gnome.Text.desktop", "org.gnome.Text"},
           {"/opt/tool", "tool"},
           {"/opt/.hidden", ".hidden"},
           {"/opt/tool/", "tool"},
           {"/", ""},
           {"", ""}}) {
    EXPECT_EQ(app_name_from_path(path), name) << path;
  }
}

// The submenu is built when it first opens, from the menu's own item, and
// its rows carry what choosing them does; a second opening asks nothing.
TEST_F(OpenWithSubmenu, BuiltOnFirstOpeningAndActivatedRows) {
  text::FontContext fonts = text::testing::pinned_fonts();
  OpenWithServices services{.source = system.source(),
                            .choices = [] { return OpenWithChoices{.pins = {{std::nullopt, "Hex", "/bin/hex"}}}; },
                            .program_icon =
                                [](const std::string& icon) {
                                  // The icon id is the length of the icon's name, which lets the
                                  // checks compute it: "app1-icon" has 9 characters, so app1 must
                                  // show id 9.
                                  return std::optional(fs::IconKey::with_id(fs::IconKey::Kind::Application,
                                                                            static_cast<std::uint16_t>(icon.size())));
                                },
                            .manage_available = true};
  ContextMenu menu;
  menu.open = true;
  MenuItem open_with = new_plain_item(fonts, "Open With");
  // The item carries just the extension for now; the rows are made from it when the submenu opens.
  open_with.open_with = open_with::Pending{".zqx"};
  set_menu_items(menu, {new_plain_item(fonts, "Open"), std::move(open_with)});
  // fonts and services are captured by reference and must live as long as the menu can open this
  // submenu.
  menu.fill_submenu = [&](ContextMenu& m, std::span<const std::size_t> path) {
    return fill_open_with_submenu(m, path, fonts, services);
  };
  // The item has to count as a submenu before any rows exist, otherwise nothing would ever trigger
  // the filling.
  EXPECT_TRUE(item_opens_submenu(menu.items[1]));
  // The first item has no pending record, so there is nothing to fill and the call reports false.
  EXPECT_FALSE(fill_open_with_submenu(menu, std::vector<std::size_t>{0}, fonts, services));

  const std::vector<std::size_t> path{1};
  // Asking for the item's action is what calls fill_submenu, so the rows exist once this returns.
  EXPECT_TRUE(std::holds_alternative<menu_action::SubmenuOpened>(menu_item_action(menu, path)));
  ASSERT_TRUE(menu.items[1].submenu);
  const std::vector<MenuItem>& rows = *menu.items[1].submenu;
  // app1 (default, with its hint), app0, app2, separator, Hex, separator, Manage.
  ASSERT_EQ(rows.size(), 7U);
  ASSERT_TRUE(rows[0].detail);
  EXPECT_FALSE(rows[1].detail);
  // Programs show their registered icons; one without an icon shows none.
  EXPECT_EQ(rows[0].icon, fs::IconKey::with_id(fs::IconKey::Kind::Application, 9));
  // The fake would return an icon even for an empty name, so app2 stays bare because of how the
  // rows are built and not because of the fake.
  EXPECT_FALSE(rows[2].icon);
  // Row i of the submenu is reached through its parent, item 1.
  const auto action_at = [&](std::size_t i) { return menu_item_action(menu, std::vector<std::size_t>{1, i}); };
  const auto first = action_at(0);
  ASSERT_TRUE(std::holds_alternative<menu_action::OpenWith>(first));
  EXPECT_EQ(std::get<menu_action::OpenWith>(first).record, MenuOpenWith(open_with::Application{"/apps/app1.desktop", "app1"}));
  EXPECT_EQ(std::get<menu_action::OpenWith>(action_at(4)).record, MenuOpenWith(open_with::Pinned{"Hex", "/bin/hex"}));
  // The manage row passes on the extension the submenu was built for.
  EXPECT_EQ(std::get<menu_action::OpenWith>(action_at(6)).record, MenuOpenWith(open_with::Manage{".zqx"}));

  // The submenu is already filled, so a second call changes nothing and the system is not asked
  // again.
  EXPECT_FALSE(fill_open_with_submenu(menu, path, fonts, services));
  EXPECT_EQ(system.asked, 1);

  // Without the manage page the row and its separator are left out.
  services.manage_available = false;
  const auto items = open_with_menu_items(fonts, open_with_rows(".zqx", {}, {}), services);
  // What remains is the note about registered programs, a separator and the note about pins.
  ASSERT_EQ(items.size(), 3U);
  EXPECT_EQ(items.back().text, "No pinned programs yet");
}

TEST(OpenWithRun, ProgramsAndPinsOpenEveryTarget) {
  std::vector<std::pair<std::string, std::vector<std::string>>> started;
  // Records each call and reports success, since an expected built from {} holds no error.
  const OpenWithLauncher launch = [&](const std::string& a,
                                      const std::vector<std::string>& paths) -> std::expected<void, std::string> {
    started.emplace_back(a, paths);
    return {};
  };
  const std::vector<std::string> targets{"/d/a.txt", "/d/b.txt"};
  EXPECT_EQ(run_open_with(open_with::Application{"/apps/x.desktop", "X"}, targets, launch), OpenWithRun::started);
  EXPECT_EQ(run_open_with(open_with::Pinned{"Hex", "hexer"}, targets, launch), OpenWithRun::started);
  // An empty program, the manage row and an empty selection give nothing to start, and none of
  // them may reach the launcher.
  EXPECT_EQ(run_open_with(open_with::Pinned{"Empty", ""}, targets, launch), OpenWithRun::nothing);
  EXPECT_EQ(run_open_with(open_with::Manage{".txt"}, targets, launch), OpenWithRun::nothing);
  EXPECT_EQ(run_open_with(open_with::Application{"/apps/x.desktop", "X"}, {}, launch), OpenWithRun::nothing);
  // One launch per run: the program gets both targets in a single call, not one call per file.
  ASSERT_EQ(started.size(), 2U);
  EXPECT_EQ(started[0], (std::pair<std::string, std::vector<std::string>>{"/apps/x.desktop", targets}));
  EXPECT_EQ(started[1].first, "hexer");
}

// A pinned program that is gone is no silent no-op: the run reports the
// failure and the user is told with the launch-failure toast, naming the
// row as it was shown.
TEST(OpenWithRun, AProgramThatCannotStartIsReportedByItsRowName) {
  const OpenWithLauncher cannot = [](const std::string& app,
                                     const std::vector<std::string>&) -> std::expected<void, std::string> {
    return std::unexpected(app + ": No such file or directory");
  };
  const i18n::Language previous = i18n::current_language();
  // These tests have no fixture, so the language is switched by hand before the messages are
  // compared.
  i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
  const std::vector<std::string> targets{"/d/a.txt"};
  const MenuOpenWith gone = open_with::Pinned{"Old Viewer", "/opt/old/viewer"};
  EXPECT_EQ(run_open_with(gone, targets, cannot), OpenWithRun::failed);
  // The message uses the row's label; neither the program path nor the launcher's error text
  // appears in it.
  EXPECT_EQ(open_with_failure_message(gone), "Could not start \u201cOld Viewer\u201d");
  const MenuOpenWith app = open_with::Application{"/apps/broken.desktop", "Broken"};
  EXPECT_EQ(run_open_with(app, targets, cannot), OpenWithRun::failed);
  EXPECT_EQ(open_with_failure_message(app), "Could not start \u201cBroken\u201d");
  // The checks above are EXPECTs, which carry on after a failure, so this line is reached and the
  // language is restored.
  i18n::set_language(previous);
}

}  // namespace
}  // namespace quorin::ui
