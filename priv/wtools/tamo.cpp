#include "priv/wtools/tamo.h"
