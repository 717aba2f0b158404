/*
 * Turns outgoing messages into byte frames and incoming payloads back into typed messages.
 * encode_frame picks the kind and field order from the variant's type and lets Writer put the
 * header in front. decode_incoming picks the layout from the kind and reads through Reader, which
 * remembers the first failure, so the result is checked once at the end. Kinds are numbered
 * separately for each direction: 2 is OpenOut going out and OpenedIn coming in.
 */
#include "plugins/plugin_wire.h"

#include <cstring>

#include "base/utf8.h"

namespace quorin::plugins {

namespace {

// Collects the payload only. Integers are split by shifting, so the bytes are little-endian on any
// host: u32(300) gives 2C 01 00 00.
class Writer {
 public:
  void u8(std::uint8_t v) { bytes_.push_back(v); }
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(std::uint8_t(v >> (8 * i)));
  }
  void u64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(std::uint8_t(v >> (8 * i)));
  }
  void text(const std::string& s) {
    u32(std::uint32_t(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
  }
  // The leading 1 marks the text as present; an empty string is still sent as present, with length
  // 0.
  void optional_text(const std::string& s) {
    u8(1);
    text(s);
  }
  // The header is made last because the payload length is known only once all fields are written.
  // A CloseOut has 8 payload bytes: kind 3, length 08 00 00 00, then the session, 13 bytes in all.
  std::vector<std::uint8_t> frame(std::uint8_t kind) const {
    std::vector<std::uint8_t> out;
    out.reserve(kFrameHeaderBytes + bytes_.size());
    out.push_back(kind);
    const auto n = std::uint32_t(bytes_.size());
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(n >> (8 * i)));
    out.insert(out.end(), bytes_.begin(), bytes_.end());
    return out;
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Once a read fails, `ok_` stays false and later integer reads give 0 and texts come back empty,
// so decoders may read all their fields without checking each one. `pos_` never passes the end,
// which keeps left() from wrapping.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool ok() const { return ok_; }
  bool done() const { return ok_ && pos_ == bytes_.size(); }
  std::size_t left() const { return bytes_.size() - pos_; }

  std::uint8_t u8() { return std::uint8_t(take(1)); }
  std::uint32_t u32() { return std::uint32_t(take(4)); }
  std::uint64_t u64() { return take(8); }
  bool boolean() {
    const std::uint8_t v = u8();
    // A byte other than 0 or 1 makes the whole payload malformed.
    if (v > 1) ok_ = false;
    return v == 1;
  }
  std::string text() {
    const std::uint32_t n = u32();
    // The length comes from the plug-in, so it is compared with the bytes left before any string
    // is built from it.
    if (!ok_ || n > left()) {
      ok_ = false;
      return {};
    }
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    if (!base::is_valid_utf8(s)) ok_ = false;
    return s;
  }

 private:
  // Checks the room first, so a short read consumes nothing. `n` may be at most 8, the bytes that
  // fit in the result.
  std::uint64_t take(std::size_t n) {
    if (!ok_ || left() < n) {
      ok_ = false;
      return 0;
    }
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t(bytes_[pos_ + i]) << (8 * i);
    pos_ += n;
    return v;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

std::optional<IncomingMessage> decode_hello(Reader& r) {
  HelloReply reply{.protocol = r.u32()};
  (void)r.text();
  const std::uint32_t count = r.u32();
  // Each text needs at least its 4 length bytes, so a count of 3 with fewer than 12 bytes left is
  // refused before the loop. The text read before the count is dropped, but reading it moves the
  // position on.
  if (!r.ok() || count > kMaxCapabilities || r.left() < std::size_t(count) * 4) return std::nullopt;
  for (std::uint32_t i = 0; i < count && r.ok(); ++i) reply.capabilities.push_back(r.text());
  return reply;
}

}  // namespace

std::vector<std::uint8_t> encode_frame(const OutgoingMessage& message) {
  Writer w;
  const std::uint8_t kind = std::visit(
      [&w](const auto& m) -> std::uint8_t {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, HelloOut>) {
          w.u32(m.protocol);
          w.text(m.host_version);
          w.u32(std::uint32_t(m.capabilities.size()));
          for (const auto& c : m.capabilities) w.text(c);
          return 1;
        } else if constexpr (std::is_same_v<T, OpenOut>) {
          w.u64(m.session);
          w.u8(m.mode);
          w.u32(m.max_width);
          w.u32(m.max_height);
          w.u32(m.scale_milli);
          w.text(m.shm_name);
          w.u64(m.shm_size);
          w.optional_text(m.path);
          return 2;
        } else if constexpr (std::is_same_v<T, CloseOut>) {
          w.u64(m.session);
          return 3;
        } else if constexpr (std::is_same_v<T, PlayOut>) {
          w.u64(m.session);
          return 4;
        } else if constexpr (std::is_same_v<T, PauseOut>) {
          w.u64(m.session);
          return 5;
        } else if constexpr (std::is_same_v<T, SeekOut>) {
          w.u64(m.session);
          w.u64(m.target_us);
          w.u32(m.generation);
          return 6;
        } else {
          // This branch takes OpenPageOut. A type added to OutgoingMessage needs a branch of its
          // own above it.
          w.u64(m.session);
          w.u32(m.page);
          w.u32(m.max_width);
          w.u32(m.max_height);
          w.u32(m.scale_milli);
          w.text(m.shm_name);
          w.u64(m.shm_size);
          w.optional_text(m.path);
          return 9;
        }
      },
      message);
  return w.frame(kind);
}

std::optional<IncomingMessage> decode_incoming(std::uint8_t kind, std::span<const std::uint8_t> payload) {
  Reader r(payload);
  std::optional<IncomingMessage> message;
  switch (kind) {
    case 1: message = decode_hello(r); break;
    case 2: {
      // Braced initialisers are evaluated from left to right, so the order of the fields here is
      // the order on the wire; the same holds for the other cases.
      OpenedIn m{.session = r.u64(), .duration_us = r.u64(), .value_a = r.u32(), .value_b = r.u32()};
      m.flags = r.u8();
      // The u32 after the rate is read and dropped; left unread, it would make done() refuse the
      // message.
      m.sample_rate = r.u32();
      (void)r.u32();
      message = m;
      break;
    }
    case 3: message = FrameReadyIn{.session = r.u64(), .width = r.u32(), .height = r.u32(), .sequence = r.u32()}; break;
    case 4: message = PlayingChangedIn{.session = r.u64(), .playing = r.boolean()}; break;
    case 5: message = NoContentIn{.session = r.u64()}; break;
    case 6: {
      // The u32 between session and text is skipped the same way.
      ErrorIn m{.session = r.u64()};
      (void)r.u32();
      m.message = r.text();
      message = std::move(m);
      break;
    }
    case 7:
      message = PageReadyIn{
          .session = r.u64(), .width = r.u32(), .height = r.u32(), .sequence = r.u32(), .page_count = r.u32()};
      break;
    default: return std::nullopt;
  }
  // Failures inside the cases surface here: a short read, a bad boolean or text, or bytes left
  // over all end in none.
  if (!message || !r.done()) return std::nullopt;
  return message;
}

std::uint64_t session_of(const IncomingMessage& message) {
  return std::visit(
      [](const auto& m) -> std::uint64_t {
        // HelloReply has no session field and gives 0. The test is on the field itself, so a new
        // message type with a `session` works without a change here.
        if constexpr (requires { m.session; }) {
          return m.session;
        } else {
          return 0;
        }
      },
      message);
}

}  // namespace quorin::plugins
