#pragma once

#include <memory>

namespace quorin::ui {

struct Sidebar;

// Holds a window's sidebar behind a pointer, so that the window state's
// header does not pull in the whole sidebar model. Always holds one.
class SidebarBox {
 public:
  SidebarBox();
  ~SidebarBox();
  SidebarBox(SidebarBox&&) noexcept;
  SidebarBox& operator=(SidebarBox&&) noexcept;

  Sidebar& operator*() { return *sidebar_; }
  const Sidebar& operator*() const { return *sidebar_; }
  Sidebar* operator->() { return sidebar_.get(); }
  const Sidebar* operator->() const { return sidebar_.get(); }

 private:
  std::unique_ptr<Sidebar> sidebar_;
};

}  // namespace quorin::ui
