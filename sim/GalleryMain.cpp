// lumiqa-gallery: the demo's page of every surface before and after the glass, and the check of
// those drawings against the references kept in the tree.
#include "sim/gallery/Gallery.h"
#include "sim/gallery/ReferenceImages.h"
#include "sim/render/DrawingThreads.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = R"(usage:
  lumiqa-gallery page OUT                  crops, difference maps, OUT/gallery.json and OUT/index.html
                                           from the demo's drawings in OUT
  lumiqa-gallery check DRAWN REFERENCES FAILURES
                                           holds the drawings in DRAWN against REFERENCES; a mismatch
                                           is named and its drawing and difference map kept in FAILURES
  lumiqa-gallery update DRAWN REFERENCES   makes the drawings in DRAWN the references
)";

int run(const std::vector<std::string>& words)
{
    if (words.size() == 2 && words[0] == "page") {
        const sim::Gallery gallery = sim::Gallery::make(words[1]);
        gallery.writeManifest(std::filesystem::path(words[1]) / "gallery.json");
        gallery.writePage(std::filesystem::path(words[1]) / "index.html");
        return 0;
    }
    if (words.size() == 4 && words[0] == "check") {
        const auto mismatches = sim::ReferenceImages(words[2]).check(words[1], words[3]);
        for (const std::string& mismatch : mismatches)
            std::cerr << mismatch << "\n";
        if (!mismatches.empty()) {
            std::cerr << mismatches.size() << " drawings differ from their references; if the change is meant, "
                      << "run `make references` and say why in the commit\n";
            return 1;
        }
        return 0;
    }
    if (words.size() == 3 && words[0] == "update") {
        sim::ReferenceImages(words[2]).update(words[1]);
        return 0;
    }
    std::cerr << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Reading, comparing and writing the screens' pictures is shared out as a frame's is.
        sim::DrawingThreads threads(sim::drawingThreadsToUse());
        const sim::DrawingThreads::Scope sharing(threads);
        return run({ argv + 1, argv + argc });
    } catch (const std::exception& error) {
        std::cerr << "lumiqa-gallery: " << error.what() << "\n";
        return 1;
    }
}
