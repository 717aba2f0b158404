#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin::ui {

inline constexpr std::uint8_t kChoicePopupKinds = 24;
inline constexpr std::uint8_t kNoChoicePopup = 255;

// The one choice pop-up a palette can have open.
struct ChoicePopup {
  std::uint8_t kind = kNoChoicePopup;
  std::optional<std::size_t> highlighted;
  float scroll = 0;
  float scroll_velocity = 0;
  std::size_t first_visible = 0;  // the first option shown
  std::size_t option_count = 0;   // as the pop-up opened
  float widest_label = -1;        // the widest shaped option label; below 0 while unshaped
  // The opening spring, 0 when it opens and 1 once fully open.
  float progress = 0;
  float progress_velocity = 0;
};

// What the descriptors read beyond the settings: the adapters found at
// start-up, the window's logical size as the palette last saw it and the
// display's refresh rate (0 when unknown).
struct ChoiceContext {
  std::vector<std::string> adapters;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> window_size;
  std::uint32_t display_hz = 0;

  // With the window's size and its display's refresh rate (0 unknown).
  static ChoiceContext current(std::optional<std::pair<std::uint32_t, std::uint32_t>> window_size,
                               std::uint32_t display_hz = 0);
};

struct ChoiceDescriptor {
  std::uint8_t row_id = 0;  // the settings row owning the pop-up
  std::size_t option_count = 0;
  std::optional<std::size_t> current;
  float width = 0;
  bool wide = false;
};

// The sizes "Window Size" offers, in logical pixels.
inline constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 4> kWindowSizes = {
    {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};
// The chroma levels "Age Badge Chroma" offers.
inline constexpr std::array<std::uint8_t, 4> kChromaLevels = {40, 70, 100, 130};
// The built-in themes in the order the theme lists show them: Dark 1,
// Dark 2, Gray, Light 1, Light 2 (store::PaletteKind values).
inline constexpr std::array<std::uint8_t, 5> kThemeListOrder = {0, 2, 3, 1, 4};

// The descriptor of a kind 0-23; a kind past them has no options.
ChoiceDescriptor choice_popup_descriptor(std::uint8_t kind, const ChoiceContext& context);
// The option labels of a kind, in position order.
std::vector<std::string> choice_option_labels(std::uint8_t kind, const ChoiceContext& context);
// The kind owned by a settings row; none for a row without a pop-up.
std::optional<std::uint8_t> choice_kind_of_row(std::uint8_t id);

// Opens a pop-up with the current value highlighted.
void open_choice_popup(ChoicePopup& popup, std::uint8_t kind, const ChoiceContext& context);

}  // namespace quorin::ui
