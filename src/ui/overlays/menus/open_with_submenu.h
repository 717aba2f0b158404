#pragma once

// The Open With submenu: the associated programs, the user's pins, an
// information row when nothing can be offered, and "Manage Open With…".
// Built the first time the submenu opens, once per menu.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/openwith/open_with_pins.h"
#include "ui/overlays/menus/context_menu.h"
#include "ui/overlays/menus/open_with_apps.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

// One row of the submenu before it is shaped.
struct OpenWithRow {
  enum class Kind : std::uint8_t { application, pin, info, separator, manage };
  Kind kind = Kind::separator;
  std::string label{};
  std::string program{};  // application: its entry file; pin: its program text
  std::string icon{};     // the program's icon name or picture path
  bool is_default = false;
  std::optional<std::string> extension{};  // manage: the key to prefill
  bool operator==(const OpenWithRow&) const = default;
};

// What the rows depend on besides the programs.
struct OpenWithChoices {
  bool show_assoc = true;      // openwith_show_assoc
  std::uint8_t max_assoc = 5;  // openwith_max_assoc; 0: no limit
  std::vector<store::OpenWithPin> pins{};
};

// The stored settings and pins.
OpenWithChoices open_with_choices_now();

// The rows for source `source` (none: mixed types) given its associated
// programs.
std::vector<OpenWithRow> open_with_rows(const std::optional<std::string>& source,
                                        std::vector<OpenWithApp> associated, const OpenWithChoices& choices);

// What filling a submenu needs from outside the menu.
struct OpenWithServices {
  platform::DesktopAppsSource source;
  // The settings and pins as they are now.
  std::function<OpenWithChoices()> choices;
  // The icon key of a program's icon (name or picture path); none when the
  // program-icon table is full or there is no icon.
  std::function<std::optional<fs::IconKey>(const std::string& icon)> program_icon;
  // Whether "Manage Open With…" can be carried out; without it the row is
  // left out.
  bool manage_available = true;
  // The cache the lists are kept in; none: the process-wide one.
  OpenWithCache* cache = nullptr;
};

// The shaped rows of `open_with_rows`.
std::vector<MenuItem> open_with_menu_items(text::FontContext& fonts, const std::vector<OpenWithRow>& rows,
                                           const OpenWithServices& services);

// When the item at `path` is an Open With item whose submenu is not built
// yet, builds it; any other item is left alone. Whether the menu changed.
bool fill_open_with_submenu(ContextMenu& menu, std::span<const std::size_t> path, text::FontContext& fonts,
                            const OpenWithServices& services);

}  // namespace quorin::ui
