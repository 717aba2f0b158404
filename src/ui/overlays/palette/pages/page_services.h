#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ops/commands/command_context.h"
#include "store/menus/menu_kind.h"
#include "text/font_context.h"
#include "ui/overlays/menus/shell_menu_probe.h"
#include "ui/overlays/palette/pages/plugin_terms.h"
#include "ui/overlays/palette/pages/settings_page_id.h"
#include "ui/overlays/picker/folder_picker_purpose.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/views/details/window_column_sets.h"

namespace quorin::ui {

struct PaletteState;

// The focused pane's items as a page sees them: its folder (none for a
// place that is no folder), its selected items with real paths, and the
// first item of its folder with a real path.
struct FocusedItems {
  std::optional<std::string> folder;
  std::vector<std::string> selected;
  std::optional<std::string> first;
};

// What the workers reading a menu's system items for a page brought since
// it last asked, and the menus they are still reading.
struct SystemItemProbes {
  std::vector<ProbedMenu> read;
  std::vector<store::MenuKind> reading;
};

// What a settings page needs of the window it is shown in. The window fills
// it for the length of one input or frame step; a page keeps none of it.
class PageServices {
 public:
  virtual text::FontContext& fonts() = 0;
  // The window's palette, which holds the open page.
  virtual PaletteState& palette() = 0;
  virtual ToastList& toasts() = 0;
  // The detail columns the window shows and the panes that follow them.
  virtual WindowColumnSets column_sets() = 0;
  // Opens another page in place of the open one.
  virtual void open_page(SettingsPage page) = 0;
  // Opens the plug-in terms in place of the open page; agreeing leads on to `after`.
  virtual void require_plugin_terms(AfterPluginTerms after) = 0;
  // Opens the folder picker for `purpose` on `start` (This PC when none).
  virtual void pick_folder(FolderPickerPurpose purpose, std::optional<std::string> start) = 0;
  // The key pages: the context menu the window shows while it still reads its entries (none otherwise).
  virtual std::optional<store::MenuKind> loading_context_menu() = 0;
  // The menu order page: starts the workers that read the system items of `kinds` (the file menu's for a file of
  // the focused tab, the background menu's for its folder) in place of earlier ones and answers the kinds being
  // read; then what they read. They end when the page closes.
  virtual std::vector<store::MenuKind> start_system_item_probes(std::span<const store::MenuKind> kinds) = 0;
  virtual SystemItemProbes take_probed_system_items() = 0;

  // What the visibility and quick bar pages ask of the windows: a setting that changes what listings show was
  // stored (marked for saving, every window lists its panes again), the quick bar's settings were stored (marked
  // for saving, every window builds its bar again), and the folder of the focused pane's tab (none without one).
  virtual void listings_changed() = 0;
  virtual void quick_bar_changed() = 0;
  virtual std::optional<std::string> focused_location() = 0;
  // The focused pane's items; a custom command run as the context menu runs it.
  virtual FocusedItems focused_items() = 0;
  virtual void run_command(std::string_view command_id, const ops::CommandContext& context) = 0;
  // The look pages: every text of the window shaped again after a font or
  // spacing change, scrolled by `factor`, and the other windows asked to follow.
  virtual void relayout_texts(float factor) = 0;
  // Wake the window from a worker, end the program, open a path outside, open a page at a settings row.
  virtual std::function<void()> waker() = 0;
  virtual void request_quit() = 0;
  virtual void open_externally(const std::string& target) = 0;
  virtual void open_page_at(SettingsPage page, std::uint8_t row) = 0;

 protected:
  ~PageServices() = default;
};

}  // namespace quorin::ui
