#include "ops/commands/command_expansion.h"

#include "fs/locations/path_utils.h"
#include "ops/commands/command_item_paths.h"
#include "ops/commands/command_placeholders.h"

namespace quorin::ops {

namespace {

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

bool is_placeholder_letter(char c) {
  switch (c) {
    case '1':
    case '*':
    case 'D':
    case 'N':
    case 'E':
    case 'V':
    case 'W': return true;
    default: return false;
  }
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
    const char next = text[++i];
    if (next == '%') {
      out += '%';
    } else if (is_placeholder_letter(next)) {
      if (auto value = placeholder_value(next, values, item)) out += *value;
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
  for (const std::string& item : values.items) out.push_back(expand_template(text, values, item));
  return out;
}

CommandInvocation build_command_invocation(const store::CustomCommand& command, const CommandContext& context,
                                           bool per_item, std::size_t index) {
  std::span<const std::string> items = context.items;
  if (per_item) items = index < items.size() ? items.subspan(index, 1) : std::span<const std::string>();

  CommandInvocation invocation;
  if (context.folder) {
    invocation.working_folder = *context.folder;
  } else if (!items.empty()) {
    if (const auto parent = item_parent(items.front())) invocation.working_folder = std::string(*parent);
  }

  InvocationValues values{.items = items};
  if (context.folder) values.folder = *context.folder;
  if (invocation.working_folder) values.working = *invocation.working_folder;

  for (const std::string& arg : command.args) {
    for (std::string& expanded : expand_argument(arg, values)) invocation.arguments.push_back(std::move(expanded));
  }
  std::vector<std::string> program = expand_argument(command.exec, values);
  invocation.program = program.empty() ? command.exec : std::move(program.front());
  return invocation;
}

std::vector<CommandInvocation> command_invocations(const store::CustomCommand& command,
                                                   const CommandContext& context) {
  std::vector<CommandInvocation> invocations;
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
