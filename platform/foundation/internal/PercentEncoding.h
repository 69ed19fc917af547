#pragma once
// Percent encoding of UTF-8 text, as URLs carry it: every byte outside the allowed set becomes
// '%' and two uppercase hex digits.
#include "platform/runtime/Send.h"

#include <optional>
#include <string>
#include <string_view>

// `text` with each byte that the character set `allowed` does not hold escaped; a byte above
// 0x7F (any part of a multi-byte character) is always escaped.
std::string addPercentEncoding(std::string_view text, id allowed);

// `text` with each "%XX" turned back into its byte; none when a '%' is not followed by two hex
// digits or the bytes are not valid UTF-8.
std::optional<std::string> removePercentEncoding(std::string_view text);
