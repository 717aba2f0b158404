/*
 * Holds three process-wide values, each behind its own mutex, and filters the adapter list for
 * display. Getters return copies, so callers work without a lock and may hold a value that has
 * since been replaced. No function takes two locks, so there is no lock order to keep.
 */
#include "gpu/adapter_registry.h"

#include <algorithm>
#include <mutex>

#include "gpu/adapter.h"

namespace quorin::gpu {

namespace {

template <typename T>
struct Slot {
  std::mutex mutex;
  T value{};
};

Slot<std::optional<std::string>>& preferred_slot() {
  // Built on the first call, which the language makes thread-safe, so the slot can be used from
  // any thread without set-up.
  static Slot<std::optional<std::string>> slot;
  return slot;
}

Slot<std::optional<std::vector<AdapterEntry>>>& enumerated_slot() {
  static Slot<std::optional<std::vector<AdapterEntry>>> slot;
  return slot;
}

Slot<std::optional<std::string>>& active_slot() {
  static Slot<std::optional<std::string>> slot;
  return slot;
}

}  // namespace

std::optional<std::string> preferred_adapter() {
  auto& s = preferred_slot();
  std::lock_guard lock(s.mutex);
  return s.value;
}

void set_preferred_adapter(std::optional<std::string> name) {
  auto& s = preferred_slot();
  std::lock_guard lock(s.mutex);
  s.value = std::move(name);
}

std::vector<AdapterEntry> collect_adapters(std::span<const std::shared_ptr<Adapter>> adapters) {
  std::vector<AdapterEntry> list;
  for (const auto& adapter : adapters) {
    const AdapterInfo& info = adapter->info();
    if (info.type == DeviceType::Cpu) continue;
    // Two identical cards share a name and give one entry, with the type of the first.
    const bool seen = std::ranges::any_of(list, [&](const AdapterEntry& e) { return e.name == info.name; });
    if (!seen) list.push_back({info.name, info.type});
  }
  return list;
}

std::vector<AdapterEntry> enumerated_adapters() {
  auto& s = enumerated_slot();
  std::lock_guard lock(s.mutex);
  return s.value.value_or(std::vector<AdapterEntry>{});
}

bool publish_enumerated_adapters(std::vector<AdapterEntry> adapters) {
  auto& s = enumerated_slot();
  std::lock_guard lock(s.mutex);
  // An empty list also counts as published and blocks later ones, because the test is on the
  // optional and not on its contents.
  if (s.value) return false;
  s.value = std::move(adapters);
  return true;
}

std::optional<std::string> active_adapter_name() {
  auto& s = active_slot();
  std::lock_guard lock(s.mutex);
  return s.value;
}

void set_active_adapter_name(std::string name) {
  auto& s = active_slot();
  std::lock_guard lock(s.mutex);
  s.value = std::move(name);
}

}  // namespace quorin::gpu
