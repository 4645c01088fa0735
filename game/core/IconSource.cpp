#include "game/core/IconSource.h"

namespace tolvane {

namespace {
IconSource::Resolver& Current() {
    static IconSource::Resolver resolver;
    return resolver;
}
} // namespace

void IconSource::SetResolver(Resolver resolver) { Current() = std::move(resolver); }

engine::TextureHandle IconSource::Find(std::string_view name) {
    if (name.empty() || !Current()) return engine::kWhiteTexture;
    return Current()(name);
}

} // namespace tolvane
