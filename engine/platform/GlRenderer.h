#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/render/TextureHandle.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Draws RenderFrames with OpenGL ES 3.0 (or desktop GL 3.3 core): instanced lit meshes, the sky, particles
// and the UI overlay. Needs a current context; keeps GPU copies of meshes and textures keyed by their ids.
class GlRenderer : public RenderBackend {
public:
    // `desktopGl`: the context is desktop GL 3.3 core rather than GLES 3.0 (changes the shader version line).
    explicit GlRenderer(bool desktopGl);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when the shaders did not compile (the window then runs without a picture).
    bool Ready() const { return ready_; }

    void Draw(const RenderFrame& frame, int width, int height) override;
    std::optional<Image> ReadPixels() override;

    // Figures of the last Draw, for the frame report.
    struct Stats {
        int drawCalls = 0;
        int overlayDrawCalls = 0; // of drawCalls, the 2D overlay's
        std::size_t overlayTriangles = 0;
        int instances = 0;
        std::size_t triangles = 0;
        double cpuMilliseconds = 0.0; // time spent in Draw, excluding any wait for the GPU
    };
    const Stats& LastStats() const { return stats_; }

private:
    struct MeshEntry;
    struct TextureEntry;
    struct Program;

    unsigned CompileProgram(const char* vertex, const char* fragment);
    MeshEntry* Upload(const std::shared_ptr<const Mesh>& mesh);
    unsigned Texture(TextureHandle handle);
    void DrawSky(const RenderFrame& frame, float aspect);
    void DrawMeshes(const RenderFrame& frame, float aspect);
    void DrawParticles(const RenderFrame& frame, float aspect);
    void DrawOverlay(const Batch2D& batch, int width, int height);
    void Sweep();

    bool desktop_;
    bool ready_ = false;
    std::unique_ptr<Program> lit_, sky_, particle_, overlay_;
    unsigned emptyVao_ = 0;
    unsigned instanceBuffer_ = 0;
    unsigned streamVao_ = 0, streamBuffer_ = 0; // particles
    unsigned overlayVao_ = 0, overlayVbo_ = 0, overlayIbo_ = 0;
    unsigned whiteTexture_ = 0, particleTexture_ = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<MeshEntry>> meshes_;
    std::unordered_map<TextureHandle, std::unique_ptr<TextureEntry>> textures_;
    std::vector<float> instanceData_;
    std::vector<std::uint32_t> order_;
    std::vector<std::pair<float, std::uint32_t>> transparent_; // distance², item
    int width_ = 0, height_ = 0;
    std::uint64_t frameNumber_ = 0;
    Stats stats_;
};

} // namespace engine
