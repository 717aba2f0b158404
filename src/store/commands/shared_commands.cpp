#include "store/commands/shared_commands.h"

#include "store/dirty_save.h"

#include <string>

#include <fmt/format.h>

#include "base/exit_log.h"
#include "store/app_data.h"
#include "store/commands/commands_ini.h"

namespace quorin::store {

namespace {

void replace_command_store(std::optional<CustomCommandStore> store) {
  SharedCommands& shared = shared_commands();
  std::unique_lock lock(shared.mutex);
  shared.store = std::move(store);
  shared.dirty.store(false, std::memory_order_release);
}

}  // namespace

SharedCommands& shared_commands() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* shared = new SharedCommands();
  return *shared;
}

bool custom_commands_dirty() { return shared_commands().dirty.load(std::memory_order_acquire); }

void install_custom_commands(CustomCommandStore store) { replace_command_store(std::move(store)); }

void load_custom_commands() {
  const std::optional<std::string> text = read_app_file_for_line_reader(kCommandsFileName);
  install_custom_commands(text ? read_commands_ini(*text) : CustomCommandStore{});
}

void save_custom_commands() {
  // A failed write keeps the change pending and is logged by the shared step.
  (void)save_when_dirty(shared_commands().dirty, "save_custom_commands", kCommandsFileName, [] {
    return read_custom_commands([](const CustomCommandStore& store) { return format_commands_ini(store); });
  });
}

void reset_custom_commands_for_tests() { replace_command_store(std::nullopt); }

}  // namespace quorin::store
