#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorin::ui {

// The hide items of a file menu: "hide_only", "hide_under", "hide_global"
// and "hide_ext" add rules hiding the targets' names (the first target's
// extension for "hide_ext"); "unhide" drops the plain rules that hide the
// first target's name there and, when it is still hidden, adds a rule
// showing it in its folder. Whether the rules changed (the activity log has
// a "rule_hide" or "rule_show" entry then, and config.ini is due to be
// written).
bool run_hide_rule_action(std::string_view id, const std::vector<std::string>& targets);

// "hide_storage" adds the storage roots among the targets to the hidden
// storage list, "unhide_storage" takes them off; whether the list changed
// (config.ini is due to be written then).
bool run_hidden_storage_action(std::string_view id, const std::vector<std::string>& targets);

}  // namespace quorin::ui
