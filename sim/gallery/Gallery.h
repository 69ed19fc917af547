#pragma once
// Gallery: the demo's drawings of every surface before and after the glass, made into what a
// person looks at — for each surface a difference map and magnified crops of before and after
// where they differ most — with the manifest (gallery.json) and the page (index.html) that
// show them.
#include "sim/gallery/GallerySurfaces.h"
#include "sim/gallery/ImageDifference.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

class Gallery {
public:
    // The crops are squares of 1/20 of the drawing's width, magnified four times.
    static constexpr int kCropFactor = 4;
    static constexpr int kCropFraction = 20;
    // A change of one level in 256 shows as eight on the difference map.
    static constexpr int kMapGain = 8;

    struct Entry {
        const GallerySurface* surface { nullptr };
        // Paths relative to the demo's folder.
        std::string before, after, beforeCrop, afterCrop, differenceMap;
        PixelSquare crop;
        int largestChange { 0 };
        long changedPixels { 0 };
    };

    // Reads every surface's drawings from `folder` (the demo's out/) and writes the crops and
    // difference maps into its gallery/. Throws std::runtime_error naming each surface whose
    // drawings are missing or unreadable.
    static Gallery make(const std::filesystem::path& folder);

    const std::vector<Entry>& entries() const { return m_entries; }

    // out/gallery.json: every surface with its words, its switches and its files.
    void writeManifest(const std::filesystem::path& file) const;
    // out/index.html: the pane's pages (those drawn in pane/), the settings written
    // (settings.txt), then every surface in order.
    void writePage(const std::filesystem::path& file) const;

private:
    std::filesystem::path m_folder;
    std::vector<Entry> m_entries;
};

} // namespace sim
