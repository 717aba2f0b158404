/*
 * Computes 64-bit hashes with a hasher that takes its input in pieces. All writes must come before
 * finish, which alters the state.
 */
#include "fs/locations/path_hash.h"

#include <array>
#include <bit>

namespace quorin::fs {

namespace {

// SipHash-1-3 with both keys zero, fed in pieces.
class SipHasher13 {
 public:
  // Bytes collect in tail_, lowest first, until eight make a word, so how the input is cut into
  // pieces does not matter.
  void write(std::string_view bytes) {
    for (const char c : bytes) {
      tail_ |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * tail_len_);
      ++length_;
      if (++tail_len_ == 8) {
        compress(tail_);
        tail_ = 0;
        tail_len_ = 0;
      }
    }
  }

  std::uint64_t finish() {
    // At most seven bytes are pending, leaving the top byte free for the length modulo 256.
    compress(tail_ | (length_ << 56));
    v_[2] ^= 0xff;
    for (int i = 0; i < 3; ++i) round();
    return v_[0] ^ v_[1] ^ v_[2] ^ v_[3];
  }

 private:
  void round() {
    auto& [v0, v1, v2, v3] = v_;
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }

  void compress(std::uint64_t m) {
    v_[3] ^= m;
    round();
    v_[0] ^= m;
  }

  std::array<std::uint64_t, 4> v_{0x736f6d6570736575ULL, 0x646f72616e646f6dULL, 0x6c7967656e657261ULL,
                                  0x7465646279746573ULL};
  std::uint64_t tail_ = 0;
  std::uint64_t tail_len_ = 0;
  std::uint64_t length_ = 0;
};

}  // namespace

std::uint64_t siphash13(std::string_view bytes) {
  SipHasher13 h;
  h.write(bytes);
  return h.finish();
}

std::uint64_t path_hash(std::string_view path) {
  SipHasher13 h;
  std::uint64_t running = 0;
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '/') {
      ++i;
      continue;
    }
    const std::size_t end = path.find('/', i);
    const std::string_view run = path.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
    i += run.size();
    // A "." after a separator names the same folder.
    if (run == "." && run.data() != path.data()) continue;
    // A "." that opens the path is hashed, so "./a" and "a" differ.
    h.write(run);
    // Separators are not hashed, so "ab/c" and "a/bc" both feed "abc"; the lengths tell them
    // apart, ending at 0x6000000000000000 and 0x9000000000000000.
    running = std::rotr(running + run.size(), 2);
  }
  std::array<char, 8> le{};
  // Fixed byte order keeps the hash the same on every host.
  for (std::size_t b = 0; b < 8; ++b) le[b] = static_cast<char>((running >> (8 * b)) & 0xFF);
  h.write(std::string_view(le.data(), le.size()));
  return h.finish();
}

}  // namespace quorin::fs
