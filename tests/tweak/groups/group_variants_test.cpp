// The Settings-app rows of the material tuning and the Spotlight row of the icon glass, on
// small fake host classes under test-only names: their real hosts are not modelled in this
// binary. The rows' replacements are installed once per process over the fakes, which define
// the hooked methods themselves and record that the host ran.
#include "tests/support/UniqueNames.h"
#include "tweak/core/AddedProperties.h"
#include "tweak/core/HookTable.h"
#include "tweak/core/Settings.h"
#include "tweak/surfaces/home/IconGlass.h"
#include "tweak/surfaces/menus-controlcenter/ModuleMaterials.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/BinaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace lumiqa;

namespace {

PropertyKey fakeRecipeName;
PropertyKey fakeIconOverlay;

int hostConfigurations = 0;
int hostLayouts = 0;
int hostMoves = 0;

// The fake material layer's host methods: configuration writes a recipe's own values, layout
// sets a border of its own, so what the replacement leaves shows that it ran after the host.
void hostConfigure(id, SEL, id interpolator)
{
    ++hostConfigurations;
    id base = baseMaterialSettingsOf(finalSettingsOf(interpolator));
    send<void(id, id)>(base, SEL_("setValue:forKey:"), NSNumberWithDouble(30), NSStr("blurRadius"));
    send<void(id, id)>(base, SEL_("setValue:forKey:"), NSNumberWithDouble(0.3), NSStr("zoom"));
}

void hostLayout(id self, SEL)
{
    ++hostLayouts;
    setBorderWidth(self, 3.0);
}

void hostDidMoveToWindow(id, SEL) { ++hostMoves; }

Class settingsMaterialLayerClass()
{
    static Class cls = [] {
        Class made = defineClass({
            .name = uniqueName("SettingsAppMaterialLayer").c_str(),
            .superclass = CALayerClass(),
            .methods = {
                { "_configureIfNecessaryWithSettingsInterpolator:", hostConfigure },
                { "layoutSublayers", hostLayout },
            },
        });
        addProperty(made, "recipeName", "NSString", propertyAccessors<&fakeRecipeName>());
        MSHookMessageEx(made, sel("_configureIfNecessaryWithSettingsInterpolator:"),
            materialLayerConfigure<HookGroup::SettingsApp>, &origMaterialLayerConfigure<HookGroup::SettingsApp>);
        MSHookMessageEx(made, sel("layoutSublayers"), materialLayerLayoutSublayers<HookGroup::SettingsApp>,
            &origMaterialLayerLayoutSublayers<HookGroup::SettingsApp>);
        return made;
    }();
    return cls;
}

Class spotlightIconClass()
{
    static Class cls = [] {
        Class made = defineClass({
            .name = uniqueName("SpotlightIconImageView").c_str(),
            .superclass = UIViewClass(),
            .methods = {
                { "didMoveToWindow", hostDidMoveToWindow },
            },
        });
        addProperty(made, "overlayGlassView", "UIView", propertyAccessors<&fakeIconOverlay>());
        MSHookMessageEx(made, sel("didMoveToWindow"), iconImageViewDidMoveToWindow<HookGroup::Spotlight>,
            &origIconImageViewDidMoveToWindow<HookGroup::Spotlight>);
        return made;
    }();
    return cls;
}

class GroupVariants : public ::testing::Test {
protected:
    // Every test starts from the defaults and leaves them behind for the tests that follow.
    void SetUp() override { resetSettings(); }
    void TearDown() override { resetSettings(); }

    static void resetSettings()
    {
        removePersistentDomainForName(standardUserDefaults(), NSStr(kPreferenceDomain));
        loadSettings();
    }

    static Ref<Object> materialLayer(const char* recipeName)
    {
        Ref<Object> layer = adopt(send<id()>(settingsMaterialLayerClass(), sel("new")));
        setRecipeName(layer, NSStr(recipeName));
        setBounds(layer, CGRectMake(0, 0, 100, 60));
        send<void(double)>(layer, sel("setCornerRadius:"), 16);
        return layer;
    }

    // Configures a fake layer of `recipeName` with a real interpolator and answers its base settings.
    static Ref<Object> configure(const char* recipeName)
    {
        Ref<Object> layer = materialLayer(recipeName);
        Ref<Object> interpolator = adopt(send<id()>(objc_getClass("MTMaterialSettingsInterpolator"), sel("new")));
        send<void(id)>(layer, sel("_configureIfNecessaryWithSettingsInterpolator:"), interpolator.get());
        return Ref<Object>(baseMaterialSettingsOf(finalSettingsOf(interpolator)));
    }

    static double number(id base, const char* key)
    {
        return doubleValueOf(send<id(id)>(base, sel("valueForKey:"), NSStr(key)));
    }
    static std::string text(id base, const char* key)
    {
        return std::string(NSStringView(send<id(id)>(base, sel("valueForKey:"), NSStr(key))));
    }

    static long prismLayers(id layer)
    {
        long count = 0;
        id sublayers = send<id()>(layer, sel("sublayers"));
        for (long long i = 0, n = countOf(sublayers); i < n; ++i)
            count += NSStringView(send<id()>(objectAtIndex(sublayers, i), sel("name"))) == "LumiqaPrismBorder";
        return count;
    }

    AutoreleasePool m_pool;
};

TEST_F(GroupVariants, SettingsAppRetunesTheThreeRecipesAfterTheHost)
{
    const int before = hostConfigurations;
    Ref<Object> modules = configure("modules");
    EXPECT_EQ(hostConfigurations, before + 1);
    EXPECT_DOUBLE_EQ(number(modules, "blurRadius"), 0.6) << "over the host's 30";
    EXPECT_DOUBLE_EQ(number(modules, "zoom"), -0.045);
    EXPECT_DOUBLE_EQ(number(modules, "brightness"), -0.04);
    EXPECT_DOUBLE_EQ(number(modules, "saturation"), 1.0);
    EXPECT_EQ(
        NSNumberKindOf(send<id(id)>(modules, sel("valueForKey:"), NSStr("luminanceAmount"))), NSNumberKind::Integer);

    Ref<Object> background = configure("modulesBackground");
    EXPECT_DOUBLE_EQ(number(background, "blurRadius"), 4.3);
    EXPECT_DOUBLE_EQ(number(background, "zoom"), 0.0);
    EXPECT_DOUBLE_EQ(number(background, "brightness"), -0.14);
    EXPECT_DOUBLE_EQ(number(background, "saturation"), 1.1);

    setObjectForKeyInDomain(
        standardUserDefaults(), NSNumberWithLongLong(11), NSStr("blurRadius"), NSStr(kPreferenceDomain));
    setObjectForKeyInDomain(
        standardUserDefaults(), NSNumberWithLongLong(15), NSStr("blurSaturation"), NSStr(kPreferenceDomain));
    loadSettings();
    Ref<Object> sheer = configure("modulesBackgroundSheer");
    EXPECT_DOUBLE_EQ(number(sheer, "blurRadius"), 11);
    EXPECT_DOUBLE_EQ(number(sheer, "saturation"), 1.5);
    EXPECT_DOUBLE_EQ(number(sheer, "zoom"), -0.06);
    EXPECT_EQ(text(sheer, "blurInputQuality"), "high");

    // Any other recipe keeps what the host wrote; a layer without an interpolator sets nothing.
    Ref<Object> other = configure("moduleFill.highlight.generatedRecipe");
    EXPECT_DOUBLE_EQ(number(other, "blurRadius"), 30);
    EXPECT_DOUBLE_EQ(number(other, "zoom"), 0.3);
    send<void(id)>(materialLayer("modules"), sel("_configureIfNecessaryWithSettingsInterpolator:"), nullptr);
}

TEST_F(GroupVariants, SettingsAppDecoratesModuleMaterialsWithThePrismFirst)
{
    struct Case {
        const char* recipe;
        bool decorated;
    };
    for (const Case c : { Case { "modules", true }, Case { "moduleFill.highlight.generatedRecipe", true },
             Case { "modulesBackgroundSheer", false }, Case { "modulesBackground", false } }) {
        SCOPED_TRACE(c.recipe);
        Ref<Object> layer = materialLayer(c.recipe);
        addSublayer(layer, adopt(send<id()>(CALayerClass(), sel("new"))).get());
        const int before = hostLayouts;
        send<void()>(layer, sel("layoutSublayers"));
        send<void()>(layer, sel("layoutSublayers"));
        EXPECT_EQ(hostLayouts, before + 2);
        EXPECT_EQ(borderWidthOf(layer), c.decorated ? 0.25 : 3.0);
        EXPECT_EQ(invertsShadow(layer), c.decorated);
        EXPECT_EQ(prismLayers(layer), c.decorated ? 1 : 0) << "one prism after repeated layouts";
        if (!c.decorated)
            continue;
        id bottom = objectAtIndex(send<id()>(layer, sel("sublayers")), 0ll);
        EXPECT_EQ(NSStringView(send<id()>(bottom, sel("name"))), "LumiqaPrismBorder") << "beneath the host's sublayers";
        EXPECT_EQ(send<double()>(bottom, sel("cornerRadius")), 16);
        std::array<double, 4> border {};
        CGColorGetRGBA(borderColorOf(layer), border.data());
        EXPECT_EQ(border, (std::array<double, 4> { 1, 1, 1, 0.1 }));
    }
}

TEST_F(GroupVariants, SpotlightIconsFollowIconEffectsWithAFixedRadius)
{
    Ref<Object> window = adopt(
        send<id(CGRect)>(send<id()>(UIWindowClass(), sel("alloc")), sel("initWithFrame:"), CGRectMake(0, 0, 390, 844)));
    auto makeIcon = [](Class cls) {
        return adopt(send<id(CGRect)>(send<id()>(cls, sel("alloc")), sel("initWithFrame:"), CGRectMake(4, 4, 60, 60)));
    };
    auto overlayOf = [](id icon) { return send<id()>(icon, sel("overlayGlassView")); };

    // Off by default: the host's move runs and nothing else.
    Ref<Object> plain = makeIcon(spotlightIconClass());
    const int before = hostMoves;
    send<void(id)>(window, sel("addSubview:"), plain.get());
    EXPECT_EQ(hostMoves, before + 1);
    EXPECT_EQ(overlayOf(plain), nullptr);

    // "iconEffects" on, "spotlightEffects" off, a Home Screen radius of 30: Spotlight keeps 19.
    tweakSettings.iconEffects = true;
    tweakSettings.spotlightEffects = false;
    tweakSettings.iconRadius = 30;
    send<void()>(plain, sel("removeFromSuperview"));
    id overlay = overlayOf(plain);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(send<CGRect()>(overlay, sel("frame")), CGRectMake(4, 4, 60, 60));
    id layer = send<id()>(overlay, sel("layer"));
    EXPECT_EQ(send<double()>(layer, sel("cornerRadius")), 19);
    EXPECT_EQ(borderWidthOf(layer), 0.75);
    EXPECT_TRUE(hasContinuousCorners(layer));
    EXPECT_TRUE(invertsShadow(layer));
    send<void(id)>(window, sel("addSubview:"), plain.get());
    EXPECT_EQ(overlayOf(plain), overlay);
    EXPECT_EQ(send<id()>(overlay, sel("superview")), plain.get());

    // Folder icons are not told apart in Spotlight.
    Class folder = objc_getClass("SBFolderIconImageView");
    if (!folder) {
        folder = objc_allocateClassPair(spotlightIconClass(), "SBFolderIconImageView");
        objc_registerClassPair(folder);
    }
    ASSERT_TRUE(class_isSubclassOf(folder, spotlightIconClass())) << "SBFolderIconImageView is this test's fake";
    Ref<Object> folderIcon = makeIcon(folder);
    send<void(id)>(window, sel("addSubview:"), folderIcon.get());
    EXPECT_NE(overlayOf(folderIcon), nullptr);
}

} // namespace
