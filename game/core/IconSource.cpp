/*
 * Looks a picture up through the installed resolver if there is one, otherwise among the sprite
 * assets.
 */
#include "game/core/IconSource.h"

#include "engine/assets/Assets.h"

namespace tolvane {

namespace {
IconSource::Resolver& Current() {
    static IconSource::Resolver resolver;
    return resolver;
}
} // namespace

// An empty resolver brings the asset lookup back.
void IconSource::SetResolver(Resolver resolver) { Current() = std::move(resolver); }

engine::TextureHandle IconSource::Find(std::string_view name) {
    if (name.empty()) return engine::kWhiteTexture;
    if (Current()) return Current()(name);
    const auto sprite = engine::Assets::LoadSprite(name);
    return sprite ? sprite->texture : engine::kWhiteTexture;
}

} // namespace tolvane
