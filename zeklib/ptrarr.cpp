#include "zeklib/ptrarr.h"
