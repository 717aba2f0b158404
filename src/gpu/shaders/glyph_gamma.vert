#version 450
#extension GL_GOOGLE_include_directive : require
// Grey glyph masks with a contrast correction chosen by the text colour:
// the colour is quantised to two bits a channel and picks one of four
// coverage curves, once per instance. The chosen curve goes to the fragment
// stage as values equal at all corners, so no pixel indexes a table.
#include "ui_common.glsl"

layout(location = 0) in vec4 rect;
layout(location = 1) in vec4 uv;
layout(location = 2) in vec4 color;

layout(location = 0) out vec4 v_color;
layout(location = 1) out vec2 v_uv;
// The curve at 1/8 … 4/8 and at 5/8 … 8/8 (it is 0 at 0). Equal at all
// corners, yet not flat: a software rasteriser sets up a quad with any flat
// input as two triangles with edge tests, and one without as a single
// rectangle, which costs far less to set up and to fill. The plane of a
// value equal at every corner has zero slopes, so each pixel still gets the
// value exactly; glyph quads sit on whole pixels, one texel a pixel, and the
// atlas is read with no filtering, so the last-bit differences the
// rectangle's plane can make in v_uv still pick the same texels.
layout(location = 2) noperspective out vec4 v_low;
layout(location = 3) noperspective out vec4 v_high;

// The curve number (0 weakest … 3 strongest) by 16 × b(r) + 4 × b(g) + b(b),
// two bits each: component b(r), bits 2 × (4 × b(g) + b(b)). Dark text takes
// the weakest curve.
const uvec4 kCurveBits = uvec4(0xAA554000u, 0xAAA55500u, 0xFAAA5500u, 0xFFAA5500u);

int bucket(float v) {
  // Rounded to a byte first, so 254.99999 counts as 255.
  float byte_value = floor(clamp(v, 0.0, 1.0) * 255.0 + 0.5);
  return clamp(int(floor(byte_value / 64.0)), 0, 3);
}

void main() {
  vec2 corner = kCorners[gl_VertexIndex];
  gl_Position = pixel_to_clip(rect.xy + corner * rect.zw);
  v_color = color;
  v_uv = mix(uv.xy, uv.zw, corner);
  uint curve = (kCurveBits[bucket(color.r)] >> uint(2 * (4 * bucket(color.g) + bucket(color.b)))) & 3u;
  if (curve == 0u) {
    v_low = vec4(0.1118, 0.2255, 0.3436, 0.4660);
    v_high = vec4(0.5899, 0.7234, 0.8707, 1.0);
  } else if (curve == 1u) {
    v_low = vec4(0.1309, 0.2644, 0.4003, 0.5401);
    v_high = vec4(0.6795, 0.8180, 0.9413, 1.0);
  } else if (curve == 2u) {
    v_low = vec4(0.1610, 0.3199, 0.4751, 0.6280);
    v_high = vec4(0.7661, 0.8834, 0.9659, 1.0);
  } else {
    v_low = vec4(0.2052, 0.3943, 0.5641, 0.7131);
    v_high = vec4(0.8327, 0.9226, 0.9784, 1.0);
  }
}
