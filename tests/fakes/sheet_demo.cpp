// Demonstration of a prop sheet in the frame window: a register of three
// tabs, an escape area, a float field, OK (the default button) and cancel.
// Usage: fake_sheet_demo MARKER [LOG]. Closing the frame writes "closed"
// into MARKER and ends with 0; LOG gets the back end's name and then every
// result of Edit_Prop_Sheet a line. OK keeps the sheet open; cancel ends
// the demo with 0.
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>

#include "fakes/sheet_demo.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

namespace {

const char *Marker_Path = nullptr;
FILE *Log = nullptr;

void Log_Line(const char *format, int value) {
  if (!Log) return;
  fprintf(Log, format, value);
  fflush(Log);
}

// The register draws blank tabs; their labels are the caller's.
void Draw_Labels(void) {
  static const char *const labels[3] = {"Geometrie", "Werkstoff", "Lasten"};
  const int x1[3] = {DEMO_TAB1_X1, DEMO_TAB2_X1, DEMO_TAB3_X1};
  const int x2[3] = {DEMO_TAB1_X2, DEMO_TAB2_X2, DEMO_TAB3_X2};
  pxFgc(ZEK_ENV_TEXT);
  pxSFnt(ZEK_FONT_NORMAL);
  for (int i = 0; i < 3; ++i)
    pxBTxt(x1[i], DEMO_REGISTER_Y1, x2[i], DEMO_REGISTER_Y1 + DEMO_REGISTER_BAR, labels[i], -1,
           ZEK_TEXT_CENTRED);
  pxRTxt(DEMO_FLOAT_X - 10, DEMO_FLOAT_Y, "Blechdicke t [mm]", -1, ZEK_TEXT_RIGHT_BASE);
  pxFlsh();
}

int Close_Demo(void) {
  FILE *marker = fopen(Marker_Path, "w");
  if (marker) {
    fputs("closed\n", marker);
    fclose(marker);
  }
  if (Log) fclose(Log);
  Log = nullptr;
  return ZEK_CLOSE_ALLOW;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: fake_sheet_demo MARKER [LOG]\n");
    return 2;
  }
  // A test that starts the demo and dies must not leave it running.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  Marker_Path = argv[1];
  if (argc > 2) Log = fopen(argv[2], "w");

  NPIXEL_X = DEMO_FRAME_WIDTH;
  NPIXEL_Y = DEMO_FRAME_HEIGHT;
  ZekSetFrameTitle("Zek - Demo");
  if (!Init_Grafik_Mode()) {
    fprintf(stderr, "fake_sheet_demo: no drawing surface\n");
    return 3;
  }
  if (Log) {
    fprintf(Log, "%s\n", Zek_Active_Backend()->name);
    fflush(Log);
  }
  ZekSetCloseFct(Close_Demo);
  Init_RFont();
  Init_Prop_Sheets();

  double value = 2.5;
  Define_Prop_Sheet(DEMO_SHEET_X1, DEMO_SHEET_Y1, DEMO_SHEET_X2, DEMO_SHEET_Y2, 1, 1,
                    "Anschluss - Eingabe", 16, ZEK_SHEET_MODAL);
  int tabs = Add_Register_to_PS(DEMO_REGISTER_X1, DEMO_REGISTER_Y1, DEMO_REGISTER_X2,
                                DEMO_REGISTER_Y2, DEMO_REGISTER_BAR);
  Add_Member_to_Register(tabs, DEMO_TAB1_X1, DEMO_TAB1_X2, 1, DEMO_TAB1_ID);
  Add_Member_to_Register(tabs, DEMO_TAB2_X1, DEMO_TAB2_X2, 1, DEMO_TAB2_ID);
  Add_Member_to_Register(tabs, DEMO_TAB3_X1, DEMO_TAB3_X2, 1, DEMO_TAB3_ID);
  Set_Selected_Register_Member(tabs, DEMO_TAB1_ID);
  Add_Escape_Area_to_PS(DEMO_ESCAPE_X1, DEMO_ESCAPE_Y1, DEMO_ESCAPE_X2, DEMO_ESCAPE_Y2, 1,
                        DEMO_ESCAPE_CODE);
  Add_Float_to_PS(DEMO_FLOAT_X, DEMO_FLOAT_Y, 10, "%.2f", 1, 10, &value);
  int ok = Add_Single_Button_to_PS(DEMO_OK_X, DEMO_OK_Y, ZEK_BUTTON_PUSH, DEMO_OK_CODE, 0,
                                   SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(DEMO_CANCEL_X, DEMO_CANCEL_Y, ZEK_BUTTON_PUSH, DEMO_CANCEL_CODE, 0,
                          SYMBOLIC_BREAK_RASTER, 0);
  Change_Action_State_PS(ok, 1);
  Activate_Prop_Sheet();

  // The escape area shows as a block of one colour, so that a reader of
  // the window can tell the frame's pixels arrived unchanged.
  pxFgc(ZEK_COLOR_RGB(DEMO_MARK_RGB >> 16, (DEMO_MARK_RGB >> 8) & 255, DEMO_MARK_RGB & 255));
  pxRect(DEMO_ESCAPE_X1, DEMO_ESCAPE_Y1, DEMO_ESCAPE_X2, DEMO_ESCAPE_Y2);
  Draw_Labels();

  int code = 0;
  for (;;) {
    code = Edit_Prop_Sheet();
    Log_Line("%d\n", code);
    if (code == DEMO_TAB1_ID || code == DEMO_TAB2_ID || code == DEMO_TAB3_ID) {
      Set_Selected_Register_Member(tabs, code);
      Draw_Labels();
    }
    if (code == DEMO_CANCEL_CODE || code == ZEK_EDIT_NO_SHEET) break;
  }
  Undefine_Prop_Sheet();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  if (Log) fclose(Log);
  return code == DEMO_CANCEL_CODE ? 0 : 1;
}
