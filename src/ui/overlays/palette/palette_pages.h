#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorin::ui {

// The sub-pages the palette hosts over its list. Each page's own state is
// filled in by the page itself; the palette only holds the slot, drops it on
// closing and hands the query to it.

// The keyboard shortcuts page: one row per bindable action, filtered by the
// palette's query.
struct KeyboardShortcutsPage {
  struct Row {
    std::uint8_t action = 0;
    std::string name;   // the action's name in the UI language
    std::string chord;  // its binding's text, empty when unbound
  };
  std::vector<Row> rows;
  std::vector<std::size_t> shown;  // positions in rows, in display order
  std::size_t selected = 0;        // a position in `shown`
  std::size_t first_visible = 0;
  std::string filter;
};

struct ContextMenuOrderPage {};
struct VimKeysPage {};
struct ViewConfigurationPage {};
struct VisibilityPage {};
struct CustomCommandsPage {};
struct ShellExtensionsPage {};
struct PreviewPluginsPage {};
struct AppearancePage {};
struct ColumnsPage {};
struct QuickBarPage {};
struct OpenWithPage {};
struct SchemeEditor {};
struct SetupPage {};
struct AgreementPage {
  // 0 and 1 ask for an answer before the palette may close.
  std::uint8_t mode = 2;
};

// A keyboard shortcuts page listing every bindable action with its binding.
KeyboardShortcutsPage new_keyboard_shortcuts_page();

}  // namespace quorin::ui
