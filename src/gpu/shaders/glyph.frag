#version 450
// Grey glyph masks: the atlas's one channel is the coverage.

layout(set = 1, binding = 0) uniform texture2D atlas_tex;
layout(set = 1, binding = 1) uniform sampler atlas_samp;

layout(location = 0) in vec4 v_color;
layout(location = 1) in vec2 v_uv;
layout(location = 0) out vec4 out_color;

void main() {
  float a = texture(sampler2D(atlas_tex, atlas_samp), v_uv).r;
  if (a <= 0.0) discard;
  out_color = vec4(v_color.rgb, v_color.a * a);
}
