#include "platform/oliview/olitextrun.h"
