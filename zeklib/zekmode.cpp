#include "zeklib/zekmode.h"

int Refresh_Mode = 0;
