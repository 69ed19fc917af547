#pragma once
// Host classes found by name at their first use and kept for the life of the process.
#include "platform/runtime/Runtime.h"

namespace lumiqa {

// One process-wide slot for a class name. The slot starts empty; get() fills it the first time
// the process has the class and answers the kept class from then on. While the class is
// missing the slot stays empty and every get() looks again, so a class that a bundle brings in
// later is still found. Main thread only.
class KeptClass {
public:
    explicit constexpr KeptClass(const char* name)
        : m_name(name)
    {
    }

    // The class, or none while the process has no class of that name.
    Class get()
    {
        if (!m_class)
            m_class = objc_getClass(m_name);
        return m_class;
    }

    const char* name() const { return m_name; }

private:
    const char* m_name;
    Class m_class { nullptr };
};

// The kept host classes, one slot and accessor each.
inline Class folderIconImageViewClass()
{
    static constinit KeptClass kept { "SBFolderIconImageView" };
    return kept.get();
}

inline Class fluidSwitcherViewControllerClass()
{
    static constinit KeptClass kept { "SBFluidSwitcherViewController" };
    return kept.get();
}

inline Class materialViewClass()
{
    static constinit KeptClass kept { "MTMaterialView" };
    return kept.get();
}

inline Class visualEffectViewClass()
{
    static constinit KeptClass kept { "UIVisualEffectView" };
    return kept.get();
}

inline Class paneControllerClass()
{
    static constinit KeptClass kept { "LMQController" };
    return kept.get();
}

inline Class prefsRootControllerClass()
{
    static constinit KeptClass kept { "PSUIPrefsRootController" };
    return kept.get();
}

inline Class paneRootListControllerClass()
{
    static constinit KeptClass kept { "LMQRootListController" };
    return kept.get();
}

// The toolkit's own classes that replaced methods message at every layout pass.
inline Class colorClass()
{
    static constinit KeptClass kept { "UIColor" };
    return kept.get();
}

inline Class bezierPathClass()
{
    static constinit KeptClass kept { "UIBezierPath" };
    return kept.get();
}

inline Class userDefaultsClass()
{
    static constinit KeptClass kept { "NSUserDefaults" };
    return kept.get();
}

inline Class layoutConstraintClass()
{
    static constinit KeptClass kept { "NSLayoutConstraint" };
    return kept.get();
}

} // namespace lumiqa
