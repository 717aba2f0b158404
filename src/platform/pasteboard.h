#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorin::platform {

// A list of files offered to other programs: their file URIs, the same
// items as plain text for programs that only take text, and whether they
// were cut (other file managers then move them on paste).
struct PasteboardFiles {
  std::vector<std::string> uris;
  std::string text;
  bool cut = false;
};

// The desktop's clipboard. The desktop implementation does nothing while no
// window system connection is open (tests without a display); tests of its
// callers use FakePasteboard (platform/transfer/fake_pasteboard.h).
class Pasteboard {
 public:
  virtual ~Pasteboard() = default;
  // Replaces whatever the clipboard held with plain text.
  virtual void set_text(const std::string& text) = 0;
  // The plain text on the clipboard as its owner gave it (the bytes need
  // not be UTF-8); none when it holds no text.
  virtual std::optional<std::string> text() = 0;
  // Replaces whatever the clipboard held with a file list.
  virtual void set_files(const PasteboardFiles& files) = 0;
  // The file URIs on the clipboard, one per item, in the owner's order;
  // empty when it holds no file list or its owner does not answer in time.
  virtual std::vector<std::string> file_uris() = 0;
};

// The desktop session's clipboard (the X11 CLIPBOARD selection).
Pasteboard& desktop_pasteboard();

// Shorthands for desktop_pasteboard().set_text / .text.
void set_pasteboard_text(const std::string& text);
std::optional<std::string> pasteboard_text();

}  // namespace quorin::platform
