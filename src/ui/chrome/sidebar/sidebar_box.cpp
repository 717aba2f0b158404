#include "ui/chrome/sidebar/sidebar_box.h"

#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// A new window shows its sidebar at once, without sliding it in.
SidebarBox::SidebarBox() : sidebar_(std::make_unique<Sidebar>()) {
  sidebar_->focus.open = true;
  sidebar_->show_progress = 1;
}
SidebarBox::~SidebarBox() = default;
SidebarBox::SidebarBox(SidebarBox&& other) noexcept : sidebar_(std::move(other.sidebar_)) {
  other.sidebar_ = std::make_unique<Sidebar>();
}
SidebarBox& SidebarBox::operator=(SidebarBox&& other) noexcept {
  std::swap(sidebar_, other.sidebar_);
  return *this;
}

}  // namespace quorin::ui
