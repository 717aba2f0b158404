#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ops/commands/shell_script_call.h"

namespace quorin::ops {

// A placeholder met in a script, and whether it begins a shell word (where
// a value that starts with "-" would read as an option).
struct ScriptPlaceholder {
  char letter = 0;
  bool word_start = false;
};

// The values one placeholder stands for: none when it has no value,
// several for "%*".
using ScriptValues = std::function<std::vector<std::string>(ScriptPlaceholder)>;

// Positional parameters the scripts of one call refer to, numbered from
// `first` ($1 … for sh, $argv[1] … for fish) in the order of `values`.
struct ScriptParameters {
  std::size_t first = 1;
  std::vector<std::string> values{};
};

// `script` with each placeholder replaced by references to positional
// parameters, quoted for the place it stands in (outside quotes, inside
// double, single or $'…' quotes, in a substitution), so that a value is
// never read as shell code and never split or globbed. Each value is added
// to `parameters` once; a value met again is referred to again. "%%"
// becomes "%", and any other "%" stays, as in every other argument.
std::string bind_script_placeholders(std::string_view script, ShellQuoting quoting, ScriptParameters& parameters,
                                     const ScriptValues& values);

}  // namespace quorin::ops
