/*
 * Turns a command id and a context into a finished plan, then picks one of four outcomes by the
 * number of processes and the command's confirm flag: nothing, a refusal toast, a question, or an
 * immediate start. A question carries the planned run inside its accept step, so what starts is
 * what was asked about, even if the stored command is edited meanwhile.
 */
#include "ui/window/actions/run_custom_command.h"

#include <optional>
#include <string>
#include <utility>

#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"
#include "ops/commands/command_expansion.h"
#include "ops/commands/command_line_text.h"
#include "store/commands/shared_commands.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// Holds all that is needed after the store has been read: the run to start and whether the command
// wants a confirmation.
struct RunPlan {
  ops::CommandRun run;
  bool confirm = false;
};

// Expands the command while the store is being read and returns the plan by value, so the pointer
// to the stored command is not used outside the callback. An unknown id gives none.
std::optional<RunPlan> plan_run(std::string_view id, const ops::CommandContext& context) {
  return store::read_custom_commands([&](const store::CustomCommandStore& store) -> std::optional<RunPlan> {
    const store::CustomCommand* command = store::find_custom_command(store.commands, id);
    if (command == nullptr) return std::nullopt;
    return RunPlan{.run = {.name = command->label,
                           .invocations = ops::command_invocations(*command, context),
                           .console = command->console},
                   .confirm = command->confirm};
  });
}

std::string command_count_text(i18n::PluralTextId id, std::size_t n) {
  return i18n::fill_placeholder(i18n::tr_plural(id, n), "n", std::to_string(n));
}

// The accept step of a confirmation: starts the run it was asked about.
std::function<void(UiState&)> start_on_accept(ops::CommandRun run, const ops::CommandStarter& start) {
  // Both the run and the starter are captured by value, since the dialog is answered after
  // run_custom_command has returned and its references may be gone.
  return [run = std::move(run), start](UiState&) { start(run); };
}

}  // namespace

bool run_custom_command(UiState& ui, std::string_view id, const ops::CommandContext& context,
                        const ops::CommandStarter& start) {
  std::optional<RunPlan> plan = plan_run(id, context);
  if (!plan) return false;
  // Counted before the run is moved into an accept step below.
  const std::size_t n = plan->run.invocations.size();
  if (n == 0) return false;

  if (n > kMaxCommandProcesses) {
    push_toast(ui.toasts, ToastKind::Error,
               i18n::fill_placeholder(i18n::tr(i18n::TextId::toast_usercmd_too_many), "n", std::to_string(n)));
    return true;
  }
  // With the limits of 20 and 200, 20 processes pass on, 21 to 200 ask here, and 201 was refused
  // above. This question replaces the command's own confirmation, so nobody is asked twice.
  if (n > kQuietCommandProcesses) {
    open_confirm_dialog(ui, ConfirmKind::run_many_processes,
                        command_count_text(i18n::PluralTextId::confirm_usercmd_many_title, n),
                        std::string(i18n::tr(i18n::TextId::confirm_usercmd_each_hint)),
                        start_on_accept(std::move(plan->run), start));
    return true;
  }
  if (plan->confirm) {
    std::string title = i18n::fill_placeholder(i18n::tr(i18n::TextId::confirm_usercmd_title), "name", plan->run.name);
    // The front exists because n is at least 1 here. Title and body are built before the run is
    // moved from; with several invocations the body shows only the first.
    std::string body = ops::command_line_text(plan->run.invocations.front());
    open_confirm_dialog(ui, ConfirmKind::run_command, std::move(title), std::move(body),
                        start_on_accept(std::move(plan->run), start));
    return true;
  }
  start(std::move(plan->run));
  return true;
}

}  // namespace quorin::ui
