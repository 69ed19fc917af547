#pragma once
// The prefilled issue reports of the About page: a link into the project's issue tracker whose
// query carries the typed title and the device's details (the pane's version, the jailbreak in
// use, the system version and the model), and the recognition of the jailbreak from its
// marker files.
#include "platform/runtime/Send.h"

#include <string>
#include <string_view>

namespace lumiqa {

enum class IssueKind { BugReport, FeatureRequest };

// The facts a report carries besides its title.
struct DeviceFacts {
    std::string version;
    std::string jailbreak;
    std::string systemVersion;
    std::string model;
};

// The report link as text: the tracker followed by the kind's query, filled with `title` and
// `facts`. Each inserted value is percent-encoded as a query component, so that no typed
// "&", "=", "+", "#" or "?" adds or changes a field; the query's own text is percent-encoded
// as a URL fragment (its plus signs stay; blanks, line feeds and brackets become escapes).
std::string issueReportLink(IssueKind kind, std::string_view title, const DeviceFacts& facts);

// The device's facts as they are now; a version or model the device does not answer reads
// "unknown".
DeviceFacts currentDeviceFacts();

// The display name of the jailbreak in use, from its marker files, or "" when none is known for
// this system version.
std::string jailbreakName();

} // namespace lumiqa
