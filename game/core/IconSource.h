#pragma once
#include "engine/render/TextureHandle.h"

#include <functional>
#include <string_view>

namespace tolvane {

// Where list items and pop-ups get their pictures by name ("icon-apple"). The
// front end installs the named-asset lookup; until then, and for unknown names,
// an icon shows as a plain disc.
class IconSource {
public:
    using Resolver = std::function<engine::TextureHandle(std::string_view name)>;

    static void SetResolver(Resolver resolver);
    // The picture named `name`, or kWhiteTexture when there is none.
    static engine::TextureHandle Find(std::string_view name);
};

} // namespace tolvane
