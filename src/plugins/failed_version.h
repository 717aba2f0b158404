#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorin::plugins {

// Records in plugins.ini the version whose installation last failed (none:
// no failure). A plug-in without a record gets one, enabled. Only a real
// change moves the states' revision, so plugins.ini is written only then;
// answers whether the stored state changed.
bool set_failed_version(std::string_view id, const std::optional<std::string>& version);

}  // namespace quorin::plugins
