/*
 * Draws a 3D scene into the bound target: solids, sky, screens, lines, then the shapes held in
 * view. Init builds two programs and the meshes, and must succeed before Draw. Draw sets the
 * camera and the depth state for each pass, and the order matters: solids write depth, the sky
 * fills what they leave, screens and lines test depth without writing it, and the held shapes
 * start from a cleared depth buffer. The shape program serves every pass but the sky, so each pass
 * sets the uniforms the one before it changed.
 */
#include "engine/render/gl/GlSceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/SolidMeshes.h"

namespace veska::gl {

namespace {

// The three axes carry a shape's rotation and its size at once. The world position is passed on
// because the fragment shader takes the face's normal from its screen derivatives, so the meshes
// store no normals.
const char* kShapeVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProj;
uniform vec3 uCenter, uAxisX, uAxisY, uAxisZ;
out vec3 vWorld;
out vec2 vUv;
void main() {
    vWorld = uCenter + uAxisX * aPos.x + uAxisY * aPos.y + uAxisZ * aPos.z;
    vUv = aUv;
    gl_Position = uViewProj * vec4(vWorld, 1.0);
}
)";

// Modes: 0 a lit solid, 1 a solid showing a texture (self-lit), 2 a screen (self-lit, its picture
// premultiplied over black), 3 a flat colour (lines).
const char* kShapeFragment = R"(#version 330 core
uniform vec4 uColor;
uniform float uEmissive;
uniform int uMode;
uniform vec3 uEye;
uniform sampler2D uTex;
in vec3 vWorld;
in vec2 vUv;
out vec4 oColor;
void main() {
    if (uMode == 1) { oColor = vec4(texture(uTex, vUv).rgb, 1.0); return; }
    if (uMode == 2) { oColor = texture(uTex, vUv) * uColor; return; }
    if (uMode == 3) { oColor = uColor; return; }
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    vec3 sun = normalize(vec3(0.45, 0.3, 0.84));
    float light = 0.32 + 0.14 * n.z + 0.62 * max(dot(n, sun), 0.0);
    float distance = length(uEye - vWorld);
    vec3 lit = uColor.rgb * light * mix(1.0, 0.75, clamp(distance / 6000.0, 0.0, 1.0));
    oColor = vec4(lit + uColor.rgb * uEmissive, 1.0);
}
)";

// The sky lies at the far end of the depth range: drawn after the solids, it shades only the
// pixels none of them covers.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel's view ray picks the colour by its height d.z. The power 0.55 lifts the sky quickly
// off the horizon (d.z = 0.1 is already 28% zenith), and below it the ground colour is reached in
// full at d.z = -1/6.
const char* kSkyFragment = R"(#version 330 core
uniform vec3 uF, uR, uU;
uniform vec2 uTan;
uniform vec3 uZenith, uHorizon, uGround;
in vec2 vNdc;
out vec4 oColor;
void main() {
    vec3 d = normalize(uF + uR * vNdc.x * uTan.x + uU * vNdc.y * uTan.y);
    vec3 c = d.z >= 0.0 ? mix(uHorizon, uZenith, pow(d.z, 0.55)) : mix(uHorizon, uGround, clamp(-d.z * 6.0, 0.0, 1.0));
    oColor = vec4(c, 1.0);
}
)";

void Push(std::vector<float>& out, float x, float y, float z, float u, float v) { out.insert(out.end(), {x, y, z, u, v}); }

// Turns every triangle of a solid around its centre to wind counter-clockwise seen from outside
// (right-handed, its normal away from the centre), so that back faces can be culled.
void WindOutwards(std::vector<float>& v) {
    constexpr size_t kStride = 5, kTriangle = 3 * kStride;
    for (size_t t = 0; t + kTriangle <= v.size(); t += kTriangle) {
        const Vector a{v[t], v[t + 1], v[t + 2]}, b{v[t + 5], v[t + 6], v[t + 7]}, c{v[t + 10], v[t + 11], v[t + 12]};
        // a + b + c points from the origin to the triangle's middle, so a negative product means
        // the normal faces inwards, and swapping b and c turns it. For a (1,0,0), b (0,0,1), c
        // (0,1,0) the normal is (-1,-1,-1) and the product -3, so they swap. This needs a solid
        // centred on the origin.
        if (Vector::DotProduct(Vector::CrossProduct(b - a, c - a), a + b + c) < 0.f)
            std::swap_ranges(v.begin() + static_cast<std::ptrdiff_t>(t + kStride), v.begin() + static_cast<std::ptrdiff_t>(t + 2 * kStride),
                             v.begin() + static_cast<std::ptrdiff_t>(t + 2 * kStride));
    }
}

// The solid's triangles as position and texture coordinates, wound outwards.
std::vector<float> Interleaved(const std::vector<SolidVertex>& solid) {
    std::vector<float> out;
    out.reserve(solid.size() * 5);
    for (const SolidVertex& v : solid) Push(out, v.position.X, v.position.Y, v.position.Z, v.u, v.v);
    WindOutwards(out);
    return out;
}

std::vector<float> QuadVertices() {
    // The unit square [0, 1]^2 in the shape space's X-Y plane; the picture's rows run from the bottom.
    std::vector<float> out;
    // For a screen, y = 0 is its top edge and y grows downwards, so y = 0 takes v = 1, the
    // picture's last row in GL's count and its top one on view.
    Push(out, 0, 0, 0, 0, 1), Push(out, 1, 0, 0, 1, 1), Push(out, 1, 1, 0, 1, 0);
    Push(out, 0, 0, 0, 0, 1), Push(out, 1, 1, 0, 1, 0), Push(out, 0, 1, 0, 0, 0);
    return out;
}

void SetVector(int location, const Vector& v) { glUniform3f(location, v.X, v.Y, v.Z); }

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (Mesh* m : {&box_, &sphere_, &quad_, &lines_}) {
        if (m->vbo) glDeleteBuffers(1, &m->vbo);
        if (m->vao) glDeleteVertexArrays(1, &m->vao);
    }
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
}

// The first call makes the buffers and records the layout, 20 bytes a vertex with the texture
// coordinates at byte 12; later calls only replace the contents. The mesh's vertex array stays
// bound on return, which the line drawing relies on.
void SceneRenderer::Upload(Mesh& mesh, const std::vector<float>& vertices) {
    if (!mesh.vao) {
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vbo);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
    }
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STREAM_DRAW);
    mesh.count = static_cast<int>(vertices.size() / 5);
}

bool SceneRenderer::Init(std::string& error) {
    if (!shapes_.Build(kShapeVertex, kShapeFragment, error) || !sky_.Build(kSkyVertex, kSkyFragment, error)) return false;
    uViewProj_ = shapes_.Uniform("uViewProj");
    uCenter_ = shapes_.Uniform("uCenter");
    uAxisX_ = shapes_.Uniform("uAxisX");
    uAxisY_ = shapes_.Uniform("uAxisY");
    uAxisZ_ = shapes_.Uniform("uAxisZ");
    uColor_ = shapes_.Uniform("uColor");
    uEmissive_ = shapes_.Uniform("uEmissive");
    uMode_ = shapes_.Uniform("uMode");
    uEye_ = shapes_.Uniform("uEye");
    uTex_ = shapes_.Uniform("uTex");
    uSkyF_ = sky_.Uniform("uF");
    uSkyR_ = sky_.Uniform("uR");
    uSkyU_ = sky_.Uniform("uU");
    uSkyTan_ = sky_.Uniform("uTan");
    uZenith_ = sky_.Uniform("uZenith");
    uHorizon_ = sky_.Uniform("uHorizon");
    uGround_ = sky_.Uniform("uGround");
    Upload(box_, Interleaved(UnitBoxTriangles()));
    Upload(sphere_, Interleaved(UnitSphereTriangles()));
    Upload(quad_, QuadVertices());
    // Makes the buffers with no vertices in them; Draw fills them line by line.
    Upload(lines_, {});
    glGenVertexArrays(1, &skyVao_);
    glBindVertexArray(0);
    return true;
}

// Expects the shape program in use with its camera uniforms set and texture unit 0 active. It
// leaves the culling state as this shape needed it, so the caller turns culling off afterwards.
void SceneRenderer::DrawShape(const SceneShape& s, TextureCache& textures) {
    // Only the faces turned towards the camera can be seen of a closed solid. The view keeps the
    // world's handedness and the meshes wind counter-clockwise from outside, so a front face
    // appears clockwise on screen, unless the shape's axes mirror it; a flat shape shows both sides.
    const float det = Vector::DotProduct(s.axisX, Vector::CrossProduct(s.axisY, s.axisZ));
    // Measuring the determinant against the axes' lengths makes the flatness test independent of
    // scale: a box of 100 x 100 x 0.001 with square axes gives 10 against 10 and counts as solid,
    // while a zero axis gives 0 against 0 and counts as flat.
    const float scale = s.axisX.Size() * s.axisY.Size() * s.axisZ.Size();
    if (std::fabs(det) > 1e-4f * scale) {
        glEnable(GL_CULL_FACE);
        glFrontFace(det > 0.f ? GL_CW : GL_CCW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    SetVector(uCenter_, s.center);
    SetVector(uAxisX_, s.axisX);
    SetVector(uAxisY_, s.axisY);
    SetVector(uAxisZ_, s.axisZ);
    glUniform4f(uColor_, s.color.R, s.color.G, s.color.B, 1.f);
    glUniform1f(uEmissive_, s.emissive);
    glUniform1i(uMode_, s.texture ? 1 : 0);
    if (s.texture) glBindTexture(GL_TEXTURE_2D, textures.Get(s.texture));
    const Mesh& mesh = s.kind == SceneShapeKind::Sphere ? sphere_ : box_;
    glBindVertexArray(mesh.vao);
    glDrawArrays(GL_TRIANGLES, 0, mesh.count);
}

void SceneRenderer::Draw(const SceneList& scene, const std::vector<unsigned>& screenTextures, int width, int height, TextureCache& textures) {
    const SceneCamera& cam = scene.camera;
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    // The field of view is horizontal and in degrees, and / 360 halves it while turning it to
    // radians: 90 gives tanX = 1, and at 1920 x 1080 tanY = 0.5625. The clamp keeps the tangent
    // positive and finite.
    const float tanX = std::tan(std::clamp(cam.fieldOfView, 5.f, 170.f) * kPi / 360.f), tanY = tanX / aspect;
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    auto drawSky = [&] {
        sky_.Use();
        SetVector(uSkyF_, cam.forward);
        SetVector(uSkyR_, cam.right);
        SetVector(uSkyU_, cam.up);
        glUniform2f(uSkyTan_, tanX, tanY);
        glUniform3f(uZenith_, scene.skyZenith.R, scene.skyZenith.G, scene.skyZenith.B);
        glUniform3f(uHorizon_, scene.skyHorizon.R, scene.skyHorizon.G, scene.skyHorizon.B);
        glUniform3f(uGround_, scene.ground.R, scene.ground.G, scene.ground.B);
        glBindVertexArray(skyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    // Without a camera the picture is the sky alone; shapes, screens and lines are skipped.
    if (!scene.hasCamera) {
        glDisable(GL_DEPTH_TEST);
        drawSky();
        glBindVertexArray(0);
        return;
    }

    // The camera's view and perspective as one row-major matrix (uploaded transposed).
    const float n = cam.nearPlane, f = cam.farPlane, a = (f + n) / (f - n), b = -2.f * f * n / (f - n);
    // A row gives the distance along an axis from the camera, dot(axis, p - location) * scale,
    // with the camera's location folded into the fourth number.
    auto row = [&](const Vector& axis, float scale) {
        return std::array<float, 4>{axis.X * scale, axis.Y * scale, axis.Z * scale, -Vector::DotProduct(axis, cam.location) * scale};
    };
    const auto rx = row(cam.right, 1.f / tanX), ry = row(cam.up, 1.f / tanY), rw = row(cam.forward, 1.f);
    // Clip w is the distance ahead, and clip z is a * w + b. With planes at 10 and 1000, a is
    // about 1.0202 and b about -20.202, so w = 10 gives z = -10 (depth -1) and w = 1000 gives z =
    // 1000 (depth 1).
    const float viewProj[16] = {rx[0], rx[1], rx[2], rx[3], ry[0], ry[1], ry[2], ry[3],
                                rw[0] * a, rw[1] * a, rw[2] * a, rw[3] * a + b, rw[0], rw[1], rw[2], rw[3]};
    shapes_.Use();
    glUniformMatrix4fv(uViewProj_, 1, GL_TRUE, viewProj);
    SetVector(uEye_, cam.location);
    glUniform1i(uTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Has to come before the clear, which skips the depth buffer while the mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Nearest first, so that what lies behind fails the depth test before it is shaded.
    order_.clear();
    // Squared distances sort the same as true ones and save the root. Shapes in view are left for
    // the last pass.
    for (size_t i = 0; i < scene.shapes.size(); ++i)
        if (!scene.shapes[i].inView) order_.push_back({(scene.shapes[i].center - cam.location).SizeSquared(), i});
    // Centres give only a rough order; the depth test still decides what shows. Stability keeps
    // shapes at equal distance in the scene's order, so where their surfaces coincide the same one
    // wins under GL_LESS.
    std::stable_sort(order_.begin(), order_.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [distance, i] : order_) DrawShape(scene.shapes[i], textures);
    glDisable(GL_CULL_FACE);
    // From here the sky, screens and lines are hidden by nearer solids but leave no depth of their
    // own, so among themselves the later one drawn lies on top.
    glDepthMask(GL_FALSE);
    // The sky's depth of 1 equals the cleared value, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    drawSky();
    glDepthFunc(GL_LESS);
    // The sky's program is still in use, and glUniform writes to whichever program is current.
    shapes_.Use();

    // Screens, self-lit; their pictures are premultiplied over black (or opaque).
    glUniform1f(uEmissive_, 0.f);
    glUniform1i(uMode_, 2);
    SetVector(uAxisZ_, {0.f, 0.f, 0.f});
    glBindVertexArray(quad_.vao);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const SceneScreen& s : scene.screens) {
        // An index that is negative or has no picture in the list leaves the screen undrawn.
        if (s.screen < 0 || static_cast<size_t>(s.screen) >= screenTextures.size()) continue;
        SetVector(uCenter_, s.topLeft);
        SetVector(uAxisX_, s.across);
        SetVector(uAxisY_, s.down);
        // The tint is premultiplied to match the GL_ONE blending: (1, 0.5, 0) at alpha 0.5 is sent
        // as (0.5, 0.25, 0, 0.5), and half of what lies behind remains. An opaque screen ignores
        // the tint's alpha and is drawn with blending off.
        const float alpha = s.opaque ? 1.f : s.tint.A;
        glUniform4f(uColor_, s.tint.R * alpha, s.tint.G * alpha, s.tint.B * alpha, alpha);
        glBindTexture(GL_TEXTURE_2D, screenTextures[static_cast<size_t>(s.screen)]);
        if (s.opaque) glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, 0, quad_.count);
        glEnable(GL_BLEND);
    }
    glDisable(GL_BLEND);

    if (!scene.lines.empty()) {
        glUniform1i(uMode_, 3);
        // A zero centre and unit axes let the line ends pass through as world positions; the
        // screens left their own corner and edges here, and a Z axis of zero that would flatten
        // each line.
        SetVector(uCenter_, {0.f, 0.f, 0.f});
        SetVector(uAxisX_, {1.f, 0.f, 0.f});
        SetVector(uAxisY_, {0.f, 1.f, 0.f});
        SetVector(uAxisZ_, {0.f, 0.f, 1.f});
        for (const SceneLine& l : scene.lines) {
            Upload(lines_, {l.start.X, l.start.Y, l.start.Z, 0.f, 0.f, l.end.X, l.end.Y, l.end.Z, 0.f, 0.f});
            glUniform4f(uColor_, l.color.R, l.color.G, l.color.B, 1.f);
            glDrawArrays(GL_LINES, 0, 2);
        }
    }

    // What the player holds, over the room.
    glDepthMask(GL_TRUE);
    // Dropping the room's depth keeps a wall nearer than the held shape from cutting into it. The
    // colours stay, and the held shapes still hide one another by depth.
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const SceneShape& s : scene.shapes)
        if (s.inView) DrawShape(s, textures);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace veska::gl
