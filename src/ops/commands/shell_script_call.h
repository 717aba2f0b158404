#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::ops {

// How a shell quotes, which decides how a value is referred to from inside
// its script.
enum class ShellQuoting : std::uint8_t {
  posix = 0,   // sh, dash: '…', "…", \, $( ), ` `
  ansi_c = 1,  // bash, zsh, ksh: as posix, and $'…' with backslash escapes
  fish = 2,    // fish: '…' and "…" with their own escapes, ( ) substitutions, $argv
};

// One script in a command's argument templates.
struct ScriptSpot {
  std::size_t index = 0;   // the argument template that holds it
  std::size_t offset = 0;  // bytes of that template before the script ("--command=", "-c" of "-lc…")
  bool operator==(const ScriptSpot&) const = default;
};

// A shell that a command's arguments hand scripts to with "-c".
struct ShellScriptCall {
  ShellQuoting quoting = ShellQuoting::posix;
  std::string shell{};                // the shell as written, which names a script's $0
  std::vector<ScriptSpot> scripts{};  // in template order; more than one only for fish
  std::size_t operands = 0;           // the first template that is an argument of the scripts
  bool operator==(const ShellScriptCall&) const = default;
};

// The shell a program name starts, by its file name (sh, bash, dash, zsh,
// ksh, fish); none for any other program.
std::optional<ShellQuoting> shell_quoting(std::string_view program);

// The scripts when `program` (or the program "env" runs, past its options
// and NAME=value settings) is a shell given "-c": for sh and its kin the
// first operand after the options, for fish the value of each "-c" or
// "--command" option. None when no argument is a shell's script.
std::optional<ShellScriptCall> find_shell_scripts(std::string_view program, std::span<const std::string> args);

}  // namespace quorin::ops
