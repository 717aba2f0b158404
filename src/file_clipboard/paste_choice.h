#pragma once

#include <optional>
#include <string>
#include <vector>

#include "file_clipboard/file_clipboard_content.h"

namespace quorin::file_clipboard {

// Which clipboard a paste takes. Files on the desktop pasteboard win over
// the program's own clipboard, since another program may have copied them
// since; they count as cut only while they are exactly the paths the
// program cut (same number, each among them). Without files on the
// pasteboard the program's own clipboard is pasted as it is.
std::optional<FileClipboardContent> paste_choice(const std::optional<FileClipboardContent>& own,
                                                 std::vector<std::string> pasteboard_paths);

}  // namespace quorin::file_clipboard
