#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fs/listing/icon_key.h"
#include "store/menus/menu_kind.h"
#include "text/editing/text_field.h"
#include "text/text_layout.h"
#include "ui/overlays/menus/menu_open_with.h"
#include "ui/overlays/menus/shell_menu_types.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

using store::MenuKind;

// A terminal launch carried by a row of a shell submenu.
struct MenuTerminal {
  std::optional<std::string> working_folder;
  std::string shell;
  std::uint8_t mode = 0;  // 0 new terminal tab, 1 restart the tab's terminal, 2 external terminal
};

// A tag row of a Tags submenu.
struct MenuTag {
  std::uint8_t color = 255;  // 255: the tag has no colour
  std::uint32_t id = 0;
  std::uint8_t depth = 0;
};

// A view setting row of the sort, group or arrangement submenus.
struct MenuViewOption {
  std::uint8_t kind = 0;
  std::uint8_t value = 0;
};

inline constexpr std::uint8_t kNoMenuColumn = 254;
// A label is drawn in the palette entry 20 + its tone: 0 the secondary text,
// 1 the regular menu text, 5 the accent that marks the default item.
inline constexpr std::uint8_t kMenuToneRegular = 1;
inline constexpr std::uint8_t kMenuToneEmphasised = 5;
inline constexpr std::uint8_t kFitColumnsMenuColumn = 255;
inline constexpr char32_t kNoAccel = static_cast<char32_t>(-1);

// One row of a menu. A row without label is a separator; nothing else of a
// separator is read.
struct MenuItem {
  std::optional<text::TextLayout> label;
  std::optional<text::TextLayout> accel_label;
  std::optional<text::TextLayout> detail;
  std::string text;
  std::optional<std::string> tooltip;
  std::optional<std::string> identity;
  std::optional<MenuTerminal> terminal;
  std::optional<std::vector<MenuItem>> submenu;
  std::optional<std::uint32_t> system_action;
  std::optional<std::string_view> id;           // static action ids only
  std::optional<std::string_view> identity_id;  // static too
  char32_t accel = kNoAccel;
  std::optional<MenuTag> tag;
  std::optional<MenuViewOption> view_option;
  // Open With: the submenu still to be built, a program, or the manage row.
  std::optional<MenuOpenWith> open_with;
  std::optional<fs::IconKey> icon;
  bool enabled = true;
  bool checked = false;
  bool bold = false;
  std::uint8_t column = kNoMenuColumn;
  std::uint8_t tone = kMenuToneRegular;
  // 0 shown, 1 hidden; the row shrinks away while its item is being hidden.
  float hide_progress = 0;
  // Set for an item a system menu worker serves: 0 while the worker has not
  // settled it, 1 once it has.
  std::optional<std::uint8_t> system_link;

  bool is_separator() const { return !label.has_value(); }
};

// The tone a label is drawn in: the default item's accent, else its own.
std::uint8_t menu_label_tone(const MenuItem& item);

// What activating an item yields.
namespace menu_action {
struct Nothing {};
struct SubmenuOpened {};
struct Close {};
struct SystemItem { std::uint32_t index = 0; };
struct Command { std::string_view id; };
struct ToggleTag { std::uint32_t tag_id = 0; };
struct UserCommand { std::string id; };
struct ViewSetting { std::uint8_t kind = 0, value = 0; };
struct OpenWith { MenuOpenWith record; };  // a program, a pin or the manage row
struct Terminal { MenuTerminal launch; };
struct Column { std::uint8_t column = kNoMenuColumn; };
}  // namespace menu_action

using MenuAction = std::variant<menu_action::Nothing, menu_action::SubmenuOpened, menu_action::Close,
                                menu_action::SystemItem, menu_action::Command, menu_action::ToggleTag,
                                menu_action::UserCommand, menu_action::ViewSetting, menu_action::OpenWith,
                                menu_action::Terminal, menu_action::Column>;

// The fixed texts of a menu, shaped once per text relayout.
struct ContextMenuTexts {
  std::optional<text::TextLayout> loading;
  std::optional<text::TextLayout> empty;
  std::optional<text::TextLayout> search_placeholder;
  std::optional<text::TextLayout> no_match;
  std::optional<text::TextLayout> search_hint;
  std::optional<text::TextLayout> ellipsis;
};

struct MenuAnchorRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// A root row being dragged to a new place in the menu's order.
struct MenuRowDrag {
  bool dragging = false;
  std::size_t item = 0;
  float pointer_y = 0;
};

// The window's pop-up menu; one per window.
struct ContextMenu {
  // Content
  text::TextField search;  // the type-to-search field
  std::vector<MenuItem> items;
  std::vector<std::size_t> order;
  std::vector<std::size_t> visible;
  MenuKind kind = MenuKind::none;
  bool loading = false;
  // Navigation
  std::vector<std::size_t> open_path;
  std::vector<std::size_t> scroll;  // first drawn row per open panel, root first
  std::optional<std::vector<std::size_t>> highlight;
  bool pointer_in_menu = false;
  float last_pointer_x = 0, last_pointer_y = 0;
  // The top-level item a primary press landed on; it runs when the release
  // lands on it too.
  std::optional<std::size_t> pressed_item;
  // While a root row is dragged: the drag, and each root row's current top
  // relative to the first row as the rows slide out of its way.
  MenuRowDrag drag{};
  std::optional<std::vector<std::pair<std::size_t, float>>> row_motion;
  // Texts
  ContextMenuTexts texts;
  std::optional<text::TextLayout> title;
  // Target
  std::vector<std::string> targets;
  std::vector<std::string> open_paths;
  std::optional<std::string> folder;
  bool on_selection = false;
  float anchor_x = 0, anchor_y = 0;
  std::optional<MenuAnchorRect> anchor_rect;
  // The one real item a file menu was opened on (Rename acts on it) and the
  // pane the menu was opened from.
  std::optional<std::string> item_path;
  std::optional<std::uint32_t> source_pane;
  // State
  bool open = false;
  bool no_search_row = false;
  bool search_mode = false;
  float open_anim = 0;
  float open_anim_velocity = 0;
  // Items a system menu worker has not settled yet: seconds since the menu
  // opened while any waits, the angle of their spinners, and how long they
  // are given before they show as waiting (wait state 1 scales it by the
  // stored wait value).
  float wait_clock = 0;
  float spinner_angle = 0;
  std::uint8_t wait_state = 0;
  float wait_value = 0;
  // The system-items worker of an open file menu (dropping it ends the
  // worker), and what turns its reply into the menu's items.
  std::optional<ShellMenuLink> shell_link;
  std::function<void(ContextMenu& menu, std::span<const SystemItem> system_items)> fill_on_reply;
  // Builds the children of the item at the path when its submenu is about
  // to open and they are made only then (the Open With lists); whether the
  // menu changed.
  std::function<bool(ContextMenu& menu, std::span<const std::size_t> path)> fill_submenu;
  // The search-result row a local menu was opened on, and the bookmark
  // folder a bookmark-folder menu acts on.
  std::optional<std::size_t> local_row;
  std::optional<std::uint32_t> bookmark_folder_id;
};

// Shapes the menu's fixed texts in the current language.
ContextMenuTexts shape_context_menu_texts(text::FontContext& fonts);

// Item constructors; each starts from the neutral item and shapes `text`.
MenuItem menu_separator();
MenuItem push_menu_item(text::FontContext& fonts, std::string_view text, std::string_view id, bool enabled);
MenuItem push_enabled_menu_item(text::FontContext& fonts, std::string_view text, std::string_view id);
MenuItem new_submenu_item(text::FontContext& fonts, std::string_view text, std::string_view id, bool bold);
MenuItem new_header_item(text::FontContext& fonts, std::string_view text);
MenuItem new_plain_item(text::FontContext& fonts, std::string_view text);
MenuItem new_disabled_item(text::FontContext& fonts, std::string_view text);
MenuItem new_view_option_item(text::FontContext& fonts, std::string_view text, bool checked, std::uint8_t kind,
                              std::uint8_t value);
MenuItem new_column_item(text::FontContext& fonts, std::string_view text, bool checked, bool enabled,
                         std::uint8_t column, std::optional<std::string> tooltip);
// An extract item: with an archiver its name as detail; without one
// disabled, with a tooltip saying what to install.
MenuItem new_extract_item(text::FontContext& fonts, std::string_view text, std::string_view id,
                          std::optional<std::string_view> archiver);
// A submenu parent that carries only a customisation identity.
MenuItem new_identity_submenu_item(text::FontContext& fonts, std::string_view text, std::string_view identity_id,
                                   std::vector<MenuItem> children);

// True for the titles the system gives its Open With item in the languages
// it ships.
bool is_open_with_label(std::string_view text);

// The item's child list; empty for none.
std::span<const MenuItem> submenu_of(const MenuItem& item);
bool item_opens_submenu(const MenuItem& item);
// The identity without the user-command prefix (byte 0x01, "uc:").
std::optional<std::string> menu_item_user_command_id(const MenuItem& item);
// The identity of a user command's or command group's row.
std::string user_command_identity(std::string_view id);
// Follows the path from the root list; none when an index is out of range,
// a step lands on a separator or a non-final step has no children.
const MenuItem* menu_item_at_path(std::span<const MenuItem> items, std::span<const std::size_t> path);
// Puts items into the menu with the root lists in list order.
void set_menu_items(ContextMenu& menu, std::vector<MenuItem> items);
// Empties the items and everything that points into them.
void clear_menu_items(ContextMenu& menu);

}  // namespace quorin::ui
