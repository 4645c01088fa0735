#include "engine/assets/Assets.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"

#include <map>

namespace engine {

namespace {
struct Entry {
    Assets::Kind kind = Assets::Kind::Picture;
    Assets::PictureMaker picture;
    TextureOptions options;
    Assets::PictureKey key; // varying pictures only
    std::uint64_t madeKey = 0; // the key's value when the picture was made
    Assets::ModelMaker model;
    Assets::SoundMaker sound;
    // What the maker produced (made once).
    bool made = false;
    std::optional<Sprite> sprite;
    std::shared_ptr<const Model> modelValue;
    ClipPtr clip;
};

std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

Entry* Find(std::string_view name, Assets::Kind kind) {
    auto& t = Table();
    auto it = t.find(name);
    if (it == t.end() || it->second.kind != kind) return nullptr;
    return &it->second;
}

void Replace(std::string name, Entry entry) {
    auto& t = Table();
    auto it = t.find(name);
    if (it != t.end()) {
        if (it->second.sprite) TextureRegistry::Instance().Remove(it->second.sprite->texture);
        t.erase(it);
    }
    t.emplace(std::move(name), std::move(entry));
}
} // namespace

void Assets::RegisterPicture(std::string name, PictureMaker maker, TextureOptions options) {
    Entry e;
    e.kind = Kind::Picture;
    e.picture = std::move(maker);
    e.options = options;
    Replace(std::move(name), std::move(e));
}

void Assets::RegisterVaryingPicture(std::string name, PictureKey key, PictureMaker maker, TextureOptions options) {
    Entry e;
    e.kind = Kind::Picture;
    e.picture = std::move(maker);
    e.key = std::move(key);
    e.options = options;
    Replace(std::move(name), std::move(e));
}

void Assets::RegisterModel(std::string name, ModelMaker maker) {
    Entry e;
    e.kind = Kind::Model;
    e.model = std::move(maker);
    Replace(std::move(name), std::move(e));
}

void Assets::RegisterSound(std::string name, SoundMaker maker) {
    Entry e;
    e.kind = Kind::Sound;
    e.sound = std::move(maker);
    Replace(std::move(name), std::move(e));
}

std::optional<Sprite> Assets::LoadSprite(std::string_view name) {
    Entry* e = Find(name, Kind::Picture);
    if (!e) return std::nullopt;
    if (e->key) {
        const std::uint64_t key = e->key();
        if (e->made && key != e->madeKey) {
            if (e->sprite) TextureRegistry::Instance().Remove(e->sprite->texture);
            e->sprite.reset();
            e->made = false;
        }
        e->madeKey = key;
    }
    if (!e->made) {
        e->made = true;
        std::optional<Image> img = e->picture ? e->picture() : std::nullopt;
        if (img && !img->Empty()) {
            const int w = img->Width(), h = img->Height();
            e->sprite = Sprite{TextureRegistry::Instance().Add(std::move(*img), e->options), w, h};
        } else {
            LogWarning("picture could not be made: " + std::string(name));
        }
    }
    return e->sprite;
}

const Image* Assets::LoadImage(std::string_view name) {
    const auto sprite = LoadSprite(name);
    return sprite ? TextureRegistry::Instance().Find(sprite->texture) : nullptr;
}

std::shared_ptr<const Model> Assets::LoadModel(std::string_view name) {
    Entry* e = Find(name, Kind::Model);
    if (!e) return nullptr;
    if (!e->made) {
        e->made = true;
        e->modelValue = e->model ? e->model() : nullptr;
    }
    return e->modelValue;
}

ClipPtr Assets::LoadClip(std::string_view name) {
    Entry* e = Find(name, Kind::Sound);
    if (!e) return nullptr;
    if (!e->made) {
        e->made = true;
        e->clip = e->sound ? e->sound() : nullptr;
    }
    return e->clip;
}

bool Assets::HasPrefab(std::string_view name) { return Templates::Has(name); }

std::optional<Assets::Kind> Assets::KindOf(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    if (it == t.end()) return std::nullopt;
    return it->second.kind;
}

std::vector<std::string> Assets::Names() {
    std::vector<std::string> out;
    for (const auto& [name, e] : Table()) out.push_back(name);
    return out;
}

void Assets::Clear() {
    for (auto& [name, e] : Table())
        if (e.sprite) TextureRegistry::Instance().Remove(e.sprite->texture);
    Table().clear();
}

} // namespace engine
