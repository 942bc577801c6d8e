// Further routines of the national-annex catalogue: active code, flags,
// record getters and the "DIN 1055-(4+5)" wind and snow values.
#include "nad/nad_catalogue.h"

#include <cstdio>

#include "nad/nad_app.h"
#include "nad/nad_ec1.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"

// Row of flag 17, drawn for indices beyond the picture.
static const int FALLBACK_FLAG_Y = 17 * NAD_FLAG_STEP;

int Get_Active_NAD_Code(void) {
  Scan_Application_Definitions();
  Choose_Default_NAD_Set();
  return Active_NAD_Code;
}

// One flag picture: 26 x 19 pixels from row source_y of the flag bitmap,
// the paper colour of the bitmap left out.
static void Draw_Flag_Picture(int source_y, int x1, int y1, int x2, int y2, int mode) {
  const char *data = ZekGetEnv("DATA");
  if (!data) return;
  char path[1024];
  const int n = std::snprintf(path, sizeof path, "%s\\NAD\\EuroFlags.bmp", data);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return;
  pxDrawPartialTransparentDIB(path, 0, source_y, 25, source_y + NAD_FLAG_STEP - 1, x1, y1, x2, y2,
                              mode, -1, 255, 251, 240);
}

void Draw_NAD_Code_Flag(int code, int x, int y) {
  Draw_Flag_Picture(NAD_FLAG_STEP * code, x, y, x + 24, y + 18, ZEK_DIB_STRETCH);
}

void Draw_NAD_Flag(int x, int y) {
  Draw_NAD_Code_Flag(Active_NAD_Code, x, y);
}

void Draw_Active_NAD_Flag(int x, int y) {
  Draw_NAD_Flag(x, y);
}

void Draw_EuroFlag(int x1, int y1, int x2, int y2, int mode, int index) {
  // A negative index would read above the bitmap: it takes the fallback too.
  const int source_y =
      index >= 0 && index <= NAD_FLAG_LAST_ROW ? NAD_FLAG_STEP * index : FALLBACK_FLAG_Y;
  Draw_Flag_Picture(source_y, x1, y1, x2, y2, mode);
}

NAD_EC0_Record *Get_NAD_EC0_Record(void) {
  Ensure_Active_NAD(1);
  return &Active_NAD_Set.ec0;
}

NAD_EC1_Tables *Get_NAD_EC1_Tables(void) {
  Ensure_Active_NAD(1);
  return &Active_NAD_Set.ec1;
}

NAD_EC5_Record *Get_NAD_EC5_Record(void) {
  Ensure_Active_NAD(1);
  return &Active_NAD_Set.ec5;
}

NAD_EC6_Record *Get_NAD_EC6_Record(void) {
  Ensure_Active_NAD(1);
  return &Active_NAD_Set.ec6;
}

int Load_DIN_1055_Wind_Snow_Values(void) {
  return Load_NAD_EC1_Values(0, "DIN 1055-(4+5)", &Active_NAD_Set.ec1);
}
