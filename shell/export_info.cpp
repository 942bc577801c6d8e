// The import log of the position.
#include "shell/export_info.h"
