#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::platform {

// What the desktop says about input and display, read from the X server:
// the XSETTINGS manager first, then the X resources. Absent values mean the
// desktop did not say.
struct DesktopSettings {
  std::optional<std::uint32_t> double_click_ms;  // Net/DoubleClickTime
  std::optional<double> dpi;                     // Xft/DPI, else the Xft.dpi resource
  std::optional<std::string> icon_theme_name;    // Net/IconThemeName
};

// Read once per process from $DISPLAY; empty without an X server.
const DesktopSettings& desktop_settings();

// The double-click interval the program uses: the desktop's value clamped to
// 200..1500 ms, 500 ms when it gave none.
std::uint32_t double_click_interval_ms(const DesktopSettings& settings);

// The display scale: dpi / 96, 1 when unknown; kept within 0.5..4.
double display_scale(const DesktopSettings& settings);

// Parsers for the two sources, exposed for tests.
DesktopSettings parse_xsettings(std::string_view property_bytes);
std::optional<double> parse_xft_dpi(std::string_view resource_manager);

}  // namespace quorin::platform
