#version 440

// The digits' halo: their coverage (alpha) blurred by a Gaussian (sigma 2 texels) in one pass,
// drawn into a small texture that is redrawn only when the number, its size or the screen scale
// changes.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 frag_color;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // One texel of the coverage texture, in texture coordinates.
    vec2 step_size;
    // Shapes the blurred coverage: gain > 1 gives a darker rim close to the strokes that fades
    // softly outward.
    float gain;
    float strength;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    // 9 texels each way in 5 linear taps (pairs of texels share a tap between them).
    const float offsets[5] = float[](-3.2939, -1.4072, 0.0, 1.4072, 3.2939);
    const float weights[5] = float[](0.0939, 0.3040, 0.2042, 0.3040, 0.0939);
    float a = 0.0;
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 5; ++i)
            a += texture(source, qt_TexCoord0 + step_size * vec2(offsets[i], offsets[j])).a * weights[i] * weights[j];
    }
    a = clamp(a * gain, 0.0, 1.0) * strength;
    frag_color = vec4(0.0, 0.0, 0.0, a) * qt_Opacity;
}
