#pragma once
// UIContextMenuInteraction: an interaction (see ViewInteractions.h) that opens a context menu
// on a long press of its view. It holds its long-press recogniser (added to the view while the
// interaction is the view's) and its delegate, weakly; the view holds the interaction.
//
// A long press that begins asks the delegate contextMenuInteraction:configurationForMenuAtLocation:
// id(id, CGPoint) (the location in the view's coordinates); a UIContextMenuConfiguration answered
// has its action provider called with the suggested actions (an empty NSArray), and the UIMenu
// it answers is presented beside the view (ContextMenuPresentation.h). No configuration, no
// provider or no menu: nothing is shown. When the menu is dismissed the delegate hears
// contextMenuInteraction:willEndForConfiguration:animator: void(id, id, id) (no animator),
// if it answers it.
//
// Messages: initWithDelegate: id(id), delegate, view, willMoveToView:, didMoveToView: (sent by
// the view), dismissMenu (dismisses the menu this interaction presented, if it is shown).
#include "platform/runtime/Send.h"

Class UIContextMenuInteractionClass();
