#pragma once

#include "plugins/plugin_package.h"

namespace quorin::plugins {

// What installs need of the plug-in host: its folder (empty without a data
// folder, which makes every install fail cleanly), its manifest reader,
// stopping a plug-in's process, rescanning, and the failed-version record.
PluginFolderServices host_folder_services();

}  // namespace quorin::plugins
