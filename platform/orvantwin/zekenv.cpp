#include "platform/orvantwin/orvantwin.h"
