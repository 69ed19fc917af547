/*
 * Wraps message sends in ordinary functions, so the argument and result types of a selector are
 * written once. The two makers send to the MTMaterialView class, while the others work on whatever
 * receiver answers the selector. A view passes recipe and weighting on to its layer, so those
 * functions give the same result for either. Chaining settingsInterpolatorOf, finalSettingsOf and
 * baseMaterialSettingsOf leads from a layer to the object that holds its drawn values.
 */
#pragma once
// The material messages that code everywhere sends to material views and layers (recipe,
// weighting, group names, in-place filtering, settings) and the material view makers, one typed
// function each. Each is a plain `send` with the method's own signature, so replaced methods and
// hooks see every call.
#include "platform/materials/MTMaterialView.h"
#include "platform/runtime/Send.h"

inline id materialViewWithRecipeNamed(
    id recipeName, id bundle, unsigned long options, double weighting, id scaleAdjustment)
{
    // The signature in angle brackets decides how the arguments are passed, so it must agree with
    // the implementation, down to long against double. The view comes back autoreleased; a caller
    // that keeps it must retain it.
    return send<id(id, id, unsigned long, double, id)>(MTMaterialViewClass(),
        SEL_("materialViewWithRecipeNamed:inBundle:options:initialWeighting:scaleAdjustment:"), recipeName, bundle,
        options, weighting, scaleAdjustment);
}
inline id materialViewWithRecipe(long recipe, long configuration, double weighting)
{
    return send<id(long, long, double)>(MTMaterialViewClass(),
        SEL_("materialViewWithRecipe:configuration:initialWeighting:"), recipe, configuration, weighting);
}
inline id recipeNameOf(id material) { return send<id()>(material, SEL_("recipeName")); }
// Of the two material classes, only the layer lists setRecipeName: in its method table; the view
// lists just the getter.
inline void setRecipeName(id material, id name) { send<void(id)>(material, SEL_("setRecipeName:"), name); }
inline long recipeOf(id material) { return send<long()>(material, SEL_("recipe")); }
inline void setRecipe(id material, long recipe) { send<void(long)>(material, SEL_("setRecipe:"), recipe); }
// The dynamic flag, like the group names and in-place filtering below, is kept by the view and not
// by its layer.
inline bool isRecipeDynamic(id material) { return send<bool()>(material, SEL_("recipeDynamic")); }
inline void setRecipeDynamic(id material, bool dynamic)
{
    send<void(bool)>(material, SEL_("setRecipeDynamic:"), dynamic);
}
inline double weightingOf(id material) { return send<double()>(material, SEL_("weighting")); }
inline void setWeighting(id material, double weighting)
{
    send<void(double)>(material, SEL_("setWeighting:"), weighting);
}
inline id groupNameOf(id material) { return send<id()>(material, SEL_("groupName")); }
inline void setGroupName(id material, id name) { send<void(id)>(material, SEL_("setGroupName:"), name); }
inline id groupNameBaseOf(id material) { return send<id()>(material, SEL_("groupNameBase")); }
inline void setGroupNameBase(id material, id base) { send<void(id)>(material, SEL_("setGroupNameBase:"), base); }
inline bool isInPlaceFilteringEnabled(id material) { return send<bool()>(material, SEL_("isInPlaceFilteringEnabled")); }
inline void setInPlaceFilteringEnabled(id material, bool enabled)
{
    send<void(bool)>(material, SEL_("setInPlaceFilteringEnabled:"), enabled);
}
// Meant for a layer, which makes its interpolator on first use.
inline id settingsInterpolatorOf(id material) { return send<id()>(material, SEL_("settingsInterpolator")); }
inline id finalSettingsOf(id interpolator) { return send<id()>(interpolator, SEL_("finalSettings")); }
inline id baseMaterialSettingsOf(id settings) { return send<id()>(settings, SEL_("baseMaterialSettings")); }
inline id materialViewOf(id owner) { return send<id()>(owner, SEL_("materialView")); }
