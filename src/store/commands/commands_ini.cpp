#include "store/commands/commands_ini.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/text.h"
#include "base/utf8.h"
#include "store/commands/command_args.h"
#include "store/config/key_value_line.h"

namespace quorin::store {

namespace {

constexpr std::string_view kCommandsHeader =
    "# quorin 自定义右键命令（可手编辑，坏块将被忽略）。\n"
    "# 占位符：%1 首个选中项 · %* 所有选中项(展开成多个参数) · %V 当前目录视图 ·\n"
    "#         %W 工作目录 · %D %1 所在目录 · %N 文件名(去扩展名) · %E 扩展名 · %% 字面量 %\n"
    "# mode = once（一个进程拿全部选中项）| each（每个选中项各起一个进程）\n";

constexpr std::string_view kCommandPrefix = "cmd.";
constexpr std::string_view kGroupPrefix = "group.";

struct ShowOnWord {
  std::string_view word;
  std::uint8_t flag;
};
constexpr ShowOnWord kShowOnWords[] = {
    {"file", kShowOnFiles}, {"dir", kShowOnFolders}, {"background", kShowOnBackground}};

std::string show_on_text(std::uint8_t on) {
  std::string text;
  for (const ShowOnWord& w : kShowOnWords) {
    if ((on & w.flag) == 0) continue;
    if (!text.empty()) text += ',';
    text += w.word;
  }
  return text;
}

std::uint8_t parse_show_on(std::string_view text) {
  std::uint8_t on = 0;
  for (std::size_t pos = 0; pos <= text.size();) {
    const std::size_t comma = std::min(text.find(',', pos), text.size());
    const std::string_view word = base::trim(text.substr(pos, comma - pos));
    for (const ShowOnWord& w : kShowOnWords) {
      if (word == w.word) on |= w.flag;
    }
    pos = comma + 1;
  }
  return on;
}

// The key-value lines of one block; the first value of a key counts.
class BlockValues {
 public:
  void add(std::string_view key, std::string_view value) {
    if (!get(key)) values_.emplace_back(key, value);
  }
  std::optional<std::string_view> get(std::string_view key) const {
    for (const auto& [k, v] : values_) {
      if (k == key) return v;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::pair<std::string_view, std::string_view>> values_;
};

enum class BlockKind : std::uint8_t { none, command, group };

struct CommandBlock {
  BlockKind kind = BlockKind::none;
  std::string_view id;
  BlockValues values;
  // A line of the block is not text: the whole block goes, since a command
  // that lost one of its lines could run otherwise than its author wrote.
  bool damaged = false;
};

bool is_header_line(std::string_view line) { return line.size() >= 2 && line.starts_with('[') && line.ends_with(']'); }

std::optional<CommandGroup> group_of(const CommandBlock& block) {
  const auto label = block.values.get("label");
  if (!label || label->empty()) return std::nullopt;
  return CommandGroup{std::string(block.id), std::string(*label)};
}

std::optional<CustomCommand> command_of(const CommandBlock& block) {
  const BlockValues& v = block.values;
  const auto label = v.get("label");
  if (!label || label->empty()) return std::nullopt;
  const auto on_text = v.get("on");
  const std::uint8_t on = on_text ? parse_show_on(*on_text) : 0;
  if (on == 0) return std::nullopt;
  CustomCommand command;
  command.id = std::string(block.id);
  command.label = std::string(*label);
  command.exec = std::string(v.get("exec").value_or(""));
  if (const auto parent = v.get("parent"); parent && !parent->empty()) command.parent = std::string(*parent);
  if (const auto args = v.get("args")) command.args = split_command_args(*args);
  if (const auto match = v.get("match")) command.match = split_match_patterns(*match);
  command.each = v.get("mode") == "each";
  command.console = v.get("console") == "show";
  command.confirm = v.get("confirm") == "1";
  command.enabled = v.get("enabled") != "0";
  command.on = on;
  return command;
}

void keep_block(const CommandBlock& block, CustomCommandStore& store) {
  if (block.kind == BlockKind::group) {
    if (auto group = group_of(block)) store.groups.push_back(std::move(*group));
  } else if (block.kind == BlockKind::command) {
    if (auto command = command_of(block)) store.commands.push_back(std::move(*command));
  }
}

// The number an id carries after its first character, when that rest is
// nothing but a decimal number.
std::optional<std::uint64_t> id_number(std::string_view id) {
  if (id.size() < 2) return std::nullopt;
  const std::string_view digits = id.substr(1);
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// Keeps the first group of each id, then drops the commands whose id a kept
// group or an earlier command holds, and lifts commands out of groups that
// are not there. Empty ids are left for give_empty_ids_fresh_ones.
void settle_ids(CustomCommandStore& store) {
  std::set<std::string, std::less<>> taken;
  const auto repeated = [&](const std::string& id) { return !id.empty() && !taken.insert(id).second; };
  std::erase_if(store.groups, [&](const CommandGroup& g) { return repeated(g.id); });
  std::set<std::string, std::less<>> group_ids = taken;
  std::erase_if(store.commands, [&](const CustomCommand& c) { return repeated(c.id); });
  for (CustomCommand& command : store.commands) {
    if (command.parent && !group_ids.contains(*command.parent)) command.parent.reset();
  }
}

// One above the largest number of a kept id; it stays at the largest
// number there is rather than wrap to ids in use (new_command_id then takes
// the next free one).
std::uint64_t next_id_after(const CustomCommandStore& store) {
  std::optional<std::uint64_t> largest;
  const auto consider = [&](std::string_view id) {
    if (const auto n = id_number(id)) largest = std::max(largest.value_or(0), *n);
  };
  for (const CommandGroup& g : store.groups) consider(g.id);
  for (const CustomCommand& c : store.commands) consider(c.id);
  if (!largest) return 0;
  return *largest == std::numeric_limits<std::uint64_t>::max() ? *largest : *largest + 1;
}

// A block with an empty id ("[cmd.]") would share it with every other such
// block, and the settings page finds commands by id: each gets an id of its
// own, as if made in the program.
void give_empty_ids_fresh_ones(CustomCommandStore& store) {
  for (CommandGroup& group : store.groups) {
    if (group.id.empty()) group.id = new_command_id(store, 'g');
  }
  for (CustomCommand& command : store.commands) {
    if (command.id.empty()) command.id = new_command_id(store, 'c');
  }
}

}  // namespace

std::string format_commands_ini(const CustomCommandStore& store) {
  std::string out(kCommandsHeader);
  for (const CommandGroup& group : store.groups) {
    out += "\n[group." + group.id + "]\n";
    append_key_value_line(out, "label", group.label);
  }
  for (const CustomCommand& command : store.commands) {
    out += "\n[cmd." + command.id + "]\n";
    if (command.parent) append_key_value_line(out, "parent", *command.parent);
    append_key_value_line(out, "label", command.label);
    append_key_value_line(out, "exec", command.exec);
    if (!command.args.empty()) append_key_value_line(out, "args", join_command_args(command.args));
    append_key_value_line(out, "on", show_on_text(command.on));
    if (!command.match.empty()) append_key_value_line(out, "match", join_match_patterns(command.match));
    append_key_value_line(out, "mode", command.each ? "each" : "once");
    append_key_value_line(out, "console", command.console ? "show" : "hide");
    append_key_value_line(out, "confirm", command.confirm ? "1" : "0");
    append_key_value_line(out, "enabled", command.enabled ? "1" : "0");
  }
  return out;
}

CustomCommandStore read_commands_ini(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());

  CustomCommandStore store;
  CommandBlock block;
  const auto close_block = [&] {
    if (!block.damaged) keep_block(block, store);
    block = CommandBlock{};
  };

  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = base::trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line.starts_with('#')) continue;
    if (!base::is_valid_utf8(line)) {
      // A header that is not text still ends the block before it; its own
      // lines then belong to no block.
      if (is_header_line(line)) {
        close_block();
      } else {
        block.damaged = true;
      }
      continue;
    }
    if (is_header_line(line)) {
      close_block();
      const std::string_view name = line.substr(1, line.size() - 2);
      if (name.starts_with(kCommandPrefix)) {
        block.kind = BlockKind::command;
        block.id = base::trim(name.substr(kCommandPrefix.size()));
      } else if (name.starts_with(kGroupPrefix)) {
        block.kind = BlockKind::group;
        block.id = base::trim(name.substr(kGroupPrefix.size()));
      }
      continue;
    }
    if (block.kind == BlockKind::none) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    block.values.add(base::trim(line.substr(0, eq)), base::trim(line.substr(eq + 1)));
  }
  close_block();

  settle_ids(store);
  store.next_id = next_id_after(store);
  give_empty_ids_fresh_ones(store);
  return store;
}

}  // namespace quorin::store
