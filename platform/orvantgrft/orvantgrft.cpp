#include "platform/orvantgrft/orvantgrft.h"
