/*
 * Checks image views against one small picture loaded from a private device root: the size they
 * take from an image, the image and content mode they keep, and the tint they inherit. SetUp
 * writes the PNG and loads it through its device path, so the root must be in place first. The
 * tests then build views through the imageView helper, which hands back an owning reference, while
 * the picture itself stays a borrowed pointer.
 */
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// One 30 x 12 pixel picture at scale 3 (10 x 4 points) in a private device root.
class ImageViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_root / "var/mobile");
        // 30 x 12 greyscale pixels take 360 bytes, one each. The @3x suffix sets the scale to 3,
        // so the picture measures 30 / 3 = 10 by 12 / 3 = 4 points.
        std::ofstream(m_root / "var/mobile/pic@3x.png", std::ios::binary)
            << png_bytes::encode({ 30, 12, 0, 8, std::vector<uint8_t>(360, 9) });
        m_picture = send<id(id)>(UIImageClass(), sel("imageWithContentsOfFile:"), NSStr("/var/mobile/pic@3x.png"));
        // A fatal failure in SetUp keeps the test body from running with a null picture.
        ASSERT_NE(m_picture, nullptr);
    }

    static Ref<Object> imageView(id image)
    {
        // adopt takes over the reference that alloc and init return, without adding another that
        // would leak the view.
        return adopt(send<id(id)>(send<id()>(UIImageViewClass(), sel("alloc")), sel("initWithImage:"), image));
    }

    AutoreleasePool m_pool;
    TemporaryRoot m_root {
        { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-imageview" }
    };
    // Borrowed: the autorelease pool keeps it alive for the test.
    id m_picture = nullptr;
};

TEST_F(ImageViews, InitWithImageTakesTheImageAndItsSizeInPoints)
{
    Ref<Object> view = imageView(m_picture);
    EXPECT_TRUE(isKindOf(view, UIViewClass()));
    EXPECT_EQ(objc_getClass("UIImageView"), UIImageViewClass());
    EXPECT_EQ(imageOf(view), m_picture);
    EXPECT_EQ(send<CGRect()>(view, sel("frame")), CGRectMake(0, 0, 10, 4));
    // The answer is the image's own size, not the 100 x 100 on offer.
    EXPECT_EQ(sizeThatFits(view, CGSizeMake(100, 100)), CGSizeMake(10, 4));
    EXPECT_FALSE(send<bool()>(view, sel("userInteractionEnabled"))) << "image views take no touches by default";
    EXPECT_EQ(send<long()>(view, sel("contentMode")), UIViewContentModeScaleToFill);
    EXPECT_NE(send<id()>(view, sel("layer")), nullptr) << "a full view, with its layer";

    Ref<Object> empty = imageView(nullptr);
    EXPECT_EQ(imageOf(empty), nullptr);
    EXPECT_EQ(send<CGRect()>(empty, sel("frame")), CGRectZero);
    Ref<Object> framed = adopt(
        send<id(CGRect)>(send<id()>(UIImageViewClass(), sel("alloc")), sel("initWithFrame:"), CGRectMake(1, 2, 3, 4)));
    EXPECT_EQ(imageOf(framed), nullptr);
    EXPECT_EQ(send<CGRect()>(framed, sel("frame")), CGRectMake(1, 2, 3, 4));
}

TEST_F(ImageViews, KeepsItsImageAndContentMode)
{
    Ref<Object> view = imageView(nullptr);
    {
        // The new image is autoreleased into this inner pool, which drains at the closing brace.
        // After that only the view's own reference can keep it alive.
        AutoreleasePool inner;
        id symbolLike = send<id(long)>(m_picture, sel("imageWithRenderingMode:"), UIImageRenderingModeAlwaysTemplate);
        setImage(view, symbolLike);
    }
    id kept = imageOf(view);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(send<long()>(kept, sel("renderingMode")), UIImageRenderingModeAlwaysTemplate) << "held past its pool";
    // Only initWithImage: sizes the view. Here the view began with no image, so its frame stays
    // zero though the image is 10 x 4 points.
    EXPECT_EQ(send<CGRect()>(view, sel("frame")), CGRectZero) << "setting an image does not resize the view";

    setImage(view, nullptr);
    EXPECT_EQ(imageOf(view), nullptr);
    send<void(long)>(view, sel("setContentMode:"), UIViewContentModeScaleAspectFit);
    EXPECT_EQ(send<long()>(view, sel("contentMode")), UIViewContentModeScaleAspectFit);
}

TEST_F(ImageViews, TintColorIsInheritedFromTheSuperview)
{
    id accent = colorWithRed(0.0, 0.66, 1.0, 1.0);
    Ref<Object> container = adopt(send<id()>(UIViewClass(), sel("new")));
    send<void(id)>(container, sel("setTintColor:"), accent);
    Ref<Object> view = imageView(m_picture);
    send<void(id)>(container, sel("addSubview:"), view.get());
    // The view has no tint of its own yet, so it answers with the very colour object set on its
    // container.
    EXPECT_EQ(tintColorOf(view), accent);

    id white = whiteColor();
    send<void(id)>(view, sel("setTintColor:"), white);
    // A tint set on the view itself wins over the inherited one.
    EXPECT_EQ(tintColorOf(view), white);
}

} // namespace
