/*
 * Turns a custom command and the clicked items into the processes to start. Each invocation first
 * settles its items and working folder, then expands the arguments one by one, a "%*" argument
 * growing into one per item. Shell scripts are the exception: their places stay empty until the
 * other arguments are known, and bind_scripts then fills them with references to positional
 * parameters and appends the values. Finally the program name is expanded.
 */
#include "ops/commands/command_expansion.h"

#include <algorithm>
#include <iterator>

#include "fs/locations/path_utils.h"
#include "ops/commands/command_item_paths.h"
#include "ops/commands/command_placeholders.h"
#include "ops/commands/shell_script_binding.h"

namespace quorin::ops {

namespace {

// The view points into the caller's item, which must outlive it.
std::optional<std::string_view> first_item(const InvocationValues& values) {
  if (values.items.empty()) return std::nullopt;
  return values.items.front();
}

// The value of "%c", none when it has none; "%%" and unknown letters are
// handled by the caller.
std::optional<std::string> placeholder_value(char c, const InvocationValues& values,
                                             std::optional<std::string_view> item) {
  const auto first = first_item(values);
  const auto as_text = [](std::optional<std::string_view> v) {
    return v ? std::optional<std::string>(*v) : std::nullopt;
  };
  switch (c) {
    case '1': return as_text(first);
    // Has a value only while expand_argument walks the items; elsewhere the callers pass none.
    case '*': return as_text(item);
    case 'D': return first ? as_text(item_parent(*first)) : std::nullopt;
    case 'N': {
      if (!first) return std::nullopt;
      const auto name = item_file_name(*first);
      return name ? std::optional<std::string>(fs::file_stem_or_name(*name)) : std::nullopt;
    }
    case 'E': {
      if (!first) return std::nullopt;
      const auto name = item_file_name(*first);
      return name ? as_text(fs::path_extension(*name)) : std::nullopt;
    }
    case 'V': return as_text(values.folder);
    case 'W': return as_text(values.working);
    default: return std::nullopt;
  }
}

// These values are names without a folder, so they may begin with "-" and look like an option.
bool is_bare_name_letter(char c) { return c == 'N' || c == 'E'; }

// The value of a placeholder inside a script: every item for "%*".
std::vector<std::string> script_value(ScriptPlaceholder placeholder, const InvocationValues& values) {
  // In a script "%*" gives all items at once, each as its own value, where an ordinary argument is
  // repeated per item instead.
  if (placeholder.letter == '*') return {values.items.begin(), values.items.end()};
  auto value = placeholder_value(placeholder.letter, values, std::nullopt);
  if (!value) return {};
  if (placeholder.word_start && is_bare_name_letter(placeholder.letter)) return {bare_name_argument(*value)};
  return {std::move(*value)};
}

// Fills in the scripts of `call`, whose places in `arguments` are
// `places`, and appends the values they refer to as the shell's
// positional parameters: after the operands the command gives itself
// (from `operands_at` on), behind a $0 (sh) or "--" (fish) when it gives
// none.
void bind_scripts(const ShellScriptCall& call, std::span<const std::string> templates, const InvocationValues& values,
                  std::span<const std::size_t> places, std::size_t operands_at, std::vector<std::string>& arguments) {
  // Counts expanded operands, not template ones, because the parameter numbers depend on what the
  // shell really receives.
  const std::size_t given = arguments.size() - operands_at;
  ScriptParameters parameters;
  if (call.quoting == ShellQuoting::fish) {
    parameters.first = given + 1;
  } else {
    // With operands a and b, sh sees a as $0 and b as $1, so the first added value is $2; fish
    // counts both in $argv, so there it is 3. With none, the name or "--" pushed below leaves 1 in
    // either shell.
    parameters.first = given == 0 ? 1 : given;  // the first operand is $0
  }
  const ScriptValues script_values = [&](ScriptPlaceholder placeholder) { return script_value(placeholder, values); };
  for (std::size_t k = 0; k < places.size(); ++k) {
    // The k-th place belongs to the k-th script, so call.scripts has to be in argument order, as
    // the places are.
    const ScriptSpot& spot = call.scripts[k];
    const std::string_view text = templates[spot.index];
    // Text before the script's offset is copied as it stands, with no placeholders expanded.
    arguments[places[k]] = std::string(text.substr(0, spot.offset)) +
                           bind_script_placeholders(text.substr(spot.offset), call.quoting, parameters, script_values);
  }
  // Scripts that refer to no values leave the argument list without an extra $0 or "--".
  if (parameters.values.empty()) return;
  if (given == 0) arguments.push_back(call.quoting == ShellQuoting::fish ? "--" : call.shell);
  std::ranges::move(parameters.values, std::back_inserter(arguments));
}

}  // namespace

std::string expand_template(std::string_view text, const InvocationValues& values,
                            std::optional<std::string_view> item) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '%' || i + 1 == text.size()) {
      out += c;
      continue;
    }
    // Consumes the letter as well, so "%%1" gives the text "%1" and not the first item. Inserted
    // values are not scanned again.
    const char next = text[++i];
    if (next == '%') {
      out += '%';
    } else if (is_placeholder_letter(next)) {
      auto value = placeholder_value(next, values, item);
      // Tests the output, not the position in the template: in "%E%N" the name still begins the
      // text when there is no extension. With the name "-a", "%N.txt" gives "./-a.txt", but "x%N"
      // gives "x-a".
      if (value && out.empty() && is_bare_name_letter(next)) value = bare_name_argument(*value);
      if (value) out += *value;
    } else {
      out += '%';
      out += next;
    }
  }
  return out;
}

std::vector<std::string> expand_argument(std::string_view text, const InvocationValues& values) {
  std::vector<std::string> out;
  if (!text_uses_placeholder(text, '*')) {
    out.push_back(expand_template(text, values, std::nullopt));
    return out;
  }
  out.reserve(values.items.size());
  // For items a and b, "--in=%*" gives "--in=a" and "--in=b".
  for (const std::string& item : values.items) out.push_back(expand_template(text, values, item));
  return out;
}

CommandInvocation build_command_invocation(const store::CustomCommand& command, const CommandContext& context,
                                           bool per_item, std::size_t index) {
  std::span<const std::string> items = context.items;
  // Narrowing the span makes "%1" and "%*" both mean this one item.
  if (per_item) items = index < items.size() ? items.subspan(index, 1) : std::span<const std::string>();

  CommandInvocation invocation;
  if (context.folder) {
    invocation.working_folder = *context.folder;
  } else if (!items.empty()) {
    if (const auto parent = item_parent(items.front())) invocation.working_folder = std::string(*parent);
  }

  InvocationValues values{.items = items};
  if (context.folder) values.folder = *context.folder;
  // A view into the invocation's own string, so the working folder must be settled before this and
  // stay unchanged during expansion.
  if (invocation.working_folder) values.working = *invocation.working_folder;

  // A shell's script is filled in last, once the operands after it are
  // known; every other argument expands where it stands.
  const auto call = find_shell_scripts(command.exec, command.args);
  std::vector<std::size_t> script_places;
  std::optional<std::size_t> operands_at;
  for (std::size_t i = 0; i < command.args.size(); ++i) {
    // Records a place in the output, which differs from i once a "%*" has grown or vanished. Given
    // the arguments "-c", a script using "%1", and "%*" with items a and b, the output is "-c", an
    // empty place, a, b; operands start at 2, and the script's value is appended as parameter $2.
    if (call && i == call->operands) operands_at = invocation.arguments.size();
    if (call && std::ranges::find(call->scripts, i, &ScriptSpot::index) != call->scripts.end()) {
      script_places.push_back(invocation.arguments.size());
      invocation.arguments.emplace_back();
      continue;
    }
    for (std::string& expanded : expand_argument(command.args[i], values)) {
      invocation.arguments.push_back(std::move(expanded));
    }
  }
  if (call) {
    // When no operand was reached, the end of the list stands in, which makes the operand count
    // zero.
    bind_scripts(*call, command.args, values, script_places, operands_at.value_or(invocation.arguments.size()),
                 invocation.arguments);
  }
  std::vector<std::string> program = expand_argument(command.exec, values);
  // A program text with "%*" and no items expands to nothing, and the unexpanded text is used;
  // with several items only the first expansion counts.
  invocation.program = program.empty() ? command.exec : std::move(program.front());
  return invocation;
}

std::vector<CommandInvocation> command_invocations(const store::CustomCommand& command,
                                                   const CommandContext& context) {
  std::vector<CommandInvocation> invocations;
  // Without `each` there is one invocation even when no items are selected, as for a click on
  // empty space.
  if (!command.each) {
    invocations.push_back(build_command_invocation(command, context, false, 0));
    return invocations;
  }
  invocations.reserve(context.items.size());
  for (std::size_t i = 0; i < context.items.size(); ++i) {
    invocations.push_back(build_command_invocation(command, context, true, i));
  }
  return invocations;
}

}  // namespace quorin::ops
