#pragma once

// The process-wide adapter facts shared by the warm-up thread, window
// creation, the settings page and the reports: the preferred adapter name
// (the `gpu_adapter` setting), the adapter list found at start-up and the
// adapter in use. Each slot has its own lock, held only to copy or replace.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gpu/types.h"

namespace quorin::gpu {

class Adapter;

struct AdapterEntry {
  std::string name;
  DeviceType type = DeviceType::Other;
  bool operator==(const AdapterEntry&) const = default;
};

std::optional<std::string> preferred_adapter();
void set_preferred_adapter(std::optional<std::string> name);

// The adapters worth listing: CPU adapters and names seen before are left out.
std::vector<AdapterEntry> collect_adapters(std::span<const std::shared_ptr<Adapter>> adapters);

// The list published at start-up; empty until then.
std::vector<AdapterEntry> enumerated_adapters();
// Publishes the list unless one was published before (the first stays).
// Returns whether this list was taken.
bool publish_enumerated_adapters(std::vector<AdapterEntry> adapters);

std::optional<std::string> active_adapter_name();
void set_active_adapter_name(std::string name);

}  // namespace quorin::gpu
