/*
 * Keeps a constant table of ready-made commands and turns an entry into a filled command in the
 * store. Adding one draws a fresh id from the store, looks for the entry's program among the
 * executables the caller passes in, splits the argument and pattern strings with the store's own
 * functions and appends the result. The table holds only views, so the command copies or parses
 * what it needs and keeps no tie to its template.
 */
#include "ui/overlays/palette/pages/custom_commands/command_templates.h"

#include <algorithm>
#include <utility>

#include "i18n/text_lookup.h"
#include "store/commands/command_args.h"

namespace quorin::ui {

namespace {

using i18n::TextId;
using store::kShowOnBackground;
using store::kShowOnFiles;
using store::kShowOnFolders;

// The templates hold spans over these arrays, so the arrays need static storage and must outlive
// the table.
constexpr std::string_view kCode[] = {"code"};
// The desktop's terminal starts its shell in the working folder, which is
// the folder that was right-clicked.
constexpr std::string_view kTerminal[] = {"x-terminal-emulator"};
constexpr std::string_view kXdgOpen[] = {"xdg-open"};
constexpr std::string_view kUnzip[] = {"unzip"};
constexpr std::string_view kZip[] = {"zip"};
constexpr std::string_view kFfmpeg[] = {"ffmpeg"};
constexpr std::string_view kPython[] = {"python3", "python"};

constexpr std::uint8_t kItems = kShowOnFiles | kShowOnFolders;

// The entries are positional: label, programs, args, match, on, each, console. The two closing
// flags are therefore each and then console.
constexpr std::array kTemplates = {
    CommandTemplate{TextId::uc_tpl_open_vscode, kCode, "%*", "", kItems, false, false},
    CommandTemplate{TextId::uc_tpl_terminal_here, kTerminal, "", "", kShowOnBackground, false, false},
    // xdg-open takes one item at a time.
    CommandTemplate{TextId::uc_tpl_open_default, kXdgOpen, "%1", "", kItems, true, false},
    // -n: never overwrite what is already in the folder.
    CommandTemplate{TextId::uc_tpl_extract_here, kUnzip, "-n %1 -d %D", "*.zip", kShowOnFiles, true, true},
    CommandTemplate{TextId::uc_tpl_zip_each, kZip, "-r %D/%N.zip %1", "", kItems, true, true},
    CommandTemplate{TextId::uc_tpl_to_webp, kFfmpeg, "-i %1 -y %D/%N.webp", "*.png;*.jpg;*.jpeg;*.bmp;*.tif;*.tiff",
                    kShowOnFiles, true, true},
    CommandTemplate{TextId::uc_tpl_run_python, kPython, "%1", "*.py", kShowOnFiles, true, true},
};

}  // namespace

std::span<const CommandTemplate> command_templates() { return kTemplates; }

std::optional<fs::Executable> find_template_program(const CommandTemplate& tpl,
                                                    std::span<const fs::Executable> executables) {
  // The template's names drive the outer loop, so their order decides: if the executables list
  // python before python3, python3 is still returned. Names have to match exactly.
  for (const std::string_view name : tpl.programs) {
    const auto found = std::ranges::find(executables, name, &fs::Executable::name);
    if (found != executables.end()) return *found;
  }
  return std::nullopt;
}

store::CustomCommand command_from_template(const CommandTemplate& tpl, std::string id,
                                           std::span<const fs::Executable> executables) {
  store::CustomCommand command;
  command.id = std::move(id);
  command.label = std::string(i18n::tr(tpl.label));
  if (const auto program = find_template_program(tpl, executables)) command.exec = program->path;
  command.args = store::split_command_args(tpl.args);
  command.match = store::split_match_patterns(tpl.match);
  command.on = tpl.on;
  command.each = tpl.each;
  command.console = tpl.console;
  command.confirm = false;
  command.enabled = true;
  return command;
}

std::string add_command_from_template(store::CustomCommandStore& store, const CommandTemplate& tpl,
                                      std::span<const fs::Executable> executables) {
  // The id is passed on as a copy because it is also the return value.
  std::string id = store::new_command_id(store, 'c');
  store.commands.push_back(command_from_template(tpl, id, executables));
  return id;
}

}  // namespace quorin::ui
