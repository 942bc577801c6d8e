// Layout and return codes of the sheet demonstration (fake_sheet_demo), for
// the test that drives it through a real X server.
#ifndef TESTS_FAKES_SHEET_DEMO_H
#define TESTS_FAKES_SHEET_DEMO_H

enum {
  DEMO_FRAME_WIDTH = 640,
  DEMO_FRAME_HEIGHT = 480,
  // The sheet.
  DEMO_SHEET_X1 = 40,
  DEMO_SHEET_Y1 = 40,
  DEMO_SHEET_X2 = 600,
  DEMO_SHEET_Y2 = 440,
  // The register: tab row from y1, bar_height high; page down to y2.
  DEMO_REGISTER_X1 = 60,
  DEMO_REGISTER_Y1 = 80,
  DEMO_REGISTER_X2 = 580,
  DEMO_REGISTER_Y2 = 300,
  DEMO_REGISTER_BAR = 24,
  // Its three tabs (x ranges) and their ids.
  DEMO_TAB1_X1 = 70,
  DEMO_TAB1_X2 = 170,
  DEMO_TAB2_X1 = 175,
  DEMO_TAB2_X2 = 275,
  DEMO_TAB3_X1 = 280,
  DEMO_TAB3_X2 = 380,
  DEMO_TAB1_ID = 11,
  DEMO_TAB2_ID = 12,
  DEMO_TAB3_ID = 13,
  // The escape area, filled with DEMO_MARK_RGB by the demo.
  DEMO_ESCAPE_X1 = 80,
  DEMO_ESCAPE_Y1 = 320,
  DEMO_ESCAPE_X2 = 200,
  DEMO_ESCAPE_Y2 = 380,
  DEMO_ESCAPE_CODE = 21,
  DEMO_MARK_RGB = 0x0080FF,
  // The float field (base line) and the buttons (top left corners).
  DEMO_FLOAT_X = 380,
  DEMO_FLOAT_Y = 350,
  DEMO_OK_X = 440,
  DEMO_OK_Y = 395,
  DEMO_CANCEL_X = 510,
  DEMO_CANCEL_Y = 395,
  DEMO_OK_CODE = 31,
  DEMO_CANCEL_CODE = 32
};

#endif
