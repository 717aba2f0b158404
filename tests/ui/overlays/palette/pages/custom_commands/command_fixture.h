#pragma once

#include <optional>
#include <string>
#include <utility>

#include "store/commands/custom_command.h"

namespace quorin::testing {

// A command shown on files that runs "/usr/bin/tool", filed under `parent`
// when given.
inline store::CustomCommand user_command(std::string id, std::string label,
                                         std::optional<std::string> parent = std::nullopt) {
  store::CustomCommand c;
  c.id = std::move(id);
  c.label = std::move(label);
  c.parent = std::move(parent);
  c.exec = "/usr/bin/tool";
  c.on = store::kShowOnFiles;
  return c;
}

}  // namespace quorin::testing
