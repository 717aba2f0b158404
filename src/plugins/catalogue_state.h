#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plugins/catalogue_entry.h"

namespace quorin::plugins {

// The process-wide catalogue as the plug-ins page shows it: the entries,
// the status, the download percentage, the page-changed flag and the
// installing marker. Any thread may call these.

std::vector<CatalogEntry> catalog_snapshot();
CatalogStatus catalog_status();
void set_catalog_status(CatalogStatus status);
// Replaces the list and the status together, as one change the page sees.
void publish_catalog(std::vector<CatalogEntry> entries, CatalogStatus status);

// The percentage (0-100) of the running catalogue install's download.
std::uint8_t download_percentage();
// Stores it; answers whether it changed.
bool set_download_percentage(std::uint8_t percentage);

// The id whose catalogue install runs, if any.
std::optional<std::string> installing_plugin();
// Sets the marker when it is empty; false when another install holds it.
bool try_mark_installing(const std::string& id);
void clear_installing();

// The hook that wakes the UI thread (the window's wake-up); until it is set
// waking does nothing.
void set_plugin_wake_hook(std::function<void()> wake);

// Runs the wake hook, if one is set.
void wake_plugin_ui();

// Sets the page-changed flag and wakes the UI thread.
void notify_plugin_page();
// Takes the page-changed flag (the UI thread after a wake): whether it was set.
bool take_plugin_page_changed();

// Tests: everything back to its first state.
void reset_catalog_state_for_tests();

}  // namespace quorin::plugins
