/*
 * Turns a RenderFrame into OpenGL calls, for desktop GL 3.3 or GL ES 3.0. The constructor builds
 * the programs, streaming buffers and built-in textures; Draw then clears the screen and runs the
 * passes in a fixed order: opaque meshes, sky, transparent meshes, particles, overlay. Meshes and
 * textures reach the GPU on first use through Upload and Texture, which cache them by id or handle
 * and send them again when their revision changes, while Sweep frees the copies whose source is
 * gone. The passes share one GL state, so each sets what it depends on and puts back part of what
 * it changed. Construction, drawing, reading back and destruction all need the GL context to be
 * current.
 */
#include "engine/platform/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/GlShaders.h"
#include "engine/render/ParticleAtlas.h"
#include "engine/render/TextureRegistry.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <tuple>

namespace engine {

using namespace engine::gl;

namespace {
// 16 floats of matrix and 4 of colour, so 80 bytes per instance. DrawMeshes both fills the buffer
// and computes attribute offsets from this layout, so the two must change together.
constexpr int kInstanceFloats = 20; // model matrix + tint
// Follows attributes 0 to 3, which come from MeshVertex, and 4 to 8, which carry the instance
// data.
constexpr GLuint kPartAttribute = 9; // a skinned vertex's part index

// Where the lit program takes a material's uniforms.
struct MaterialLocations {
    // A location of -1 is harmless here, since GL ignores uniform calls made with it.
    GLint emissive, gloss, unlit, fog;
};

// The material state last given to GL in a run of draws, so each draw changes only what differs: software
// drivers do work for every uniform call, even one that sets the value it already had.
struct MaterialState {
    // While false, the remembered values mean nothing and Apply sends everything. DrawMeshes gets
    // back to this by assigning a fresh MaterialState after other code has touched GL.
    bool set = false;
    TextureHandle texture = kWhiteTexture;
    bool cull = true;
    glm::vec4 emissive{0.0f}, fog{0.0f};
    float gloss = 0.0f, unlit = 0.0f;

    // Compares the material with the remembered values and sends the differences. The lit program
    // must be in use, because the uniform calls go to the current program. The texture comparison
    // is by handle, so bind, which may upload, runs just when the handle changes.
    template <class BindTexture>
    void Apply(const Material& m, const FogSettings& f, BindTexture bind, const MaterialLocations& at) {
        const bool cullNow = !m.doubleSided;
        if (!set || cullNow != cull) {
            if (cullNow)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
            cull = cullNow;
        }
        if (!set || m.texture != texture) {
            glBindTexture(GL_TEXTURE_2D, bind(m.texture));
            texture = m.texture;
        }
        const glm::vec4 e(m.emissive.r, m.emissive.g, m.emissive.b, m.emissive.a);
        if (!set || e != emissive) glUniform4f(at.emissive, e.r, e.g, e.b, e.a);
        if (!set || m.glossiness != gloss) glUniform1f(at.gloss, m.glossiness);
        const float u = m.unlit ? 1.0f : 0.0f;
        if (!set || u != unlit) glUniform1f(at.unlit, u);
        // x is the fog switch, on only if both the frame and the material want it; y and z are the
        // distances. Fog on from 10 to 50 gives (1, 10, 50, 0), and a material that opts out gives
        // (0, 10, 50, 0).
        const glm::vec4 fg((f.enabled && m.fog) ? 1.0f : 0.0f, f.start, f.end, 0.0f);
        if (!set || fg != fog) glUniform4f(at.fog, fg.x, fg.y, fg.z, fg.w);
        emissive = e;
        gloss = m.glossiness;
        unlit = u;
        fog = fg;
        set = true;
    }
};

// Uploads a picture to the bound texture, with a mip chain made on the CPU when asked: software drivers
// generate mipmaps by compiling blit shaders, which costs more start-up time than halving a picture here.
void UploadImage(const Image& img, bool mipmaps) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.Width(), img.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, img.Data());
    if (!mipmaps) return;
    Image level = img;
    int n = 0;
    // Halves down to 1x1, because a mipmapped filter needs the complete chain or GL treats the
    // texture as incomplete. Odd sizes round down and a side that reaches 1 stays there: 5x3 gives
    // 2x1, then 1x1. A 1x1 picture skips the loop, as level 0 is already its whole chain.
    while (level.Width() > 1 || level.Height() > 1) {
        level = level.Resized(std::max(1, level.Width() / 2), std::max(1, level.Height() / 2));
        glTexImage2D(GL_TEXTURE_2D, ++n, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Data());
    }
}
} // namespace

// The GPU copy of one mesh, kept in meshes_ under the mesh's id. The weak owner lets the mesh die
// while this entry exists, which is how Sweep learns that the copy can go. Revision starts at 0,
// so the first upload relies on the mesh reporting another number.
struct GlRenderer::MeshEntry {
    std::weak_ptr<const Mesh> owner;
    GLuint vao = 0, vbo = 0, ibo = 0;
    // Stays 0 until Upload meets a mesh with part data, so code that deletes entries tests it
    // first.
    GLuint pbo = 0; // part indices of a skinned mesh
    std::uint32_t revision = 0;
    GLsizei indexCount = 0;
};

// The GPU copy of one registry texture. As with meshes, revision 0 stands for nothing uploaded yet
// and is compared with the registry's number in Texture.
struct GlRenderer::TextureEntry {
    GLuint id = 0;
    std::uint32_t revision = 0;
};

// A linked program with its uniform locations remembered by name, so that GL is asked once per
// name. A name the program lacks is cached as -1 too, and setting it does nothing.
struct GlRenderer::Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
    GLint operator[](const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        const GLint loc = glGetUniformLocation(id, name);
        locations.emplace(name, loc);
        return loc;
    }
};

// Creates every fixed GL object. If a program fails, ready_ stays false and Draw and ReadPixels
// return early, but the buffers, vertex arrays and textures are still made, so the destructor can
// treat both cases alike.
GlRenderer::GlRenderer(bool desktopGl) : desktop_(desktopGl) {
    const GLuint lit = CompileProgram(glsl::kLitVertex, glsl::kLitFragment);
    const GLuint sky = CompileProgram(glsl::kSkyVertex, glsl::kSkyFragment);
    const GLuint particle = CompileProgram(glsl::kParticleVertex, glsl::kParticleFragment);
    const GLuint overlay = CompileProgram(glsl::kOverlayVertex, glsl::kOverlayFragment);
    lit_ = std::make_unique<Program>(Program{lit, {}});
    sky_ = std::make_unique<Program>(Program{sky, {}});
    particle_ = std::make_unique<Program>(Program{particle, {}});
    overlay_ = std::make_unique<Program>(Program{overlay, {}});
    ready_ = lit && sky && particle && overlay;

    // Has no attributes. The sky needs no vertex data, yet a core profile refuses to draw without
    // a vertex array bound.
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &instanceBuffer_);

    // Particle stream: position, uv, packed colour.
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamBuffer_);
    glBindVertexArray(streamVao_);
    // glVertexAttribPointer records the buffer bound at that moment in the vertex array, so this
    // bind must come before the attribute calls. Later refills keep the same buffer name and need
    // no new setup.
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so each colour byte of 0 to 255 reaches the shader as 0.0 to 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ParticleVertex),
                          reinterpret_cast<void*>(offsetof(ParticleVertex, rgba)));

    // Overlay: Vertex2D with a 32-bit index buffer.
    glGenVertexArrays(1, &overlayVao_);
    glGenBuffers(1, &overlayVbo_);
    glGenBuffers(1, &overlayIbo_);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    // The index buffer binding is part of the vertex array's state, so it is made while
    // overlayVao_ is bound. The GL_ARRAY_BUFFER binding is not, and DrawOverlay has to bind that
    // again before refilling it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, rgba)));
    glBindVertexArray(0);

    // Makes a clamped texture from a picture and leaves it bound. The minifying filter must agree
    // with the mipmaps flag, since a mipmapped filter on a texture with level 0 alone would be
    // incomplete.
    auto makeTexture = [](const Image& img, bool smooth, bool mipmaps) {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        UploadImage(img, mipmaps);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        mipmaps ? GL_LINEAR_MIPMAP_LINEAR : (smooth ? GL_LINEAR : GL_NEAREST));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return id;
    };
    // Sampled like the mipmapped pictures, so software drivers need fewer shader variants.
    whiteTexture_ = makeTexture(Image(1, 1, 0xFFFFFFFFu), true, true);
    particleTexture_ = makeTexture(ParticleAtlas::Build(), true, true);
}

// Frees the GL objects by hand, as the maps and unique_ptrs hold only their names. It has to run
// while the context is still current.
GlRenderer::~GlRenderer() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m->vao);
        glDeleteBuffers(1, &m->vbo);
        glDeleteBuffers(1, &m->ibo);
        if (m->pbo) glDeleteBuffers(1, &m->pbo);
    }
    for (auto& [h, t] : textures_) glDeleteTextures(1, &t->id);
    for (GLuint t : {whiteTexture_, particleTexture_}) glDeleteTextures(1, &t);
    for (GLuint b : {instanceBuffer_, streamBuffer_, overlayVbo_, overlayIbo_}) glDeleteBuffers(1, &b);
    for (GLuint v : {emptyVao_, streamVao_, overlayVao_}) glDeleteVertexArrays(1, &v);
    for (auto* p : {lit_.get(), sky_.get(), particle_.get(), overlay_.get()})
        if (p && p->id) glDeleteProgram(p->id);
}

// Compiles and links one program and returns its id, or 0 after logging the driver's message. The
// constructor combines the four results into ready_. On success the new program is left in use.
GLuint GlRenderer::CompileProgram(const char* vertex, const char* fragment) {
    const char* version = desktop_ ? "#version 330 core\n" : "#version 300 es\n";
    auto compile = [&](GLenum type, const char* body) -> GLuint {
        const GLuint s = glCreateShader(type);
        // GLSL wants the version directive first, so it goes in as a separate string ahead of the
        // body. That lets desktop GL and GL ES share one body.
        const char* sources[2] = {version, body};
        glShaderSource(s, 2, sources, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetShaderInfoLog(s, sizeof log, nullptr, log);
            LogError(std::string("shader did not compile: ") + log);
            glDeleteShader(s);
            return 0;
        }
        return s;
    };
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) return 0;
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader just marks it; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        LogError(std::string("shader did not link: ") + log);
        glDeleteProgram(p);
        return 0;
    }
    // glUniform calls act on the program in use, so it is made current before its sampler is
    // pointed at unit 0, the unit Draw activates. The value stays with the program and need not be
    // sent again.
    glUseProgram(p);
    const GLint tex = glGetUniformLocation(p, "uTexture");
    if (tex >= 0) glUniform1i(tex, 0);
    return p;
}

// Returns the mesh's GPU entry, creating or refreshing it as needed, and leaves its vertex array
// bound. DrawMeshes depends on that binding when it sets the instance attributes. The entry
// belongs to meshes_ and lasts until Sweep erases it.
GlRenderer::MeshEntry* GlRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    auto& slot = meshes_[mesh->Id()];
    if (!slot) {
        slot = std::make_unique<MeshEntry>();
        slot->owner = mesh;
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ibo);
        glBindVertexArray(slot->vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, rgba)));
        // The instance attributes are switched on here and advance once per instance instead of
        // once per vertex. Their pointers are missing on purpose of layout: they depend on where a
        // batch starts in the instance buffer, so DrawMeshes sets them before each draw.
        for (GLuint a = 4; a <= 8; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    } else {
        glBindVertexArray(slot->vao);
    }
    // An unchanged mesh stops here and costs one vertex array bind. Otherwise the vertices,
    // indices and parts are all replaced, so they stay in step with each other.
    if (slot->revision != mesh->Revision()) {
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(MeshVertex)),
                     mesh->Vertices().data(), GL_STATIC_DRAW);
        // Goes into the vertex array bound above. With another one bound, this would change that
        // one's index buffer instead.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                     mesh->Indices().data(), GL_STATIC_DRAW);
        const auto& parts = mesh->Parts();
        if (!parts.empty()) {
            if (!slot->pbo) glGenBuffers(1, &slot->pbo);
            glBindBuffer(GL_ARRAY_BUFFER, slot->pbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(parts.size()), parts.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(kPartAttribute);
            // One byte per vertex, not normalised, so part 3 arrives in the shader as 3.0 and not
            // as 3/255.
            glVertexAttribPointer(kPartAttribute, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1, nullptr);
        }
        slot->revision = mesh->Revision();
        slot->indexCount = static_cast<GLsizei>(mesh->Indices().size());
    }
    return slot.get();
}

// Returns the GL texture for a handle, uploading it when it is new or its revision changed. An
// unknown handle or an empty picture falls back to the white texture. The fallback paths bind
// nothing, so callers must bind the returned id themselves.
GLuint GlRenderer::Texture(TextureHandle handle) {
    if (handle == kWhiteTexture) return whiteTexture_;
    const TextureRegistry& reg = TextureRegistry::Instance();
    const Image* img = reg.Find(handle);
    if (!img || img->Empty()) return whiteTexture_;
    auto& slot = textures_[handle];
    if (!slot) {
        slot = std::make_unique<TextureEntry>();
        glGenTextures(1, &slot->id);
    }
    glBindTexture(GL_TEXTURE_2D, slot->id);
    const std::uint32_t rev = reg.Revision(handle);
    // Filters and wrapping are stored in the texture object, so they are set along with the
    // picture and not on each use. A change of options therefore takes effect when the revision
    // moves.
    if (slot->revision != rev) {
        const TextureOptions opt = reg.Options(handle);
        UploadImage(*img, opt.mipmaps);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        opt.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : (opt.smooth ? GL_LINEAR : GL_NEAREST));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, opt.smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, opt.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, opt.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        slot->revision = rev;
    }
    return slot->id;
}

// Releases GPU copies that are no longer needed. Draw calls it before any pass, so no entry
// disappears while a pass is using it.
void GlRenderer::Sweep() {
    for (TextureHandle h : TextureRegistry::Instance().TakeRemoved()) {
        auto it = textures_.find(h);
        // A texture that was removed before it was ever drawn has no GPU copy.
        if (it == textures_.end()) continue;
        glDeleteTextures(1, &it->second->id);
        textures_.erase(it);
    }
    // Meshes whose last owner is gone free their GPU copy (checked now and then, not every frame).
    if (frameNumber_ % 120 != 0) return;
    // erase returns the next iterator, so the loop advances by hand only when an entry stays.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second->owner.expired()) {
            glDeleteVertexArrays(1, &it->second->vao);
            glDeleteBuffers(1, &it->second->vbo);
            glDeleteBuffers(1, &it->second->ibo);
            if (it->second->pbo) glDeleteBuffers(1, &it->second->pbo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Renders one frame to the default framebuffer. Statistics are reset and the size is stored before
// the early return, so a skipped frame reports zeros and ReadPixels sees the latest size.
void GlRenderer::Draw(const RenderFrame& frame, int width, int height) {
    const auto start = std::chrono::steady_clock::now();
    stats_ = Stats{};
    ++frameNumber_;
    width_ = width;
    height_ = height;
    if (!ready_ || width <= 0 || height <= 0) return;
    Sweep();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the write masks, so these are reset first. A leftover clip
    // or a disabled depth mask would leave old pixels or depths in place.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    const Color& clear = frame.settings.drawSky ? frame.settings.sky.horizon : frame.settings.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);

    // The sky goes in after the opaque meshes, where nothing covers it (DrawMeshes), so its shading is
    // spent only on the pixels that show it.
    if (frame.items.empty() && frame.settings.drawSky) DrawSky(frame, aspect);
    DrawMeshes(frame, aspect);
    DrawParticles(frame, aspect);
    if (frame.overlay && !frame.overlay->Empty()) DrawOverlay(*frame.overlay, width, height);
    glBindVertexArray(0);

    // Time spent here preparing and issuing calls. The GPU may still be working when it is taken.
    stats_.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Fills the pixels that no opaque mesh covered. It leaves its own program and vertex array bound,
// with blending off and depth writes and culling on, so a caller in the middle of a pass must
// restore its own state.
void GlRenderer::DrawSky(const RenderFrame& frame, float aspect) {
    const SkySettings& s = frame.settings.sky;
    const FogSettings& fog = frame.settings.fog;
    // At the far plane: drawn only where no mesh is.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is the far plane itself, so the test must accept equal depths; a strict
    // less-than would reject the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(sky_->id);
    // The sky ignores the camera position: only where it looks.
    glm::mat4 view = frame.camera.View();
    // Column 3 holds the translation. Replacing it leaves the rotation, so the inverse below turns
    // screen positions into view directions that don't shift as the camera moves.
    view[3] = glm::vec4(0, 0, 0, 1);
    const glm::mat4 inv = glm::inverse(frame.camera.ProjectionMatrix(aspect) * view);
    glUniformMatrix4fv((*sky_)["uInvViewProj"], 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3f((*sky_)["uZenith"], s.zenith.r, s.zenith.g, s.zenith.b);
    glUniform3f((*sky_)["uHorizon"], s.horizon.r, s.horizon.g, s.horizon.b);
    glUniform3f((*sky_)["uGround"], s.ground.r, s.ground.g, s.ground.b);
    glUniform3f((*sky_)["uSunDir"], s.sunDirection.x, s.sunDirection.y, s.sunDirection.z);
    glUniform3f((*sky_)["uSunColor"], s.sunColor.r, s.sunColor.g, s.sunColor.b);
    glUniform4f((*sky_)["uSunParams"], s.sunSize, s.sunGlow, s.stars, s.clouds);
    glUniform1f((*sky_)["uTime"], frame.time);
    glUniform4f((*sky_)["uFog"], fog.enabled ? 1.0f : 0.0f, fog.start, fog.end, 0.0f);
    glUniform3f((*sky_)["uFogColor"], fog.color.r, fog.color.g, fog.color.b);
    glBindVertexArray(emptyVao_);
    // Three vertices with no attribute arrays, so the vertex shader has to work out their
    // positions itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    ++stats_.drawCalls;
}

// Draws the items in three steps: sort their indices into order_, upload the instance data in that
// same order, then walk order_ and issue one call per batch. The sky is slipped in where the
// opaque part ends.
void GlRenderer::DrawMeshes(const RenderFrame& frame, float aspect) {
    const auto& items = frame.items;
    if (items.empty()) return;
    const RenderSettings& rs = frame.settings;
    const glm::vec3 eye = frame.camera.Position();

    // Opaque items grouped by mesh and material so each group is one instanced call; transparent ones
    // afterwards from far to near.
    order_.clear();
    std::size_t opaqueCount = 0;
    for (std::uint32_t i = 0; i < items.size(); ++i)
        if (!items[i].material.Blended()) order_.push_back(i);
    // From here on, positions below opaqueCount in order_ are opaque and the rest are transparent.
    // The loop below tells them apart by position alone.
    opaqueCount = order_.size();
    // Brings equal mesh and material pairs next to each other, which is what the batching loop
    // looks for. Items with meshes 2, 1, 2 and one material become 1, 2, 2 and need two calls
    // instead of three.
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        if (x.mesh->Id() != y.mesh->Id()) return x.mesh->Id() < y.mesh->Id();
        return x.material.BatchKey() < y.material.BatchKey();
    });
    transparent_.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i)
        if (items[i].material.Blended()) {
            // A skinned item stands where its first part does.
            const DrawItem& d = items[i];
            const glm::vec3 p(d.Skinned() && d.firstPart < frame.partMatrices.size()
                                  ? frame.partMatrices[d.firstPart][3]
                                  : d.model[3]);
            // The squared distance sorts the same way as the distance and saves a square root.
            transparent_.emplace_back(glm::dot(p - eye, p - eye), i);
        }
    // Squared distances 4, 25 and 9 become 25, 9, 4, so nearer surfaces blend over farther ones.
    std::sort(transparent_.begin(), transparent_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& t : transparent_) order_.push_back(t.second);

    // One upload of every instance's matrix and tint.
    instanceData_.resize(order_.size() * kInstanceFloats);
    // Slot k belongs to the item at order_[k], not to items[k]. A batch is therefore a contiguous
    // range of slots, and its start is all the draw call needs.
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const DrawItem& d = items[order_[k]];
        float* out = &instanceData_[k * kInstanceFloats];
        std::copy_n(glm::value_ptr(d.model), 16, out);
        out[16] = d.material.color.r;
        out[17] = d.material.color.g;
        out[18] = d.material.color.b;
        out[19] = d.material.color.a;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                 GL_STREAM_DRAW);

    glUseProgram(lit_->id);
    glUniformMatrix4fv((*lit_)["uViewProj"], 1, GL_FALSE, glm::value_ptr(frame.camera.ViewProjection(aspect)));
    glUniform3f((*lit_)["uCameraPos"], eye.x, eye.y, eye.z);
    // Normalising a zero vector would give NaNs and spoil the lighting, so a direction of almost
    // no length becomes straight down.
    const glm::vec3 sunDir =
        glm::length(rs.sun.direction) > 1e-6f ? glm::normalize(rs.sun.direction) : glm::vec3(0, -1, 0);
    glUniform3f((*lit_)["uSunDir"], sunDir.x, sunDir.y, sunDir.z);
    // A disabled sun is sent as black light, and the program needs no separate switch for it.
    const float sun = rs.sun.enabled ? rs.sun.intensity : 0.0f;
    glUniform3f((*lit_)["uSunColor"], rs.sun.color.r * sun, rs.sun.color.g * sun, rs.sun.color.b * sun);
    const float amb = rs.ambientIntensity;
    glUniform3f((*lit_)["uAmbientSky"], rs.ambientSky.r * amb, rs.ambientSky.g * amb, rs.ambientSky.b * amb);
    glUniform3f((*lit_)["uAmbientGround"], rs.ambientGround.r * amb, rs.ambientGround.g * amb,
                rs.ambientGround.b * amb);
    glUniform3f((*lit_)["uFogColor"], rs.fog.color.r, rs.fog.color.g, rs.fog.color.b);
    const GLint locEmissive = (*lit_)["uEmissive"], locGloss = (*lit_)["uGloss"], locUnlit = (*lit_)["uUnlit"],
                locFog = (*lit_)["uFog"], locParts = (*lit_)["uParts"], locSkinned = (*lit_)["uSkinned"];
    // Each uniform and state is set only when it changes (the first draw sets all of them).
    MaterialState state;
    // The part range now held in uParts. partsLoaded is separate because no pair of numbers here
    // could be reserved to mean nothing loaded.
    std::uint32_t partsFirst = 0, partsCount = 0;
    // -1 equals neither 0 nor 1, so the first draw is certain to send the flag.
    int skinned = -1; // the lit program's uSkinned, not yet set this frame
    bool partsLoaded = false;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW); // the view mirrors z (see Camera), which turns outward faces clockwise
    glCullFace(GL_BACK);

    bool blendSet = false; // blending and depth writes, once per run of draws
    bool blending = false;
    std::size_t k = 0;
    bool skyDrawn = !rs.drawSky;
    // Keeps going after the last item if the sky is still due, which happens when every item is
    // opaque. With 5 items of which 3 are opaque, the sky comes at k = 3; with no opaque items it
    // comes first.
    while (k < order_.size() || !skyDrawn) {
        if (!skyDrawn && k >= opaqueCount) {
            // Between the opaque surfaces and the see-through ones, which blend over it.
            DrawSky(frame, aspect);
            skyDrawn = true;
            // DrawSky switched program, blending and culling, so the remembered state no longer
            // matches GL and is dropped. Uniform values stay with their program, so the camera,
            // sun and part matrices sent earlier still hold.
            glUseProgram(lit_->id);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            blendSet = false;
            state = MaterialState{};
            if (k >= order_.size()) break;
        }
        const DrawItem& first = items[order_[k]];
        const bool isTransparent = k >= opaqueCount;
        std::size_t end = k + 1;
        // A skinned item has its own part matrices, so it is never instanced with another.
        if (!isTransparent && !first.Skinned()) {
            // The whole batch is drawn with the first item's material, and just the tint varies
            // per instance. BatchKey must therefore differ whenever anything that
            // MaterialState::Apply reads differs.
            while (end < opaqueCount && items[order_[end]].mesh->Id() == first.mesh->Id() &&
                   !items[order_[end]].Skinned() && items[order_[end]].material.BatchKey() == first.material.BatchKey())
                ++end;
        }
        const Material& m = first.material;
        if (isTransparent != blending || !blendSet) {
            blending = isTransparent;
            blendSet = true;
            if (blending) {
                glEnable(GL_BLEND);
                // Alpha has its own factors so that an opaque target stays opaque: drawing alpha
                // 0.25 over 1 gives 0.25 + 1 * 0.75 = 1. With the colour factors it would drop to
                // 0.8125.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                // Transparent surfaces still test depth but don't write it, so they can't hide
                // what is drawn after them.
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
        }
        state.Apply(m, rs.fog, [this](TextureHandle h) { return Texture(h); },
                    {locEmissive, locGloss, locUnlit, locFog});
        // A part range that runs past the frame's matrices is not read; the item is then drawn
        // unskinned with its model matrix.
        const bool wantSkin = first.Skinned() && first.firstPart + first.partCount <= frame.partMatrices.size();
        if (int(wantSkin) != skinned) {
            glUniform1f(locSkinned, wantSkin ? 1.0f : 0.0f);
            skinned = int(wantSkin);
        }
        if (wantSkin && (!partsLoaded || partsFirst != first.firstPart || partsCount != first.partCount)) {
            // Sends no more than kMaxParts matrices. partsCount below keeps the unclamped number,
            // because it is compared with the item's own count.
            const auto n = static_cast<GLsizei>(std::min<std::size_t>(first.partCount, Model::kMaxParts));
            glUniformMatrix4fv(locParts, n, GL_FALSE, glm::value_ptr(frame.partMatrices[first.firstPart]));
            partsFirst = first.firstPart;
            partsCount = first.partCount;
            partsLoaded = true;
        }
        // Must come before the pointer calls below, as they are recorded in the vertex array that
        // Upload leaves bound. Upload may also have bound another array buffer, hence the bind
        // that follows.
        MeshEntry* mesh = Upload(first.mesh);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // GL 3.3 and ES 3.0 have no draw call with a starting instance, so the pointers are moved
        // to the batch instead. For k = 3 the base is 3 * 20 * 4 = 240 bytes: the matrix columns
        // start at 240, 256, 272 and 288, and the tint at 304.
        const std::size_t base = k * kInstanceFloats * sizeof(float);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                  reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                              reinterpret_cast<void*>(base + 16 * sizeof(float)));
        const auto count = static_cast<GLsizei>(end - k);
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats_.drawCalls;
        stats_.instances += count;
        // A mesh of 36 indices drawn 10 times counts as 12 * 10 = 120 triangles.
        stats_.triangles += static_cast<std::size_t>(mesh->indexCount / 3) * static_cast<std::size_t>(count);
        k = end;
    }
    // The last batch may have been transparent or double-sided, so the state is put back for
    // whatever follows.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

// Draws the blended particles, then the additive ones, from one stream buffer. It runs after the
// meshes so that their depths hide the particles behind them.
void GlRenderer::DrawParticles(const RenderFrame& frame, float aspect) {
    if (frame.particles.empty() && frame.additiveParticles.empty()) return;
    const FogSettings& fog = frame.settings.fog;
    glUseProgram(particle_->id);
    glUniformMatrix4fv((*particle_)["uViewProj"], 1, GL_FALSE, glm::value_ptr(frame.camera.ViewProjection(aspect)));
    const glm::vec3 eye = frame.camera.Position();
    glUniform3f((*particle_)["uCameraPos"], eye.x, eye.y, eye.z);
    glUniform4f((*particle_)["uFog"], fog.enabled ? 1.0f : 0.0f, fog.start, fog.end, 0.0f);
    glUniform3f((*particle_)["uFogColor"], fog.color.r, fog.color.g, fog.color.b);
    glBindTexture(GL_TEXTURE_2D, particleTexture_);
    glEnable(GL_DEPTH_TEST);
    // Particles overlap heavily, and with depth writes on, a near one would cut out those drawn
    // after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    // Uploads and draws one list of plain triangles, three vertices each. glBufferData gives the
    // buffer new contents for every pass, and GL still completes the earlier draw with the old
    // ones.
    auto pass = [&](const std::vector<ParticleVertex>& verts, bool additive) {
        if (verts.empty()) return;
        if (additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1f((*particle_)["uAdditive"], additive ? 1.0f : 0.0f);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(ParticleVertex)), verts.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
        ++stats_.drawCalls;
        stats_.triangles += verts.size() / 3;
    };
    pass(frame.particles, false);
    pass(frame.additiveParticles, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

// Draws the 2D batch over the finished scene, one call per command and in the order of the
// commands, since without a depth test later ones cover earlier ones. Vertices are in canvas
// units, which the program receives as uCanvas.
void GlRenderer::DrawOverlay(const Batch2D& batch, int width, int height) {
    // A canvas size of 0 or less means that one canvas unit is one pixel.
    const float cw = batch.CanvasWidth() > 0 ? batch.CanvasWidth() : static_cast<float>(width);
    const float ch = batch.CanvasHeight() > 0 ? batch.CanvasHeight() : static_cast<float>(height);
    glUseProgram(overlay_->id);
    glUniform2f((*overlay_)["uCanvas"], cw, ch);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Vertices().size() * sizeof(Vertex2D)),
                 batch.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.Indices().size() * sizeof(std::uint32_t)),
                 batch.Indices().data(), GL_STREAM_DRAW);
    // Pixels per canvas unit, needed because the scissor box is given in pixels: a 1280 wide
    // canvas on a 1920 wide window gives 1.5.
    const float sx = static_cast<float>(width) / cw, sy = static_cast<float>(height) / ch;
    bool scissor = false;
    for (const Batch2DCommand& c : batch.Commands()) {
        if (c.clipped) {
            if (!scissor) glEnable(GL_SCISSOR_TEST);
            scissor = true;
            // Canvas y runs down, GL's scissor y runs up.
            const int x0 = static_cast<int>(c.clip.x * sx + 0.5f);
            const int x1 = static_cast<int>((c.clip.x + c.clip.w) * sx + 0.5f);
            const int y0 = static_cast<int>(static_cast<float>(height) - (c.clip.y + c.clip.h) * sy + 0.5f);
            const int y1 = static_cast<int>(static_cast<float>(height) - c.clip.y * sy + 0.5f);
            // GL rejects a negative width or height, so an inverted clip becomes an empty one that
            // draws nothing.
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else if (scissor) {
            glDisable(GL_SCISSOR_TEST);
            scissor = false;
        }
        glBindTexture(GL_TEXTURE_2D, Texture(c.texture));
        // With an index buffer bound, the pointer argument is a byte offset into it: first index 6
        // starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(c.firstIndex) * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
        ++stats_.overlayDrawCalls;
        stats_.triangles += c.indexCount / 3;
        stats_.overlayTriangles += c.indexCount / 3;
    }
    // The last command may have been clipped. Depth testing and culling stay off here, and the 3D
    // passes of the next frame set them for themselves.
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// Copies the picture of the last Draw, using the size stored there, and gives nothing if there is
// no valid size or GL reports an error. Call it before the buffers are swapped, because the back
// buffer's contents are undefined afterwards.
std::optional<Image> GlRenderer::ReadPixels() {
    if (!ready_ || width_ <= 0 || height_ <= 0) return std::nullopt;
    Image img(width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.Data());
    if (glGetError() != GL_NO_ERROR) return std::nullopt;
    // GL delivers the bottom row first, so the rows are reversed to put the top one first.
    img.FlipVertical();
    return img;
}

} // namespace engine
