// Writing a PNG leaves either the old file or the whole new one, and never writes through a
// link planted at the name of its partial file.
#include "sim/render/CairoImage.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PngOutput, APlantedPartialLinkIsReplacedNotWrittenThrough)
{
    ScratchFolder folder("lumiqa-png-out");
    ScratchFolder outside("lumiqa-png-victim");
    const fs::path victim = outside / "victim";
    std::ofstream(victim) << "precious";
    const fs::path file = folder / "Home.png";
    fs::create_symlink(victim, folder / "Home.png.partial");

    sim::CairoImage(4, 4).writePng(file);

    EXPECT_EQ(contentsOf(victim), "precious");
    EXPECT_EQ(contentsOf(file).substr(1, 3), "PNG");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "Home.png.partial")));
}

} // namespace
