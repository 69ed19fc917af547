// Listing the properties a class declares itself.
#include "platform/runtime/Runtime.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns records into names in the same order, so that comparing two lists also checks the order of
// declaration.
std::vector<std::string> namesOf(const std::vector<Property>& list)
{
    std::vector<std::string> names;
    names.reserve(list.size());
    for (Property property : list)
        names.push_back(property_getName(property));
    return names;
}

TEST(PropertyList, ListsOwnPropertiesInDeclarationOrderWithoutInheritedOnes)
{
    const objc_property_attribute_t attributes[] = { { "T", "@\"UIView\"" }, { "&", "" }, { "N", "" } };
    Class base = objc_allocateClassPair(objc_getClass("NSObject"), uniqueName("Listed").c_str());
    objc_registerClassPair(base);
    Class derived = objc_allocateClassPair(base, uniqueName("ListedChild").c_str());
    objc_registerClassPair(derived);

    EXPECT_TRUE(class_copyPropertyList(base).empty());
    // Properties, unlike ivars, can still be added after the class is registered.
    class_addProperty(base, "overlayGlassView", attributes, 3);
    class_addProperty(base, "materialView", attributes, 3);
    class_addProperty(base, "overlayGlassView", attributes, 3); // refused: already declared
    class_addProperty(derived, "materialClipView", attributes, 3);

    // The refused third call leaves neither a second entry nor a change of order, and the child's
    // property does not show up in its superclass.
    EXPECT_EQ(namesOf(class_copyPropertyList(base)), (std::vector<std::string> { "overlayGlassView", "materialView" }));
    EXPECT_EQ(namesOf(class_copyPropertyList(derived)), std::vector<std::string> { "materialClipView" });
    const std::vector<Property> listed = class_copyPropertyList(base);
    // The child declares no such property, so the lookup climbs to base and must return the very
    // record at index 1, the second one declared.
    EXPECT_EQ(listed[1], class_getProperty(derived, "materialView")); // the same record the lookup finds
    EXPECT_TRUE(class_copyPropertyList(nullptr).empty());
}

} // namespace
