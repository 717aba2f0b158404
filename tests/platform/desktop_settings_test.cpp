/*
 * Builds an XSETTINGS property byte by byte and checks what parse_xsettings reads from it, then
 * how the results become a double-click interval and a display scale. The remaining checks cover
 * the Xft.dpi text form and the values used when a setting is absent or out of range.
 */
#include "platform/desktop/desktop_settings.h"

#include <string>

#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

// One XSETTINGS record in little-endian order.
void put_u32(std::string& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// Padding counts from the start of the whole buffer, so a record must begin at a multiple of four;
// that is why string values are padded by hand below.
void put_name(std::string& b, char type, std::string_view name) {
  b.push_back(type);
  b.push_back(0);
  b.push_back(static_cast<char>(name.size() & 0xFF));
  b.push_back(static_cast<char>(name.size() >> 8));
  b.append(name);
  while (b.size() % 4 != 0) b.push_back(0);
  put_u32(b, 0);  // serial
}

TEST(DesktopSettings, ReadsDoubleClickDpiAndIconThemeFromXsettings) {
  std::string b = "l";
  b.append(3, '\0');
  put_u32(b, 1);  // serial
  put_u32(b, 4);  // four settings
  put_name(b, 1, "Gtk/CursorThemeName");
  put_u32(b, 5);
  b.append("Adwai");
  b.append(3, '\0');
  put_name(b, 1, "Net/IconThemeName");
  put_u32(b, 7);
  b.append("Papirus");
  b.append(1, '\0');
  put_name(b, 0, "Net/DoubleClickTime");
  put_u32(b, 250);
  put_name(b, 0, "Xft/DPI");
  // DPI is stored in 1024ths: 147456 / 1024 = 144, and 144 / 96 gives the scale 1.5.
  put_u32(b, 144 * 1024);
  const DesktopSettings s = parse_xsettings(b);
  EXPECT_EQ(s.double_click_ms, 250u);
  EXPECT_EQ(s.icon_theme_name, "Papirus");
  ASSERT_TRUE(s.dpi);
  EXPECT_DOUBLE_EQ(*s.dpi, 144.0);
  EXPECT_DOUBLE_EQ(display_scale(s), 1.5);
  // A truncated property gives what was read so far and nothing bogus.
  EXPECT_EQ(parse_xsettings(b.substr(0, 40)).double_click_ms, std::nullopt);
  // Byte 88 falls after "Papi", four of the seven bytes the length announces.
  EXPECT_EQ(parse_xsettings(b.substr(0, 88)).icon_theme_name, std::nullopt) << "a string cut short is not read";
}

TEST(DesktopSettings, FallbacksAndClamps) {
  EXPECT_EQ(parse_xft_dpi("Xft.antialias:\t1\nXft.dpi:\t192\n"), 192.0);
  EXPECT_EQ(parse_xft_dpi("Xft.dpi: none\n"), std::nullopt);
  EXPECT_EQ(double_click_interval_ms({}), 500u);
  // Intervals are held between 200 and 1500 ms: 50 rises to 200 and 5000 drops to 1500.
  EXPECT_EQ(double_click_interval_ms({.double_click_ms = 50, .dpi = {}, .icon_theme_name = {}}), 200u);
  EXPECT_EQ(double_click_interval_ms({.double_click_ms = 5000, .dpi = {}, .icon_theme_name = {}}), 1500u);
  EXPECT_DOUBLE_EQ(display_scale({}), 1.0);
}

}  // namespace
}  // namespace quorin::platform
