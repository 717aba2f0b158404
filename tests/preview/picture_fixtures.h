#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quorin::preview::testing {

using Bytes = std::vector<std::uint8_t>;

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

// Small pictures made in memory by the libraries' encoders, one colour
// all over unless said otherwise.
Bytes png_of(std::uint32_t w, std::uint32_t h, Rgba c, bool sixteen_bit = false, bool grey = false);
// A PNG that holds only its signature and header: decoding stops at the
// size it claims.
Bytes png_header_only(std::uint32_t w, std::uint32_t h);
Bytes jpeg_of(std::uint32_t w, std::uint32_t h, Rgba c);
// Two frames: the first of colour `first`, the second of `second`.
Bytes gif_of(std::uint32_t w, std::uint32_t h, Rgba first, Rgba second);
Bytes webp_of(std::uint32_t w, std::uint32_t h, Rgba c);
Bytes animated_webp_of(std::uint32_t w, std::uint32_t h, Rgba first, Rgba second);
Bytes tiff_of(std::uint32_t w, std::uint32_t h, Rgba c);
Bytes bmp_of(std::uint32_t w, std::uint32_t h, Rgba c);
// An icon file holding a 16-px bitmap entry and a larger entry (a PNG when
// `png_entry`, else a 32-bit bitmap with its mask).
Bytes ico_of(std::uint32_t big, Rgba small_colour, Rgba big_colour, bool png_entry);
// A PDF of `pages` pages of w × h points filled with one colour, each
// turned by `rotate` degrees.
Bytes pdf_of(double w, double h, int pages, Rgba c, int rotate = 0);

// A one-page PDF of 200 × 100 points encrypted with the standard 40-bit
// handler: it opens only with `user_password` (or the owner's).
Bytes encrypted_pdf_of(std::string_view user_password, std::string_view owner_password, Rgba c);

void write_file(const std::filesystem::path& path, const Bytes& bytes);
Bytes bytes_of(std::string_view text);

}  // namespace quorin::preview::testing
