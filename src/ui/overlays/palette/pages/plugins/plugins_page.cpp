/*
 * Builds the whole page, its text layouts and its flat list of rows, from a snapshot of the
 * plug-in registry, the stored states and the catalogue. current_plugins_source takes the snapshot
 * and build_plugins_page turns it into a new page. refresh_plugins_page and rewrap_plugins_page
 * replace an existing page with such a build and then put back the view state they keep. list.rows
 * and values run in parallel, one entry each per row, and plugins_row joins them again into a kind
 * and an index. Painting data is therefore never patched in place: a change shows up after the
 * next build.
 */
#include "ui/overlays/palette/pages/plugins/plugins_page.h"

#include <algorithm>

#include "base/version_compare.h"
#include "fs/rows/size_texts.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugin_manifest.h"
#include "plugins/plugin_text.h"
#include "store/plugins/shared_plugin_states.h"
#include "ui/overlays/palette/subpage/subpage_texts.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

text::TextLayout plugins_label(text::FontContext& fonts, std::string_view text) { return subpage_label(fonts, text); }
text::TextLayout plugins_label(text::FontContext& fonts, T id) { return subpage_label(fonts, id); }

// Empty parts are skipped before a separator is written, so callers may pass them freely: "", "2
// MB" gives "2 MB", while ".psd", "2 MB" gives ".psd · 2 MB".
std::string joined_detail(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += " · ";
    out += part;
  }
  return out;
}

// Adds the dot itself, so psd and ai become ".psd, .ai". No extensions give an empty string, which
// joined_detail then drops.
std::string plugin_file_types(const std::vector<std::string>& exts) {
  std::string out;
  for (const std::string& ext : exts) {
    if (!out.empty()) out += ", ";
    out += "." + ext;
  }
  return out;
}

// The first match wins, so a row shows one reason at a time: a tripped plug-in that also lacks its
// binary reads as tripped. No result means there is nothing to report.
std::optional<std::string> plugin_state_message(const plugins::InstalledPlugin& plugin, const PluginsPageSource& source,
                                         const store::PluginState& state) {
  const std::string& id = plugin.manifest.id;
  if (source.tripped.contains(id)) return std::string(i18n::tr(T::pp_tripped));
  if (plugin.manifest.protocol != plugins::kProtocolVersion) return std::string(i18n::tr(T::pp_incompatible));
  if (!plugin.binary) return std::string(i18n::tr(T::pp_no_binary));
  if (state.failed_version) {
    return i18n::fill_placeholder(i18n::tr(T::pp_failed_version), "version",
                                  plugins::clean_plugin_text(*state.failed_version));
  }
  return std::nullopt;
}

// The pointer leads into source.catalogue and holds only while that vector is unchanged. With a
// repeated id the first entry is taken.
const plugins::CatalogEntry* catalogue_entry_of(const PluginsPageSource& source, std::string_view id) {
  for (const plugins::CatalogEntry& entry : source.catalogue) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

PluginInstalledRow make_installed_row(text::FontContext& fonts, const plugins::InstalledPlugin& plugin,
                                 const PluginsPageSource& source) {
  const std::string& id = plugin.manifest.id;
  const auto found = source.states.find(id);
  const store::PluginState state = found != source.states.end() ? found->second : store::PluginState{};
  const auto message = plugin_state_message(plugin, source, state);
  // The size goes second when there are types before it, first otherwise.
  std::vector<std::string> parts{plugin_file_types(plugin.manifest.exts), fs::format_byte_size(plugin.size_on_disk)};
  if (message) parts.push_back(*message);
  if (const plugins::CatalogEntry* entry = catalogue_entry_of(source, id)) {
    // Asks the same function as the catalogue row, so the newer version is mentioned only where
    // that row offers Update. While the entry is being installed, or when the program is too old
    // for it, this part is left out.
    if (catalogue_action(*entry, plugin.manifest.version, source.installing) == CatalogueAction::update) {
      parts.push_back(i18n::fill_placeholder(i18n::tr(T::pp_store_newer), "version", entry->version));
    }
  }
  PluginInstalledRow row;
  row.id = id;
  // Name and version come from the plug-in's own manifest, so they are cleaned before they become
  // a label.
  row.title = plugins_label(fonts, plugins::clean_plugin_text(plugin.manifest.name + " " + plugin.manifest.version));
  row.detail = subpage_small_line(fonts, joined_detail(parts));
  row.enabled = state.enabled;
  row.state = plugins_label(fonts, state.enabled ? T::pp_enabled : T::pp_disabled);
  row.has_message = message.has_value();
  return row;
}

std::optional<std::string> installed_version_of(const PluginsPageSource& source, std::string_view id) {
  for (const plugins::InstalledPlugin& plugin : source.installed) {
    if (plugin.manifest.id == id) return plugin.manifest.version;
  }
  return std::nullopt;
}

PluginCatalogueRow make_catalogue_row(text::FontContext& fonts, const plugins::CatalogEntry& entry,
                                 const PluginsPageSource& source) {
  PluginCatalogueRow row;
  row.id = entry.id;
  // Decided once here; the extra detail, the percentage and the button label below all follow
  // row.state and so cannot contradict each other.
  row.state = catalogue_action(entry, installed_version_of(source, entry.id), source.installing);
  // A size of 0 becomes an empty part, which joined_detail leaves out, instead of a formatted
  // zero.
  std::vector<std::string> parts{entry.desc, plugin_file_types(entry.exts),
                                 entry.size > 0 ? fs::format_byte_size(entry.size) : std::string()};
  if (row.state == CatalogueAction::needs_host) {
    parts.push_back(i18n::fill_placeholder(i18n::tr(T::pp_store_needs_host), "version", entry.min_host.value_or("")));
  }
  // Names and descriptions come cleaned from the catalogue reader; cleaning
  // again keeps anything that reaches the page free of controls.
  row.title = plugins_label(fonts, plugins::clean_plugin_text(entry.name + " " + entry.version));
  row.detail = subpage_small_line(fonts, plugins::clean_plugin_text(joined_detail(parts)));
  // source.percentage belongs to the one running install, so the other rows keep 0.
  row.percentage = row.state == CatalogueAction::installing ? source.percentage : 0;
  switch (row.state) {
    case CatalogueAction::install: row.action = plugins_label(fonts, T::pp_store_install); break;
    case CatalogueAction::update: row.action = plugins_label(fonts, T::pp_store_update); break;
    case CatalogueAction::installed: row.action = plugins_label(fonts, T::pp_store_installed); break;
    case CatalogueAction::installing:
      // std::to_string widens the uint8_t to int, so 42 is written as the digits "42" and not as a
      // character.
      row.action = plugins_label(fonts, i18n::fill_placeholder(i18n::tr(T::pp_store_busy), "pct",
                                                         std::to_string(row.percentage)));
      break;
    case CatalogueAction::needs_host: row.action = plugins_label(fonts, T::pp_store_host_old); break;
  }
  return row;
}

// The row with this text is added only when the catalogue has no entries, which is why Loaded maps
// to the empty text: the fetch worked but listed nothing. The return after the switch covers a
// value outside the enumerators.
T catalogue_status_text(plugins::CatalogStatus status) {
  switch (status) {
    case plugins::CatalogStatus::NotFetched:
    case plugins::CatalogStatus::Loading: return T::pp_store_loading;
    case plugins::CatalogStatus::Loaded: return T::pp_store_empty;
    case plugins::CatalogStatus::Unreachable: return T::pp_store_offline;
    case plugins::CatalogStatus::SignatureRejected: return T::pp_store_untrusted;
    case plugins::CatalogStatus::Malformed: return T::pp_store_malformed;
  }
  return T::pp_store_loading;
}

// One width serves the buttons of both row kinds, so a button keeps its size when its label
// changes, for example from Install to Installed.
float plugins_button_width(text::FontContext& fonts) {
  float widest = 0;
  for (T id : {T::pp_enabled, T::pp_disabled, T::pp_store_install, T::pp_store_update, T::pp_store_installed,
               T::pp_store_host_old}) {
    widest = std::max(widest, text::text_width(plugins_label(fonts, id)));
  }
  // The label of a running install changes with its number, so the longest percentage is measured
  // in its place.
  widest = std::max(widest, text::text_width(plugins_label(fonts, "100%")));
  return widest + 26 + subpage_chevron_width();
}

// Heads and plug-in rows have fixed heights; the three text rows take theirs from the text as
// wrapped for the current page width.
float plugins_row_height(const PreviewPluginsPage& page, PluginsRowKind kind) {
  switch (kind) {
    case PluginsRowKind::installed_head:
    case PluginsRowKind::catalogue_head: return 34;
    case PluginsRowKind::installed:
    case PluginsRowKind::catalogue: return 58;
    case PluginsRowKind::note: return subpage_text_row_height(page.note);
    case PluginsRowKind::empty: return subpage_text_row_height(page.empty);
    case PluginsRowKind::status: return subpage_text_row_height(page.status);
  }
  return 34;
}

// The only place that adds rows. It appends to list.rows and values together, which keeps them
// equally long; plugins_row relies on that. The value matters for installed and catalogue rows and
// stays 0 for the others.
void push_plugins_row(PreviewPluginsPage& page, PluginsRowKind kind, std::size_t value = 0) {
  SubpageRow row{static_cast<std::uint8_t>(kind), 0, 0, plugins_row_height(page, kind)};
  // Filled in after construction because plugins_row_group takes the row itself; a row without a
  // group gets 255.
  row.group = plugins_row_group(row).value_or(255);
  page.list.rows.push_back(row);
  page.values.push_back(value);
}

// Keeps a scroll position valid after a rebuild: 12 with 8 rows left becomes 7. An empty list
// gives 0, as size() - 1 would wrap round.
std::size_t plugins_kept_first(std::size_t first, const PreviewPluginsPage& page) {
  return page.list.rows.empty() ? 0 : std::min(first, page.list.rows.size() - 1);
}

}  // namespace

CatalogueAction catalogue_action(const plugins::CatalogEntry& entry, const std::optional<std::string>& installed,
                                 const std::optional<std::string>& installing) {
  // An empty optional never equals an id, so with no install running this test simply fails.
  if (installing == entry.id) return CatalogueAction::installing;
  if (installed && !base::version_is_newer(entry.version, *installed)) return CatalogueAction::installed;
  if (!plugins::host_is_new_enough(entry)) return CatalogueAction::needs_host;
  return installed ? CatalogueAction::update : CatalogueAction::install;
}

PluginsPageSource current_plugins_source() {
  PluginsPageSource source;
  source.installed = plugins::installed_plugins();
  // The lambda returns the map by value, so the source holds its own copy and no reference into
  // the shared table.
  source.states = store::read_plugin_state_table([](const store::PluginStateTable& t) { return t.states; });
  source.tripped = plugins::tripped_plugins();
  source.catalogue = plugins::catalog_snapshot();
  source.status = plugins::catalog_status();
  source.installing = plugins::installing_plugin();
  source.percentage = plugins::download_percentage();
  return source;
}

// The new page has no open menu and its list starts at the default position; a caller that
// replaces a page must restore what it wants to keep.
PreviewPluginsPage build_plugins_page(text::FontContext& fonts, const PluginsPageSource& source, float width) {
  PreviewPluginsPage page;
  page.width = width;
  page.line_height = subpage_small_line_height();
  page.title = plugins_label(fonts, T::palette_preview_plugins);
  page.back = plugins_label(fonts, T::keybind_back);
  page.install_from_file = plugins_label(fonts, T::pp_install);
  page.rescan = plugins_label(fonts, T::pp_rescan);
  page.installed_head = plugins_label(fonts, T::pp_head_installed);
  page.catalogue_head = plugins_label(fonts, T::pp_head_store);
  // Note, empty and status must be wrapped before the first push_plugins_row, which reads their
  // heights.
  page.note = subpage_wrapped(fonts, i18n::tr(T::pp_note), width);
  page.empty = subpage_wrapped(fonts, i18n::tr(T::pp_empty), width);
  page.status = subpage_wrapped(fonts, i18n::tr(catalogue_status_text(source.status)), width);
  // The order is a contract: run_menu_action switches on these positions, plugin_menu_paint marks
  // 0 or 1, and the count must match kPluginMenuEntries.
  for (T id : {T::pp_enable_opt, T::pp_disable_opt, T::pp_open_location, T::pp_uninstall}) {
    page.menu_labels.push_back(plugins_label(fonts, id));
  }
  page.button_width = plugins_button_width(fonts);
  for (const plugins::InstalledPlugin& plugin : source.installed) {
    page.installed.push_back(make_installed_row(fonts, plugin, source));
  }
  for (const plugins::CatalogEntry& entry : source.catalogue) {
    page.catalogue.push_back(make_catalogue_row(fonts, entry, source));
  }
  // Two installed plug-ins and three catalogue entries give eight rows: head, two plug-ins, note,
  // catalogue head, three entries. With neither there are three: empty, catalogue head, status.
  if (!page.installed.empty()) {
    push_plugins_row(page, PluginsRowKind::installed_head);
    for (std::size_t i = 0; i < page.installed.size(); ++i) push_plugins_row(page, PluginsRowKind::installed, i);
    push_plugins_row(page, PluginsRowKind::note);
  } else {
    push_plugins_row(page, PluginsRowKind::empty);
  }
  push_plugins_row(page, PluginsRowKind::catalogue_head);
  for (std::size_t i = 0; i < page.catalogue.size(); ++i) push_plugins_row(page, PluginsRowKind::catalogue, i);
  // Depends on the entries and not on the status, so entries still in hand are listed even when
  // the latest status is an error.
  if (page.catalogue.empty()) push_plugins_row(page, PluginsRowKind::status);
  return page;
}

void refresh_plugins_page(PreviewPluginsPage* page, text::FontContext& fonts) {
  // Null stands for a page that is not open; a refresh is then a no-op.
  if (!page) return;
  // Saved first, because the assignment below replaces the whole page, its list included.
  const std::size_t first = page->list.first_visible;
  *page = build_plugins_page(fonts, current_plugins_source(), page->width);
  page->list.first_visible = plugins_kept_first(first, *page);
}

void rewrap_plugins_page(PreviewPluginsPage& page, text::FontContext& fonts, float width) {
  const std::size_t first = page.list.first_visible;
  // A copy, since the build that follows overwrites page.menu. It carries the highlight and the
  // opening progress, so a width change does not replay the opening.
  const std::optional<SubpageMenu> menu = page.menu;
  page = build_plugins_page(fonts, current_plugins_source(), width);
  page.list.first_visible = plugins_kept_first(first, page);
  // The build reads the current source again, so the row may no longer hold an installed plug-in;
  // the menu is dropped in that case.
  if (menu && installed_on_row(page, menu->row) != nullptr) page.menu = menu;
}

std::optional<PluginsRowRef> plugins_row(const PreviewPluginsPage& page, std::size_t row) {
  // This one check covers both vectors, as they have the same length.
  if (row >= page.list.rows.size()) return std::nullopt;
  return PluginsRowRef{static_cast<PluginsRowKind>(page.list.rows[row].kind), page.values[row]};
}

// The pointer leads into page.installed, and a refresh or rewrap replaces that vector. Copy what
// is needed before either runs, as run_menu_action does with the id.
const PluginInstalledRow* installed_on_row(const PreviewPluginsPage& page, std::size_t row) {
  const auto ref = plugins_row(page, row);
  if (!ref || ref->kind != PluginsRowKind::installed || ref->index >= page.installed.size()) return nullptr;
  return &page.installed[ref->index];
}

}  // namespace quorin::ui
