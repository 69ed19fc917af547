/*
 * Loads named symbol glyphs from a property list and answers lookups by name. Each entry goes
 * through a chain of checks that turns number arrays into points, discs and polygons, and an entry
 * failing any check is dropped whole. Arcs are flattened into polylines here, so drawing code sees
 * them as ordinary strokes. The loaded catalogue is a static shared by all callers and is replaced
 * when the device root differs from the one it was loaded for.
 */
#include "platform/toolkit/internal/SymbolCatalog.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/SystemLog.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>

namespace toolkit {

namespace {

// Degrees of arc per polyline segment when an arc is flattened.
constexpr double kArcStepDegrees = 6;

// All or nothing: one item that is not a number rejects the whole array, since skipping it would
// shift the coordinates after it.
std::optional<std::vector<double>> numbersOf(plist_t array)
{
    if (!array || plist_get_node_type(array) != PLIST_ARRAY)
        return std::nullopt;
    std::vector<double> numbers;
    for (uint32_t i = 0, n = plist_array_get_size(array); i < n; ++i) {
        plist_t item = plist_array_get_item(array, i);
        switch (plist_get_node_type(item)) {
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(item, &value);
            numbers.push_back(value);
            break;
        }
        case PLIST_UINT: {
            uint64_t value = 0;
            plist_get_uint_val(item, &value);
            // Integers are read as unsigned 64-bit values, so a negative one arrives wrapped: -1
            // comes as 2^64 - 1. The signed cast restores it before the conversion to double.
            numbers.push_back(static_cast<double>(static_cast<int64_t>(value)));
            break;
        }
        default: return std::nullopt;
        }
    }
    return numbers;
}

std::optional<std::vector<CGPoint>> pointsOf(plist_t array, size_t minimumPoints)
{
    auto numbers = numbersOf(array);
    // Five numbers are refused for the odd one out, and two numbers are refused as a polyline
    // because they make one point where 2 are needed.
    if (!numbers || numbers->size() % 2 != 0 || numbers->size() / 2 < minimumPoints)
        return std::nullopt;
    std::vector<CGPoint> points;
    for (size_t i = 0; i < numbers->size(); i += 2)
        points.push_back({ (*numbers)[i], (*numbers)[i + 1] });
    return points;
}

std::vector<CGPoint> flattenArc(double cx, double cy, double r, double startDegrees, double endDegrees)
{
    const double sweep = endDegrees - startDegrees;
    // A sweep of 90 degrees gives 15 steps and 16 points. At least one step is kept, which also
    // avoids dividing by zero when both angles are equal. A negative sweep works the same way and
    // runs backwards.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kArcStepDegrees)));
    std::vector<CGPoint> points;
    for (int i = 0; i <= steps; ++i) {
        const double radians = (startDegrees + sweep * i / steps) * std::numbers::pi / 180;
        points.push_back({ cx + r * std::cos(radians), cy + r * std::sin(radians) });
    }
    return points;
}

// Applies `each` to every item of the array under `key` of `entry`; false when the key holds
// something other than an array or `each` refuses an item. An absent key is fine.
template<typename Each>
bool forEachItem(plist_t entry, const char* key, Each each)
{
    plist_t list = plist_dict_get_item(entry, key);
    if (!list)
        return true;
    if (plist_get_node_type(list) != PLIST_ARRAY)
        return false;
    for (uint32_t i = 0, n = plist_array_get_size(list); i < n; ++i) {
        if (!each(plist_array_get_item(list, i)))
            return false;
    }
    return true;
}

std::optional<SymbolGlyph> glyphOf(plist_t entry)
{
    if (plist_get_node_type(entry) != PLIST_DICT)
        return std::nullopt;
    SymbolGlyph glyph;
    // The four lists are read in this order and reading stops at the first bad item; the partly
    // filled glyph is then discarded.
    const bool valid = forEachItem(entry, "Strokes", [&](plist_t item) {
        auto points = pointsOf(item, 2);
        if (points)
            glyph.strokes.push_back(std::move(*points));
        return points.has_value();
    }) && forEachItem(entry, "Arcs", [&](plist_t item) {
        auto n = numbersOf(item);
        if (!n || n->size() != 5 || (*n)[2] <= 0)
            return false;
        glyph.strokes.push_back(flattenArc((*n)[0], (*n)[1], (*n)[2], (*n)[3], (*n)[4]));
        return true;
    }) && forEachItem(entry, "Discs", [&](plist_t item) {
        auto n = numbersOf(item);
        if (!n || n->size() != 3 || (*n)[2] <= 0)
            return false;
        glyph.discs.push_back({ { (*n)[0], (*n)[1] }, (*n)[2] });
        return true;
    }) && forEachItem(entry, "Fills", [&](plist_t item) {
        auto points = pointsOf(item, 3);
        if (points)
            glyph.fills.push_back(std::move(*points));
        return points.has_value();
    });
    // An entry with none of the lists, or with empty ones, passes every item check but would draw
    // nothing, so it is refused too.
    if (!valid || (glyph.strokes.empty() && glyph.discs.empty() && glyph.fills.empty()))
        return std::nullopt;
    return glyph;
}

} // namespace

const SymbolCatalog& SymbolCatalog::current()
{
    static std::filesystem::path loadedRoot;
    static std::unique_ptr<SymbolCatalog> catalog;
    // A reload destroys the previous catalogue, so references and glyph pointers obtained before
    // the root changed must not be used afterwards.
    if (!catalog || loadedRoot != device::root()) {
        catalog = std::make_unique<SymbolCatalog>();
        // The root is recorded whether or not loading succeeds. A failed load leaves an empty
        // catalogue in place, and later calls return it without reading the file or logging again.
        loadedRoot = device::root();
        catalog->load();
    }
    return *catalog;
}

void SymbolCatalog::load()
{
    std::string error;
    device::PlistPtr root = device::readDevicePropertyList(device::resolve(kSymbolCatalogPath), &error);
    if (!root) {
        device::systemLog("UIImage: no system symbols: " + error);
        return;
    }
    plist_t symbols
        = plist_get_node_type(root.get()) == PLIST_DICT ? plist_dict_get_item(root.get(), "Symbols") : nullptr;
    if (!symbols || plist_get_node_type(symbols) != PLIST_DICT) {
        device::systemLog(
            std::string("UIImage: no system symbols: ") + kSymbolCatalogPath + " has no \"Symbols\" dictionary");
        return;
    }
    // Entries are judged one at a time, so a malformed symbol costs only its own name.
    device::forEachPlistEntry(symbols, [this](const char* name, plist_t value) {
        if (auto glyph = glyphOf(value))
            m_glyphs.emplace(name, std::move(*glyph));
        else
            device::systemLog(std::string("UIImage: symbol \"") + name + "\" in " + kSymbolCatalogPath
                + " is malformed and left out");
    });
}

const SymbolGlyph* SymbolCatalog::find(std::string_view name) const
{
    // The map's transparent comparator allows a lookup by string view without building a string.
    // The pointer returned refers into the map and lasts as long as this catalogue.
    auto found = m_glyphs.find(name);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

std::vector<std::string> SymbolCatalog::names() const
{
    // The names are copied, so the list remains usable after the catalogue is replaced.
    std::vector<std::string> all;
    for (const auto& [name, glyph] : m_glyphs)
        all.push_back(name);
    return all;
}

} // namespace toolkit
