#pragma once

namespace quorin::ui {

// Choosing a custom scheme in the settings opens the colour scheme editor
// on it.
void register_scheme_editor_opener();

}  // namespace quorin::ui
