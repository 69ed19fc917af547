#pragma once
// How the pages keep their rows: the specifier list of a bundle resource, loaded once into the
// pane framework's storage and kept there until the framework empties it (reloadSpecifiers).
#include "platform/runtime/Send.h"

namespace lumiqa {

// `page`'s stored list, after loading the list `name` into the storage when it is empty.
id loadSpecifiersOnce(id page, const char* name);

} // namespace lumiqa
