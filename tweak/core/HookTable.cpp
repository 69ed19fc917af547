#include "tweak/core/HookTable.h"

#include <string_view>
#include <utility>
#include <vector>

void installHookTable(std::span<const HookRow> rows)
{
    // The classes of the rows seen so far, missing ones included, so that a class is looked
    // up once per installation even if its rows were not adjacent.
    std::vector<std::pair<std::string_view, Class>> looked;
    auto classNamed = [&looked](const char* name) {
        for (const auto& [seen, cls] : looked) {
            if (seen == name)
                return cls;
        }
        Class cls = objc_getClass(name);
        looked.emplace_back(name, cls);
        return cls;
    };

    for (const HookRow& row : rows) {
        Class cls = classNamed(row.className);
        if (row.addsProperty())
            addProperty(cls, row.name, row.declaredType, row.accessors);
        else
            row.method.install(cls, sel_registerName(row.name));
    }
}
