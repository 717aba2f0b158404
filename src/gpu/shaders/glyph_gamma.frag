#version 450
// The coverage is mapped through the curve the vertex stage chose, piecewise
// linear over nine even points; the instance alpha multiplies afterwards, so
// fading text keeps its weight.

layout(set = 1, binding = 0) uniform texture2D atlas_tex;
layout(set = 1, binding = 1) uniform sampler atlas_samp;

layout(location = 0) in vec4 v_color;
layout(location = 1) in vec2 v_uv;
layout(location = 2) noperspective in vec4 v_low;
layout(location = 3) noperspective in vec4 v_high;
layout(location = 0) out vec4 out_color;

// Point k (0 … 8) of the curve.
float curve_at(int k) {
  if (k == 0) return 0.0;
  return k <= 4 ? v_low[k - 1] : v_high[k - 5];
}

void main() {
  float a = texture(sampler2D(atlas_tex, atlas_samp), v_uv).r;
  if (a <= 0.0) discard;
  // The eighth of the curve a falls in (a point between two eighths takes
  // the upper one, and a = 1 the last); a × 8 is exact, so none is missed.
  int i = min(int(floor(a * 8.0)), 7);
  float x0 = float(i) * 0.125;
  float x1 = float(i + 1) * 0.125;
  float t = (a - x0) / (x1 - x0);
  float y0 = curve_at(i);
  float y1 = curve_at(i + 1);
  float o = y0 + (y1 - y0) * t;
  out_color = vec4(v_color.rgb, v_color.a * o);
}
