#include "platform/foundation/NSAttributedString.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/internal/FoundationObjects.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Attributes = std::vector<std::pair<Ref<Object>, Ref<Object>>>;

// One run: `length` units that share `attributes` (keys unique, in the order first set).
struct AttributeRun {
    size_t length { 0 };
    Attributes attributes;
};

// The text and its runs. The run lengths add up to the text's length, no run is empty, and
// neighbouring runs differ in their attributes.
struct AttributedStringObject : Object {
    std::string text;
    std::vector<AttributeRun> runs;
};

AttributedStringObject* asAttributed(id object) { return static_cast<AttributedStringObject*>(object); }

bool sameObject(id a, id b) { return a == b || (a && b && isEqual(a, b)); }

// A linear search by isEqual: rather than by pointer. Being a template, it yields a const iterator
// for a const list and a writable one for setValue and removeAttribute, which assign or erase
// through it.
template<typename List>
auto findKey(List& attributes, id key)
{
    return std::find_if(
        attributes.begin(), attributes.end(), [&](auto& entry) { return sameObject(entry.first, key); });
}

// Order does not matter: {font, colour} equals {colour, font}. Since keys are unique within a
// list, equal sizes plus a match in `b` for each entry of `a` prove the lists equal, with no
// second pass the other way.
bool sameAttributes(const Attributes& a, const Attributes& b)
{
    if (a.size() != b.size())
        return false;
    for (const auto& wanted : a) {
        auto found
            = std::find_if(b.begin(), b.end(), [&](auto& entry) { return sameObject(entry.first, wanted.first); });
        if (found == b.end() || !sameObject(found->second, wanted.second))
            return false;
    }
    return true;
}

// Takes a snapshot, so adding or removing dictionary entries later does not reach the runs. A nil
// dictionary means no attributes, while any other kind of object stops the process.
Attributes attributesFrom(id dictionary)
{
    Attributes attributes;
    if (!dictionary)
        return attributes;
    if (!isNSDictionary(dictionary))
        runtimeFatal(std::string("NSAttributedString: attributes must be a dictionary, not a ")
            + object_getClassName(dictionary));
    NSDictionaryForEach(dictionary, [&](id key, id value) { attributes.emplace_back(key, value); });
    return attributes;
}

id dictionaryFrom(const Attributes& attributes)
{
    id dictionary = NSMutableDictionaryNew();
    for (const auto& [key, value] : attributes)
        setObjectForKey(dictionary, value.get(), key.get());
    return dictionary;
}

// One pass compares each run with the last one kept, so a whole chain of equal runs collapses:
// lengths 2, 3 and 4 with equal attributes become a single run of 9. Runs are moved out of the old
// list, which is then replaced as a whole.
void mergeNeighbours(AttributedStringObject* string)
{
    std::vector<AttributeRun> merged;
    for (auto& run : string->runs) {
        if (!merged.empty() && sameAttributes(merged.back().attributes, run.attributes))
            merged.back().length += run.length;
        else
            merged.push_back(std::move(run));
    }
    string->runs = std::move(merged);
}

void checkRange(AttributedStringObject* string, NSRange range, const char* method)
{
    const size_t length = string->text.size();
    // Written as a subtraction because location + length could wrap around for huge values. With a
    // text of 10 and location 4, the length may be at most 10 - 4 = 6. The first test keeps the
    // subtraction from going below zero, and location 10 with length 0 is still accepted.
    if (range.location > length || range.length > length - range.location)
        runtimeFatal(std::string(method) + ": range {" + std::to_string(range.location) + ", "
            + std::to_string(range.length) + "} out of bounds; string length " + std::to_string(length));
}

// Makes `position` a run boundary (a position inside a run splits it in two).
void splitAt(AttributedStringObject* string, size_t position)
{
    size_t start = 0;
    for (size_t i = 0; i < string->runs.size(); ++i) {
        AttributeRun& run = string->runs[i];
        // Strict on both sides: a position already on a boundary, including 0 and the end of the
        // text, changes nothing, so no empty run can arise.
        if (position > start && position < start + run.length) {
            // A run of 10 starting at 5 and split at 8 leaves a head of 3 and a tail of 5 + 10 - 8
            // = 7. The tail has to be computed before the head is shortened, and the insert comes
            // last because it may move the list and leave `run` dangling.
            AttributeRun tail { start + run.length - position, run.attributes };
            run.length = position - start;
            string->runs.insert(string->runs.begin() + static_cast<long>(i) + 1, std::move(tail));
            return;
        }
        start += run.length;
    }
}

// Calls `change` on the attributes of every run inside `range`, then merges equal neighbours.
template<typename Change>
void changeRuns(id self, NSRange range, const char* method, Change change)
{
    AttributedStringObject* string = asAttributed(self);
    checkRange(string, range, method);
    // The range has been checked by now, so an empty range beyond the text still stops the
    // process, while a valid empty one does nothing.
    if (range.length == 0)
        return;
    // After both splits each run lies wholly inside or wholly outside the range, so the loop need
    // only test where a run starts. For one run of 10 and the range {3, 4}, the runs become 3, 4
    // and 3, and only the one starting at 3 is changed.
    splitAt(string, range.location);
    splitAt(string, NSMaxRange(range));
    size_t start = 0;
    for (auto& run : string->runs) {
        if (start >= range.location && start < NSMaxRange(range))
            change(run.attributes);
        start += run.length;
    }
    // Needed even if `change` had no effect, since the splits may have left two equal halves side
    // by side.
    mergeNeighbours(string);
}

// The run holding `index` and its range.
const AttributeRun& runAt(id self, unsigned long index, NSRange* effectiveRange, const char* method)
{
    AttributedStringObject* string = asAttributed(self);
    // The index must name an existing unit, so the text's length itself is refused and an empty
    // string has no valid index.
    if (index >= string->text.size())
        runtimeFatal(std::string(method) + ": index " + std::to_string(index) + " out of bounds; string length "
            + std::to_string(string->text.size()));
    size_t start = 0;
    for (const auto& run : string->runs) {
        // No lower bound is needed, because the earlier runs have already been passed.
        if (index < start + run.length) {
            if (effectiveRange)
                *effectiveRange = NSMakeRange(start, run.length);
            // The reference points into the string's own run list, so it must not be used after
            // the runs change.
            return run;
        }
        start += run.length;
    }
    runtimeFatal("NSAttributedString: runs do not cover the text"); // unreachable while the invariant holds
}

// Replaces the whole content with a single run. Empty text gets no run at all, so attributes given
// with it are dropped.
void assign(id self, std::string_view text, Attributes attributes)
{
    AttributedStringObject* string = asAttributed(self);
    string->text = text;
    string->runs.clear();
    if (!text.empty())
        string->runs.push_back(AttributeRun { text.size(), std::move(attributes) });
}

id initWithStringAttributes(id self, SEL, id text, id attributes)
{
    if (!isNSString(text))
        runtimeFatal(std::string("-[NSAttributedString initWithString:]: needs a string, not ")
            + (text ? object_getClassName(text) : "nil"));
    assign(self, NSStringView(text), attributesFrom(attributes));
    return self;
}
// Passes a null selector, which the shared implementation ignores.
id initWithString(id self, SEL, id text) { return initWithStringAttributes(self, nullptr, text, nullptr); }
id initWithAttributedString(id self, SEL, id other)
{
    if (!isNSAttributedString(other))
        runtimeFatal(std::string("-[NSAttributedString initWithAttributedString:]: needs an attributed string, not ")
            + (other ? object_getClassName(other) : "nil"));
    // The run list is duplicated but the attribute objects are shared. Editing either string later
    // changes only its own list.
    asAttributed(self)->text = asAttributed(other)->text;
    asAttributed(self)->runs = asAttributed(other)->runs;
    return self;
}

id string(id self, SEL) { return NSStr(asAttributed(self)->text); }
unsigned long length(id self, SEL) { return asAttributed(self)->text.size(); }

id attributesAtIndex(id self, SEL, unsigned long index, NSRange* effectiveRange)
{
    return dictionaryFrom(
        runAt(self, index, effectiveRange, "-[NSAttributedString attributesAtIndex:effectiveRange:]").attributes);
}
// The effective range is that of the whole run, not the longest stretch with this one attribute.
// If two neighbouring runs share a font but differ in colour, asking for the font still stops at
// the colour change. The range is filled in even when the attribute is absent and the result is
// nil.
id attributeAtIndex(id self, SEL, id name, unsigned long index, NSRange* effectiveRange)
{
    const Attributes& attributes
        = runAt(self, index, effectiveRange, "-[NSAttributedString attribute:atIndex:effectiveRange:]").attributes;
    auto found = findKey(attributes, name);
    return found == attributes.end() ? nullptr : found->second.get();
}

// Comparing run by run works only because equal neighbours are always merged, which gives the same
// formatting a single layout. A mutable and an immutable string with the same content are equal.
bool isEqualToAttributedString(id self, SEL, id other)
{
    if (self == other)
        return true;
    if (!isNSAttributedString(other))
        return false;
    auto& a = *asAttributed(self);
    auto& b = *asAttributed(other);
    if (a.text != b.text || a.runs.size() != b.runs.size())
        return false;
    for (size_t i = 0; i < a.runs.size(); ++i) {
        if (a.runs[i].length != b.runs[i].length || !sameAttributes(a.runs[i].attributes, b.runs[i].attributes))
            return false;
    }
    return true;
}
// Leaves the attributes out, which is still consistent with isEqual: because equal strings have
// equal text. Strings that differ only in attributes share a hash.
unsigned long hash(id self, SEL) { return std::hash<std::string>()(asAttributed(self)->text); }

// Each run's text is followed by a description of its attributes, in text order.
id description(id self, SEL)
{
    auto& string = *asAttributed(self);
    std::string text;
    size_t start = 0;
    for (const auto& run : string.runs) {
        text += string.text.substr(start, run.length);
        text += describeObject(dictionaryFrom(run.attributes));
        start += run.length;
    }
    return NSStr(text);
}

// The result is not autoreleased: the caller owns it, as is expected of copy and mutableCopy.
id copyAs(id self, Class cls)
{
    id made = class_createInstance(cls);
    return initWithAttributedString(made, nullptr, self);
}
id copy(id self, SEL)
{
    // An exact class test, because a mutable string is also a kind of NSAttributedString. Sharing
    // that one would let later edits show through the copy.
    if (object_getClass(self) == NSAttributedStringClass())
        return self->retain();
    return copyAs(self, NSAttributedStringClass());
}
id mutableCopy(id self, SEL) { return copyAs(self, NSMutableAttributedStringClass()); }

void appendAttributedString(id self, SEL, id other)
{
    // Appending nil is ignored, whereas an object of another kind stops the process.
    if (!other)
        return;
    if (!isNSAttributedString(other))
        runtimeFatal(
            std::string("-[NSMutableAttributedString appendAttributedString:]: needs an attributed string, not ")
            + object_getClassName(other));
    // Copied first: appending a string to itself reads what it writes.
    std::string text = asAttributed(other)->text;
    std::vector<AttributeRun> runs = asAttributed(other)->runs;
    auto* string = asAttributed(self);
    string->text += text;
    string->runs.insert(string->runs.end(), runs.begin(), runs.end());
    // The old last run and the first appended one may carry equal attributes and must then become
    // one.
    mergeNeighbours(string);
}

void setValue(Attributes& attributes, id key, id value)
{
    auto found = findKey(attributes, key);
    // Replacing in place keeps the key unique and in its original position; a new key goes to the
    // end.
    if (found != attributes.end())
        found->second = value;
    else
        attributes.emplace_back(key, value);
}

void addAttribute(id self, SEL, id name, id value, NSRange range)
{
    if (!name || !value)
        runtimeFatal("-[NSMutableAttributedString addAttribute:value:range:]: needs a name and a value");
    changeRuns(self, range, "-[NSMutableAttributedString addAttribute:value:range:]",
        [&](Attributes& attributes) { setValue(attributes, name, value); });
}
void addAttributes(id self, SEL, id dictionary, NSRange range)
{
    // Converted once, before the range is checked. A nil dictionary adds nothing.
    Attributes added = attributesFrom(dictionary);
    changeRuns(self, range, "-[NSMutableAttributedString addAttributes:range:]", [&](Attributes& attributes) {
        for (const auto& [key, value] : added)
            setValue(attributes, key, value);
    });
}
void setAttributes(id self, SEL, id dictionary, NSRange range)
{
    // With nil this becomes an empty list, so the range loses all its attributes.
    Attributes replacement = attributesFrom(dictionary);
    changeRuns(self, range, "-[NSMutableAttributedString setAttributes:range:]",
        [&](Attributes& attributes) { attributes = replacement; });
}
void removeAttribute(id self, SEL, id name, NSRange range)
{
    changeRuns(self, range, "-[NSMutableAttributedString removeAttribute:range:]", [&](Attributes& attributes) {
        // A name that a run does not have leaves that run as it was.
        auto found = findKey(attributes, name);
        if (found != attributes.end())
            attributes.erase(found);
    });
}

// Gives up ownership without releasing, so the string is never freed and callers can keep the
// pointer.
id immortalString(const char* text) { return NSStrRef(text).leak(); }

} // namespace

Class NSAttributedStringClass()
{
    static Class cls = defineClass({
        .name = "NSAttributedString",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "initWithString:", initWithString },
            { "initWithString:attributes:", initWithStringAttributes },
            { "initWithAttributedString:", initWithAttributedString },
            { "string", string },
            { "length", length },
            { "attributesAtIndex:effectiveRange:", attributesAtIndex },
            { "attribute:atIndex:effectiveRange:", attributeAtIndex },
            { "isEqualToAttributedString:", isEqualToAttributedString },
            { "isEqual:", isEqualToAttributedString },
            { "hash", hash },
            { "description", description },
            { "copy", copy },
            { "mutableCopy", mutableCopy },
        },
        .native = nativeLayoutOf<AttributedStringObject>(),
    });
    return cls;
}

Class NSMutableAttributedStringClass()
{
    static Class cls = defineClass({
        .name = "NSMutableAttributedString",
        .superclass = NSAttributedStringClass(),
        .methods = {
            { "appendAttributedString:", appendAttributedString },
            { "addAttribute:value:range:", addAttribute },
            { "addAttributes:range:", addAttributes },
            { "setAttributes:range:", setAttributes },
            { "removeAttribute:range:", removeAttribute },
        },
    });
    return cls;
}

id NSFontAttributeName()
{
    static id name = immortalString("NSFont");
    return name;
}

id NSForegroundColorAttributeName()
{
    static id name = immortalString("NSColor");
    return name;
}

// Also true for mutable strings, since their class derives from this one.
bool isNSAttributedString(id object) { return object_isKindOfClass(object, NSAttributedStringClass()); }

id NSAttributedStringMake(id text, id attributes)
{
    id made = class_createInstance(NSAttributedStringClass());
    return initWithStringAttributes(made, nullptr, text, attributes)->autorelease();
}
