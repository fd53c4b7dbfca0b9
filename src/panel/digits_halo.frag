#version 440

// One pass of a separable Gaussian blur of the digits' coverage (alpha), for their soft halo.
// Run twice, along x and then along y; each pass is drawn into a small texture that is redrawn
// only when the number, its size or the screen scale changes.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 frag_color;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // One texel along the blur direction, in texture coordinates.
    vec2 step_size;
    // The second pass shapes the blurred coverage: gain > 1 gives a darker rim close to the
    // strokes that fades softly outward.
    float gain;
    float strength;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    // 9 taps with linear sampling between texels: a 17-texel Gaussian (sigma 4 texels).
    const float offsets[5] = float[](0.0, 1.4766, 3.4455, 5.4149, 7.3849);
    const float weights[5] = float[](0.1032, 0.1910, 0.1404, 0.0807, 0.0363);
    float a = texture(source, qt_TexCoord0).a * weights[0];
    for (int i = 1; i < 5; ++i) {
        a += texture(source, qt_TexCoord0 + step_size * offsets[i]).a * weights[i];
        a += texture(source, qt_TexCoord0 - step_size * offsets[i]).a * weights[i];
    }
    a = clamp(a * gain, 0.0, 1.0) * strength;
    frag_color = vec4(0.0, 0.0, 0.0, a) * qt_Opacity;
}
