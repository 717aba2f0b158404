#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "store/settings/hide_rules.h"

namespace quorin::testing {

// A hide rule: a global "Hide" wildcard unless told otherwise.
inline store::HideRule hide_rule(std::string pattern, std::uint8_t scope = 0, std::string folder = {},
                                 bool show = false, bool regex = false) {
  store::HideRule r;
  r.scope = scope;
  r.folder = std::move(folder);
  r.pattern = std::move(pattern);
  r.show = show;
  r.regex = regex;
  return r;
}

}  // namespace quorin::testing
