#pragma once
// A scan of an XML property list made before libplist parses it: libplist recurses once per
// level of nesting both when it parses and when it frees, so a deep file overflows the stack.
#include <string>
#include <string_view>

namespace device {

// True when no <dict> or <array> in `text` lies more than kMaxPropertyListDepth levels deep, the
// text has at most kMaxPropertyListObjects value elements (all but <key> and <plist>), holds no NUL
// byte, and every <date> has a year from 1933 to 2068 (what a binary file holds). Comments,
// CDATA sections, processing instructions and the doctype are skipped. The scan over-counts
// rather than under-counts: a closing tag of any other name does not lower the depth.
bool checkXmlPropertyList(std::string_view text, std::string* error);

} // namespace device
