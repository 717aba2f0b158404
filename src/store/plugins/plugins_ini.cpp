/*
 * Converts the plug-in state table to and from its line-based text. Writing leaves out entries
 * equal to the default, which a missing entry stands for anyway, and reading keeps only the lines
 * that parse. The revision is not part of the text.
 */
#include "store/plugins/plugins_ini.h"

#include <array>

#include "base/text.h"
#include "store/config/key_lines.h"
#include "store/config/line_words.h"

namespace quorin::store {
namespace {

constexpr std::string_view kPluginsHeader =
    "# quorin 预览插件表（每插件启用态 + 装失败记名）\n"
    "# p = <enabled 0|1> <failed_version|-> <插件 id>\n";

// A failed version alone is enough to keep an entry in the file, even when the plug-in is enabled.
bool is_default(const PluginState& state) { return state.enabled && !state.failed_version; }

// "<flag> <failed version> <id>", split at single blanks.
void read_plugin_line(PluginStateTable& table, std::string_view value) {
  // Two splits fill these fields and leave the id as the remainder: "0 1.2 foo.bar" gives flag
  // "0", version "1.2" and id "foo.bar".
  std::array<std::string_view, 2> fields;
  for (std::string_view& field : fields) {
    const SplitOnce split = split_at_blank(value);
    if (!split.rest) return;
    field = split.head;
    value = *split.rest;
  }
  const auto& [flag, version] = fields;
  if (flag != "0" && flag != "1") return;
  const std::string_view id = base::trim(value);
  if (!is_valid_plugin_id(id)) return;
  table.states.insert_or_assign(
      std::string(id),
      PluginState{.enabled = flag == "1",
                  .failed_version = version == "-" ? std::nullopt : std::optional<std::string>(version)});
}

}  // namespace

std::string plugin_states_text(const PluginStateTable& table) {
  std::string out(kPluginsHeader);
  for (const auto& [id, state] : table.states) {
    if (is_default(state)) continue;
    out += "p = ";
    out += state.enabled ? '1' : '0';
    out += ' ';
    // The dash holds the place of a missing version, so that the id stays the third part of the
    // line.
    out += state.failed_version.value_or("-");
    out += ' ';
    out += id;
    out += '\n';
  }
  return out;
}

PluginStateTable read_plugin_states(std::string_view text) {
  PluginStateTable table;
  for (const KeyLine& line : key_lines(text)) {
    if (line.key == "p") read_plugin_line(table, line.value);
  }
  return table;
}

}  // namespace quorin::store
