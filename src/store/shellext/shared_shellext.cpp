/*
 * Owns the process's single ShellExtTable and ties it to its file. Loading parses the text and
 * replaces the table; saving turns the table back into text through save_when_dirty, driven by the
 * store's dirty flag.
 */
#include "store/shellext/shared_shellext.h"

#include <optional>
#include <string>

#include "store/app_data.h"
#include "store/dirty_save.h"
#include "store/shellext/shellext_ini.h"

namespace quorin::store {

RevisedStore<ShellExtTable>& shared_shell_extensions() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new RevisedStore<ShellExtTable>();
  return *value;
}

bool shell_extensions_dirty() { return shared_shell_extensions().dirty(); }

void load_shell_extensions() {
  const std::optional<std::string> text = read_app_file_by_lines(kShellExtFileName);
  shared_shell_extensions().replace(read_shellext_table(text.value_or(std::string())));
}

std::expected<void, std::string> save_shell_extensions() {
  RevisedStore<ShellExtTable>& store = shared_shell_extensions();
  return save_when_dirty(store.dirty_flag(), "save_shell_extensions", kShellExtFileName, [&store] {
    // The text is returned by value, so nothing refers to the table once read has returned.
    return store.read([](const ShellExtTable& table) { return shellext_table_text(table); });
  });
}

void reset_shell_extensions_for_tests() { shared_shell_extensions().replace({}); }

}  // namespace quorin::store
