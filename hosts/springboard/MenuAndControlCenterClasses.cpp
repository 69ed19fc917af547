#include "hosts/springboard/MenuAndControlCenterClasses.h"

#include "hosts/springboard/menus/SBIconView.h"

void registerMenuAndControlCenterClasses()
{
    SBIconViewClass();
}
