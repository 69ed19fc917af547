#include "platform/foundation/internal/NumericText.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The text from its first character that is not a blank.
std::string_view afterBlanks(std::string_view text)
{
    const auto start = std::find_if_not(text.begin(), text.end(), isBlank);
    return text.substr(static_cast<size_t>(start - text.begin()));
}

// Takes an optional sign off the front; true when it was a minus.
bool takeSign(std::string_view& text)
{
    if (text.empty() || (text.front() != '+' && text.front() != '-'))
        return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

bool startsWithWord(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i])
            return false;
    }
    return true;
}

// The length of the run of digits at the front.
size_t digitRun(std::string_view text)
{
    return static_cast<size_t>(std::find_if_not(text.begin(), text.end(), isDigit) - text.begin());
}

// The C locale, so that the decimal point is "." whatever locale the process runs in.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

} // namespace

bool textBoolValue(std::string_view text)
{
    text = afterBlanks(text);
    takeSign(text);
    while (!text.empty() && text.front() == '0')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const char first = text.front();
    return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (first >= '1' && first <= '9');
}

long long textLongLongValue(std::string_view text)
{
    text = afterBlanks(text);
    const bool negative = takeSign(text);
    // Accumulated as a negative number, whose range reaches one further than the positive one.
    long long value = 0;
    for (char c : text.substr(0, digitRun(text))) {
        const int digit = c - '0';
        if (value < (LLONG_MIN + digit) / 10)
            return negative ? LLONG_MIN : LLONG_MAX;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    return value == LLONG_MIN ? LLONG_MAX : -value;
}

int textIntValue(std::string_view text)
{
    return static_cast<int>(std::clamp<long long>(textLongLongValue(text), INT_MIN, INT_MAX));
}

double textDoubleValue(std::string_view text)
{
    text = afterBlanks(text);
    std::string_view rest = text;
    const bool negative = takeSign(rest);
    if (startsWithWord(rest, "inf"))
        return negative ? -HUGE_VAL : HUGE_VAL;
    if (startsWithWord(rest, "nan"))
        return std::nan("");

    // The number's own characters: digits, an optional fraction, then an exponent only when it
    // has digits of its own ("2e" reads as 2).
    size_t length = digitRun(rest);
    size_t digits = length;
    if (length < rest.size() && rest[length] == '.') {
        const size_t fraction = digitRun(rest.substr(length + 1));
        digits += fraction;
        length += 1 + fraction;
    }
    if (digits == 0)
        return 0;
    if (length < rest.size() && (rest[length] == 'e' || rest[length] == 'E')) {
        std::string_view exponent = rest.substr(length + 1);
        const size_t signLength = !exponent.empty() && (exponent.front() == '+' || exponent.front() == '-') ? 1 : 0;
        const size_t exponentDigits = digitRun(exponent.substr(signLength));
        if (exponentDigits > 0)
            length += 1 + signLength + exponentDigits;
    }
    const std::string number(rest.substr(0, length));
    const double magnitude = strtod_l(number.c_str(), nullptr, cLocale());
    return negative ? -magnitude : magnitude;
}
