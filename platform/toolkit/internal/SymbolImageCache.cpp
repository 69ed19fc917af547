/*
 * Finds or draws symbol pixels under one mutex, in two maps that only grow. symbolPixels files a
 * glyph by device root, name, side and stroke, and records the object it answers;
 * tintedSymbolPixels takes only a recorded object as its mask and files the result by mask, colour
 * and alpha. The makers run with the mutex held, so they must not call back into either function.
 */
#include "platform/toolkit/internal/SymbolImageCache.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSData.h"
#include "platform/runtime/Ref.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

namespace toolkit {

namespace {

using GlyphKey = std::tuple<std::string, std::string, long, double>; // root, name, side, stroke
using TintKey = std::tuple<Object*, std::array<uint8_t, 3>, double>;

struct Cache {
    std::mutex mutex;
    std::map<GlyphKey, Ref<Object>> glyphs;
    // A raw pointer can serve as key because `glyphs` keeps a reference to each mask, so its
    // address is never reused.
    std::map<TintKey, Ref<Object>> tints;
    std::set<Object*> masks; // the pixels in `glyphs`
};

// Never destroyed: its objects live as long as the process and need no runtime at exit.
Cache& cache()
{
    static Cache* kept = new Cache;
    return *kept;
}

template<class Key>
id keep(std::map<Key, Ref<Object>>& map, const Key& key, const std::function<Bitmap()>& make)
{
    auto found = map.find(key);
    if (found == map.end())
        found = map.emplace(key, Ref<Object>(NSDataWithBytes(make().rgba))).first;
    return found->second.get();
}

} // namespace

id symbolPixels(std::string_view name, long side, double strokeWidth, const std::function<Bitmap()>& draw)
{
    Cache& kept = cache();
    const std::lock_guard lock(kept.mutex);
    id pixels = keep(kept.glyphs, GlyphKey { device::root().string(), std::string(name), side, strokeWidth }, draw);
    kept.masks.insert(pixels);
    return pixels;
}

id tintedSymbolPixels(id mask, std::array<uint8_t, 3> colour, double alpha, const std::function<Bitmap()>& tint)
{
    Cache& kept = cache();
    const std::lock_guard lock(kept.mutex);
    if (!kept.masks.contains(mask))
        return nullptr;
    return keep(kept.tints, TintKey { mask, colour, alpha }, tint);
}

} // namespace toolkit
