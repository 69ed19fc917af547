#pragma once
// The surfaces the gallery shows, in the order a person meets them, each with its title, what
// the glass does there, and the pane switches that control it.
#include <string>
#include <vector>

namespace sim {

// One switch of the pane: its key in the preference domain, the title of its row and the page
// that shows the row ("" for the pane's first page).
struct PaneSetting {
    std::string key;
    std::string row;
    std::string page;
};

struct GallerySurface {
    // The scene that draws it, and the host whose scene it is: its drawings are
    // before[-HOST]/SCENE.png and after[-HOST]/SCENE.png ("" for SpringBoard).
    std::string scene;
    std::string host;
    std::string title;
    std::string sentence;
    std::vector<PaneSetting> settings;

    // "before/homeScreen.png", "after-spotlight/search.png": where the demo draws it.
    std::string drawing(const std::string& state) const;
    // "homeScreen", "spotlight-search": a name of its own for the files made from it.
    std::string name() const;
};

const std::vector<GallerySurface>& gallerySurfaces();

} // namespace sim
