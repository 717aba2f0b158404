/*
 * Drives custom commands through the launch decision with a starter that records runs, so no
 * process is created. The number of processes a run needs decides whether it starts at once, asks
 * first or is refused, and a command can also demand a confirmation of its own. A run held back by
 * the dialog reaches the recorder when the dialog is accepted and is dropped when it is dismissed.
 * The commands sit in a shared store that the fixture fills before a test and resets after it.
 */
#include "ui/window/actions/run_custom_command.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/commands/command_args.h"
#include "store/commands/shared_commands.h"
#include "ui/overlays/commands/in_english.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// The runs a command would start, kept instead of started.
struct RecordingStarter {
  // Held by shared pointer because the starter captures it by value: a copy kept until the dialog
  // is accepted still appends to the list the test reads.
  std::shared_ptr<std::vector<ops::CommandRun>> runs = std::make_shared<std::vector<ops::CommandRun>>();
  ops::CommandStarter starter() const {
    return [runs = runs](ops::CommandRun run) { runs->push_back(std::move(run)); };
  }
};

ops::CommandContext files(std::size_t n) {
  ops::CommandContext context;
  for (std::size_t i = 0; i < n; ++i) context.items.push_back("/d/f" + std::to_string(i));
  context.folder = "/d";
  return context;
}

class RunCustomCommandTest : public InEnglish {
 protected:
  void SetUp() override {
    InEnglish::SetUp();
    store::CustomCommandStore store;
    store.commands.push_back(command("each", true, false));
    store.commands.push_back(command("once", false, false));
    store.commands.push_back(command("ask", false, true));
    store::install_custom_commands(std::move(store));
  }
  // Reverse of SetUp. Without the reset the three commands would stay installed for later tests in
  // the same process.
  void TearDown() override {
    store::reset_custom_commands_for_tests();
    InEnglish::TearDown();
  }

  static store::CustomCommand command(std::string id, bool each, bool confirm) {
    store::CustomCommand c;
    c.id = id;
    c.label = "Label " + id;
    c.exec = "/usr/bin/tool";
    // %* takes all items of one process, so two files under a command that is not per item give -v
    // /d/f0 /d/f1.
    c.args = store::split_command_args("-v %*");
    c.each = each;
    c.confirm = confirm;
    c.console = each;
    c.on = store::kShowOnFiles;
    return c;
  }

  UiState ui;
  RecordingStarter recorder;
};

TEST_F(RunCustomCommandTest, StartsAtOnceUpToTwentyProcesses) {
  // Twenty is the largest count that starts without a question; one more opens the dialog in the
  // next test.
  EXPECT_TRUE(run_custom_command(ui, "each", files(20), recorder.starter()));
  ASSERT_EQ(recorder.runs->size(), 1u);
  EXPECT_EQ(recorder.runs->at(0).name, "Label each");
  EXPECT_EQ(recorder.runs->at(0).invocations.size(), 20u);
  EXPECT_TRUE(recorder.runs->at(0).console);
  EXPECT_FALSE(ui.confirm_dialog.open);
  EXPECT_TRUE(ui.toasts.toasts.empty());
}

TEST_F(RunCustomCommandTest, AsksBeforeTwentyOneAndStartsOnAccept) {
  EXPECT_TRUE(run_custom_command(ui, "each", files(21), recorder.starter()));
  EXPECT_TRUE(recorder.runs->empty());
  ASSERT_TRUE(ui.confirm_dialog.open);
  EXPECT_EQ(ui.confirm_dialog.kind, ConfirmKind::run_many_processes);
  EXPECT_EQ(ui.confirm_dialog.title, "This will start 21 processes. Continue?");
  EXPECT_EQ(ui.confirm_dialog.hint_text, std::optional<std::string>("One process per selected item."));

  // The starter is not passed again here: the dialog kept the prepared run, and accepting it
  // produces the 21 invocations.
  EXPECT_TRUE(accept_confirm_dialog(ui));
  ASSERT_EQ(recorder.runs->size(), 1u);
  EXPECT_EQ(recorder.runs->at(0).invocations.size(), 21u);

  // Two hundred still asks rather than refusing.
  EXPECT_TRUE(run_custom_command(ui, "each", files(200), recorder.starter()));
  ASSERT_TRUE(ui.confirm_dialog.open);
  EXPECT_EQ(ui.confirm_dialog.title, "This will start 200 processes. Continue?");
  EXPECT_TRUE(ui.toasts.toasts.empty());
}

TEST_F(RunCustomCommandTest, RefusesAboveTwoHundredProcesses) {
  // The result is true although nothing starts. It also is when the dialog opens, so true does not
  // mean that a process was started.
  EXPECT_TRUE(run_custom_command(ui, "each", files(201), recorder.starter()));
  EXPECT_TRUE(recorder.runs->empty());
  EXPECT_FALSE(ui.confirm_dialog.open);
  ASSERT_EQ(ui.toasts.toasts.size(), 1u);
  EXPECT_EQ(ui.toasts.toasts[0].kind, ToastKind::Error);
  EXPECT_EQ(ui.toasts.toasts[0].message,
            "Too many items selected (201). Switch the command to “one process for all selected items” (%*).");

  // The same selection as one process for all items runs.
  EXPECT_TRUE(run_custom_command(ui, "once", files(201), recorder.starter()));
  ASSERT_EQ(recorder.runs->size(), 1u);
  // -v plus 201 paths in a single process. The limit counts processes, not items, which is why
  // this selection passes.
  EXPECT_EQ(recorder.runs->at(0).invocations.at(0).arguments.size(), 202u);
}

TEST_F(RunCustomCommandTest, AConfirmedCommandShowsItsFirstCommandLine) {
  EXPECT_TRUE(run_custom_command(ui, "ask", files(2), recorder.starter()));
  EXPECT_TRUE(recorder.runs->empty());
  ASSERT_TRUE(ui.confirm_dialog.open);
  EXPECT_EQ(ui.confirm_dialog.kind, ConfirmKind::run_command);
  EXPECT_EQ(ui.confirm_dialog.title, "About to run: Label ask");
  // The executable and its arguments are joined by the visible separator U+241F, so the boundary
  // between two paths can be told from a space inside one.
  EXPECT_EQ(ui.confirm_dialog.hint_text, std::optional<std::string>("/usr/bin/tool\u241F-v\u241F/d/f0\u241F/d/f1"));

  EXPECT_TRUE(dismiss_confirm_dialog(ui));
  EXPECT_TRUE(recorder.runs->empty());
}

TEST_F(RunCustomCommandTest, UnknownCommandsAndEmptyRunsDoNothing) {
  EXPECT_FALSE(run_custom_command(ui, "missing", files(1), recorder.starter()));
  // A known command with no items has nothing to run and reports false, just like an unknown id.
  EXPECT_FALSE(run_custom_command(ui, "each", files(0), recorder.starter()));
  EXPECT_TRUE(recorder.runs->empty());
  EXPECT_FALSE(ui.confirm_dialog.open);
}

}  // namespace
}  // namespace quorin::ui
