/*
 * Reads double-click time, icon theme and DPI from the X server and turns them into values the
 * program can use. desktop_settings runs read_from_x once: it fetches the XSETTINGS property,
 * parses it, and asks the X resources for a DPI only if the property gave none. Settings that are
 * not found stay unset, and double_click_interval_ms and display_scale supply defaults and limits
 * for them.
 */
#include "platform/desktop/desktop_settings.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace quorin::platform {

namespace {

// Builds the number from its most significant byte down, so little-endian input is read from the
// last byte back: 01 00 00 00 gives 1. The caller must have checked that four bytes are there.
std::uint32_t read_u32(std::string_view b, std::size_t at, bool big_endian) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    const auto byte = static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(big_endian ? i : 3 - i)]);
    v = (v << 8) | byte;
  }
  return v;
}

std::uint16_t read_u16(std::string_view b, std::size_t at, bool big_endian) {
  const auto b0 = static_cast<std::uint8_t>(b[at]), b1 = static_cast<std::uint8_t>(b[at + 1]);
  return big_endian ? static_cast<std::uint16_t>((b0 << 8) | b1) : static_cast<std::uint16_t>((b1 << 8) | b0);
}

// Rounds up to a multiple of 4, the alignment of names and strings in the property: 5 becomes 8,
// and 8 stays 8.
std::size_t pad4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

std::optional<std::string> read_xsettings_property(Display* dpy) {
  const std::string selection = "_XSETTINGS_S" + std::to_string(DefaultScreen(dpy));
  const Atom sel = XInternAtom(dpy, selection.c_str(), False);
  const Window owner = XGetSelectionOwner(dpy, sel);
  // No owner means that no settings manager is running for this screen.
  if (owner == None) return std::nullopt;
  const Atom prop = XInternAtom(dpy, "_XSETTINGS_SETTINGS", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, rest = 0;
  unsigned char* data = nullptr;
  // The length is counted in 4-byte units, so 1 << 20 asks for at most 4 MiB.
  if (XGetWindowProperty(dpy, owner, prop, 0, 1 << 20, False, prop, &type, &format, &count, &rest, &data) != Success ||
      data == nullptr) {
    return std::nullopt;
  }
  // Copied because Xlib's buffer is released on the next line.
  std::string bytes(reinterpret_cast<const char*>(data), count);
  XFree(data);
  return bytes;
}

DesktopSettings read_from_x() {
  DesktopSettings out;
  Display* dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) return out;
  if (auto bytes = read_xsettings_property(dpy)) out = parse_xsettings(*bytes);
  if (!out.dpi) {
    // The resource text belongs to the display connection, so it is parsed before the display is
    // closed.
    if (const char* resources = XResourceManagerString(dpy)) out.dpi = parse_xft_dpi(resources);
  }
  XCloseDisplay(dpy);
  return out;
}

}  // namespace

DesktopSettings parse_xsettings(std::string_view b) {
  DesktopSettings out;
  // The header takes 12 bytes, with the number of settings at offset 8.
  if (b.size() < 12) return out;
  const bool big = b[0] == 'B';
  const std::uint32_t n = read_u32(b, 8, big);
  std::size_t at = 12;
  for (std::uint32_t i = 0; i < n; ++i) {
    // Sizes are checked before the reads, so a property cut short, or a count that is too high,
    // ends the loop and keeps what was found so far.
    if (at + 4 > b.size()) break;
    const auto type = static_cast<std::uint8_t>(b[at]);
    const std::uint16_t name_len = read_u16(b, at + 2, big);
    at += 4;
    if (at + pad4(name_len) + 4 > b.size()) break;
    const std::string_view name = b.substr(at, name_len);
    // "Xft/DPI" has 7 characters, so the step is 8 bytes for the padded name and 4 for the serial.
    at += pad4(name_len) + 4;  // name, then the serial
    if (type == 0) {           // integer
      if (at + 4 > b.size()) break;
      const auto value = static_cast<std::int32_t>(read_u32(b, at, big));
      at += 4;
      if (name == "Net/DoubleClickTime" && value > 0) out.double_click_ms = static_cast<std::uint32_t>(value);
      // The value is in 1024ths of a DPI: 98304 gives 96.
      if (name == "Xft/DPI" && value > 0) out.dpi = value / 1024.0;
    } else if (type == 1) {  // string
      if (at + 4 > b.size()) break;
      const std::uint32_t len = read_u32(b, at, big);
      at += 4;
      // Compared with the bytes left rather than by adding to `at`. The padded step below may
      // still pass the end, which the check at the top of the loop catches.
      if (len > b.size() - at) break;
      if (name == "Net/IconThemeName" && len > 0) out.icon_theme_name = std::string(b.substr(at, len));
      at += pad4(len);
    } else if (type == 2) {  // colour
      at += 8;
    } else {
      // The size of an unknown type is not known, so the next setting cannot be located and
      // parsing stops.
      break;
    }
  }
  return out;
}

std::optional<double> parse_xft_dpi(std::string_view resources) {
  constexpr std::string_view kKey = "Xft.dpi:";
  for (std::size_t pos = 0; pos < resources.size();) {
    // The last line may lack a newline; `min` then turns npos into the end of the text.
    const std::size_t end = std::min(resources.find('\n', pos), resources.size());
    std::string_view line = resources.substr(pos, end - pos);
    pos = end + 1;
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    double value = 0;
    auto [p, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    // A value that is not a positive number does not end the search; a later Xft.dpi line can
    // still supply one.
    if (ec == std::errc{} && value > 0) return value;
  }
  return std::nullopt;
}

const DesktopSettings& desktop_settings() {
  // Read on the first call only, so changes made on the desktop later are not seen by this
  // process.
  static const DesktopSettings settings = read_from_x();
  return settings;
}

std::uint32_t double_click_interval_ms(const DesktopSettings& settings) {
  if (!settings.double_click_ms) return 500;
  // 100 is raised to 200 and 2000 is cut to 1500, so an extreme setting cannot make
  // double-clicking impractical.
  return std::clamp<std::uint32_t>(*settings.double_click_ms, 200, 1500);
}

double display_scale(const DesktopSettings& settings) {
  if (!settings.dpi) return 1.0;
  // 96 DPI is scale 1, so 144 gives 1.5, while 480 would give 5 and is held at 4.
  return std::clamp(*settings.dpi / 96.0, 0.5, 4.0);
}

}  // namespace quorin::platform
