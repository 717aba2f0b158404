#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin::platform {

// What the clipboard's owner hands out: per target name (a MIME type or an
// X atom name such as "UTF8_STRING") the bytes it gives.
struct SelectionOffer {
  std::vector<std::pair<std::string, std::string>> targets;
};

// Owns the X11 CLIPBOARD selection from its own connection, on an invisible
// window served by its own thread, so that other programs can read what was
// offered while the UI thread is busy, and so that our own reads never wait
// on ourselves. Answers TARGETS, TIMESTAMP and every target of the offer,
// large answers in INCR steps.
class X11SelectionOwner {
 public:
  // None when no X display can be opened or the thread cannot start.
  static std::unique_ptr<X11SelectionOwner> start();
  ~X11SelectionOwner();
  X11SelectionOwner(const X11SelectionOwner&) = delete;
  X11SelectionOwner& operator=(const X11SelectionOwner&) = delete;

  // Takes the selection with this offer. Returns once the server has made
  // us the owner (true) or after `limit` without that (false).
  bool offer(SelectionOffer offer, std::chrono::milliseconds limit);
  // The offer while we still own the selection; none once another program
  // took it.
  std::optional<SelectionOffer> current() const;

  struct State;

 private:
  explicit X11SelectionOwner(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace quorin::platform
