#pragma once
// NSURL: a URL reference. URLWithString: yields none for text that is not a valid URL
// (empty, spaces, characters outside RFC 3986, a bad percent escape).
//
// Messages: URLWithString:, fileURLWithPath: (class); absoluteString, scheme, host, path,
// query, isFileURL, isEqual:, hash, description, copy.
#include "platform/runtime/Send.h"

#include <string_view>

Class NSURLClass();

// A new, autoreleased URL, or none when `text` is not a valid URL.
id NSURLWithString(std::string_view text);
bool isNSURL(id object);
