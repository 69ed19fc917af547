#pragma once
// PSSpecifier: what one row of a settings page shows and does — its label, its cell type, the
// cell and detail page classes, the target and action of a button, and every entry of its
// specifier plist in `properties`.
//
// A specifier belongs to the list that holds it (a list controller's specifiers); its target
// is held weakly, since the target is usually the page that holds the list.
//
// Messages:
// - preferenceSpecifierNamed:target:set:get:detail:cell:edit: (class)
//   id(id name, id target, SEL setter, SEL getter, Class detail, long cellType, Class edit).
// - name/setName:, identifier (the "id" property, else the name), cellType/setCellType: long,
//   detailControllerClass/setDetailControllerClass: Class, cellClass/setCellClass: Class (none:
//   the framework's cell for the cell type), target/setTarget:, action/setAction: SEL (a
//   button's action), setter and getter SEL (setPreferenceValue:specifier: and
//   readPreferenceValue: unless given).
// - properties (the mutable dictionary itself), propertyForKey:, setProperty:forKey: (none
//   removes), removePropertyForKey:.
#include "platform/runtime/Send.h"

#include <string_view>

Class PSSpecifierClass();

// Cell types, as the plists name them ("PSGroupCell", ...).
enum PSCellType : long {
    PSGroupCell = 0,
    PSLinkCell = 1,
    PSSwitchCell = 6,
    PSStaticTextCell = 7,
    PSButtonCell = 13,
};

// The cell type a plist's "cell" entry names; false for a name of no type.
bool PSCellTypeFromName(std::string_view name, long& type);

// Specifier entries holding a control's range.
inline constexpr const char* PSControlMinimumKey = "min";
inline constexpr const char* PSControlMaximumKey = "max";
