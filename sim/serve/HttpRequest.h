#pragma once
// One request to the live page's server, as read off its connection: the request line, the
// headers and the body, each bounded. The page's requests are small (its events are a few dozen
// bytes), so anything larger is refused before it is read in full.
#include "sim/serve/BadRequest.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

struct HttpRequest {
    static constexpr size_t kMaxHeadBytes = size_t { 16 } << 10; // request line and headers
    static constexpr size_t kMaxHeaderLines = 64;
    static constexpr size_t kMaxBodyBytes = size_t { 64 } << 10;

    std::string method;
    std::string path;                           // before any '?'
    std::map<std::string, std::string> query;   // decoded
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;

    // A header's value ("" when it was not sent); `name` in lower case.
    std::string header(const std::string& name) const;
    std::optional<std::string> parameter(const std::string& name) const;
    // The body's length that the headers announce: 0 without one. Throws BadRequest (411, 413,
    // 400) for a body of another kind or above kMaxBodyBytes.
    size_t bodyLength() const;
};

// Reads the request line and headers: `head` is everything before the blank line that ends
// them. Throws BadRequest (400, 431, 501) for anything that is not such a head.
HttpRequest parseRequestHead(std::string_view head);

} // namespace sim
