#version 440

// Pincushion distortion of a picture: every point is drawn from nearer the
// centre, the more so the farther it lies from it, so the picture bulges
// towards its corners. An amount of 0 draws the picture unchanged.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float width;    // of the picture, in pixels
    float height;
    float amount;   // 0: none
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 uv = qt_TexCoord0;
    if (amount > 0.0) {
        // Distances are measured in the picture's own proportions, so the
        // bulge is round on a picture of any shape.
        vec2 scale = vec2(width, height) / max(max(width, height), 1.0);
        vec2 p = (uv - 0.5) * scale;
        float r2 = dot(p, p);
        float pull = 1.0 - 0.12 * amount * r2;
        uv = 0.5 + (p * pull) / max(scale, vec2(1e-6));
    }
    fragColor = texture(source, uv) * qt_Opacity;
}
