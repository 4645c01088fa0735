/*
 * Stores pictures by handle and leaves a trail for the renderer to poll: a revision that rises
 * with each update, and a queue of erased handles. Handles come from a counter that Clear()
 * doesn't reset, so an old handle can't come to name a newer picture.
 */
#include "engine/render/TextureRegistry.h"

namespace engine {

TextureRegistry& TextureRegistry::Instance() {
    static TextureRegistry registry;
    return registry;
}

TextureHandle TextureRegistry::Add(Image image, TextureOptions options) {
    const TextureHandle handle = next_++;
    entries_.emplace(handle, Entry{std::move(image), options, 1});
    return handle;
}

bool TextureRegistry::Update(TextureHandle handle, Image image) {
    auto it = entries_.find(handle);
    if (it == entries_.end()) return false;
    it->second.image = std::move(image);
    ++it->second.revision;
    return true;
}

void TextureRegistry::Remove(TextureHandle handle) {
    // Only a handle that was really present is queued, so removing it twice reports it once.
    if (entries_.erase(handle) > 0) removed_.push_back(handle);
}

// The pointer survives later Add() calls, since unordered_map doesn't move its elements, but not
// the removal of this entry.
const Image* TextureRegistry::Find(TextureHandle handle) const {
    auto it = entries_.find(handle);
    return it == entries_.end() ? nullptr : &it->second.image;
}

TextureOptions TextureRegistry::Options(TextureHandle handle) const {
    auto it = entries_.find(handle);
    return it == entries_.end() ? TextureOptions{} : it->second.options;
}

std::uint32_t TextureRegistry::Revision(TextureHandle handle) const {
    auto it = entries_.find(handle);
    return it == entries_.end() ? 0u : it->second.revision;
}

std::vector<TextureHandle> TextureRegistry::TakeRemoved() {
    std::vector<TextureHandle> out;
    // The swap also empties the queue, so a caller that drops the result loses those removals.
    out.swap(removed_);
    return out;
}

void TextureRegistry::Clear() {
    for (const auto& [handle, entry] : entries_) removed_.push_back(handle);
    entries_.clear();
}

} // namespace engine
