#include "stahl_ec3/olitext.h"
