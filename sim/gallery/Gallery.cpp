/*
 * Turns the before and after drawings of each surface into difference maps, magnified crops, a
 * JSON manifest and an HTML page. Gallery::make reads and measures each pair through
 * ImageDifference and keeps one entry per surface; writeManifest and writePage then only present
 * those entries, so they need a Gallery that make returned. Both also look into the same folder
 * for the pane's pictures and leave out the ones that are not there. Image paths are kept relative
 * to that folder, so the page's links work when it is written there.
 */
#include "sim/gallery/Gallery.h"

#include "sim/gallery/MagnifiedCrop.h"
#include "sim/gallery/PngFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sim {

namespace {

// The pane's pages as the demo draws them, in the order a person opens them.
struct PanePage {
    // The stem of two files in pane/: "About" stands for pane/About.png and for the dump
    // pane/About.json.
    const char* file;
    // Goes into the page as it stands, inside an alt attribute too, so a new caption must hold no
    // ampersand, angle bracket or double quote.
    const char* caption;
};
// The manifest and the page list the pages in this order; a row whose picture does not exist is
// skipped in both.
constexpr PanePage kPanePages[] = {
    { "root", "The pane's first page" },
    { "Home-Screen", "Home Screen" },
    { "Lock-Screen", "Lock Screen" },
    { "Applications", "Applications" },
    { "Effects", "Effects" },
    { "colour-picker", "The shadow colour's picker" },
    { "About", "About" },
    { "reset-alert", "Reset All Settings?" },
    { "springboard-live", "SpringBoard, live, after the choices" },
};

// Looks at each input character once, so the ampersand of an entity just added is not escaped
// again. Single quotes pass through, so attributes that hold the result must be double-quoted.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void writeFile(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the test below also catches a write that fails late, such as
    // on a full disk. A file that never opened fails the same test.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

// An empty page marks the master switch, which sits on the first page and so has no page to name;
// any other setting reads as page, then row, such as Home Screen › Icons.
std::string settingWords(const PaneSetting& setting)
{
    if (setting.page.empty())
        return "the master switch beside \u201c" + setting.row + "\u201d on the pane's first page";
    return setting.page + " \u203a " + setting.row;
}

// The class names here are the ones writePage puts on its elements. The pixelated rendering keeps
// a crop's enlarged pixels hard-edged when the browser scales them again.
constexpr const char* kStyle = R"(<style>
  body { font: 15px/1.45 system-ui, sans-serif; margin: 1.5rem auto; max-width: 72rem; padding: 0 1rem;
         background: #f4f4f6; color: #222; }
  h2 { margin: 2.5rem 0 .3rem; }
  p.what { margin: .2rem 0; max-width: 52rem; }
  p.switch { margin: .2rem 0 .8rem; color: #555; }
  .surface, .pane { display: flex; gap: 1rem; align-items: flex-start; flex-wrap: wrap; }
  figure { margin: 0; }
  figure.shot img { width: 15rem; max-width: 100%; height: auto; border-radius: 10px;
                    box-shadow: 0 2px 10px rgba(0,0,0,.25); }
  .pane figure.shot img { width: 12rem; }
  .crops { display: flex; flex-direction: column; gap: .6rem; }
  figure.crop img { image-rendering: pixelated; display: block; border: 1px solid #999; }
  figcaption { text-align: center; margin-top: .3rem; color: #555; font-size: 13px; }
  code, pre { background: #e6e6ea; padding: 0 .3em; border-radius: 4px; }
  pre { padding: .5rem; overflow-x: auto; }
</style>
)";

} // namespace

// One bad surface does not stop the run: its error is collected and the loop goes on, so the
// exception at the end names them all. By then the crops and maps of the good surfaces are already
// on disk.
Gallery Gallery::make(const std::filesystem::path& folder)
{
    Gallery gallery;
    gallery.m_folder = folder;
    std::filesystem::create_directories(folder / "gallery");
    std::string problems;
    for (const GallerySurface& surface : gallerySurfaces()) {
        Entry entry;
        // Points into the static list that gallerySurfaces returns, which lives as long as the
        // program, so entries can be moved and copied freely.
        entry.surface = &surface;
        entry.before = surface.drawing("before");
        entry.after = surface.drawing("after");
        const std::string stem = "gallery/" + surface.name();
        entry.beforeCrop = stem + "-before-crop.png";
        entry.afterCrop = stem + "-after-crop.png";
        entry.differenceMap = stem + "-difference.png";
        try {
            const CairoImage before = readPngFile(folder / entry.before);
            const CairoImage after = readPngFile(folder / entry.after);
            // Before comes first, so a positive change means the after drawing is lighter.
            // Drawings of different sizes throw here and are reported like unreadable ones.
            const ImageDifference difference(before, after);
            entry.largestChange = difference.largest();
            // With a tolerance of 0, a change of one level in one channel is enough to count the
            // pixel.
            entry.changedPixels = difference.pixelsBeyond(0);
            // A drawing 1200 pixels wide gives a square of 60, which becomes a crop of 240 by 240.
            // Below 160 pixels of width the floor of 8 takes over, and sharpestSquare reduces that
            // further for a tinier image.
            entry.crop = difference.sharpestSquare(std::max(8, difference.width() / kCropFraction));
            magnifiedCrop(before, entry.crop, kCropFactor).writePng(folder / entry.beforeCrop);
            magnifiedCrop(after, entry.crop, kCropFactor).writePng(folder / entry.afterCrop);
            difference.map(kMapGain).writePng(folder / entry.differenceMap);
        } catch (const std::exception& error) {
            problems += "\n  " + surface.title + " (" + surface.name() + "): " + error.what();
            continue;
        }
        // Reached only when all three pictures were written, so an entry never names a crop or map
        // that failed.
        gallery.m_entries.push_back(std::move(entry));
    }
    if (!problems.empty())
        throw std::runtime_error("the gallery lacks surfaces:" + problems);
    return gallery;
}

void Gallery::writeManifest(const std::filesystem::path& file) const
{
    // Starting from an explicit array makes an empty list come out as [] rather than null.
    nlohmann::json surfaces = nlohmann::json::array();
    for (const Entry& entry : m_entries) {
        nlohmann::json settings = nlohmann::json::array();
        for (const PaneSetting& setting : entry.surface->settings)
            settings.push_back({ { "key", setting.key }, { "row", setting.row }, { "page", setting.page } });
        // The crop is an array of x, y, side and factor, the first three in pixels of the full
        // drawing, not of the magnified file.
        surfaces.push_back({
            { "name", entry.surface->name() },
            { "title", entry.surface->title },
            { "sentence", entry.surface->sentence },
            { "settings", settings },
            { "before", entry.before },
            { "after", entry.after },
            { "beforeCrop", entry.beforeCrop },
            { "afterCrop", entry.afterCrop },
            { "differenceMap", entry.differenceMap },
            { "crop", { entry.crop.x, entry.crop.y, entry.crop.side, kCropFactor } },
            { "largestChange", entry.largestChange },
            { "changedPixels", entry.changedPixels },
        });
    }
    nlohmann::json pages = nlohmann::json::array();
    for (const PanePage& page : kPanePages) {
        const std::string image = std::string("pane/") + page.file + ".png";
        if (std::filesystem::exists(m_folder / image))
            pages.push_back({ { "title", page.caption }, { "image", image } });
    }
    writeFile(file, nlohmann::json({ { "surfaces", surfaces }, { "panePages", pages } }).dump(2) + "\n");
}

// Composes the whole page in memory and writes it at the end, so an exception on the way leaves an
// earlier page untouched.
void Gallery::writePage(const std::filesystem::path& file) const
{
    std::ostringstream page;
    page << "<!doctype html>\n<html lang=\"en\">\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<title>Lumiqa: what the glass does, surface by surface</title>\n"
         << kStyle << "<h1>Lumiqa: what the glass does, surface by surface</h1>\n"
         << "<p>Before: a fresh device, nothing written to <code>com.dravik.lumiqa</code>. Then, in a device session, "
         << "the Settings app opens the Lumiqa pane and every choice is made by a tap in it "
         << "(<a href=\"demo-session.txt\">the session's script</a>, <a href=\"session.log\">what each step did</a>, "
         << "<a href=\"gallery.json\">this page as data</a>). Each surface shows before and after, the difference "
         << "map (after \u2212 before, " << kMapGain << "\u00d7, on grey: grey where nothing changed) and both "
         << "drawings magnified " << kCropFactor << "\u00d7 where they differ most.</p>\n";

    for (const Entry& entry : m_entries) {
        const GallerySurface& surface = *entry.surface;
        std::string switches;
        for (const PaneSetting& setting : surface.settings) {
            // The separator goes before each setting but the first: the Home Screen surface lists
            // Icons, Widgets and Dock with two semicolons between them.
            switches += (switches.empty() ? "" : "; ") + escaped(settingWords(setting)) + " (<code>" + setting.key
                + "</code>)";
        }
        // The surface's name doubles as the heading's id, so a link can end in #spotlight-search.
        page << "<h2 id=\"" << surface.name() << "\">" << escaped(surface.title) << "</h2>\n"
             << "<p class=\"what\">" << escaped(surface.sentence) << "</p>\n"
             << "<p class=\"switch\">In the pane: " << switches << ".</p>\n<div class=\"surface\">\n";
        auto shot = [&](const std::string& image, const std::string& caption) {
            page << "<figure class=\"shot\"><a href=\"" << image << "\"><img src=\"" << image << "\" alt=\""
                 << escaped(surface.title + ", " + caption) << "\"></a><figcaption>" << caption
                 << "</figcaption></figure>\n";
        };
        shot(entry.before, "before");
        shot(entry.after, "after");
        // When nothing changed the map is one even grey, and the caption says so.
        shot(entry.differenceMap, entry.largestChange == 0 ? "difference: none" : "difference");
        // Without a change the square is just the top left corner, so magnifying it would show
        // nothing of interest.
        if (entry.largestChange > 0) {
            const std::string where = "at pixel " + std::to_string(entry.crop.x) + ", " + std::to_string(entry.crop.y);
            page << "<div class=\"crops\">\n";
            for (const auto& [image, caption] :
                { std::pair { entry.beforeCrop, "before" }, std::pair { entry.afterCrop, "after" } }) {
                page << "<figure class=\"crop\"><img src=\"" << image << "\" alt=\""
                     << escaped(surface.title + ", " + caption + " magnified") << "\"><figcaption>" << caption << ", "
                     << where << ", " << kCropFactor << "\u00d7</figcaption></figure>\n";
            }
            page << "</div>\n";
        }
        page << "</div>\n";
    }

    page << "<h2 id=\"pane\">The settings pane</h2>\n<p class=\"what\">The pane's pages as the Settings app shows "
            "them during the session, and the settings the pane wrote:</p>\n";
    // The settings file is optional: without it the block is left out, and an empty one gives an
    // empty block.
    std::ifstream settings(m_folder / "settings.txt", std::ios::binary);
    if (settings) {
        std::ostringstream text;
        text << settings.rdbuf();
        page << "<pre>" << escaped(text.str()) << "</pre>\n";
    }
    page << "<div class=\"pane\">\n";
    for (const PanePage& pane : kPanePages) {
        const std::string image = std::string("pane/") + pane.file + ".png";
        // The same test as in writeManifest, so for an unchanged folder the page and the manifest
        // show the same pane pages.
        if (!std::filesystem::exists(m_folder / image))
            continue;
        const std::string dump = std::string("pane/") + pane.file + ".json";
        page << "<figure class=\"shot\"><a href=\"" << image << "\"><img src=\"" << image << "\" alt=\"" << pane.caption
             << "\"></a><figcaption>" << pane.caption;
        if (std::filesystem::exists(m_folder / dump))
            page << " (<a href=\"" << dump << "\">dump</a>)";
        page << "</figcaption></figure>\n";
    }
    page << "</div>\n</html>\n";
    writeFile(file, page.str());
}

} // namespace sim
