#pragma once

// Which adapter a device is tried on first, and the report of the one that
// gave the device.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gpu/adapter.h"
#include "gpu/types.h"

namespace quorin::gpu {

class Surface;

// Names (part of) the adapter to try before all others.
inline constexpr const char* kAdapterOverrideEnv = "QUORIN_GPU_ADAPTER";

// Integrated GPU 0, discrete 1, virtual 2, other 3, CPU 4.
std::uint8_t adapter_type_rank(DeviceType type);

// The adapters to try, in order: the one the override variable names, the
// preferred one, then the rest by rank (stable). With a surface, adapters
// that cannot present to it are dropped. Names match by case-sensitive
// substring; the first match in enumeration order counts.
std::vector<std::shared_ptr<Adapter>> order_adapters(std::span<const std::shared_ptr<Adapter>> adapters,
                                                     const Surface* surface);

enum class AdapterChoiceReason : std::uint8_t { ForcedEnv, PrefNamed, SoftwareFallback, Selected };

// "forced-env", "pref-named", "software-fallback", "selected".
std::string_view adapter_choice_reason_name(AdapterChoiceReason reason);
AdapterChoiceReason adapter_choice_reason(const AdapterInfo& info);

// "[gpu] <reason>: <name> | backend = <backend> | type = <type> | driver = <driver> <info>\n"
std::string adapter_choice_line(AdapterChoiceReason reason, const AdapterInfo& info);

// Writes the choice line to standard error (with a warning first when only
// software rendering is left) and records the adapter as the active one.
void report_adapter_choice(const Adapter& adapter);

}  // namespace quorin::gpu
