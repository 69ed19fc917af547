/*
 * Turns the text of a request head into an HttpRequest and answers lookups on the result.
 * parseRequestHead takes the head line by line: the first gives the method and, through
 * readTarget, the path and query; each later one gives a header, stored under its lower-case name.
 * bodyLength reads those stored headers, so it is called once the head is parsed. Input that
 * breaks a rule throws BadRequest, so the caller gets no half-filled request.
 */
#include "sim/serve/HttpRequest.h"

#include "platform/foundation/HexDigit.h"

#include <algorithm>
#include <charconv>

namespace sim {

namespace {

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool isTokenCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A query word: '+' a blank and %XX a byte.
std::string decoded(std::string_view text)
{
    // A '%' without two hex digits after it stays as it is: "%4" remains "%4", while "%41" becomes
    // "A" and i skips both digits.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigitValue(text[i + 1]) >= 0
            && hexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigitValue(text[i + 1]) * 16 + hexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

void readTarget(std::string_view target, HttpRequest& request)
{
    if (target.empty() || target.front() != '/')
        throw BadRequest(400, "a request names a path of this server");
    const size_t question = target.find('?');
    // The path is kept undecoded. Without a '?', question is npos and substr takes the whole
    // target.
    request.path = std::string(target.substr(0, question));
    if (question == std::string_view::npos)
        return;
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const size_t equals = pair.find('=');
        // Words are decoded only after the split, so an encoded %26 or %3D does not act as a
        // separator. emplace keeps the first of a repeated name: "a=1&b=x+y&a=2" gives a "1" and b
        // "x y". A word without '=' gets an empty value.
        request.query.emplace(decoded(pair.substr(0, equals)),
            equals == std::string_view::npos ? std::string() : decoded(pair.substr(equals + 1)));
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    }
}

} // namespace

std::string HttpRequest::header(const std::string& name) const
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

std::optional<std::string> HttpRequest::parameter(const std::string& name) const
{
    const auto found = query.find(name);
    return found == query.end() ? std::nullopt : std::optional(found->second);
}

size_t HttpRequest::bodyLength() const
{
    if (headers.contains("transfer-encoding"))
        throw BadRequest(411, "a body is sent with its Content-Length");
    const auto found = headers.find("content-length");
    if (found == headers.end())
        return 0;
    const std::string& text = found->second;
    size_t length = 0;
    // from_chars accepts no sign or blank before the digits and stops at the first other
    // character: "12a" leaves end at the 'a' and gets 400, while a number too big for size_t gets
    // 413, as an oversized body does.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error == std::errc::result_out_of_range)
        throw BadRequest(413, "a body has at most " + std::to_string(kMaxBodyBytes) + " bytes");
    if (error != std::errc() || end != text.data() + text.size())
        throw BadRequest(400, "Content-Length is not a number");
    if (length > kMaxBodyBytes)
        throw BadRequest(413, "a body has at most " + std::to_string(kMaxBodyBytes) + " bytes");
    return length;
}

HttpRequest parseRequestHead(std::string_view head)
{
    if (head.size() > HttpRequest::kMaxHeadBytes)
        throw BadRequest(
            431, "the request's headers are longer than " + std::to_string(HttpRequest::kMaxHeadBytes) + " bytes");
    HttpRequest request;
    size_t lines = 0;
    bool first = true;
    while (!head.empty()) {
        const size_t end = head.find("\r\n");
        const std::string_view line = head.substr(0, end);
        head = end == std::string_view::npos ? std::string_view() : head.substr(end + 2);
        if (first) {
            first = false;
            const size_t space = line.find(' ');
            // Without a first space the search starts at npos and finds nothing, where npos + 1
            // would wrap to 0. For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target
            // is the 6 characters from 4. A third space falls into the version and fails its
            // comparison.
            const size_t second = line.find(' ', space == std::string_view::npos ? space : space + 1);
            if (space == std::string_view::npos || second == std::string_view::npos
                || (line.substr(second + 1) != "HTTP/1.1" && line.substr(second + 1) != "HTTP/1.0"))
                throw BadRequest(400, "not an HTTP request");
            request.method = std::string(line.substr(0, space));
            if (request.method != "GET" && request.method != "POST")
                throw BadRequest(501, "this server answers GET and POST only");
            readTarget(line.substr(space + 1, second - space - 1), request);
            continue;
        }
        if (++lines > HttpRequest::kMaxHeaderLines)
            throw BadRequest(
                431, "a request has at most " + std::to_string(HttpRequest::kMaxHeaderLines) + " header lines");
        const size_t colon = line.find(':');
        // A blank is no token character, so a space before the colon is refused, and so is a
        // continuation line that starts with one.
        if (colon == 0 || colon == std::string_view::npos
            || !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), isTokenCharacter))
            throw BadRequest(400, "a header line is not NAME: VALUE");
        const std::string name = lowerCase(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        // Lines are split at "\r\n" only, so a lone CR or LF can still be inside one. The explicit
        // length 3 makes the NUL part of the set.
        if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
            throw BadRequest(400, "a header's value holds a line break");
        // Two of a header the server reads could be read two ways; of others the last counts.
        if ((name == "host" || name == "content-length" || name == "origin" || name == "content-type")
            && request.headers.contains(name))
            throw BadRequest(400, "the header " + name + " is sent twice");
        request.headers[name] = std::string(value);
    }
    if (first)
        throw BadRequest(400, "not an HTTP request");
    return request;
}

} // namespace sim
