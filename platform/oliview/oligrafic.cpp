#include "platform/oliview/oligrafic.h"
