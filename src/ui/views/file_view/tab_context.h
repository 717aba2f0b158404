#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fs/tabs/tab_context.h"
#include "ui/kit/labels/tab_label.h"

namespace quorin::ui {

// The shortcut hints a start page shows, as texts, and the key-map revision
// they were read at.
struct WelcomeHintTexts {
  std::vector<std::pair<std::string, std::string>> hints;  // (action label, chord label)
  std::uint64_t keymap_revision = 0;
};

// What the window's tabs need: the folder model's services, and for their
// views the shapers of their labels and the start page's hints. A missing
// function shapes nothing or shows no hints.
struct TabContext : fs::TabContext {
  LabelShaper shape_label;
  // The labels of file rows and group headers, at the tab's item size.
  ItemLabelShaper shape_item_label;
  // The hints for the bound ones of the actions Open Settings, New Tab and
  // Focus Sidebar Search, in that order.
  std::function<WelcomeHintTexts()> welcome_hints;
};

}  // namespace quorin::ui
