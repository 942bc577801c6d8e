// The start-up both programs share.
#include "shell/progstart/progstart.h"

#include <clocale>
#include <xmmintrin.h>

#include "nad/nad_version.h"
#include "priv/wtools/tamo.h"
#include "stahl_ec3/olilist/olitext.h"
#include "widgets/message_slots.h"

void Init_Number_Environment(void) {
  _mm_setcsr(_mm_getcsr() | 0x8040);
  setlocale(LC_ALL, "C");
}

void Init_Program_Output(void) {
  Init_Stdio_And_Mouse_Wheel();
  Install_Message_Output();
  // The utility library reads the program's VERSION text through the annex module above it.
  Version_Text_Reader = Read_Version_Text;
}
