#pragma once
// Material recipes as the recipe bundles keep them on disk, read once and kept.
//
// A recipe bundle is a folder with an Info.plist. Each recipe is a property list
// "Recipes/<name>.plist" inside it: a dictionary of the base material settings the recipe
// starts from ("blurRadius", "zoom", "saturation", "brightness", "luminanceAmount" numbers,
// "blurInputQuality" text, "tintColor" an array of four numbers r, g, b, a on the 0 to 1
// scale). A key the file leaves out takes its neutral value (no blur, no zoom, saturation 1,
// brightness 0, no luminance, quality "default", a clear tint). The numbered recipes are
// listed by the default recipe bundle's "RecipeNumbers.plist": a dictionary from the number,
// written as text ("21"), to the recipe's name.
//
// Recipes are system files that do not change while a process runs, so each file is read
// once per process and kept; a missing or unusable file is reported once and then answers
// the clear recipe. Layers look their recipe up at every configuration, so each bundle and
// name is resolved into the device root once and answered from memory after that (until the
// root is set anew). The catalogue lives for the life of the process. Main thread only.
#include "platform/runtime/Ref.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace device::materials {

// The device path of the bundle that holds the host's own recipes.
inline constexpr std::string_view kDefaultRecipeBundlePath
    = "/System/Library/PrivateFrameworks/SpringBoardFoundation.framework";

struct MaterialRecipe {
    // The scalar settings in the order they are loaded, each value with the kind the file
    // gave it (an integer stays an integer).
    std::vector<std::pair<std::string, Ref<Object>>> values;
    std::array<double, 4> tint { 0, 0, 0, 0 };
    bool found { false }; // false for the clear stand-in of a missing recipe
};

class RecipeCatalog {
public:
    static RecipeCatalog& shared();

    // The recipe `name` of the bundle at device path `bundlePath`. A name that is empty, holds
    // a '/' or a NUL, or is "." or "..", and a missing or unreadable file, give the clear
    // recipe (logged once per bundle and name).
    const MaterialRecipe& recipeNamed(std::string_view bundlePath, std::string_view name);

    // The name the default bundle gives recipe `number`, or none (an unknown number is logged
    // once). The name lives as long as the catalogue.
    const std::string* nameForNumber(long number);

    // The clear material: nothing blurred, nothing tinted.
    static const MaterialRecipe& clearRecipe();

private:
    // What lookups found in the device root set now, by device path parts; no string is built
    // to ask it.
    struct Lookups {
        std::string root;
        std::map<std::string, std::map<std::string, const MaterialRecipe*, std::less<>>, std::less<>> recipes;
        const std::map<long, std::string>* numbers { nullptr };
        std::string numbersPath; // the host path of the numbers file
    };

    RecipeCatalog() = default;
    // The lookups, forgotten first when the device root has changed since they were made.
    Lookups& lookups();
    const MaterialRecipe& loadRecipe(std::string_view bundlePath, std::string_view name);
    const std::map<long, std::string>& numbersOf(const std::string& hostPath);

    std::map<std::string, std::unique_ptr<MaterialRecipe>> m_recipes; // by host file path
    std::map<std::string, std::map<long, std::string>> m_numbers;     // by host file path
    std::map<std::string, bool> m_reported;                           // problems already logged
    Lookups m_lookups;
};

} // namespace device::materials
