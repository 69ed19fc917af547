/*
 * Checks fresh drawings against a folder of stored reference images, or replaces those references
 * with the drawings. Both ways walk gallerySurfaces in the states before and after, and name a
 * reference by surface and state, such as spotlight-search.after.png.
 */
#include "sim/gallery/ReferenceImages.h"

#include "sim/gallery/GallerySurfaces.h"
#include "sim/gallery/ImageDifference.h"
#include "sim/gallery/PngFile.h"

#include <stdexcept>
#include <utility>

namespace sim {

namespace {

// Each word is both the start of a drawing's folder and the end of a reference's name.
constexpr const char* kStates[] = { "before", "after" };
// One level of change shows as 16 steps away from mid grey, and 8 levels already reach white or
// black.
constexpr int kFailureMapGain = 16;

} // namespace

ReferenceImages::ReferenceImages(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
}

// Returns one line per drawing that fails and an empty list when all match. Errors are caught per
// drawing, so a missing file becomes a line of its own and the remaining drawings are still
// compared.
std::vector<std::string> ReferenceImages::check(
    const std::filesystem::path& rendered, const std::filesystem::path& failures, int tolerance) const
{
    std::vector<std::string> mismatches;
    for (const GallerySurface& surface : gallerySurfaces()) {
        for (const char* state : kStates) {
            const std::string name = surface.name() + "." + state;
            const std::string label = surface.title + " " + state + " (" + name + ")";
            try {
                const CairoImage actual = readPngFile(rendered / surface.drawing(state));
                const CairoImage reference = readPngFile(m_folder / (name + ".png"));
                std::filesystem::create_directories(failures);
                auto keepActual = [&] { actual.writePng(failures / (name + ".actual.png")); };
                // Tested before the comparison, because ImageDifference throws on unequal sizes;
                // here the drawing is also kept for a look.
                if (actual.width() != reference.width() || actual.height() != reference.height()) {
                    keepActual();
                    mismatches.push_back(label + ": drawn " + std::to_string(actual.width()) + "x"
                        + std::to_string(actual.height()) + ", the reference is " + std::to_string(reference.width())
                        + "x" + std::to_string(reference.height()));
                    continue;
                }
                // The reference comes first, so lighter areas of the map are where the new drawing
                // is lighter.
                const ImageDifference difference(reference, actual);
                // With a tolerance of 2, a channel that is off by 2 passes and one off by 3 fails;
                // a single such pixel is enough for a mismatch.
                const long beyond = difference.pixelsBeyond(tolerance);
                if (beyond == 0)
                    continue;
                keepActual();
                difference.map(kFailureMapGain).writePng(failures / (name + ".difference.png"));
                mismatches.push_back(label + ": " + std::to_string(beyond) + " pixels differ by more than "
                    + std::to_string(tolerance) + " (at most " + std::to_string(difference.largest()) + "); see "
                    + (failures / (name + ".actual.png")).string());
            } catch (const std::exception& error) {
                mismatches.push_back(label + ": " + error.what());
            }
        }
    }
    return mismatches;
}

// Looks for every drawing before copying any, so a missing one throws while the old references are
// still whole.
void ReferenceImages::update(const std::filesystem::path& rendered) const
{
    for (const GallerySurface& surface : gallerySurfaces()) {
        for (const char* state : kStates) {
            if (!std::filesystem::is_regular_file(rendered / surface.drawing(state)))
                throw std::runtime_error("no drawing of " + surface.title + " " + state + ": "
                    + (rendered / surface.drawing(state)).string());
        }
    }
    std::filesystem::create_directories(m_folder);
    for (const GallerySurface& surface : gallerySurfaces()) {
        for (const char* state : kStates) {
            std::filesystem::copy_file(rendered / surface.drawing(state),
                m_folder / (surface.name() + "." + state + ".png"), std::filesystem::copy_options::overwrite_existing);
        }
    }
}

} // namespace sim
