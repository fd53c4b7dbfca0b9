#version 440

// One panel's cell of the shared backdrop texture, sampled as if it were a texture of its own.
// The coordinates stop half a texel inside the cell's edges, so that its edges are not blended
// with the neighbouring cell's.
layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 qt_TexCoord0;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 cell;   // x, y, width, height, as fractions of the texture
    vec2 texel;  // one texel, as a fraction of the texture
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    qt_TexCoord0 = cell.xy + 0.5 * texel + qt_MultiTexCoord0 * (cell.zw - texel);
    gl_Position = qt_Matrix * qt_Vertex;
}
