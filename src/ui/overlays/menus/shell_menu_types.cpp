/*
 * Joins a menu to its worker through two channels, one for requests and one for the single reply.
 * Both ends hold pointers to the same channels, and the link closes them when it is destroyed or
 * assigned over.
 */
#include "ui/overlays/menus/shell_menu_types.h"

#include <utility>

namespace quorin::ui {

ShellMenuLink::ShellMenuLink(base::ChannelPtr<ShellMenuRequest> requests, base::ChannelPtr<ShellMenuReply> replies)
    : requests_(std::move(requests)), replies_(std::move(replies)) {}

ShellMenuLink& ShellMenuLink::operator=(ShellMenuLink&& other) noexcept {
  if (this != &other) {
    // The old channels are closed first, or the worker behind them would keep waiting for
    // requests; the self check keeps a link from closing its own.
    close();
    requests_ = std::move(other.requests_);
    replies_ = std::move(other.replies_);
  }
  return *this;
}

ShellMenuLink::~ShellMenuLink() { close(); }

void ShellMenuLink::close() const {
  if (requests_) requests_->close();
  if (replies_) replies_->close();
}

void ShellMenuLink::activate(std::uint32_t index) const {
  // The send result is discarded on purpose, as the caller is not told of a failure.
  if (requests_) (void)requests_->try_send(ShellActivate{index});
}

void ShellMenuLink::command(std::string name) const {
  if (requests_) (void)requests_->try_send(ShellCommand{std::move(name)});
}

std::optional<ShellMenuReply> ShellMenuLink::try_take_reply() const {
  if (!replies_) return std::nullopt;
  return replies_->try_recv();
}

std::pair<ShellMenuLink, ShellMenuWorkerEnd> make_shell_menu_channels() {
  auto requests = base::make_channel<ShellMenuRequest>();
  auto replies = base::make_channel<ShellMenuReply>();
  return {ShellMenuLink(requests, replies), ShellMenuWorkerEnd{.requests = requests, .replies = replies}};
}

}  // namespace quorin::ui
