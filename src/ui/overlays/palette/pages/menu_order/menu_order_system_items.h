#pragma once

// The system items of the file and background menus on the Context Menu
// Order page: which menus the page still has to read them for, and how
// what was read joins the menus' saved order, so the page lists the items
// before either menu was ever opened.

#include <vector>

#include "store/menus/menu_kind.h"
#include "ui/overlays/menus/shell_menu_probe.h"

namespace quorin::ui {

// The file and background menus whose system items the page does not list
// yet: no menu or probe of this run has read them, or some of the items
// last read are missing from the page.
std::vector<store::MenuKind> menus_to_probe();

// Saves what a probe read in its menu's order, so the page lists it.
// Separators and items the page already lists (the same well-known item in
// any language, or the same text) are left out; a label naming the
// sample's file, stem, folder or count is saved as a template with a name
// slot there. A change marks the settings to be saved; whether there was one.
bool record_probed_menu(const ProbedMenu& probed);

}  // namespace quorin::ui
