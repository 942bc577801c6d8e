#include "widgets/zektools.h"
