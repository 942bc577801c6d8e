#include "platform/oliview/oliview.h"
