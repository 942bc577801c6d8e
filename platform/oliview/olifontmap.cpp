// Bytes of the list font to Unicode: the platform's one glyph table (code
// page 850 with the list font's symbol bytes).
#include "platform/oliview/olitextrun.h"
#include "platform/orvantwin/zekfont.h"

unsigned int Oli_Glyph_Unicode(unsigned char byte) {
  return Zek_Glyph_Unicode(byte);
}
