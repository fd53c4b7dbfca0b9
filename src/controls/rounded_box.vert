#version 440

layout(location = 0) in vec4 qt_VertexPosition;
// Location 7 is taken by the renderer's batching.
layout(location = 1) in vec4 local_and_half;  // position from the centre, half size
layout(location = 2) in vec4 shape;           // corner radius, border width, shadow size, unused
layout(location = 3) in vec2 shadow_offset;
layout(location = 4) in vec4 fill_color;      // straight (not premultiplied) colours
layout(location = 5) in vec4 border_color;
layout(location = 6) in vec4 shadow_color;

layout(location = 0) out vec2 v_local;
layout(location = 1) out vec2 v_half;
layout(location = 2) out vec3 v_shape;
layout(location = 3) out vec2 v_offset;
layout(location = 4) out vec4 v_fill;
layout(location = 5) out vec4 v_border;
layout(location = 6) out vec4 v_shadow;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};


void main()
{
    v_local = local_and_half.xy;
    v_half = local_and_half.zw;
    v_shape = shape.xyz;
    v_offset = shadow_offset;
    v_fill = fill_color;
    v_border = border_color;
    v_shadow = shadow_color;
    gl_Position = qt_Matrix * qt_VertexPosition;
}
