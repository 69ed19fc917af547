#pragma once
// The three hook groups, as a value: a replacement that several groups share is a template over
// its group, with a saved slot per group, where the groups' algorithms differ only in details.

namespace lumiqa {

enum class HookGroup { SpringBoard, SettingsApp, Spotlight };

} // namespace lumiqa
