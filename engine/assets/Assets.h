#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"
#include "engine/render/Model.h"
#include "engine/render/TextureRegistry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture ready for the UI: its texture and pixel size.
struct Sprite {
    TextureHandle texture = kWhiteTexture;
    int width = 0;
    int height = 0;
};

// Resolves the names the game asks for ("icon-apple", "flag_de", "Food-Apple") to pictures, models, sound
// clips and object templates. Each name holds one kind; asking for a missing name, or for another kind than it
// holds, gives nothing. Makers run on first use and their result is kept.
class Assets {
public:
    enum class Kind { Picture, Model, Sound };

    using PictureMaker = std::function<std::optional<Image>()>;
    using ModelMaker = std::function<std::shared_ptr<const Model>()>;
    using SoundMaker = std::function<ClipPtr()>;
    // What a varying picture depends on, boiled down to a number (colours packed together, a stage).
    using PictureKey = std::function<std::uint64_t()>;

    // Registering a name again replaces it (and drops what the old maker made).
    static void RegisterPicture(std::string name, PictureMaker maker, TextureOptions options = {});
    // A picture that follows the game's state (the player's dragon): made again, and its old texture
    // dropped, whenever `key` gives another value than it did when the picture was last made.
    static void RegisterVaryingPicture(std::string name, PictureKey key, PictureMaker maker,
                                       TextureOptions options = {});
    // Keeps each varying picture made (by its name and key) as a PNG in `folder`, so a later run of the same
    // build reads it instead of drawing it again (a dragon's portrait: tens of milliseconds). A file that
    // cannot be read is drawn anew and replaced. An empty path keeps nothing (the default).
    static void SetPictureCacheFolder(std::filesystem::path folder);
    static void RegisterModel(std::string name, ModelMaker maker);
    static void RegisterSound(std::string name, SoundMaker maker);

    // The picture under `name` as a texture, or nothing.
    static std::optional<Sprite> LoadSprite(std::string_view name);
    // The picture's pixels, or nullptr.
    static const Image* LoadImage(std::string_view name);
    static std::shared_ptr<const Model> LoadModel(std::string_view name);
    static ClipPtr LoadClip(std::string_view name);
    // Whether an object template is registered under `name` (World::Instantiate makes it).
    static bool HasPrefab(std::string_view name);

    static std::optional<Kind> KindOf(std::string_view name);
    static std::vector<std::string> Names();
    // Forgets every registration (tests).
    static void Clear();
};

} // namespace engine
