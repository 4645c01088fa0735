#pragma once
#include "engine/render/TextureHandle.h"

#include <functional>
#include <string_view>

namespace tolvane {

// Where list items and pop-ups get their pictures by name ("icon-apple"): the
// game's named assets, unless a test installs its own lookup. Unknown names give
// kWhiteTexture and the widget draws a plain disc instead.
class IconSource {
public:
    using Resolver = std::function<engine::TextureHandle(std::string_view name)>;

    static void SetResolver(Resolver resolver);
    // The picture named `name`, or kWhiteTexture when there is none.
    static engine::TextureHandle Find(std::string_view name);
};

} // namespace tolvane
