#version 450
// The coverage is mapped through the curve the vertex stage chose, piecewise
// linear over nine even points; the instance alpha multiplies afterwards, so
// fading text keeps its weight.

layout(set = 1, binding = 0) uniform texture2D atlas_tex;
layout(set = 1, binding = 1) uniform sampler atlas_samp;

layout(location = 0) in vec4 v_color;
layout(location = 1) in vec2 v_uv;
layout(location = 2) flat in int v_row;
layout(location = 0) out vec4 out_color;

const float kCurves[36] = float[](
    0.0, 0.1118, 0.2255, 0.3436, 0.4660, 0.5899, 0.7234, 0.8707, 1.0,
    0.0, 0.1309, 0.2644, 0.4003, 0.5401, 0.6795, 0.8180, 0.9413, 1.0,
    0.0, 0.1610, 0.3199, 0.4751, 0.6280, 0.7661, 0.8834, 0.9659, 1.0,
    0.0, 0.2052, 0.3943, 0.5641, 0.7131, 0.8327, 0.9226, 0.9784, 1.0);

void main() {
  float a = texture(sampler2D(atlas_tex, atlas_samp), v_uv).r;
  if (a <= 0.0) discard;
  // The eighth of the curve a falls in (a point between two eighths takes
  // the upper one, and a = 1 the last); a × 8 is exact, so none is missed.
  int i = min(int(floor(a * 8.0)), 7);
  float x0 = float(i) * 0.125;
  float x1 = float(i + 1) * 0.125;
  float t = (a - x0) / (x1 - x0);
  float o = kCurves[v_row + i] + (kCurves[v_row + i + 1] - kCurves[v_row + i]) * t;
  out_color = vec4(v_color.rgb, v_color.a * o);
}
