#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "plugins/catalogue_entry.h"
#include "plugins/plugin_registry.h"
#include "store/plugins/plugin_states.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/subpage/subpage_menu.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

// What the preview plug-ins page is built from: the installed plug-ins with
// their stored states, the tripped ones, and the catalogue with its running
// install.
struct PluginsPageSource {
  std::vector<plugins::InstalledPlugin> installed;
  std::map<std::string, store::PluginState, std::less<>> states;  // plugins.ini; no entry = enabled
  std::unordered_set<std::string> tripped;
  std::vector<plugins::CatalogEntry> catalogue;
  plugins::CatalogStatus status = plugins::CatalogStatus::NotFetched;
  std::optional<std::string> installing;
  std::uint8_t percentage = 0;
};

// The row kinds of the page, in list order.
enum class PluginsRowKind : std::uint8_t {
  installed_head = 1, installed = 2, note = 3, empty = 4, catalogue_head = 5, catalogue = 6, status = 7,
};

// A catalogue entry's button: 0 install, 1 update, 2 installed, 3 being
// installed, 4 the program is too old for it.
enum class CatalogueAction : std::uint8_t { install = 0, update = 1, installed = 2, installing = 3, needs_host = 4 };

struct PluginInstalledRow {
  std::string id;
  text::TextLayout title, detail, state;
  bool enabled = true;
  bool has_message = false;
};

struct PluginCatalogueRow {
  std::string id;
  text::TextLayout title, detail, action;
  CatalogueAction state = CatalogueAction::install;
  std::uint8_t percentage = 0;
};

// The action menu of an installed row has four entries.
inline constexpr std::size_t kPluginMenuEntries = 4;

// The preview plug-ins page: installed plug-ins, the note or the empty
// text, then the catalogue; rebuilt whole whenever one of them changes.
struct PreviewPluginsPage {
  SubpageRows list;
  std::vector<std::size_t> values;  // per row: index into installed or catalogue
  std::vector<PluginInstalledRow> installed;
  std::vector<PluginCatalogueRow> catalogue;
  text::TextLayout title, back, install_from_file, rescan, note, empty, installed_head, catalogue_head, status;
  std::vector<text::TextLayout> menu_labels;  // "Enable", "Disable", "Open file location", "Uninstall"
  std::optional<SubpageMenu> menu;
  float button_width = 0;  // every row's state or action button
  float width = 0;         // what the wrapped texts were wrapped for; 0 unbounded
  float line_height = 0;   // of the small texts
};

// The page's source as the registry, plugins.ini and the catalogue hold it now.
PluginsPageSource current_plugins_source();
PreviewPluginsPage build_plugins_page(text::FontContext& fonts, const PluginsPageSource& source, float width);

// Built again from the current source at its stored width: the first
// visible row is kept within the rows, the menu closes.
void refresh_plugins_page(PreviewPluginsPage* page, text::FontContext& fonts);
// Built again at a new width, keeping the first visible row and an open menu.
void rewrap_plugins_page(PreviewPluginsPage& page, text::FontContext& fonts, float width);

// A row's kind and index; none past the rows.
struct PluginsRowRef {
  PluginsRowKind kind = PluginsRowKind::note;
  std::size_t index = 0;
};
std::optional<PluginsRowRef> plugins_row(const PreviewPluginsPage& page, std::size_t row);
// The installed plug-in on a row; none on any other row.
const PluginInstalledRow* installed_on_row(const PreviewPluginsPage& page, std::size_t row);

// The catalogue's action for an entry, given the installed version (none
// when not installed) and the install running.
CatalogueAction catalogue_action(const plugins::CatalogEntry& entry, const std::optional<std::string>& installed,
                                 const std::optional<std::string>& installing);

}  // namespace quorin::ui
