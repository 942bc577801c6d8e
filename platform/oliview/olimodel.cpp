#include "platform/oliview/olimodel.h"
