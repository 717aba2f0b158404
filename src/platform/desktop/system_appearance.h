#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::platform {

// Whether the desktop prefers light or dark windows.
enum class Appearance : std::uint8_t { none = 0, light = 1, dark = 2 };

// How long the desktop gets to answer: start-up waits for it before the
// first frame.
inline constexpr std::chrono::milliseconds kAppearanceReplyLimit{250};

// The settings portal's "color-scheme" value: 1 prefers dark, 2 prefers
// light, anything else states no preference.
Appearance appearance_of_color_scheme(std::uint32_t color_scheme);

// The session bus to ask: DBUS_SESSION_BUS_ADDRESS as given, else the
// per-user socket "bus" in XDG_RUNTIME_DIR when it exists, else none. Never
// starts a bus: an address whose transport would start a program counts as
// none.
std::optional<std::string> session_bus_address();

// Asks the desktop portal on the bus at `bus_address` for its color scheme,
// within `limit` in all. No bus, no portal, an error or no answer in time
// give none.
Appearance read_appearance_from_bus(std::string_view bus_address, std::chrono::milliseconds limit);

// The desktop's preference on the user's session bus (none without one).
Appearance system_appearance(std::chrono::milliseconds limit = kAppearanceReplyLimit);

}  // namespace quorin::platform
