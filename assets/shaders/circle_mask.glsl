#version 440

// Its source cut to the largest circle that fits its square: the texel as it
// is inside, nothing outside, with an edge `softness` wide (a fraction of the
// width) smoothed against jagged pixels.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float softness;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    float r = length(qt_TexCoord0 - vec2(0.5));
    float inside = 1.0 - smoothstep(0.5 - softness, 0.5, r);
    fragColor = texture(source, qt_TexCoord0) * inside * qt_Opacity;
}
