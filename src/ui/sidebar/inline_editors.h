#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "text/font_context.h"
#include "ui/sidebar/sidebar.h"

namespace quorin::ui {

struct UiState;

// Closes the network-place input and drops its placeholder row.
void cancel_network_place_input(Sidebar& s);

}  // namespace quorin::ui
