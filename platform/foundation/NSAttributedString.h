#pragma once
// NSAttributedString and NSMutableAttributedString: text with attributes (font, colour...)
// over runs of it. Positions and lengths count the units of NSString's length (UTF-8 code
// units on this platform); a range outside the text stops the process, as the device's range
// exception would.
//
// Messages: initWithString: id(id), initWithString:attributes: id(id, id NSDictionary or none),
// initWithAttributedString: id(id), string, length unsigned long(), attributesAtIndex:
// effectiveRange: id(unsigned long, NSRange*), attribute:atIndex:effectiveRange: id(id,
// unsigned long, NSRange*), isEqualToAttributedString:, isEqual:, hash, description, copy,
// mutableCopy; mutable only: appendAttributedString: void(id), addAttribute:value:range:
// void(id, id, NSRange), addAttributes:range: void(id, NSRange), setAttributes:range:,
// removeAttribute:range: void(id, NSRange).
//
// Values are retained, never copied. Adjacent runs whose attributes are equal are merged, so
// an effective range covers every neighbouring unit with the same attributes.
#include "platform/foundation/NSRange.h"
#include "platform/runtime/Send.h"

Class NSAttributedStringClass();
Class NSMutableAttributedStringClass();

// The attribute names the toolkit reads, as NSStrings that live for the whole process.
id NSFontAttributeName();            // a UIFont
id NSForegroundColorAttributeName(); // a UIColor

bool isNSAttributedString(id object);

// A new, autoreleased attributed string of `text` with `attributes` (an NSDictionary or none)
// over all of it.
id NSAttributedStringMake(id text, id attributes = nullptr);
