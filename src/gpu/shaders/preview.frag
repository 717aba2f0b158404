#version 450
#extension GL_GOOGLE_include_directive : require
#include "ui_common.glsl"

layout(set = 1, binding = 0) uniform texture2D atlas_tex;
layout(set = 1, binding = 1) uniform sampler atlas_samp;

layout(location = 0) in vec4 v_color;
layout(location = 1) in vec2 v_uv;
layout(location = 2) in vec2 v_local;
layout(location = 3) flat in vec2 v_half;
layout(location = 4) flat in float v_radius;
layout(location = 0) out vec4 out_color;

void main() {
  vec4 c = texture(sampler2D(atlas_tex, atlas_samp), v_uv) * v_color;
  if (v_radius > 0.0) c.a *= edge_coverage(rounded_box_distance(v_local, v_half, v_radius));
  if (c.a <= 0.0) discard;
  out_color = c;
}
