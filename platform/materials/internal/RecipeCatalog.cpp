/*
 * Turns a bundle path and recipe name, or a recipe number, into material settings held in memory.
 * A question goes first to `m_lookups`, which serves one device root, and on a miss to
 * `loadRecipe` or `numbersOf`, whose maps are keyed by host path and outlast a change of root.
 * Those maps own the results, and the lookups only point into them. A file that cannot be used
 * leaves an entry as well, so it is neither read nor logged again.
 */
#include "platform/materials/internal/RecipeCatalog.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/PropertyListObjects.h"
#include "platform/foundation/SystemLog.h"

#include <cerrno>
#include <cstdlib>

namespace device::materials {

namespace {

enum class ValueKind { Number, Text };

// `kind` decides which check `readRecipe` makes on the file's value and how its log line is
// worded.
struct ScalarKey {
    const char* name;
    ValueKind kind;
};

// The scalar settings a recipe gives, in the order they are loaded.
constexpr ScalarKey kScalarKeys[] = {
    { "blurRadius", ValueKind::Number },
    { "zoom", ValueKind::Number },
    { "saturation", ValueKind::Number },
    { "brightness", ValueKind::Number },
    { "luminanceAmount", ValueKind::Number },
    { "blurInputQuality", ValueKind::Text },
};

// `kind` is not consulted here: a key added to `kScalarKeys` whose neutral value is text, or a
// number other than 0, needs its own case.
Ref<Object> neutralValue(std::string_view key)
{
    if (key == "saturation")
        return NSNumberWithDouble(1.0);
    if (key == "blurInputQuality")
        return NSStr("default");
    return NSNumberWithDouble(0.0);
}

bool validName(std::string_view name)
{
    // Dots are refused only when they are the whole name, so "a.b" passes while ".." does not.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

// Reads "tintColor": four numbers. False (and *reason set) for any other shape.
bool readTint(plist_t node, std::array<double, 4>& tint, std::string& reason)
{
    if (plist_get_node_type(node) != PLIST_ARRAY || plist_array_get_size(node) != 4) {
        reason = "\"tintColor\" is not an array of four numbers";
        return false;
    }
    // Gathered apart from `tint`, so a bad component halfway leaves the caller's tint whole: [1,
    // 0.5, "x", 1] fails at the third and changes nothing.
    std::array<double, 4> read {};
    for (uint32_t i = 0; i < 4; ++i) {
        id component = objectFromPlist(plist_array_get_item(node, i));
        // A boolean is a number object too and would otherwise read as 0 or 1.
        if (!isNSNumber(component) || NSNumberKindOf(component) == NSNumberKind::Boolean) {
            reason = "\"tintColor\" is not an array of four numbers";
            return false;
        }
        read[i] = doubleValueOf(component);
    }
    tint = read;
    return true;
}

// Fills `recipe` from the dictionary `root`; each unusable value is reported and left neutral.
void readRecipe(plist_t root, const std::string& file, MaterialRecipe& recipe)
{
    for (const ScalarKey& key : kScalarKeys) {
        // Starting from the neutral value means a key that is absent or unusable still gets its
        // entry, so `values` has one entry per scalar key, in table order.
        Ref<Object> value = neutralValue(key.name);
        if (plist_t node = plist_dict_get_item(root, key.name)) {
            id read = objectFromPlist(node);
            const bool usable = key.kind == ValueKind::Text
                ? isNSString(read)
                : isNSNumber(read) && NSNumberKindOf(read) != NSNumberKind::Boolean;
            if (usable)
                value = read;
            else
                systemLog("MTMaterialLayer: recipe " + file + ": \"" + key.name + "\" is not "
                    + (key.kind == ValueKind::Text ? "text" : "a number") + "; using the neutral value");
        }
        recipe.values.emplace_back(key.name, std::move(value));
    }
    if (plist_t node = plist_dict_get_item(root, "tintColor")) {
        std::string reason;
        if (!readTint(node, recipe.tint, reason))
            systemLog("MTMaterialLayer: recipe " + file + ": " + reason + "; using a clear tint");
    }
}

} // namespace

RecipeCatalog& RecipeCatalog::shared()
{
    // Never destroyed, so references handed out stay valid even while the process exits.
    static RecipeCatalog* catalog = new RecipeCatalog; // kept for the life of the process
    return *catalog;
}

const MaterialRecipe& RecipeCatalog::clearRecipe()
{
    // Built from the same key table as a loaded recipe, so both have the same entries in the same
    // order. `tint` and `found` keep their defaults.
    static const MaterialRecipe* clear = [] {
        auto* made = new MaterialRecipe;
        for (const ScalarKey& key : kScalarKeys)
            made->values.emplace_back(key.name, neutralValue(key.name));
        return made;
    }();
    return *clear;
}

RecipeCatalog::Lookups& RecipeCatalog::lookups()
{
    // Replacing the whole struct drops the recipes, the numbers pointer and its path together, so
    // none can outlive the root it was found in. The recipes themselves stay in `m_recipes`.
    if (m_lookups.root != root().native())
        m_lookups = Lookups { root().native(), {}, nullptr, {} };
    return m_lookups;
}

const MaterialRecipe& RecipeCatalog::recipeNamed(std::string_view bundlePath, std::string_view name)
{
    auto& byBundle = lookups().recipes;
    auto bundle = byBundle.find(bundlePath);
    if (bundle == byBundle.end())
        bundle = byBundle.emplace(std::string(bundlePath), std::map<std::string, const MaterialRecipe*, std::less<>>())
                     .first;
    auto found = bundle->second.find(name);
    // The address can be kept: it is that of the clear recipe or of one owned through a
    // `unique_ptr`, and neither moves.
    if (found == bundle->second.end())
        found = bundle->second.emplace(std::string(name), &loadRecipe(bundlePath, name)).first;
    return *found->second;
}

const MaterialRecipe& RecipeCatalog::loadRecipe(std::string_view bundlePath, std::string_view name)
{
    if (!validName(name)) {
        const std::string key = "invalid#" + std::string(bundlePath) + "#" + std::string(name);
        // Needed besides the lookups, which are forgotten when the root changes; an invalid name
        // leaves nothing in `m_recipes` to show it was met before.
        if (!m_reported[key]) {
            m_reported[key] = true;
            systemLog("MTMaterialLayer: \"" + std::string(name) + "\" is not a recipe name; drawing a clear material");
        }
        return clearRecipe();
    }
    const std::string devicePath = std::string(bundlePath) + "/Recipes/" + std::string(name) + ".plist";
    const std::string hostPath = resolve(devicePath).string();
    // An empty slot means this host path has not been tried yet. The reference holds because map
    // entries do not move.
    std::unique_ptr<MaterialRecipe>& slot = m_recipes[hostPath];
    if (slot)
        return *slot;

    // Filled before the file is read, so a failure also leaves a recipe here and the next call
    // returns at the check above.
    slot = std::make_unique<MaterialRecipe>();
    std::string error;
    PlistPtr root = readDevicePropertyList(hostPath, &error);
    if (root && plist_get_node_type(root.get()) == PLIST_DICT) {
        readRecipe(root.get(), devicePath, *slot);
        slot->found = true;
        return *slot;
    }
    *slot = clearRecipe();
    systemLog("MTMaterialLayer: no recipe \"" + std::string(name) + "\" in " + std::string(bundlePath) + " ("
        + (root ? devicePath + " is not a dictionary" : error) + "); drawing a clear material");
    return *slot;
}

const std::map<long, std::string>& RecipeCatalog::numbersOf(const std::string& hostPath)
{
    auto found = m_numbers.find(hostPath);
    if (found != m_numbers.end())
        return found->second;
    // The entry exists before the file is read; after a failure it stays as an empty map, and
    // every number is then unknown.
    std::map<long, std::string>& numbers = m_numbers[hostPath];

    std::string error;
    PlistPtr root = readDevicePropertyList(hostPath, &error);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) {
        systemLog("MTMaterialLayer: no recipe numbers (" + (root ? hostPath + " is not a dictionary" : error) + ")");
        return numbers;
    }
    forEachPlistEntry(root.get(), [&numbers](const char* key, plist_t value) {
        const std::string text = key;
        char* end = nullptr;
        // `strtol` sets errno on overflow but does not clear it on success, so an old ERANGE would
        // reject a good key.
        errno = 0;
        const long number = std::strtol(text.c_str(), &end, 10);
        id name = objectFromPlist(value);
        // "21" ends at the terminator and passes, while "21a" stops at the "a". Empty text also
        // stops at a terminator, hence its own check.
        if (text.empty() || *end != '\0' || errno == ERANGE || !isNSString(name) || NSStringView(name).empty()) {
            systemLog(
                "MTMaterialLayer: recipe numbers: entry \"" + text + "\" is not a number naming a recipe; skipped");
            return;
        }
        // Keys that read as the same number, such as "21" and "021", share one entry, and the
        // later one wins.
        numbers[number] = std::string(NSStringView(name));
    });
    return numbers;
}

const std::string* RecipeCatalog::nameForNumber(long number)
{
    Lookups& found = lookups();
    if (!found.numbers) {
        found.numbersPath = resolve(std::string(kDefaultRecipeBundlePath) + "/RecipeNumbers.plist").string();
        found.numbers = &numbersOf(found.numbersPath);
    }
    auto name = found.numbers->find(number);
    if (name != found.numbers->end())
        return &name->second;
    // The path is part of the key, so a number missing under two roots is logged once for each.
    const std::string reportKey = found.numbersPath + "#" + std::to_string(number);
    if (!m_reported[reportKey]) {
        m_reported[reportKey] = true;
        systemLog("MTMaterialLayer: no recipe numbered " + std::to_string(number) + "; drawing a clear material");
    }
    return nullptr;
}

} // namespace device::materials
