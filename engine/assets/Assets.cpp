/*
 * Keeps one table from names to makers and what they made. The Register calls store an entry
 * through Replace; the Load calls find it by name and kind, run its maker on first use and hand
 * out the kept result. Textures live in TextureRegistry and an entry holds only the handle, so
 * whatever drops or remakes a picture must remove its texture as well. The table has no lock, so
 * calls must not overlap between threads.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <system_error>

namespace engine {

namespace {
// kind decides which maker and which result field are in use; the others stay empty.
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

// A static inside a function is built on first use, so it is ready even for calls made while other
// globals are being set up. Table does the same.
std::filesystem::path& CacheFolder() {
    static std::filesystem::path folder;
    return folder;
}

// What tells this build from any other, so that a picture kept by another version of the game (whose
// models may differ) is never shown: the size and time of the running program's file. Empty where
// that cannot be read; nothing is kept then.
const std::string& BuildStamp() {
    static const std::string stamp = [] {
        std::error_code ec;
        // This link exists on Linux; where it can't be read, the stamp stays empty.
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) return std::string();
        const auto size = std::filesystem::file_size(exe, ec);
        if (ec) return std::string();
        const auto time = std::filesystem::last_write_time(exe, ec);
        if (ec) return std::string();
        char buf[48];
        std::snprintf(buf, sizeof buf, "%llx-%llx", static_cast<unsigned long long>(size),
                      static_cast<unsigned long long>(time.time_since_epoch().count()));
        return std::string(buf);
    }();
    return stamp;
}

// The file a varying picture is kept in: its name (letters, digits, '-' and '_' only), key and build.
std::filesystem::path CachedPicturePath(std::string_view name, std::uint64_t key) {
    if (CacheFolder().empty() || BuildStamp().empty()) return {};
    std::string file;
    // The cast matters: isalnum is undefined for a negative char, which bytes outside ASCII can
    // be.
    for (char c : name) file += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    char buf[40];
    // The key is padded to 16 hex digits: "Food/Apple" with key 31 gives
    // "Food_Apple-000000000000001f-", followed by the stamp.
    std::snprintf(buf, sizeof buf, "-%016llx-", static_cast<unsigned long long>(key));
    return CacheFolder() / (file + buf + BuildStamp() + ".png");
}

// Written beside its place and renamed into it, so a reader never sees half a file.
void KeepPicture(const Image& img, const std::filesystem::path& path) {
    // Keeping a picture is optional, so errors are not reported: the caller already has the image,
    // and a later run draws it again.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The process id keeps two running copies of the program from writing the same temporary file.
    const std::filesystem::path temp = path.string() + ".tmp" + std::to_string(getpid());
    if (!img.WritePng(temp.string())) return;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
}

// std::less<> allows lookups by string_view without building a string. Map entries don't move when
// others are added, so the pointer from Find stays good while a maker registers other names; it
// ends when its own entry is replaced or cleared.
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
        // Erasing the entry would not free its texture. A Sprite handed out earlier still carries
        // the removed handle, so callers should load again after a name is replaced.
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

// Only pictures made from now on use the folder; those already made are not written to it.
void Assets::SetPictureCacheFolder(std::filesystem::path folder) { CacheFolder() = std::move(folder); }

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

// A varying picture's key is asked for on each call. If it was made for key 5 and the key is now
// 7, the old texture is removed and a new one made. Going back to 5 makes it once more, or reads
// it from the cache folder if one is set.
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
        // Set before the maker runs, so a failure is remembered too: a plain picture is not tried
        // again and warns once, a varying one is tried again when its key changes.
        e->made = true;
        // Empty for plain pictures and wherever nothing is kept; the maker then runs directly.
        const std::filesystem::path kept = e->key ? CachedPicturePath(name, e->madeKey) : std::filesystem::path();
        std::optional<Image> img = kept.empty() ? std::nullopt : Image::LoadPng(kept.string());
        if (!img || img->Empty()) {
            img = e->picture ? e->picture() : std::nullopt;
            if (img && !img->Empty() && !kept.empty()) KeepPicture(*img, kept);
        }
        if (img && !img->Empty()) {
            // The size is read first because the image is moved into the registry on the next
            // line.
            const int w = img->Width(), h = img->Height();
            e->sprite = Sprite{TextureRegistry::Instance().Add(std::move(*img), e->options), w, h};
        } else {
            LogWarning("picture could not be made: " + std::string(name));
        }
    }
    return e->sprite;
}

// Goes through LoadSprite, so asking for pixels also runs the maker, refreshes a varying picture
// and registers its texture.
const Image* Assets::LoadImage(std::string_view name) {
    const auto sprite = LoadSprite(name);
    return sprite ? TextureRegistry::Instance().Find(sprite->texture) : nullptr;
}

std::shared_ptr<const Model> Assets::LoadModel(std::string_view name) {
    Entry* e = Find(name, Kind::Model);
    if (!e) return nullptr;
    if (!e->made) {
        // As with pictures, a null result is kept and the maker is not asked again.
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

// Names come out in the map's sorted order, whether or not their makers have run.
std::vector<std::string> Assets::Names() {
    std::vector<std::string> out;
    for (const auto& [name, e] : Table()) out.push_back(name);
    return out;
}

void Assets::Clear() {
    // Textures go first, while the entries still hold their handles.
    for (auto& [name, e] : Table())
        if (e.sprite) TextureRegistry::Instance().Remove(e.sprite->texture);
    Table().clear();
}

} // namespace engine
