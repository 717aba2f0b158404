#include "platform/transfer/pasteboard.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <mutex>

#include "platform/transfer/uri_list.h"
#include "platform/transfer/x11_selection_owner.h"
#include "platform/transfer/x11_selection_reader.h"

namespace quorin::platform {

namespace {

constexpr std::chrono::milliseconds kTimeLimit{1000};
constexpr const char* kUriList = "text/uri-list";
constexpr const char* kCopiedFiles = "x-special/gnome-copied-files";
constexpr const char* kUtf8 = "UTF8_STRING";
constexpr const char* kPlainUtf8 = "text/plain;charset=utf-8";

bool window_system_open() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool on_x11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, "x11") == 0;
}

const std::string* offered(const SelectionOffer& offer, std::string_view target) {
  for (const auto& [name, bytes] : offer.targets) {
    if (name == target) return &bytes;
  }
  return nullptr;
}

// On X11 the program owns the clipboard from its own connection and
// thread: text and file lists alike. So the clipboard is never owned by
// SDL's connection, whose answers need the UI thread, and our own reads
// never wait on ourselves. Elsewhere text goes through SDL and file lists
// stay inside the program.
class DesktopPasteboard final : public Pasteboard {
 public:
  void set_text(const std::string& text) override {
    if (!window_system_open()) return;
    if (X11SelectionOwner* x = owner()) {
      x->offer(SelectionOffer{.targets = {{kUtf8, text}, {kPlainUtf8, text}}}, kTimeLimit);
      return;
    }
    SDL_SetClipboardText(text.c_str());
  }

  std::optional<std::string> text() override {
    if (!window_system_open()) return std::nullopt;
    if (X11SelectionOwner* x = owner()) {
      if (const auto mine = x->current()) {
        const std::string* bytes = offered(*mine, kUtf8);
        if (bytes == nullptr || bytes->empty()) return std::nullopt;
        return *bytes;
      }
    }
    if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return std::nullopt;
    std::string out(text);
    SDL_free(text);
    if (out.empty()) return std::nullopt;
    return out;
  }

  void set_files(const PasteboardFiles& files) override {
    if (!window_system_open()) return;
    X11SelectionOwner* x = owner();
    if (x == nullptr) return;
    x->offer(SelectionOffer{.targets = {{kUriList, format_uri_list(files.uris)},
                                        {kCopiedFiles, format_copied_files(files.uris, files.cut)},
                                        {kUtf8, files.text},
                                        {kPlainUtf8, files.text}}},
             kTimeLimit);
  }

  std::vector<std::string> file_uris() override {
    if (!window_system_open()) return {};
    X11SelectionOwner* x = owner();
    if (x == nullptr) return {};
    if (const auto mine = x->current()) {
      const std::string* list = offered(*mine, kUriList);
      return list == nullptr ? std::vector<std::string>{} : parse_uri_list(*list);
    }
    const auto answer = read_clipboard_target({kUriList, kCopiedFiles}, kTimeLimit);
    if (!answer) return {};
    return answer->first == kUriList ? parse_uri_list(answer->second) : parse_copied_files(answer->second);
  }

 private:
  // Started on first use, once SDL's window system is up.
  X11SelectionOwner* owner() {
    if (!on_x11()) return nullptr;
    std::call_once(started_, [this] { owner_ = X11SelectionOwner::start(); });
    return owner_.get();
  }

  std::once_flag started_;
  std::unique_ptr<X11SelectionOwner> owner_;
};

}  // namespace

// Never destroyed: a menu worker thread may still ask it for files while
// the process exits, after static objects have been torn down.
Pasteboard& desktop_pasteboard() {
  static auto* instance = new DesktopPasteboard();
  return *instance;
}

void set_pasteboard_text(const std::string& text) { desktop_pasteboard().set_text(text); }

std::optional<std::string> pasteboard_text() { return desktop_pasteboard().text(); }

}  // namespace quorin::platform
