#include "tweak/core/HookTable.h"

#include <string_view>
#include <utility>
#include <vector>

namespace lumiqa {

void HookRow::install(Class cls) const
{
    if (m_install)
        m_install(cls, sel_registerName(m_name), m_replacement, m_slot);
    else
        addProperty(cls, m_name, m_declaredType, m_accessors);
}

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

    for (const HookRow& row : rows)
        row.install(classNamed(row.className()));
}

} // namespace lumiqa
