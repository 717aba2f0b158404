#pragma once

#include <string>
#include <string_view>

namespace quorin::store {

// The folder a new tab opens in when new_tab_dir is 2. Trimmed; a text holding
// a control character becomes empty. Reports whether it changed.
bool set_new_tab_custom_dir(std::string_view dir);
std::string custom_new_tab_dir();

// Texts of the GPU choice, self-update and usage ping; empty means not set.
bool set_gpu_adapter(std::string name);
std::string gpu_adapter();
bool set_auto_install_failed_version(std::string version);
std::string auto_install_failed_version();
bool set_telemetry_id(std::string id);
std::string telemetry_id();
bool set_telemetry_last_version(std::string version);
std::string telemetry_last_version();

// The hosts the update check and the usage ping talk to. There is no built-in
// host: while one is empty, its feature stays idle.
bool set_update_endpoint(std::string url);
std::string update_endpoint();
bool set_telemetry_endpoint(std::string url);
std::string telemetry_endpoint();
// The product's web page: opened by the update notice while no newer
// version is known, and the download address of a manifest without an entry
// for this system. No built-in address either.
bool set_product_website(std::string url);
std::string product_website();
// The address of the plug-in catalogue (plugins.json); no built-in host either.
bool set_plugin_catalog_endpoint(std::string url);
std::string plugin_catalog_endpoint();

}  // namespace quorin::store
