/*
 * Checks which rows the custom commands editor shows, by passing a hand-built page and store to
 * `command_editor_rows` and comparing the kinds, texts, chips and flags that come back. The page's
 * view picks between list, form, program picker and templates, its filter narrows the list and the
 * picker, and its sample feeds the form's preview. The call also writes to the page, so
 * `offered_for_sample` is meaningful only after it. The last test turns the templates into stored
 * commands for a given set of installed programs.
 */
#include "ui/overlays/palette/pages/custom_commands/command_editor_rows.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/commands/command_args.h"
#include "ui/overlays/palette/pages/custom_commands/command_templates.h"
#include "ui/overlays/palette/pages/custom_commands/command_fixture.h"
#include "ui/overlays/commands/in_english.h"

namespace quorin::ui {
namespace {

using Kind = CommandRowKind;

// Reduces the rows to their kinds, so that one comparison covers both their number and their
// order.
std::vector<Kind> kinds(const std::vector<CommandPageRow>& rows) {
  std::vector<Kind> out;
  for (const auto& row : rows) out.push_back(row.kind);
  return out;
}

// Rows that only carry a sentence, such as the hints, have no label, so their text stands in for
// it.
std::vector<std::string> labels(const std::vector<CommandPageRow>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(row.label.empty() ? row.text : row.label);
  return out;
}

store::CustomCommand command(std::string id, std::string label, std::optional<std::string> parent = std::nullopt) {
  return quorin::testing::user_command(std::move(id), std::move(label), std::move(parent));
}

store::CustomCommandStore listed_store() {
  store::CustomCommandStore store;
  // The commands of the two groups are interleaved on purpose: c3 belongs to g1 but follows c2 of
  // g2. The rows only come out right if they are gathered by group and not taken in store order.
  store.groups = {{"g1", "Archives"}, {"g2", "Media"}};
  store.commands = {command("c1", "Unpack", "g1"), command("c2", "Convert", "g2"), command("c3", "Pack", "g1"),
                    command("c4", "Terminal")};
  return store;
}

// Two names for one fixture, so that the editor's tests and the templates' test are reported as
// separate suites.
class CommandEditorRows : public InEnglish {};
class CommandTemplates : public InEnglish {};

TEST_F(CommandEditorRows, ListsGroupsThenTopLevelThenTheFixedRows) {
  CommandEditorPage page;
  const auto rows = command_editor_rows(page, listed_store());
  EXPECT_EQ(kinds(rows), (std::vector<Kind>{Kind::group, Kind::command, Kind::command, Kind::group, Kind::command,
                                            Kind::command, Kind::drag_hint, Kind::add_command, Kind::add_template,
                                            Kind::add_group, Kind::ini_hint}));
  // Pack moves up behind Unpack, ahead of the Media group, though Convert comes before it in the
  // store.
  EXPECT_EQ(labels(rows)[2], "Pack");
  EXPECT_EQ(rows[2].group, "g1");
  EXPECT_EQ(labels(rows)[5], "Terminal");

  const auto empty = command_editor_rows(page, store::CustomCommandStore{});
  // One sentence in place of the list, followed by the five fixed rows.
  ASSERT_EQ(empty.size(), 6u);
  EXPECT_EQ(empty[0].text, "No commands yet. Once you add one it shows up at the bottom of the right-click menu.");
  EXPECT_EQ(empty[1].kind, Kind::drag_hint);
}

TEST_F(CommandEditorRows, FiltersByLabel) {
  CommandEditorPage page;
  struct Case {
    std::string filter;
    std::vector<std::string> shown;
  };
  // Case is ignored, and a group whose own name does not match still heads its matching commands:
  // "pack" keeps Archives because Unpack and Pack are in it. A group with no match disappears, and
  // so do the hint and add rows while a filter is set.
  const Case cases[] = {
      {"archives", {"Archives", "Unpack", "Pack"}},  // a matching group keeps all its commands
      {"pack", {"Archives", "Unpack", "Pack"}},
      {"conv", {"Media", "Convert"}},
      {"term", {"Terminal"}},
      {"zzz", {"No matching commands."}},
  };
  for (const Case& c : cases) {
    page.filter = c.filter;
    EXPECT_EQ(labels(command_editor_rows(page, listed_store())), c.shown) << c.filter;
  }
}

TEST_F(CommandEditorRows, TheFormShowsFieldsPreviewWarningsAndScope) {
  store::CustomCommandStore store;
  store::CustomCommand c = command("c1", "Zip");
  // The arguments use only placeholders that stand for one item, while `each` is off and two items
  // are selected. That combination is what brings up the warning in row 7.
  c.args = store::split_command_args("-r %D/%N.zip %1 %E");
  c.each = false;
  store.commands.push_back(c);

  CommandEditorPage page;
  page.view = CommandPageView::form;
  page.command_id = "c1";
  page.sample.kind = CommandSampleKind::selection;
  page.sample.context = ops::CommandContext{.items = {"/d/a.txt", "/d/b.txt"}, .folder = "/d"};
  const auto rows = command_editor_rows(page, store);
  // Set by the call above: the command is shown on files, and the sample is a selection of files.
  EXPECT_TRUE(page.offered_for_sample);
  // The row numbers used below are positions in this list, so a row added to the form shifts them.
  EXPECT_EQ(kinds(rows),
            (std::vector<Kind>{Kind::field, Kind::field, Kind::field, Kind::legend, Kind::preview_title,
                               Kind::preview_lines, Kind::preview_summary, Kind::warning, Kind::test_run,
                               Kind::section_title, Kind::field, Kind::chips, Kind::chips, Kind::chips, Kind::toggle,
                               Kind::toggle}));
  EXPECT_EQ(rows[2].text, "-r %D/%N.zip %1 %E");
  EXPECT_EQ(rows[4].text, "Preview — using the current selection");
  // With the first item /d/a.txt, %D gives /d, %N gives a and %E gives txt without its dot, so
  // "%D/%N.zip" becomes /d/a.zip. The second item, b.txt, appears nowhere.
  EXPECT_EQ(rows[5].lines, (std::vector<std::string>{"/usr/bin/tool", "-r", "/d/a.zip", "/d/a.txt", "txt"}));
  EXPECT_EQ(rows[6].text, "Starts 1 process");
  EXPECT_EQ(rows[7].text,
            "With “one process, all items”, %1 / %N / %E only ever use the first item — the rest are silently "
            "dropped.");
  // The command has no pattern, so the field shows its example and is marked as placeholder, which
  // tells it apart from a typed value.
  EXPECT_EQ(rows[10].text, "e.g. *.zip;*.7z  (empty = any file)");
  EXPECT_TRUE(rows[10].placeholder);
  EXPECT_EQ(rows[11].chips, (std::vector<CommandChip>{{"Files", true}, {"Folders", false}, {"Empty space", false}}));
  EXPECT_EQ(rows[12].chips, (std::vector<CommandChip>{{"One process, all items", true}, {"One process per item", false}}));
  EXPECT_TRUE(rows[15].on);
}

// The preview shows a shell's script as it will run: the name is an
// argument of its own that the script refers to.
TEST_F(CommandEditorRows, ThePreviewShowsAShellScriptAsItRuns) {
  store::CustomCommandStore store;
  store::CustomCommand c = command("c1", "Log");
  c.exec = "sh";
  c.args = {"-c", "echo %1 >> log"};
  store.commands.push_back(c);

  CommandEditorPage page;
  page.view = CommandPageView::form;
  page.command_id = "c1";
  page.sample.kind = CommandSampleKind::selection;
  page.sample.context = ops::CommandContext{.items = {"/d/holiday$(id).jpg"}, .folder = "/d"};
  const auto rows = command_editor_rows(page, store);
  ASSERT_EQ(rows[5].kind, Kind::preview_lines);
  // After `-c` and the script, the shell takes the next argument as $0 and the one after it as $1.
  // The second "sh" fills $0, so that the file name becomes $1. The shell does not expand the
  // value of "${1}" again, so $(id) stays part of the name.
  EXPECT_EQ(rows[5].lines, (std::vector<std::string>{"sh", "-c", "echo \"${1}\" >> log", "sh", "/d/holiday$(id).jpg"}));
}

TEST_F(CommandEditorRows, AnEmptyCommandOnMadeUpDataWarnsAndOffersNoTestRun) {
  store::CustomCommandStore store;
  store::CustomCommand c = command("c1", "New command");
  c.exec.clear();
  c.args = store::split_command_args("%*");
  c.each = true;
  c.on = store::kShowOnFolders;
  store.commands.push_back(c);

  // The sample is left untouched here, which is what makes the preview use made-up data.
  CommandEditorPage page;
  page.view = CommandPageView::form;
  page.command_id = "c1";
  const auto rows = command_editor_rows(page, store);
  EXPECT_FALSE(page.offered_for_sample);
  EXPECT_EQ(rows[1].text, "e.g. /usr/bin/7z");
  EXPECT_TRUE(rows[1].placeholder);
  EXPECT_EQ(rows[4].text, "Preview — using made-up sample data (nothing is selected)");
  // No hypothetical note without a program.
  EXPECT_EQ(kinds(rows)[5], Kind::preview_lines);
  EXPECT_EQ(rows[5].lines, std::vector<std::string>{"Nothing to run yet — fill in the program"});
  // The summary row says that the program is missing, where a complete command would show its
  // number of processes.
  EXPECT_EQ(rows[6].text, "No program yet — this command stays out of the menu.");
  EXPECT_EQ(rows[7].text, "With “one process per item”, %* is the same as %1.");
  // In the full form a test run row stands between the warning and this title. Here the title
  // follows at once, so no test run is offered.
  EXPECT_EQ(rows[8].kind, Kind::section_title);

  // With a program but flagged for folders only, the file sample is hypothetical.
  store.commands[0].exec = "/bin/ls";
  const auto hypothetical = command_editor_rows(page, store);
  EXPECT_EQ(hypothetical[5].kind, Kind::hypothetical);
  EXPECT_EQ(hypothetical[6].lines.at(1), made_up_command_sample().context.items.at(0));

  // An id that is no longer in the store gives an empty form, not a failure.
  page.command_id = "gone";
  EXPECT_TRUE(command_editor_rows(page, store).empty());
}

TEST_F(CommandEditorRows, PickerAndTemplates) {
  CommandEditorPage page;
  page.view = CommandPageView::program_picker;
  // An introduction comes first in the picker, so the message is looked for in the last row.
  EXPECT_EQ(labels(command_editor_rows(page, {})).back(),
            "No programs found — go back and type the full path into Program.");

  page.programs = {{"7z", "/usr/bin/7z"}, {"python3", "/usr/bin/python3"}, {"unzip", "/usr/bin/unzip"}};
  EXPECT_EQ(command_editor_rows(page, {}).size(), 4u);
  page.filter = "zip";
  // The filter keeps unzip, whose name contains "zip", and drops 7z and python3. The introduction
  // stays whatever the filter is.
  EXPECT_EQ(labels(command_editor_rows(page, {})), (std::vector<std::string>{
                                                       "Programs found on this computer. You can also go back and "
                                                       "type a full path.",
                                                       "unzip"}));
  page.filter = "qqq";
  EXPECT_EQ(labels(command_editor_rows(page, {})).back(), "No matching program.");

  page.view = CommandPageView::templates;
  const auto rows = command_editor_rows(page, {});
  // One introduction and seven templates. The filter is still "qqq" from the picker, so this also
  // shows that the templates ignore it.
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(labels(rows), (std::vector<std::string>{
                              "Common commands for this system. Picking one fills in the whole form — you can still "
                              "change anything afterwards.",
                              "Open with VS Code", "Open terminal here", "Open with the default app",
                              "Extract to this folder", "Zip each item", "Convert to WebP", "Run with Python"}));
  // A template's text names the program it would use, taken from the page's list. With no match
  // for the first template the row asks the user to pick, and is marked as placeholder.
  EXPECT_EQ(rows[4].text, "unzip");
  EXPECT_EQ(rows[7].text, "python3");
  EXPECT_EQ(rows[1].text, "pick the program yourself");
  EXPECT_TRUE(rows[1].placeholder);
}

TEST_F(CommandTemplates, UseLinuxProgramsAndNeverOverwriteOnExtract) {
  // The list is chosen to force decisions: there is python but no python3, and `open` is present
  // beside xdg-open to see that it is not picked.
  const std::vector<fs::Executable> found = {{"python", "/usr/bin/python"},
                                             {"x-terminal-emulator", "/usr/bin/x-terminal-emulator"},
                                             {"xdg-open", "/usr/bin/xdg-open"},
                                             {"open", "/usr/bin/open"},
                                             {"unzip", "/usr/bin/unzip"}};
  store::CustomCommandStore store;
  // New ids are built from this counter, so the first command made is "c7".
  store.next_id = 7;
  std::vector<store::CustomCommand> made;
  for (const CommandTemplate& tpl : command_templates()) {
    const std::string id = add_command_from_template(store, tpl, found);
    // The command is copied out, because adding the next one may move the store's elements and
    // leave a kept pointer dangling.
    made.push_back(*store::find_custom_command(store.commands, id));
  }
  ASSERT_EQ(made.size(), 7u);
  EXPECT_EQ(made[0].id, "c7");
  for (const auto& c : made) {
    EXPECT_NE(c.exec, "/usr/bin/open") << c.label;  // openvt on this system
    // Templates come ready to use: switched on and without a confirmation step.
    EXPECT_TRUE(c.enabled && !c.confirm) << c.label;
  }
  EXPECT_EQ(made[0].exec, "");  // no VS Code: the user picks the program

  EXPECT_EQ(made[1].exec, "/usr/bin/x-terminal-emulator");
  // The terminal gets no arguments, and the command is offered on empty space, where no item is
  // selected.
  EXPECT_TRUE(made[1].args.empty());
  EXPECT_EQ(made[1].on, store::kShowOnBackground);

  EXPECT_EQ(made[2].exec, "/usr/bin/xdg-open");
  EXPECT_EQ(made[2].args, std::vector<std::string>{"%1"});
  // %1 stands for one item, so each selected item needs its own process to be opened.
  EXPECT_TRUE(made[2].each);

  // `-n` makes unzip skip files that already exist, and `-d` names the folder to extract into,
  // here the one that holds the archive.
  EXPECT_EQ(made[3].args, (std::vector<std::string>{"-n", "%1", "-d", "%D"}));
  EXPECT_EQ(made[3].match, std::vector<std::string>{"*.zip"});
  EXPECT_TRUE(made[3].console);

  EXPECT_EQ(made[5].match.size(), 6u);
  EXPECT_EQ(made[6].exec, "/usr/bin/python");  // python3 missing: the next name
}

}  // namespace
}  // namespace quorin::ui
