#pragma once
// Headless Chromium with its DevTools protocol on a pipe (messages end with NUL) and one page,
// for tests of the live page in a real browser. Its profile is a scratch folder of its own;
// the browser is ended when the object goes.
#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchFolder.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

class HeadlessBrowser {
public:
    // The installed Chromium, if any (CI installs it; a developer's machine may not have it).
    static std::optional<std::string> installedChromium();

    // Starts `chromium` with a window (and page) of 1720 x 940 CSS pixels at scale 1.
    explicit HeadlessBrowser(const std::string& chromium);
    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

    // One command of the protocol; answers its result, throws with the browser's error.
    nlohmann::json command(const std::string& method, const nlohmann::json& parameters = nlohmann::json::object());

    // The value of a script expression (a promise's, once it settles).
    nlohmann::json evaluate(const std::string& expression);

    // Waits until `expression` is true; false after `seconds`.
    bool waitFor(const std::string& expression, double seconds = 20);

    // A left click at (x, y) in CSS pixels of the page.
    void click(double x, double y);

    // The page as the browser shows it now, as the bytes of a PNG file.
    std::string screenshotPng();

private:
    ScratchFolder m_profile { "lumiqa-browser" };
    std::unique_ptr<ChildProcess> m_browser;
    int m_out { -1 };
    int m_in { -1 };
    int m_lastId { 0 };
    std::string m_session;
    std::string m_buffer;
};
