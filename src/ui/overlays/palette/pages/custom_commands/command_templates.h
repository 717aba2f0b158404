#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fs/locations/path_utils.h"
#include "i18n/text_id.h"
#include "store/commands/custom_command.h"

namespace quorin::ui {

// A ready-made command of the settings page's "Common commands".
struct CommandTemplate {
  i18n::TextId label{};
  std::span<const std::string_view> programs{};  // the first one found is used
  std::string_view args{};                       // as in commands.ini
  std::string_view match{};                      // ";"-separated, empty for any name
  std::uint8_t on = 0;
  bool each = false;
  bool console = false;
};

// The seven templates, in the page's order.
std::span<const CommandTemplate> command_templates();

// The first of the template's programs among those found on the computer.
std::optional<fs::Executable> find_template_program(const CommandTemplate& tpl,
                                                    std::span<const fs::Executable> executables);

// A command filled from the template with the given id: its program's path
// (empty when none was found, so the user picks one), not confirmed,
// enabled.
store::CustomCommand command_from_template(const CommandTemplate& tpl, std::string id,
                                           std::span<const fs::Executable> executables);

// Adds the template as a new command with a fresh "c" id and returns the id.
std::string add_command_from_template(store::CustomCommandStore& store, const CommandTemplate& tpl,
                                      std::span<const fs::Executable> executables);

}  // namespace quorin::ui
