// The end of the session when memory runs out: the fixed message, then the
// program stops with exit code 0.
#include "zeklib/zekalloc.h"

#include <cstdio>
#include <cstdlib>

#include "platform/orvantwin/orvantwin.h"

void Abort_Out_Of_Memory(void) {
  Init_Message();
  Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
  Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
  Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
  Draw_Message();
  // What the streams still hold is written before the end.
  fflush(nullptr);
  exit(0);
}
