#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "plugins/plugin_package.h"

namespace quorin::plugins {

// Why a catalogue install failed.
enum class CatalogInstallFailure : std::uint8_t {
  Download = 0,
  Checksum = 1,
  IdMismatch = 2,  // the package is another plug-in than the catalogue lists
  Install = 3,
};

// How one install ended: the installed id, a catalogue install's failure,
// or a local package's failure.
using PluginInstallResult = std::variant<std::string, CatalogInstallFailure, PackageError>;

// Stores the result in the one install-result slot (replacing an unread
// one) and wakes the UI thread.
void post_plugin_install_result(PluginInstallResult result);

// Empties the slot (the UI thread after a wake).
std::optional<PluginInstallResult> take_plugin_install_result();

// The notice that tells the user the result, in the UI language.
std::string install_result_text(const PluginInstallResult& result);

}  // namespace quorin::plugins
