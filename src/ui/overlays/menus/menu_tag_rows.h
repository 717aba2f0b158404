#pragma once

#include <string>
#include <vector>

#include "store/tags/tag_store.h"
#include "ui/overlays/menus/context_menu.h"

namespace quorin::ui {

// The rows of a Tags submenu: every tag in tree order, labelled with its
// display name, indented by its depth, with its colour, checked when every
// path carries it.
std::vector<MenuItem> menu_tag_rows(text::FontContext& fonts, const store::TagStore& tags,
                                    const std::vector<std::string>& paths);

}  // namespace quorin::ui
