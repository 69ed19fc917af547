// The live page server's reading of a request head: any bytes either are refused with an
// error status and a short message, or read as a GET or POST of a path of the server with at
// most the bounded number of headers (names in lower case) and a body length within bounds.
#include "tests/fuzz/FuzzFiles.h"

#include "sim/serve/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const std::string_view head = bytes.substr(0, bytes.find("\r\n\r\n"));
    try {
        const sim::HttpRequest request = sim::parseRequestHead(head);
        fuzz::check(request.method == "GET" || request.method == "POST", "a method the server does not answer");
        fuzz::check(!request.path.empty() && request.path.front() == '/', "a path outside the server");
        fuzz::check(request.headers.size() <= sim::HttpRequest::kMaxHeaderLines, "more headers than the bound");
        for (const auto& [name, value] : request.headers) {
            fuzz::check(!name.empty()
                    && std::none_of(
                        name.begin(), name.end(), [](unsigned char c) { return std::isupper(c) || c <= ' '; }),
                "a header name that is not a lower-case token");
            fuzz::check(value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                "a header value with a line break");
        }
        fuzz::check(request.bodyLength() <= sim::HttpRequest::kMaxBodyBytes, "a body beyond the bound");
    } catch (const sim::BadRequest& refused) {
        fuzz::check(refused.status >= 400 && refused.status < 600, "a refusal without an error status");
        fuzz::check(std::strlen(refused.what()) < 200, "a refusal that carries the request back");
    }
    return 0;
}
