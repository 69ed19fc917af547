#pragma once
// Retuning a host material view: a fixed sequence of the view's own setters, described as data
// so that every surface states its sequence once, in the host's order, as a table:
//
//     constexpr RetuneStep kDockBackground[] = { inPlaceFiltering(true), recipeDynamic(false),
//         recipe(kClearGlassRecipe), weighting(0.5), clearGroupName(), clearGroupNameBase(), clipsToBounds(true) };
//
// What a sequence does not set stays as the host set it.
#include "platform/runtime/Send.h"

#include <concepts>
#include <span>

namespace lumiqa {

// The host's material recipe numbers the tweak asks for.
inline constexpr long kFrostedRecipe = 20;
inline constexpr long kClearGlassRecipe = 21;

enum class RetuneSetter {
    InPlaceFiltering, // setInPlaceFilteringEnabled:
    RecipeDynamic,    // setRecipeDynamic:
    Recipe,           // setRecipe:
    Weighting,        // setWeighting:
    GroupName,        // setGroupName: none
    GroupNameBase,    // setGroupNameBase: none
    ClipsToBounds,    // setClipsToBounds:
    LayerMasks,       // the view's layer: setMasksToBounds:
};

struct RetuneStep {
    RetuneSetter setter;
    double value { 0 }; // the flag (0 or 1), the recipe number or the weighting
};

constexpr RetuneStep inPlaceFiltering(bool on) { return { RetuneSetter::InPlaceFiltering, on ? 1.0 : 0.0 }; }
constexpr RetuneStep recipeDynamic(bool on) { return { RetuneSetter::RecipeDynamic, on ? 1.0 : 0.0 }; }
constexpr RetuneStep recipe(long number) { return { RetuneSetter::Recipe, static_cast<double>(number) }; }
constexpr RetuneStep weighting(double value) { return { RetuneSetter::Weighting, value }; }
constexpr RetuneStep clipsToBounds(bool on) { return { RetuneSetter::ClipsToBounds, on ? 1.0 : 0.0 }; }
constexpr RetuneStep layerMasksToBounds(bool on) { return { RetuneSetter::LayerMasks, on ? 1.0 : 0.0 }; }
// Clearing both group names detaches the view from the host's shared material groups, so the
// recipe set here is the one it draws with.
constexpr RetuneStep clearGroupName() { return { RetuneSetter::GroupName }; }
constexpr RetuneStep clearGroupNameBase() { return { RetuneSetter::GroupNameBase }; }

using MaterialRetune = std::span<const RetuneStep>;

// One setter of a retune on `materialView`; no view: nothing.
void applyRetuneStep(id materialView, const RetuneStep& step);

// The whole sequence on one view, fetched once (a private field, say). No view: nothing.
inline void retuneMaterialView(id materialView, MaterialRetune retune)
{
    if (!materialView)
        return;
    for (const RetuneStep& step : retune)
        applyRetuneStep(materialView, step);
}

// The whole sequence on the view that `target` answers, asked for afresh before each setter:
// for a view the host hands out through a message of its own, which it may swap in between.
template<std::invocable Target>
void retuneMaterialView(Target target, MaterialRetune retune)
{
    for (const RetuneStep& step : retune)
        applyRetuneStep(target(), step);
}

} // namespace lumiqa
