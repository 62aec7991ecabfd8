/*
 * Holds the GLSL text for a depth-only pass, for surfaces that can sample its result, for the sky
 * and for camera-facing sprites. The C++ side and the shaders agree only through attribute
 * locations, kind numbers and uniform names, so a change on one side needs the same change on the
 * other. Surface and depth programs place vertices with the same per-instance model matrix, which
 * keeps shadows in line with what casts them.
 */
#pragma once
// The world's programs, GLSL ES 3.00.
namespace fp::gl::shaders {

// Surface programs are built per variant (SurfacePrograms): the sources are preceded by
// "#version 300 es" and defines of KIND (kSurface* below), SHADOW (0 none, 1 hard, 2 soft),
// CUTOUT, FOG (0 off, 1 linear, 2 exponential, 3 exponential squared), POINT_LIGHTS and
// HIGH_TEXTURE (terrain that reaches the height where its high texture blends in), so the
// rasterizer runs only the code its variant needs. A discard anywhere in a program keeps the
// depth test late, so only cutout variants have one.
inline constexpr int kSurfaceLit = 0, kSurfaceUnlit = 1, kSurfaceWater = 2, kSurfaceTerrain = 3;
// The shader text repeats this 4 as a literal in the uPointPos and uPointColor arrays and in the
// light loop; change them together.
inline constexpr int kMaxPointLights = 4;

// Per-instance attributes of the surface and depth programs: the model matrix in 4-7 (columns)
// and the normal matrix in 8-10.
inline constexpr int kInstanceModelLocation = 4;
// A mat4 attribute takes one location per column, so a model matrix at 4 fills 4 to 7 and the
// normal matrix can start no earlier than 8.
inline constexpr int kInstanceNormalLocation = 8;

// Waves are added after the model matrix, from world x and z, so neighbouring water meshes meet
// without a step. The normal's slope factors are derivatives of the two phases: 0.5 * 1.3 * 0.4 =
// 0.26 and 0.5 * 1.3 = 0.65, so a new wave direction or height needs new factors. The wavelength
// is floored at 0.01 to avoid dividing by zero. The shadow position is taken last, so that it
// includes the wave.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;
uniform float uTime;
uniform vec3 uWave;  // speed (radians per second), height, length (world units)
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#if SHADOW != 0
out vec4 vShadow;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(aNormalMatrix * aNormal);
#if KIND == 2
    // Two crossing sine trains; the normal follows their slope.
    float k = 6.2831853 / max(uWave.z, 0.01);
    float p1 = (world.x + world.z * 0.6) * k + uTime * uWave.x;
    float p2 = (world.z - world.x * 0.4) * k * 1.3 + uTime * uWave.x * 1.1;
    world.y += uWave.y * (sin(p1) + 0.5 * sin(p2));
    float dx = uWave.y * k * (cos(p1) - 0.26 * cos(p2));
    float dz = uWave.y * k * (0.6 * cos(p1) + 0.65 * cos(p2));
    normal = normalize(vec3(-dx, 1.0, -dz));
#endif
    vWorld = world.xyz;
    vNormal = normal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
#if SHADOW != 0
    vShadow = uShadowMatrix * world;
#endif
    gl_Position = uViewProj * world;
}
)";

// Multiplies the base colour by ambient, sun and point light, then adds the water highlight and
// blends in fog. Points outside the shadow map count as lit. The depth bias grows from 0.0015 for
// surfaces facing the sun to 0.0045 at grazing angles, where one texel spans more depth. Back
// faces flip their normal, so thin surfaces are lit from both sides. Point lights fade by the
// square of the remaining range: 0.25 at half range. Linear fog whose end is not beyond its start
// turns into a hard step at the end, which avoids a zero division.
inline constexpr const char* kSurfaceFragment = R"(
precision highp float;
precision highp sampler2DShadow;
precision highp int;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#if SHADOW != 0
in vec4 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
#endif
uniform sampler2D uMainTex;
uniform sampler2D uHighTex;
uniform vec4 uColor;
uniform float uCutoff;
uniform vec2 uTerrainBlend;  // heights where the high texture starts and is full
uniform vec3 uAmbient;
uniform vec3 uSunDir;        // towards the sun
uniform vec3 uSunColor;      // colour times intensity
uniform vec3 uCameraPos;
uniform vec4 uFog;           // unused, density, start, end
uniform vec3 uFogColor;
uniform int uPointCount;
uniform vec4 uPointPos[4];   // xyz, range
uniform vec3 uPointColor[4];
out vec4 fragColor;

float SunVisibility(vec3 n) {
#if SHADOW == 0
    return 1.0;
#else
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    p.z -= 0.0015 + 0.003 * (1.0 - max(dot(n, uSunDir), 0.0));
#if SHADOW == 1
    float lit = texture(uShadowMap, p);
#else
    // Four filtered taps half a texel off centre: a smooth three-texel edge.
    vec2 o = vec2(0.5 * uShadowTexel);
    float lit = 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2(o.x, o.y), p.z)));
#endif
    return mix(1.0, lit, uShadowStrength);
#endif
}

void main() {
    vec4 texel = texture(uMainTex, vUv);
#if KIND == 3 && HIGH_TEXTURE
    float t = smoothstep(uTerrainBlend.x, uTerrainBlend.y, vWorld.y);
    texel = mix(texel, texture(uHighTex, vUv), t);
#endif
    vec4 base = uColor * vColor * texel;
#if CUTOUT
    if (base.a < uCutoff) discard;
#endif
    vec3 rgb = base.rgb;
#if KIND != 1
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = uAmbient + uSunColor * max(dot(n, uSunDir), 0.0) * SunVisibility(n);
#if POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i].xyz - vWorld;
        float dist = max(length(d), 1e-4);
        float fade = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, d / dist), 0.0) * fade * fade;
    }
#endif
    rgb *= light;
#if KIND == 2
    vec3 v = normalize(uCameraPos - vWorld);
    vec3 h = normalize(v + uSunDir);
    rgb += uSunColor * pow(max(dot(n, h), 0.0), 80.0) * 0.5;
#endif
#endif
#if FOG != 0
    float d = distance(uCameraPos, vWorld);
#if FOG == 1
    float f = uFog.w > uFog.z ? clamp((d - uFog.z) / (uFog.w - uFog.z), 0.0, 1.0)
                              : (d >= uFog.w ? 1.0 : 0.0);
#elif FOG == 2
    float f = 1.0 - exp(-uFog.y * d);
#else
    float e = uFog.y * d;
    float f = 1.0 - exp(-e * e);
#endif
    rgb = mix(rgb, uFogColor, f);
#endif
    fragColor = vec4(rgb, base.a);
}
)";

// Shares the surface shader's locations for position and model, so the same vertex arrays and
// instance buffer serve both. Water waves are not applied here.
inline constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * aModel * vec4(aPosition, 1.0); }
)";

// Depth is written without any fragment code. With no discard, a cutout surface drawn with this
// leaves its full triangles.
inline constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// A full-screen triangle; the view ray of each pixel picks the gradient and the sun's disc.
inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPos;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProj * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProj * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The ray arrives unnormalised, so that it interpolates linearly, and is normalised per pixel. The
// square root makes the gradient change fastest near the horizon: at d.y = 0.25 the colour is
// already halfway to uTop. The sun is a disc with a thin soft rim just outside uSunSize plus a
// wide glow of a quarter of s^12.
inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSunSize;  // cosine of the disc's angular radius
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDirection);
    vec3 rgb = d.y >= 0.0 ? mix(uHorizon, uTop, sqrt(d.y)) : mix(uHorizon, uGround, sqrt(-d.y));
    float s = dot(d, uSunDir);
    // s^12 by squaring: the rasterizer's pow is a log and an exp per pixel.
    float s2 = max(s, 0.0) * max(s, 0.0);
    float s4 = s2 * s2;
    rgb += uSunColor * (smoothstep(uSunSize - 0.0015, uSunSize, s) + 0.25 * s4 * s4 * s4);
    fragColor = vec4(rgb, 1.0);
}
)";

// Camera-facing sprites and ribbons: world positions already placed on the CPU.
inline constexpr const char* kBillboardVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Round sprites fade by one minus the squared radius: 0.75 halfway out, and 0 from the rim to the
// quad's corners. The texture is sampled for these too, so a white one must be bound for them to
// keep their colour.
inline constexpr const char* kBillboardFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uRound;  // untextured sprites are soft discs
out vec4 fragColor;
void main() {
    vec4 c = uColor * vColor * texture(uTexture, vUv);
    if (uRound == 1) {
        vec2 p = vUv * 2.0 - 1.0;
        c.a *= clamp(1.0 - dot(p, p), 0.0, 1.0);
    }
    fragColor = c;
}
)";

}  // namespace fp::gl::shaders
