/*
 * Reads the toolkit's controls into JSON objects for the dump, one function per kind of control.
 * Values come from the control's own messages at the time of the call, and nothing is kept between
 * calls.
 */
#include "sim/dump/ControlDump.h"

#include "sim/dump/DumpValues.h"

#include "platform/foundation/NSString.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIBlurEffect.h"

#include <string>
#include <string_view>

namespace sim {

namespace {

// The code points of UTF-8 text: every byte but a continuation byte starts one.
long characterCount(std::string_view text)
{
    // "é" is the bytes C3 A9: C3 counts, A9 masks to 80 and does not, giving 1. A letter followed
    // by a separate combining accent counts as 2.
    long count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

} // namespace

nlohmann::json textFieldJson(id field)
{
    const std::string text(NSStringView(labelTextOf(field)));
    const bool secure = send<bool()>(field, SEL_("isSecureTextEntry"));
    // Measured on the real text before masking: a secure "aé1" is four bytes but gives textLength
    // 3 and three bullets.
    const long length = characterCount(text);
    std::string shown = text;
    if (secure) {
        shown.clear();
        for (long i = 0; i < length; ++i)
            shown += "\u2022";
    }
    return {
        { "text", shown },
        { "textLength", length },
        { "placeholder", textJson(placeholderOf(field)) },
        { "secure", secure },
    };
}

nlohmann::json stepperJson(id stepper)
{
    return {
        { "value", valueOf(stepper) },
        { "minimumValue", minimumValueOf(stepper) },
        { "maximumValue", maximumValueOf(stepper) },
        { "stepValue", send<double()>(stepper, SEL_("stepValue")) },
        { "continuous", isContinuous(stepper) },
        { "wraps", send<bool()>(stepper, SEL_("wraps")) },
    };
}

// The double braces matter: a single pair in braces would become the array ["on", true] rather
// than an object.
nlohmann::json switchJson(id control) { return { { "on", isOn(control) } }; }

nlohmann::json visualEffectJson(id effectView)
{
    id effect = send<id()>(effectView, SEL_("effect"));
    // A negative style means there is no blur style to report and becomes null below, so style 0
    // still counts as a real one.
    const long style = UIBlurEffectGetStyle(effect);
    return {
        { "effect", effect ? nlohmann::json(object_getClassName(effect)) : nlohmann::json(nullptr) },
        { "blurStyle", style >= 0 ? nlohmann::json(style) : nlohmann::json(nullptr) },
    };
}

} // namespace sim
