#include "zeklib/zekmode.h"

int Refresh_Mode = 0;
int Import_Mode = 0;
