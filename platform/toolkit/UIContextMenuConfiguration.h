#pragma once
// UIContextMenuConfiguration: what a context-menu interaction's delegate answers for one long
// press: an identifier and the blocks that make the menu. A configuration holds its blocks and
// its identifier.
//
// Messages: class configurationWithIdentifier:previewProvider:actionProvider: id(id, id, id)
// (autoreleased). The action provider is an id(id) block handed the suggested actions (an
// NSArray, empty here) that answers the UIMenu to show; none, or a provider answering none,
// shows no menu. The preview provider is kept but never called: the toolkit shows no previews.
// identifier, previewProvider, actionProvider answer what it was made with.
#include "platform/runtime/Send.h"

Class UIContextMenuConfigurationClass();
