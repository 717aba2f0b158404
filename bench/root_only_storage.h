#pragma once

// The Storage section of a benchmark's sidebar: the root alone, never
// hidden, with no usage figures, probes or icons, so that the measured
// frames do not depend on this machine's mounts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/chrome/sidebar/storage_rows.h"

namespace quorin::bench {

inline ui::StorageSources root_only_storage() {
  return ui::StorageSources{.roots = [] { return std::vector<std::string>{"/"}; },
                            .hidden = [](std::string_view) { return false; },
                            .usage = [](std::string_view) { return std::nullopt; },
                            .probe = [](const std::vector<std::string>&) {},
                            .icon = [](std::string_view) { return std::nullopt; },
                            .devices = [] { return std::vector<fs::PortableDevice>{}; }};
}

}  // namespace quorin::bench
