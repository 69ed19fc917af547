// Lumiqa.dylib shares its host process with other libraries, so it exports exactly the names
// other code may call: the two effect functions and the load-time initialiser. Read from the
// built library's dynamic symbol table.
#include "tests/support/DynamicSymbols.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ExportedSymbols, TheTweakExportsOnlyTheEffectFunctionsAndItsInitialiser)
{
    const std::set<std::string> expected { "applyInnerShadowToLayer", "applyPrismToLayer", "tweakInit" };
    EXPECT_EQ(definedDynamicSymbols(LUMIQA_TWEAK_LIBRARY), expected);
}

} // namespace
