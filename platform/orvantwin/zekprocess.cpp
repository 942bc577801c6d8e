// Sleep and process start (filled in with the process layer).
#include "platform/orvantwin/orvantwin.h"
