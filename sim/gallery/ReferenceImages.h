#pragma once
// ReferenceImages: the drawings of every gallery surface before and after the glass at scale 1,
// kept in the tree (NAME.before.png, NAME.after.png) so that a change to how a surface looks is
// seen, and refreshed only on purpose.
#include <filesystem>
#include <string>
#include <vector>

namespace sim {

class ReferenceImages {
public:
    // A channel may differ by this much (of 255) from its reference.
    static constexpr int kTolerance = 2;

    explicit ReferenceImages(std::filesystem::path folder);

    // Holds each drawing in `rendered` (laid out as the demo's out/) against its reference.
    // Answers one line per mismatch naming the surface; for each, the actual drawing and a
    // difference map from the reference are written into `failures` as NAME.STATE.actual.png
    // and NAME.STATE.difference.png.
    std::vector<std::string> check(
        const std::filesystem::path& rendered, const std::filesystem::path& failures, int tolerance = kTolerance) const;
    // Copies every drawing in `rendered` over its reference. Throws std::runtime_error naming a
    // drawing that is missing, before any reference is changed.
    void update(const std::filesystem::path& rendered) const;

private:
    std::filesystem::path m_folder;
};

} // namespace sim
