#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace quorin::plugins {

// Frames on the plug-in's pipes: one byte kind, a u32 payload length, the
// payload; integers little-endian, texts as u32 length + UTF-8.
inline constexpr std::size_t kFrameHeaderBytes = 5;
inline constexpr std::uint32_t kMaxPayloadBytes = 0x40000;
inline constexpr std::uint32_t kMaxCapabilities = 64;

// Host to plug-in.
struct HelloOut {
  std::uint32_t protocol = 1;
  std::string host_version{};
  std::vector<std::string> capabilities{};
};
struct OpenOut {
  std::uint64_t session = 0;
  std::uint8_t mode = 0;  // 0 still preview, 1 playback
  std::uint32_t max_width = 0;
  std::uint32_t max_height = 0;
  std::uint32_t scale_milli = 1000;
  std::string shm_name{};
  std::uint64_t shm_size = 0;
  std::string path{};
};
struct CloseOut { std::uint64_t session = 0; };
struct PlayOut { std::uint64_t session = 0; };
struct PauseOut { std::uint64_t session = 0; };
struct SeekOut {
  std::uint64_t session = 0;
  std::uint64_t target_us = 0;
  std::uint32_t generation = 0;
};
struct OpenPageOut {
  std::uint64_t session = 0;
  std::uint32_t page = 0;
  std::uint32_t max_width = 0;
  std::uint32_t max_height = 0;
  std::uint32_t scale_milli = 1000;
  std::string shm_name{};
  std::uint64_t shm_size = 0;
  std::string path{};
};
using OutgoingMessage = std::variant<HelloOut, OpenOut, CloseOut, PlayOut, PauseOut, SeekOut, OpenPageOut>;

// Plug-in to host.
struct HelloReply {
  std::uint32_t protocol = 0;
  std::vector<std::string> capabilities{};
};
struct OpenedIn {
  std::uint64_t session = 0;
  std::uint64_t duration_us = 0;
  std::uint32_t value_a = 0;
  std::uint32_t value_b = 0;
  std::uint8_t flags = 0;  // bit 0: has audio
  std::uint32_t sample_rate = 0;
};
struct FrameReadyIn {
  std::uint64_t session = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t sequence = 0;
};
struct PlayingChangedIn {
  std::uint64_t session = 0;
  bool playing = false;
};
struct NoContentIn { std::uint64_t session = 0; };
struct ErrorIn {
  std::uint64_t session = 0;
  std::string message{};
};
struct PageReadyIn {
  std::uint64_t session = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t sequence = 0;
  std::uint32_t page_count = 0;
};
using IncomingMessage =
    std::variant<HelloReply, OpenedIn, FrameReadyIn, PlayingChangedIn, NoContentIn, ErrorIn, PageReadyIn>;

// The whole frame for a message.
std::vector<std::uint8_t> encode_frame(const OutgoingMessage& message);

// A payload of `kind`; none for an unknown kind, a short or malformed
// payload, or bytes left over.
std::optional<IncomingMessage> decode_incoming(std::uint8_t kind, std::span<const std::uint8_t> payload);

// The session a message other than the hello reply belongs to.
std::uint64_t session_of(const IncomingMessage& message);

}  // namespace quorin::plugins
