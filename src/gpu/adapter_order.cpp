/*
 * Ranks the adapters for device creation and explains the one that was used. The environment
 * variable and the stored preference both go through the same cleaning and substring match, in the
 * ordering and again in the reason, so the two agree while neither setting changes. Reporting also
 * writes the adapter's name to the registry.
 */
#include "gpu/adapter_order.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/log.h"
#include "gpu/adapter_registry.h"

namespace quorin::gpu {

namespace {

// A set, non-empty name text to look for, or none.
std::optional<std::string> wanted_name(std::optional<std::string> text) {
  // An empty text would be found in every name and so would match the first adapter; it counts as
  // no wish at all.
  if (!text || text->empty()) return std::nullopt;
  return text;
}

std::optional<std::string> override_name() {
  // The result is null when the variable is unset, and a string must not be built from null.
  const char* value = std::getenv(kAdapterOverrideEnv);
  return wanted_name(value ? std::optional<std::string>(value) : std::nullopt);
}

bool names(const std::optional<std::string>& wanted, const AdapterInfo& info) {
  return wanted && info.name.find(*wanted) != std::string::npos;
}

// The first adapter in enumeration order whose name contains `wanted`.
std::shared_ptr<Adapter> first_named(std::span<const std::shared_ptr<Adapter>> adapters,
                                     const std::optional<std::string>& wanted) {
  for (const auto& adapter : adapters) {
    if (names(wanted, adapter->info())) return adapter;
  }
  return nullptr;
}

void move_to_front(std::vector<std::shared_ptr<Adapter>>& list, const std::shared_ptr<Adapter>& adapter) {
  auto it = std::ranges::find(list, adapter);
  // The rotation shifts the adapters before it back by one and keeps their order. An adapter that
  // is not in the list, such as one dropped for the surface, changes nothing.
  if (it != list.end()) std::rotate(list.begin(), it, it + 1);
}

}  // namespace

std::uint8_t adapter_type_rank(DeviceType type) {
  switch (type) {
    case DeviceType::IntegratedGpu: return 0;
    case DeviceType::DiscreteGpu: return 1;
    case DeviceType::VirtualGpu: return 2;
    case DeviceType::Other: return 3;
    case DeviceType::Cpu: return 4;
  }
  // Reached only by a value outside the enumerators, which ranks like Other.
  return 3;
}

std::vector<std::shared_ptr<Adapter>> order_adapters(std::span<const std::shared_ptr<Adapter>> adapters,
                                                     const Surface* surface) {
  std::vector<std::shared_ptr<Adapter>> kept;
  for (const auto& adapter : adapters) {
    if (!surface || adapter->can_present(*surface)) kept.push_back(adapter);
  }
  // Stability keeps enumeration order between adapters of one rank, for example two discrete GPUs.
  std::ranges::stable_sort(kept, {}, [](const auto& a) { return adapter_type_rank(a->info().type); });
  // Both names are looked up in the full list, not in `kept`. When the first match cannot present,
  // no later match takes its place.
  const auto env_match = first_named(adapters, override_name());
  const auto preferred_match = first_named(adapters, wanted_name(preferred_adapter()));
  // The stronger wish moves last, so it ends up in front. With A, B, C, a preferred B and an
  // override naming C, the list becomes B, A, C and then C, B, A.
  if (preferred_match) move_to_front(kept, preferred_match);
  if (env_match) move_to_front(kept, env_match);
  return kept;
}

std::string_view adapter_choice_reason_name(AdapterChoiceReason reason) {
  switch (reason) {
    case AdapterChoiceReason::ForcedEnv: return "forced-env";
    case AdapterChoiceReason::PrefNamed: return "pref-named";
    case AdapterChoiceReason::SoftwareFallback: return "software-fallback";
    case AdapterChoiceReason::Selected: break;
  }
  return "selected";
}

// The names are tested before the type, so a CPU adapter that the user asked for by name is
// reported as such and brings no software warning.
AdapterChoiceReason adapter_choice_reason(const AdapterInfo& info) {
  if (names(override_name(), info)) return AdapterChoiceReason::ForcedEnv;
  if (names(wanted_name(preferred_adapter()), info)) return AdapterChoiceReason::PrefNamed;
  if (info.type == DeviceType::Cpu) return AdapterChoiceReason::SoftwareFallback;
  return AdapterChoiceReason::Selected;
}

std::string adapter_choice_line(AdapterChoiceReason reason, const AdapterInfo& info) {
  std::string line = "[gpu] ";
  line += adapter_choice_reason_name(reason);
  line += ": " + info.name + " | backend = " + info.backend + " | type = ";
  line += device_type_name(info.type);
  line += " | driver = " + info.driver + " " + info.driver_info + "\n";
  return line;
}

void report_adapter_choice(const Adapter& adapter) {
  const AdapterInfo& info = adapter.info();
  const AdapterChoiceReason reason = adapter_choice_reason(info);
  if (reason == AdapterChoiceReason::SoftwareFallback) {
    base::log_warn(
        "[gpu] 硬件显卡均不可用（未枚举到，或建 device 全部失败），降级到软件渲染——UI 会很慢，请检查/更新显卡驱动");
  }
  const std::string line = adapter_choice_line(reason, info);
  std::fwrite(line.data(), 1, line.size(), stderr);
  set_active_adapter_name(info.name);
}

}  // namespace quorin::gpu
