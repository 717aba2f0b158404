#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "store/keys/key_map.h"
#include "store/keys/vim_entries.h"
#include "store/menus/menu_kind.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/pages/terms/agreement_page.h"
#include "ui/overlays/palette/pages/setup/setup_page.h"
#include "ui/overlays/palette/pages/custom_commands/commands_page.h"
#include "ui/overlays/palette/pages/appearance/appearance_page.h"
#include "ui/overlays/palette/pages/columns/columns_page.h"
#include "ui/overlays/palette/pages/menu_order/menu_order_page.h"
#include "ui/overlays/palette/pages/view_config/view_config_page.h"
#include "ui/overlays/palette/pages/open_with/open_with_page.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page.h"
#include "ui/overlays/palette/pages/plugins/plugins_page.h"
#include "ui/overlays/palette/pages/shell_extensions/shell_ext_page.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/shortcuts_page.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys_page.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"
#include "ui/overlays/palette/pages/visibility/visibility_page.h"

namespace quorin::ui {

// The sub-pages the palette hosts over its list. Each page's own state is
// filled in by the page itself; the palette only holds the slot, drops it on
// closing and hands the query to it. The slot is empty while the list
// shows, else one of the states of the page table's types, in its order
// (the table checks).
using OpenPage = std::variant<std::monostate, AppearancePage, KeyboardShortcutsPage, MenuOrderPage, VimKeysPage,
                              ViewConfigPage, ColumnsPage, QuickBarPage, VisibilityPage, CustomCommandsPage,
                              OpenWithPage, ShellExtensionsPage, PreviewPluginsPage, AgreementPage, SetupPage,
                              SchemeEditor>;

}  // namespace quorin::ui
