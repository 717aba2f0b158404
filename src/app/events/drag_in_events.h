#pragma once

#include <string>

#include "app/app.h"

namespace quorin::app {

// One file of a drop from another program, kept until the drop is whole.
void file_dropped(AppWindow& window, std::string path);
// The drop is whole: where it lands and what it does follow the pointer and
// the modifiers held now. A copy or move starts a paste job into the target
// folder, an ask keeps the drop for the drop confirmation menu, a link only
// logs; a refused drop is logged.
void drop_completed(AppWindow& window);

}  // namespace quorin::app
