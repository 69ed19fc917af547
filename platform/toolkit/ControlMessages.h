#pragma once
// The control messages that code everywhere sends (targets, states, values, switches, buttons),
// one typed function each, each a plain `send` with the method's own signature (so replaced
// methods and hooks see every call).
#include "platform/runtime/Send.h"
#include "platform/toolkit/UIButton.h"

inline void addTarget(id control, id target, SEL action, unsigned long events)
{
    send<void(id, SEL, unsigned long)>(control, SEL_("addTarget:action:forControlEvents:"), target, action, events);
}
inline void sendActionsForControlEvents(id control, unsigned long events)
{
    send<void(unsigned long)>(control, SEL_("sendActionsForControlEvents:"), events);
}
inline bool isEnabled(id control) { return send<bool()>(control, SEL_("isEnabled")); }
inline void setEnabled(id control, bool enabled) { send<void(bool)>(control, SEL_("setEnabled:"), enabled); }
inline bool isSelected(id control) { return send<bool()>(control, SEL_("isSelected")); }
inline void setSelected(id control, bool selected) { send<void(bool)>(control, SEL_("setSelected:"), selected); }
inline bool isHighlighted(id control) { return send<bool()>(control, SEL_("isHighlighted")); }
inline void setHighlighted(id control, bool highlighted)
{
    send<void(bool)>(control, SEL_("setHighlighted:"), highlighted);
}
inline double valueOf(id control) { return send<double()>(control, SEL_("value")); }
inline void setValue(id control, double value) { send<void(double)>(control, SEL_("setValue:"), value); }
inline double minimumValueOf(id control) { return send<double()>(control, SEL_("minimumValue")); }
inline double maximumValueOf(id control) { return send<double()>(control, SEL_("maximumValue")); }
inline void setMaximumValue(id control, double value) { send<void(double)>(control, SEL_("setMaximumValue:"), value); }
inline bool isContinuous(id control) { return send<bool()>(control, SEL_("isContinuous")); }
inline bool isOn(id toggle) { return send<bool()>(toggle, SEL_("isOn")); }
inline void setOn(id toggle, bool on, bool animated)
{
    send<void(bool, bool)>(toggle, SEL_("setOn:animated:"), on, animated);
}
inline id buttonWithType(long type) { return send<id(long)>(UIButtonClass(), SEL_("buttonWithType:"), type); }
inline void setTitleForState(id button, id title, unsigned long state)
{
    send<void(id, unsigned long)>(button, SEL_("setTitle:forState:"), title, state);
}
inline void setImageForState(id button, id image, unsigned long state)
{
    send<void(id, unsigned long)>(button, SEL_("setImage:forState:"), image, state);
}
inline id currentTitleOf(id button) { return send<id()>(button, SEL_("currentTitle")); }
inline id titleLabelOf(id button) { return send<id()>(button, SEL_("titleLabel")); }
inline id menuOf(id button) { return send<id()>(button, SEL_("menu")); }
inline bool showsMenuAsPrimaryAction(id button) { return send<bool()>(button, SEL_("showsMenuAsPrimaryAction")); }
