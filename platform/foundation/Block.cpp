/*
 * Wraps C++ functions as runtime objects, so they can be passed, retained and released like any
 * other id. The maker functions go through `made`, which tags the new object with a shape and
 * fills the matching function. The call functions go through checkedBlock, which compares that tag
 * with the shape the caller expects before anything runs. A null block is let through quietly,
 * while a wrong object or shape is fatal.
 */
#include "platform/foundation/Block.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"

#include <cstdio>
#include <string>

namespace {

// The native layout of a block: exactly one of the four functions is set, as `shape` says.
struct BlockObject : Object {
    using Shape = BlockShape;

    Shape shape { Shape::Plain };
    std::function<void()> plain;
    std::function<void(bool)> withFinished;
    std::function<void(id)> withObject;
    std::function<void(id, id, id)> withThreeObjects;
    std::function<id(id)> objectProvider;
};

const char* shapeName(BlockObject::Shape shape)
{
    switch (shape) {
    case BlockObject::Shape::Plain: return "void ()";
    case BlockObject::Shape::WithFinished: return "void (bool finished)";
    case BlockObject::Shape::WithObject: return "void (id)";
    case BlockObject::Shape::WithThreeObjects: return "void (id, id, id)";
    case BlockObject::Shape::ObjectProvider: return "id (id)";
    }
    // Reached only by a value outside the enumeration, as the five cases above return.
    return "?";
}

// The block behind `object`, checked to have `expected` shape.
BlockObject* checkedBlock(id object, BlockObject::Shape expected)
{
    // This test must precede the cast: the shape field exists only in objects with the NSBlock
    // layout, so reading it from another object would read unrelated memory.
    if (!isBlock(object))
        runtimeFatal(std::string("callBlock: a ") + object_getClassName(object) + " is not a block (expected "
            + shapeName(expected) + ")");
    auto* block = static_cast<BlockObject*>(object);
    if (block->shape != expected)
        runtimeFatal(std::string("callBlock: the block has the shape ") + shapeName(block->shape)
            + " but was called as " + shapeName(expected));
    return block;
}

// Sharing the object is enough for a copy, since nothing here changes a block once `made` has
// returned it. The caller owns the extra reference.
id copy(id self, SEL) { return self->retain(); }
id description(id self, SEL)
{
    auto* block = static_cast<BlockObject*>(self);
    // Ample room: the longest shape name has 20 characters, and snprintf would cut off a longer
    // text instead of overrunning.
    char text[96];
    std::snprintf(text, sizeof text, "<NSBlock: %p; %s>", static_cast<void*>(self), shapeName(block->shape));
    return NSStr(text);
}

// A new, autoreleased block of `shape`, whose one function `fill` sets.
template<typename Fill>
id made(BlockObject::Shape shape, Fill fill)
{
    // The new instance carries one reference, which the autorelease below gives to the current
    // pool. A caller that wants the block beyond that pool's life has to retain it.
    auto* block = static_cast<BlockObject*>(class_createInstance(NSBlockClass()));
    block->shape = shape;
    fill(*block);
    return block->autorelease();
}

} // namespace

Class NSBlockClass()
{
    // The native layout is what makes the casts to BlockObject valid, because instances are
    // created with that struct's members.
    static Class cls = defineClass({
        .name = "NSBlock",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "copy", copy },
            { "description", description },
        },
        .native = nativeLayoutOf<BlockObject>(),
    });
    return cls;
}

id makeBlock(std::function<void()> body)
{
    // The lambda may capture `body` by reference because `made` runs it before returning. Moving
    // the body avoids a second copy of whatever it has captured.
    return made(BlockObject::Shape::Plain, [&](BlockObject& block) { block.plain = std::move(body); });
}

id makeBlock(std::function<void(bool)> body)
{
    return made(BlockObject::Shape::WithFinished, [&](BlockObject& block) { block.withFinished = std::move(body); });
}

id makeObjectBlock(std::function<void(id)> body)
{
    return made(BlockObject::Shape::WithObject, [&](BlockObject& block) { block.withObject = std::move(body); });
}

id makeThreeObjectBlock(std::function<void(id, id, id)> body)
{
    return made(
        BlockObject::Shape::WithThreeObjects, [&](BlockObject& block) { block.withThreeObjects = std::move(body); });
}

id makeObjectProviderBlock(std::function<id(id)> body)
{
    return made(
        BlockObject::Shape::ObjectProvider, [&](BlockObject& block) { block.objectProvider = std::move(body); });
}

// Goes by kind of class, so an instance of an NSBlock subclass counts as a block too.
bool isBlock(id object) { return object_isKindOfClass(object, NSBlockClass()); }

void requireBlockShape(id block, BlockShape shape)
{
    if (block)
        checkedBlock(block, shape);
}

void callBlock(id block)
{
    if (!block)
        return;
    BlockObject* checked = checkedBlock(block, BlockObject::Shape::Plain);
    // The body may drop the last outside reference to its own block (a view clearing the
    // completion it holds), so the block stays alive until the call returns.
    Ref<Object> keep(checked);
    // Calling an empty std::function would throw std::bad_function_call, so a block made from one
    // does nothing.
    if (checked->plain)
        checked->plain();
}

void callBlock(id block, bool finished)
{
    if (!block)
        return;
    BlockObject* checked = checkedBlock(block, BlockObject::Shape::WithFinished);
    // Holds the block through the call for the same reason as in the plain form above; the other
    // call functions below do likewise.
    Ref<Object> keep(checked);
    if (checked->withFinished)
        checked->withFinished(finished);
}

void callObjectBlock(id block, id argument)
{
    if (!block)
        return;
    BlockObject* checked = checkedBlock(block, BlockObject::Shape::WithObject);
    Ref<Object> keep(checked);
    if (checked->withObject)
        checked->withObject(argument);
}

void callThreeObjectBlock(id block, id first, id second, id third)
{
    if (!block)
        return;
    BlockObject* checked = checkedBlock(block, BlockObject::Shape::WithThreeObjects);
    Ref<Object> keep(checked);
    if (checked->withThreeObjects)
        checked->withThreeObjects(first, second, third);
}

id callObjectProviderBlock(id block, id argument)
{
    if (!block)
        return nullptr;
    BlockObject* checked = checkedBlock(block, BlockObject::Shape::ObjectProvider);
    Ref<Object> keep(checked);
    // The answer is not retained. If the body gives up the last other reference to the block,
    // `keep` frees the block on return, so the answered object must be held by something besides
    // the block's captures.
    return checked->objectProvider ? checked->objectProvider(argument) : nullptr;
}
