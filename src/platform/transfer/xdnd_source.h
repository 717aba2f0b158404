#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin::platform {

// How a drag of files to other programs ended.
enum class XdndOutcome : std::uint8_t {
  Dropped,    // the target took the drop and said it finished
  Refused,    // released over a program that does not take files, or nowhere
  Cancelled,  // Esc
  TimedOut,   // the target never said it finished
  Failed,     // the pointer could not be taken
};

// What one drag offers: the "text/uri-list" body (copying only) and one
// flag per item, true for a folder, for the pictures beside the pointer.
struct XdndDragRequest {
  std::string uri_list;
  std::vector<bool> folders;
  // The window whose press started the drag (the toolkit's window handle):
  // its hold on the pointer is let go first.
  void* toolkit_window = nullptr;
  // How long a target may take after the drop.
  std::chrono::milliseconds finish_limit{5000};
};

// A drag of files to other programs over the X drag-and-drop protocol
// (version 5), run on its own X connection and thread so that the
// program's windows keep drawing. It takes the pointer and keyboard on the
// root window (Esc cancels), finds the target under the pointer from the
// root down (following XdndProxy), shows the items as small pictures off
// the pointer's hot spot, answers the selection with the URI list and
// waits for the target to finish.
class XdndDragSource {
 public:
  // Lets go of the toolkit's pointer hold and starts the drag; an error
  // text when no X display can be opened or the thread cannot start.
  static std::expected<std::unique_ptr<XdndDragSource>, std::string> start(XdndDragRequest request);
  // Cancels a drag still under way and waits for its thread.
  ~XdndDragSource();
  XdndDragSource(const XdndDragSource&) = delete;
  XdndDragSource& operator=(const XdndDragSource&) = delete;

  // None while the drag goes on.
  std::optional<XdndOutcome> outcome() const;
  // Waits at most `limit` for the end; the outcome when it came.
  std::optional<XdndOutcome> wait(std::chrono::milliseconds limit) const;

  struct State;

 private:
  explicit XdndDragSource(std::shared_ptr<State> state);
  std::shared_ptr<State> state_;
};

}  // namespace quorin::platform
