#pragma once
// Points on a process's screen found in its JSON report: where a person would click to reach a
// view that the report shows.
#include "tests/support/DumpWalk.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>

using ScreenPoint = std::pair<double, double>;

// The middle of the first visible view (in points of its screen) that `matches`.
inline std::optional<ScreenPoint> centreOf(
    const nlohmann::json& report, const std::function<bool(const nlohmann::json&)>& matches)
{
    std::optional<ScreenPoint> found;
    const std::function<void(const nlohmann::json&, double, double)> walk
        = [&](const nlohmann::json& view, double x, double y) {
              const auto& frame = view.at("frame");
              const double left = x + frame[0].get<double>();
              const double top = y + frame[1].get<double>();
              if (!found && !view.value("hidden", false) && matches(view))
                  found = ScreenPoint { left + frame[2].get<double>() / 2, top + frame[3].get<double>() / 2 };
              const auto& bounds = view.at("bounds");
              for (const nlohmann::json& subview : view.at("subviews"))
                  walk(subview, left - bounds[0].get<double>(), top - bounds[1].get<double>());
          };
    for (const nlohmann::json& window : report.at("windows"))
        walk(window, 0, 0);
    return found;
}

// Whether the view's `field` ("text", "title") is the string `text`.
inline bool shows(const nlohmann::json& view, const char* field, const std::string& text)
{
    return view.contains(field) && view[field].is_string() && view[field] == text;
}

// The middle of the switch in the table row that shows `title`.
inline std::optional<ScreenPoint> switchOfRow(const nlohmann::json& report, const std::string& title)
{
    const auto hasTitle = [&](const nlohmann::json& row) {
        bool found = false;
        forEachView(row, [&](const nlohmann::json& view) { found = found || shows(view, "text", title); });
        return found;
    };
    std::optional<ScreenPoint> found;
    const std::function<void(const nlohmann::json&, double, double, bool)> walk
        = [&](const nlohmann::json& view, double x, double y, bool inRow) {
              const auto& frame = view.at("frame");
              const double left = x + frame[0].get<double>();
              const double top = y + frame[1].get<double>();
              const std::string kind = view.at("class");
              inRow = inRow || (kind.find("Cell") != std::string::npos && hasTitle(view));
              const bool isCell = kind.find("Cell") != std::string::npos;
              if (!found && inRow && !isCell && kind.find("Switch") != std::string::npos)
                  found = ScreenPoint { left + frame[2].get<double>() / 2, top + frame[3].get<double>() / 2 };
              const auto& bounds = view.at("bounds");
              for (const nlohmann::json& subview : view.at("subviews"))
                  walk(subview, left - bounds[0].get<double>(), top - bounds[1].get<double>(), inRow);
          };
    for (const nlohmann::json& window : report.at("windows"))
        walk(window, 0, 0, false);
    return found;
}
