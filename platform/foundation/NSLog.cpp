/*
 * Expands a printf-style format and its arguments into a std::string. NSFormatV walks the format
 * once, copies plain text, hands objects to describeObject and rebuilds each other conversion as a
 * small directive, which appendConversion passes to snprintf with one argument. Arguments are
 * consumed strictly in format order, so a type that does not match its conversion also upsets the
 * ones after it. The variadic functions differ only in what they do with the finished text.
 */
#include "platform/foundation/NSLog.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/internal/FoundationObjects.h"

#include <cstdio>
#include <cstring>

namespace {

// Formats one conversion `directive` (e.g. "%-8.3lf") with the next argument of its type.
// NOLINTBEGIN(bugprone-branch-clone): the branches differ only in va_arg's type, which it ignores.
void appendConversion(
    std::string& out, const std::string& directive, char conversion, const std::string& length, va_list& args)
{
    char buffer[512];
    int written = 0;
    switch (conversion) {
    case 'd':
    case 'i':
        // The length picks the type va_arg reads. Varargs promote char and short to int, so h and
        // hh belong in the last branch.
        if (length == "ll" || length == "q")
            written = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(args, long long));
        else if (length == "l" || length == "z" || length == "t" || length == "j")
            written = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(args, long));
        else
            written = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(args, int));
        break;
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        if (length == "ll" || length == "q")
            written = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(args, unsigned long long));
        else if (length == "l" || length == "z" || length == "t" || length == "j")
            written = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(args, unsigned long));
        else
            written = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(args, unsigned int));
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        if (length == "L")
            written = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(args, long double));
        else
            written = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(args, double));
        break;
    case 'c': written = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(args, int)); break;
    case 'p': written = std::snprintf(buffer, sizeof buffer, directive.c_str(), va_arg(args, void*)); break;
    case 's': {
        const char* text = va_arg(args, const char*);
        // Strings may be longer than the buffer: size the output first.
        const int needed = std::snprintf(nullptr, 0, directive.c_str(), text ? text : "(null)");
        // One extra character takes snprintf's terminator and is popped afterwards: "abc" with %s
        // needs 3, gets 4 and ends as 3. A negative result is clamped to 0 and adds nothing.
        std::string formatted(static_cast<size_t>(std::max(needed, 0)) + 1, '\0');
        std::snprintf(formatted.data(), formatted.size(), directive.c_str(), text ? text : "(null)");
        formatted.pop_back();
        out += formatted;
        return;
    }
    default: out += directive; return;
    }
    // snprintf returns the full length even when the buffer cut the text: %600d reports 600, but
    // only 511 characters are there to append.
    if (written > 0)
        out.append(buffer, std::min<size_t>(static_cast<size_t>(written), sizeof buffer - 1));
}
// NOLINTEND(bugprone-branch-clone)

} // namespace

std::string NSFormatV(const char* format, va_list arguments)
{
    va_list args;
    // Reading from a copy leaves the caller's list where it was.
    va_copy(args, arguments);
    std::string out;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            continue;
        }
        if (*p == '@') {
            out += describeObject(va_arg(args, id));
            continue;
        }
        std::string directive(start, 1);
        // strchr also finds the terminator, so the test of *p is what stops the scan at the end of
        // the format.
        while (*p && std::strchr("-+ #0'", *p))
            directive += *p++;
        auto takeNumber = [&] {
            // A star takes its int now, ahead of the value, and becomes digits: %*d with 6 and 42
            // turns into %6d, leaving snprintf one argument to read.
            if (*p == '*') {
                directive += std::to_string(va_arg(args, int));
                ++p;
            }
            while (*p >= '0' && *p <= '9')
                directive += *p++;
        };
        takeNumber();
        if (*p == '.') {
            directive += *p++;
            takeNumber();
        }
        std::string length;
        while (*p && std::strchr("hlLqjzt", *p))
            length += *p++;
        // The format ended inside a directive: print what was gathered and leave before the loop
        // steps past the terminator.
        if (!*p) {
            out += directive + length;
            break;
        }
        const char conversion = *p;
        // "q" is the Objective-C spelling of "ll"; printf wants the latter.
        appendConversion(out, directive + (length == "q" ? "ll" : length) + conversion, conversion, length, args);
    }
    va_end(args);
    return out;
}

std::string NSFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = NSFormatV(format, args);
    va_end(args);
    return text;
}

id NSStringWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = NSFormatV(format, args);
    va_end(args);
    return NSStr(text);
}

void NSLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = NSFormatV(format, args);
    va_end(args);
    device::systemLog(text);
}
