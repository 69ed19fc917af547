#pragma once
// printf-style formatting with %@ for objects (their description; no object prints
// "(null)"), and NSLog, which writes one formatted line to the system log.
#include "platform/runtime/Send.h"

#include <cstdarg>
#include <string>

std::string NSFormat(const char* format, ...);
std::string NSFormatV(const char* format, va_list arguments);

// A new, autoreleased NSString from the format.
id NSStringWithFormat(const char* format, ...);

void NSLog(const char* format, ...);
