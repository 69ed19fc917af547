#pragma once
// The value of one hexadecimal digit, as the readers of escapes (property-list text, percent
// encoding, session scripts, the live page's queries) take it: 0 to 15 for '0'-'9', 'a'-'f'
// and 'A'-'F', -1 for anything else.

constexpr int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
