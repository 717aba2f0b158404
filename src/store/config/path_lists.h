#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::store {

// Volumes the user hid from the sidebar and network locations the user added.
// Each list holds at most this many paths, without empties or duplicates
// (compared in normalized form), in the order given.
inline constexpr std::size_t kMaxPathListEntries = 64;

bool set_hidden_storage(const std::vector<std::string>& paths);
std::vector<std::string> hidden_storage_list();
bool is_hidden_storage(std::string_view path);
// False while visibility_mode is 2 (show everything).
bool hides_storage(std::string_view path);
// Bumped whenever the hidden-storage list changes.
std::uint64_t hidden_storage_revision();

bool set_network_places(const std::vector<std::string>& paths);
std::vector<std::string> network_places();
bool is_network_place(std::string_view path);
// Bumped whenever the network-place list changes.
std::uint64_t network_places_revision();

}  // namespace quorin::store
