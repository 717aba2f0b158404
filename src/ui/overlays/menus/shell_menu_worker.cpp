/*
 * Runs the worker thread that supplies a menu's system items and carries out the chosen ones. The
 * start functions pick real services for the target, make the channels and hand one end to a
 * detached thread. That thread sends its list once, then loops over requests until the request
 * channel ends. The action list stays with the worker, so the menu refers to an action by index
 * only.
 */
#include "ui/overlays/menus/shell_menu_worker.h"

#include <utility>

#include "base/named_thread.h"
#include "ui/overlays/menus/shell_menu_actions.h"
#include "ui/overlays/menus/system_item_list.h"
#include "ui/overlays/menus/system_menu_cache.h"

namespace quorin::ui {
namespace {

constexpr std::string_view kDeleteCommand = "delete";

// A missing service, no content and an empty path list all count as nothing to paste.
bool clipboard_has_items(const ShellMenuServices& services) {
  if (!services.read_clipboard) return false;
  const auto content = services.read_clipboard();
  return content && !content->paths.empty();
}

void serve(const ShellMenuRequest& request, const std::vector<MacShellAction>& actions, const ShellMenuTarget& target,
           const ShellMenuServices& services) {
  if (const auto* activate = std::get_if<ShellActivate>(&request)) {
    // The index comes from the menu and is checked before use: with 9 actions, 8 runs and 9 is
    // ignored.
    if (activate->index < actions.size()) run_shell_action(actions[activate->index], target, services);
    return;
  }
  const auto& command = std::get<ShellCommand>(request);
  // A folder target ignores the delete command, so the folder behind a blank area is not trashed.
  if (command.name == kDeleteCommand && std::holds_alternative<ShellSelection>(target)) {
    run_shell_action(MacShellAction::MoveToTrash, target, services);
  }
}

}  // namespace

void ctxmenu_macos_main(ShellMenuTarget target, ShellMenuWorkerEnd end, const std::function<void()>& wake,
                        const ShellMenuServices& services) {
  SystemItemList list = build_system_items(target, clipboard_has_items(services));
  // This must come before the reply, which moves the items out of `list`; the actions remain for
  // serving.
  remember_system_menu_items(
      std::holds_alternative<ShellSelection>(target) ? store::MenuKind::files : store::MenuKind::background, list);
  // A menu already gone has closed the reply channel: the list is dropped.
  (void)end.replies->try_send(ShellMenuReply{std::move(list.items)});
  if (wake) wake();
  // Requests sent before the menu let go are still served.
  while (std::optional<ShellMenuRequest> request = end.requests->recv()) {
    // The next request waits until this one returns.
    serve(*request, list.actions, target, services);
  }
  end.replies->close();
}

std::optional<ShellMenuLink> spawn_ctxmenu_macos(ShellMenuTarget target, std::function<void()> wake,
                                                 ShellMenuServices services) {
  auto [link, end] = make_shell_menu_channels();
  const bool started = base::spawn_detached(
      "ctxmenu-macos", [target = std::move(target), end = std::move(end), wake = std::move(wake),
                        services = std::move(services)]() mutable {
        // `wake` and `services` are passed by reference and live in the closure for the whole run.
        ctxmenu_macos_main(std::move(target), std::move(end), wake, services);
      });
  // Returning here destroys `link`, which closes the channels.
  if (!started) return std::nullopt;
  // A structured binding is not moved implicitly and the link cannot be copied, so the move is
  // spelled out.
  return std::move(link);
}

std::optional<ShellMenuLink> shell_menu_for_items(std::vector<std::string> paths, std::function<void()> wake) {
  // The services take a copy of `wake` here, before the original is moved into the worker.
  ShellMenuServices services = system_shell_menu_services(wake);
  return spawn_ctxmenu_macos(ShellSelection{std::move(paths)}, std::move(wake), std::move(services));
}

std::optional<ShellMenuLink> shell_menu_for_folder(std::string folder, std::function<void()> wake) {
  ShellMenuServices services = system_shell_menu_services(wake);
  return spawn_ctxmenu_macos(ShellFolder{std::move(folder)}, std::move(wake), std::move(services));
}

std::optional<ShellMenuLink> start_shell_menu(ShellMenuTarget target, std::function<void()> wake) {
  if (auto* selection = std::get_if<ShellSelection>(&target)) {
    return shell_menu_for_items(std::move(selection->paths), std::move(wake));
  }
  return shell_menu_for_folder(std::move(std::get<ShellFolder>(target).path), std::move(wake));
}

}  // namespace quorin::ui
