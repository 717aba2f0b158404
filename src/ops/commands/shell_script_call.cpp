#include "ops/commands/shell_script_call.h"

#include <algorithm>
#include <array>

#include "ops/commands/command_item_paths.h"

namespace quorin::ops {

namespace {

using Args = std::span<const std::string>;

std::string_view program_name(std::string_view program) {
  const auto name = item_file_name(program);
  return name ? *name : program;
}

bool is_option(std::string_view arg) { return arg.size() > 1 && (arg[0] == '-' || arg[0] == '+'); }

// The index of the program "env" runs from `i` on: past its options (those
// that take a value take the next argument when it is not attached), then
// its NAME=value settings. None when there is none, or when "-S" would split a
// text of its own into the command line.
std::optional<std::size_t> env_program(Args args, std::size_t i) {
  constexpr std::array kLongWithValue = {std::string_view("--unset"), std::string_view("--chdir")};
  bool options = true;
  for (; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "-") {
      // the same as -i
    } else if (options && arg.starts_with("--")) {
      if (arg.starts_with("--split-string")) return std::nullopt;
      if (std::ranges::find(kLongWithValue, arg) != kLongWithValue.end()) ++i;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      for (std::size_t k = 1; k < arg.size(); ++k) {
        if (arg[k] == 'S') return std::nullopt;
        if (arg[k] == 'u' || arg[k] == 'C') {
          if (k + 1 == arg.size()) ++i;  // the value is the next argument
          break;
        }
      }
    } else if (arg.find('=') != std::string_view::npos) {
      options = false;  // options come before the settings
    } else {
      return i;
    }
  }
  return std::nullopt;
}

// sh and its kin: options until the first operand, which is the script
// when one of them was "c"; "-o"/"-O" and two of bash's long options take
// the next argument.
std::optional<ShellScriptCall> posix_scripts(ShellScriptCall call, Args args, std::size_t i) {
  constexpr std::array kLongWithValue = {std::string_view("--rcfile"), std::string_view("--init-file")};
  bool command = false;
  for (; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--" || arg == "-") {
      ++i;
      break;
    }
    if (!is_option(arg)) break;
    if (arg.starts_with("--")) {
      if (std::ranges::find(kLongWithValue, arg) != kLongWithValue.end()) ++i;
      continue;
    }
    const std::size_t taken = static_cast<std::size_t>(std::ranges::count(arg, 'o') + std::ranges::count(arg, 'O'));
    command = command || (arg[0] == '-' && arg.find('c') != std::string_view::npos);
    i += taken;
  }
  if (!command || i >= args.size()) return std::nullopt;
  call.scripts.push_back({.index = i});
  call.operands = i + 1;
  return call;
}

// fish: "-c"/"--command" take the script as their value, which may be
// attached ("-cSCRIPT", "--command=SCRIPT"); several run one after the
// other. Options end at the first operand.
std::optional<ShellScriptCall> fish_scripts(ShellScriptCall call, Args args, std::size_t i) {
  constexpr std::string_view kShortWithValue = "cCdofp";
  constexpr std::array kLongWithValue = {std::string_view("--init-command"), std::string_view("--debug"),
                                         std::string_view("--debug-output"), std::string_view("--features"),
                                         std::string_view("--profile"), std::string_view("--profile-startup")};
  constexpr std::string_view kCommand = "--command";
  for (; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg.size() < 2 || arg[0] != '-') break;
    if (arg.starts_with("--")) {
      if (arg == kCommand) {
        if (i + 1 < args.size()) call.scripts.push_back({.index = i + 1});
        ++i;
      } else if (arg.starts_with(kCommand) && arg[kCommand.size()] == '=') {
        call.scripts.push_back({.index = i, .offset = kCommand.size() + 1});
      } else if (std::ranges::find(kLongWithValue, arg) != kLongWithValue.end()) {
        ++i;
      }
      continue;
    }
    for (std::size_t k = 1; k < arg.size(); ++k) {
      if (kShortWithValue.find(arg[k]) == std::string_view::npos) continue;
      const bool attached = k + 1 < arg.size();
      if (arg[k] == 'c') {
        if (attached) {
          call.scripts.push_back({.index = i, .offset = k + 1});
        } else if (i + 1 < args.size()) {
          call.scripts.push_back({.index = i + 1});
        }
      }
      if (!attached) ++i;
      break;
    }
  }
  if (call.scripts.empty()) return std::nullopt;
  call.operands = std::min(i, args.size());
  return call;
}

}  // namespace

std::optional<ShellQuoting> shell_quoting(std::string_view program) {
  const std::string_view name = program_name(program);
  if (name == "sh" || name == "dash") return ShellQuoting::posix;
  if (name == "bash" || name == "zsh" || name == "ksh") return ShellQuoting::ansi_c;
  if (name == "fish") return ShellQuoting::fish;
  return std::nullopt;
}

std::optional<ShellScriptCall> find_shell_scripts(std::string_view program, std::span<const std::string> args) {
  std::size_t next = 0;  // the first argument of `program`
  while (program_name(program) == "env") {
    const auto found = env_program(args, next);
    if (!found) return std::nullopt;
    program = args[*found];
    next = *found + 1;
  }
  const auto quoting = shell_quoting(program);
  if (!quoting) return std::nullopt;
  ShellScriptCall call{.quoting = *quoting, .shell = std::string(program)};
  if (*quoting == ShellQuoting::fish) return fish_scripts(std::move(call), args, next);
  return posix_scripts(std::move(call), args, next);
}

}  // namespace quorin::ops
