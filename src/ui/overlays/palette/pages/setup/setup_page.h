#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// What the install status says: the running version, the version the
// install folder's marker names (none when nothing is installed) and the
// four integration switches.
struct SetupStatus {
  std::string running_version;
  std::optional<std::string> installed_version;
  std::array<bool, 4> switches{};
};

// The install and integration page: whether the program is installed in the
// per-user folder, the button that installs it and the integration switches.
struct SetupPage {
  text::TextLayout folder_placeholder;
  text::TextLayout version_line;
  text::TextLayout status_line;
  text::TextLayout section_title;
  std::array<text::TextLayout, 4> switch_labels;
  text::TextLayout new_window_label;
  text::TextLayout new_window_hint;  // at the description size, wrapped by the frame
  text::TextLayout primary_button;
  text::TextLayout busy_label;
  text::TextLayout uninstall_button;
  text::TextLayout back_button;
  std::string running_version;
  std::optional<std::string> installed_version;
  std::array<float, 4> switch_values{};
  std::array<bool, 4> switch_states{};
  std::array<bool, 4> switch_states_at_open{};
  std::array<bool, 4> switch_busy{};
  float hint_wrap_width = 4096;
  float new_window_value = 0;
  float phase = 0;  // drives the busy pulse
  bool busy = false;
};

std::string install_status_text(const std::optional<std::string>& installed, std::string_view running);
std::string integration_title_text(const std::optional<std::string>& installed);
std::string install_button_text(const std::optional<std::string>& installed, std::string_view running);
// Whether the installed copy is not the running version (also when none is
// installed): the primary button is then the one to press.
bool setup_needs_action(const SetupPage& page);
// Whether the page has its "Uninstall" button: only over an installation.
bool setup_has_uninstall(const SetupPage& page);
// Whether the new-window row shows: it depends on the default-file-manager
// switch.
bool setup_shows_new_window_row(const SetupPage& page);

SetupPage build_setup_page(text::FontContext& fonts, const SetupStatus& status);
// The labels shaped again in place (after a font or language change); the
// hint waits to be wrapped again by the next frame.
void reshape_setup_page(SetupPage& page, text::FontContext& fonts);
// The hint wrapped at `width` at the description size.
void wrap_setup_hint(SetupPage& page, text::FontContext& fonts, float width);

}  // namespace quorin::ui
