#include "tests/support/UniqueNames.h"
