#include "tweak/core/HostToolkit.h"

#include "tweak/core/KeptClass.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/toolkit/ConstraintMessages.h"

namespace lumiqa {

void activateConstraints(std::initializer_list<id> constraints)
{
    AutoreleasePool pool;
    id list = NSMutableArrayNew();
    for (id constraint : constraints) {
        if (constraint)
            addObject(list, constraint);
    }
    activateConstraints(list);
}

void pinEdges(id view, id target)
{
    pinEdges(view, [target] { return target; });
}

} // namespace lumiqa
