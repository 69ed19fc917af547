#pragma once
// NSCharacterSet: a fixed set of characters. The sets made here are the URL component sets,
// which hold ASCII characters only: each component's unreserved characters (letters, digits,
// "-._~") and the delimiters that may appear in it unescaped. The path set leaves out ';',
// as the device does.
//
// Messages: URLUserAllowedCharacterSet, URLPasswordAllowedCharacterSet,
// URLHostAllowedCharacterSet, URLPathAllowedCharacterSet, URLQueryAllowedCharacterSet,
// URLFragmentAllowedCharacterSet (class; each one set for the life of the process),
// characterIsMember: (a UTF-16 unit).
#include "platform/runtime/Send.h"

Class NSCharacterSetClass();

// Whether the set holds the ASCII character `byte`; false for any byte above 0x7F and for no set.
bool NSCharacterSetContainsByte(id set, unsigned char byte);
