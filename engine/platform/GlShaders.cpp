/*
 * Holds the GLSL text of four vertex and fragment pairs: lit meshes, sky, particles and the 2D
 * overlay. Within a pair, the vertex stage's out variables feed the fragment stage's in variables
 * by name, so both must be renamed together. Attribute locations are fixed in the text, and the
 * vertex layouts set up by the renderer have to agree with them. Lit meshes, sky and particles
 * share one fog layout, with x as the switch; the sky reads only that switch, while the other two
 * also use the start and end distances.
 */
#include "engine/platform/GlShaders.h"

namespace engine::glsl {

// Packed 0xRRGGBBAA colours arrive as bytes A, B, G, R on little-endian machines: hence the .wzyx swizzles.

const char* const kLitVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColorPacked;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
layout(location = 9) in float aPart;
uniform mat4 uViewProj;
// A skinned mesh: each vertex is placed by the matrix of its part instead.
uniform float uSkinned;
uniform mat4 uParts[32];
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 model = uSkinned > 0.5 ? uParts[min(int(aPart + 0.5), 31)] : mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Inverse-transpose of a rotation-scale matrix without inverting it.
    mat3 m3 = mat3(model);
    vec3 invScale2 = 1.0 / max(vec3(dot(m3[0], m3[0]), dot(m3[1], m3[1]), dot(m3[2], m3[2])), vec3(1e-8));
    vNormal = m3 * (aNormal * invScale2);
    vWorldPos = world.xyz;
    vUv = aUv;
    vColor = aColorPacked.wzyx * aTint;
    gl_Position = uViewProj * world;
}
)";

// Back faces flip their normal, so both sides of a thin surface are lit. A surface edge-on to the
// sun (ndl 0) still gets 0.4 / 1.4 = 0.29, which the smoothing curve lowers to about 0.2; step()
// keeps highlights off surfaces turned away. Emission is added before fog, so glowing and unlit
// surfaces fade too. With fog from 10 to 30, a point at distance 15 keeps (30 - 15) / 20 = 75% of
// its colour. The 1e-4 floor prevents a division by zero when start equals end.
const char* const kLitFragment = R"(
precision highp float;
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;       // the way the light travels
uniform vec3 uSunColor;     // colour x intensity (0 when off)
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uEmissive;
uniform float uGloss;
uniform float uUnlit;
uniform vec4 uFog;          // enabled, start, end, unused
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    vec3 color = base.rgb;
    if (uUnlit < 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toLight = -uSunDir;
        vec3 toEye = normalize(uCameraPos - vWorldPos);
        // Wrapped diffuse keeps the shaded side soft, like painted clay.
        float ndl = dot(n, toLight);
        float diffuse = clamp((ndl + 0.4) / 1.4, 0.0, 1.0);
        diffuse = diffuse * diffuse * (3.0 - 2.0 * diffuse);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        vec3 halfway = normalize(toLight + toEye);
        float specular = pow(max(dot(n, halfway), 0.0), 40.0) * uGloss * step(0.0, ndl);
        // A gentle rim of sky light rounds the silhouettes.
        float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.35;
        color = base.rgb * (ambient + uSunColor * diffuse) + uSunColor * specular + uAmbientSky * rim * 0.5;
    }
    color += uEmissive.rgb * uEmissive.a;
    if (uFog.x > 0.5) {
        float d = length(uCameraPos - vWorldPos);
        float f = clamp((uFog.z - d) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
        color = mix(uFogColor, color, f);
    }
    fragColor = vec4(color, base.a);
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), whose triangle
// contains the whole clip square. The depth comes out as exactly 1.0, so a strict less-than test
// against a buffer cleared to 1.0 would reject it.
const char* const kSkyVertex = R"(
precision highp float;
out vec2 vNdc;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0); // on the far plane, behind every mesh
}
)";

const char* const kSkyFragment = R"(
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;   // towards the sun or moon
uniform vec3 uSunColor;
uniform vec4 uSunParams; // size, glow, stars, clouds
uniform float uTime;
uniform vec4 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;
float hash(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = hash(vec3(i, 1.0)), b = hash(vec3(i + vec2(1, 0), 1.0));
    float c = hash(vec3(i + vec2(0, 1), 1.0)), d = hash(vec3(i + vec2(1, 1), 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
void main() {
    vec4 nearP = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farP = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farP.xyz / farP.w - nearP.xyz / nearP.w);
    float h = dir.y;
    vec3 color;
    if (h >= 0.0) {
        color = mix(uHorizon, uZenith, pow(h, 0.55));
    } else {
        color = mix(uHorizon, uGround, clamp(-h * 4.0, 0.0, 1.0));
    }
    // Soft clouds drifting along a band above the horizon.
    if (uSunParams.w > 0.0 && h > 0.0) {
        vec2 uv = dir.xz / (h + 0.15) * 1.6 + vec2(uTime * 0.01, 0.0);
        float n = noise(uv) * 0.55 + noise(uv * 2.3) * 0.3 + noise(uv * 5.1) * 0.15;
        float c = smoothstep(0.5, 0.8, n) * smoothstep(0.0, 0.25, h) * uSunParams.w;
        color = mix(color, mix(uHorizon, vec3(1.0), 0.75), c * 0.8);
    }
    // Stars: a sparse twinkling grid on the upper sky.
    if (uSunParams.z > 0.0 && h > 0.0) {
        vec3 cell = floor(dir * 180.0);
        float r = hash(cell);
        if (r > 0.985) {
            vec3 centre = (cell + 0.5) / 180.0;
            float d = length(dir - normalize(centre)) * 180.0;
            float tw = 0.6 + 0.4 * sin(uTime * 2.0 + r * 60.0);
            color += vec3(smoothstep(0.6, 0.0, d) * tw * uSunParams.z * smoothstep(0.0, 0.2, h));
        }
    }
    float sd = acos(clamp(dot(dir, normalize(uSunDir)), -1.0, 1.0));
    float disc = smoothstep(uSunParams.x, uSunParams.x * 0.8, sd);
    float glow = exp(-sd * 6.0) * uSunParams.y;
    color = mix(color, uSunColor, disc) + uSunColor * glow * 0.5;
    if (uFog.x > 0.5) color = mix(color, uFogColor, clamp(1.0 - h * 3.0, 0.0, 1.0) * 0.85);
    fragColor = vec4(color, 1.0);
}
)";

// Positions are already in world space: there is no model matrix, so quads must be turned towards
// the camera before they are uploaded. Fog distance is measured at each corner and interpolated,
// unlike the per-pixel distance of the lit shader.
const char* const kParticleVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColorPacked;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
out vec2 vUv;
out vec4 vColor;
out float vDist;
void main() {
    vUv = aUv;
    vColor = aColorPacked.wzyx;
    vDist = length(uCameraPos - aPosition);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Additive particles fade towards black because adding black leaves the background as it is;
// fading them to the fog colour would brighten the fog behind them. Other particles fade to the
// fog colour itself. Alpha is left alone in both cases.
const char* const kParticleFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
in float vDist;
uniform sampler2D uTexture;
uniform vec4 uFog;
uniform vec3 uFogColor;
uniform float uAdditive;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    if (uFog.x > 0.5) {
        float f = clamp((uFog.z - vDist) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
        c.rgb = mix(uAdditive > 0.5 ? vec3(0.0) : uFogColor, c.rgb, f);
    }
    fragColor = c;
}
)";

// Maps canvas units, with the origin at the top left and y downwards, to clip space. On an 800 by
// 600 canvas the point (200, 150) becomes (-0.5, 0.5). Both canvas sizes must be non-zero. Each
// vertex gets the same depth, so stacking has to come from draw order.
const char* const kOverlayVertex = R"(
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColorPacked;
uniform vec2 uCanvas;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColorPacked.wzyx;
    gl_Position = vec4(aPosition.x / uCanvas.x * 2.0 - 1.0, 1.0 - aPosition.y / uCanvas.y * 2.0, 0.0, 1.0);
}
)";

// Colour and alpha are both multiplied by the texel, so a plain coloured shape needs a white
// texture bound to keep its colour.
const char* const kOverlayFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

} // namespace engine::glsl
