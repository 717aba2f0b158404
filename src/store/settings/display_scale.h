#pragma once

#include <cstdint>
#include <vector>

namespace quorin::store {

// Which display a window is on: its width and height in pixels and its own
// scale in percent, packed as width | height << 20 | percent << 40, each part
// saturating at its field's maximum.
struct DisplayKey {
  std::uint64_t packed = 0;

  static DisplayKey of(std::uint64_t width, std::uint64_t height, std::uint64_t percent);
  std::uint32_t width() const { return static_cast<std::uint32_t>(packed & kSizeMax); }
  std::uint32_t height() const { return static_cast<std::uint32_t>((packed >> 20) & kSizeMax); }
  std::uint32_t percent() const { return static_cast<std::uint32_t>((packed >> 40) & kPercentMax); }
  bool operator==(const DisplayKey&) const = default;

  static constexpr std::uint64_t kSizeMax = (1u << 20) - 1;
  static constexpr std::uint64_t kPercentMax = (1u << 24) - 1;
};

// The UI scale the user chose for one display.
struct DisplayScale {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t percent = 0;
  float scale = 1.0f;

  bool operator==(const DisplayScale&) const = default;
};

inline constexpr std::size_t kMaxDisplayScales = 16;
inline constexpr float kMinUiScale = 0.5f;
inline constexpr float kMaxUiScale = 3.0f;

// Clamps each scale to 0.5..3, keeps the first 16 entries, replaces the list
// and recomputes effective_ui_scale for the current display.
void set_display_scales(const std::vector<DisplayScale>& scales);
std::vector<DisplayScale> display_scales();

// The list entry's scale for this display, else the display's own percent / 100;
// clamped to 0.5..3.
float display_ui_scale(DisplayKey key);

struct CurrentDisplayChange {
  bool changed = false;
  float scale = 1.0f;
};
// Windows call this before any UI work, on creation, on moving to another
// display and when the display's scale changes.
CurrentDisplayChange set_current_display(DisplayKey key);
DisplayKey current_display();
// The current display has its own list entry.
bool has_display_scale();

// The factor every painter multiplies logical sizes by; 1 at start.
float effective_ui_scale();

struct LogicalSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};
// Each physical dimension divided by effective_ui_scale, rounded half away
// from zero, at least 1.
LogicalSize to_logical_size(std::uint32_t physical_width, std::uint32_t physical_height);

}  // namespace quorin::store
