#pragma once
// Blocks: callable objects of the runtime class "NSBlock", each wrapping a C++ function of one
// of five shapes: void(), void(bool finished), void(id) (a handler handed an object, such as
// an alert action's), void(id, id, id) (a handler handed three, such as a swipe action's: the
// action, the view showing it and a completion block) or id(id) (a provider handed an object
// that answers one, such as a context menu's action provider). Animations, completions and
// handlers take them as id, as the device's code passes blocks around as objects.
//
// A block is immutable; `copy` answers the same block with one more reference. Whoever keeps a
// block for later (a completion waiting on the run loop) retains it, as it would copy a block
// on the device.
#include "platform/runtime/Send.h"

#include <functional>

Class NSBlockClass();

// A new, autoreleased block that runs `body` when called.
id makeBlock(std::function<void()> body);
// A new, autoreleased block that takes a finished flag.
id makeBlock(std::function<void(bool finished)> body);

// A new, autoreleased block that is handed an object. (Its own name: a lambda taking bool
// would also convert to a function taking id.)
id makeObjectBlock(std::function<void(id)> body);
// A new, autoreleased block that is handed three objects.
id makeThreeObjectBlock(std::function<void(id, id, id)> body);

// A new, autoreleased block that is handed an object and answers one (+0, as a block answers
// on the device: the body hands back an autoreleased or otherwise held object).
id makeObjectProviderBlock(std::function<id(id)> body);

// Runs a void() block. No block does nothing; a block of another shape, or an object that
// is not a block, stops the process with a message naming both shapes (the block's and the call's).
void callBlock(id block);
// Runs a void(bool) block with `finished`; the same rules as above.
void callBlock(id block, bool finished);
// Runs a void(id) block with `argument`; the same rules as above.
void callObjectBlock(id block, id argument);
// Runs a void(id, id, id) block with the three arguments; the same rules as above.
void callThreeObjectBlock(id block, id first, id second, id third);

// Runs an id(id) block with `argument` and answers what it answers (none for no block); the
// same rules as above.
id callObjectProviderBlock(id block, id argument);

bool isBlock(id object);

enum class BlockShape { Plain, WithFinished, WithObject, WithThreeObjects, ObjectProvider };

// Stops the process, with the message callBlock would give, unless `block` is none or a block
// of `shape`. For code that keeps a block to call later, so that a wrong one is caught where
// it was passed.
void requireBlockShape(id block, BlockShape shape);
