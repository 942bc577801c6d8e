// Picture-button pickers and the optical-check button.
#include "widgets/picture_pickers.h"

#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"
#include "widgets/optical_check_eye_bits.h"

int Row_Picker_Cursor_X = 0, Row_Picker_Cursor_Y = 0;
int Column_Picker_Cursor_X = 0, Column_Picker_Cursor_Y = 0;

namespace {

static_assert(Optical_Check_Eye_Width == EYE_RASTER_WIDTH &&
                  Optical_Check_Eye_Height == EYE_RASTER_HEIGHT,
              "the eye's rows fill the button raster");

// The eye's rows as the button's one-bit raster, most significant bit first.
struct Eye_Bits {
  unsigned char bits[EYE_RASTER_HEIGHT * EYE_RASTER_ROW_BYTES];
  Eye_Bits() {
    std::memset(bits, 0, sizeof bits);
    for (int y = 0; y < EYE_RASTER_HEIGHT; y++)
      for (int x = 0; x < EYE_RASTER_WIDTH; x++)
        if (Optical_Check_Eye_Rows[y][x] == '#')
          bits[y * EYE_RASTER_ROW_BYTES + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
  }
};
Eye_Bits Eye;

const char Optical_Check_Comment[] = "optische Kontrolle";

enum { KEY_GREY = 192 };

void Draw_Frame_Edges(int x1, int y1, int x2, int y2) {
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
}

int Title_Width(const char *title) {
  int extent[2] = {0, 0};
  pxQTxX(title, -1, 0, 0, extent, 0);
  return extent[1] - extent[0];
}

// The bold title: drawn twice, one pixel apart.
void Draw_Title(int x, int y, const char *title) {
  const int saved = pxQFgc(nullptr);
  pxFgc(ZEK_COLOR_RGB(0, 0, 0));
  pxText(x, y, title, -1);
  pxText(x + 1, y, title, -1);
  pxFgc(saved);
}

// A blank raster of w x h pixels: every row is the one zeroed row, so that
// the picture drawn beneath the button shows through.
Button_Raster Blank_Raster(int w, int h) {
  Button_Raster r;
  r.width = w;
  r.height = h;
  r.bytes_per_row = 0;
  r.bits = static_cast<unsigned char *>(
      Calloc_Or_Exit(static_cast<size_t>((w > 0 ? w : 0) + 7) / 8 + 1));
  return r;
}

// The sheet's rectangle moved onto the screen, and the zoom towards it
// from the anchor with half its size.
void Place_Sheet(const Picture_Button_Strip &s, int width, int height, int *x1, int *y1, int *x2,
                 int *y2) {
  *x1 = s.left;
  *y1 = s.top;
  *x2 = s.left + width;
  *y2 = s.top + height;
  Check_Prop_Sheet_Frames(x1, y1, x2, y2);
  pickers::Animate_Zoom_Rectangle(s.anchor_x, s.anchor_y, s.anchor_x + width / 2,
                                  s.anchor_y + height / 2, *x1, *y1, *x2, *y2);
}

// The buttons over the picture: frameless, ordinary, with their comments;
// then the strip drawn beneath them and taken as their pictures. The
// buttons' top left corners are (x + j dx, y + j dy).
void Add_Picture_Buttons(const Picture_Button_Strip &s, const Button_Raster *blank, int x, int y,
                         int dx, int dy, int *buttons, int px1, int py1, int px2, int py2) {
  for (int j = 0; j < s.count; j++) {
    buttons[j] =
        Add_Single_Button_to_PS(x + j * dx, y + j * dy, ZEK_BUTTON_PUSH, j + 1, 0, blank, 0);
    Change_Action_State_PS(buttons[j], 0);
    Reset_Button_Frame(buttons[j]);
    Set_Comment_to_Button_PS(buttons[j], s.comments ? s.comments[j] : nullptr);
  }
  if (s.picture)
    pxDrawTransparentDIB(s.picture, px1, py1, px2, py2, ZEK_DIB_STRETCH, 0, KEY_GREY, KEY_GREY,
                         KEY_GREY);
  for (int j = 0; j < s.count; j++) Snap_Colored_Layout_of_Single_Button(buttons[j]);
}

// Esc or a click anywhere but on a button ends the popup with 99; the
// pointer starts at the remembered offset (or the default, remembered
// now), and where the user leaves it is remembered for the next call.
int Run_Picker(int x1, int y1, int x2, int y2, int count, int default_x, int default_y,
               int *cursor_x, int *cursor_y) {
  Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, PICKER_ESCAPED);
  Set_ClickOutsideEvent_to_PS(PICKER_ESCAPED);
  if (*cursor_x == 0 && *cursor_y == 0) {
    *cursor_x = default_x;
    *cursor_y = default_y;
  }
  msStCu(x1 + *cursor_x, y1 + *cursor_y);
  Activate_Prop_Sheet();
  int code = Edit_Prop_Sheet();
  // Takes the release of the click that ended the sheet, so that it does
  // not reach the sheet beneath; after Esc no button is held to wait for.
  int mx = 0, my = 0;
  if (msStat(nullptr, nullptr, nullptr) & 1) GetZekMessage(ZEK_MSG_BUTTON_UP, nullptr);
  msStat(&mx, &my, nullptr);
  *cursor_x = mx - x1;
  *cursor_y = my - y1;
  Undefine_Prop_Sheet();
  if (code == count + 1) code = PICKER_EXTRA;
  return code;
}

} // namespace

const Button_Raster Optical_Check_Eye_Raster = {EYE_RASTER_WIDTH, EYE_RASTER_HEIGHT,
                                                EYE_RASTER_ROW_BYTES, Eye.bits};

namespace pickers {

void Animate_Zoom_Rectangle(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2) {
  const int saved_colour = pxQFgc(nullptr);
  pxFgc(1);
  pxSBop(ZEK_BOP_XOR);
  for (int i = 0; i <= 6; i++) {
    const float t = static_cast<float>(i) / 6.0f;
    const int a = static_cast<int>(static_cast<float>(x1) + t * static_cast<float>(tx1 - x1));
    const int b = static_cast<int>(static_cast<float>(y1) + t * static_cast<float>(ty1 - y1));
    const int c = static_cast<int>(static_cast<float>(x2) + t * static_cast<float>(tx2 - x2));
    const int d = static_cast<int>(static_cast<float>(y2) + t * static_cast<float>(ty2 - y2));
    Draw_Frame_Edges(a, b, c, d);
    pxFlsh();
    ZekSleep(10);
    Draw_Frame_Edges(a, b, c, d);
  }
  pxFgc(saved_colour);
  pxSBop(ZEK_BOP_COPY);
}

} // namespace pickers

int Pick_Picture_Button_Row(Picture_Button_Strip strip) {
  const char *title = strip.title ? strip.title : "";
  const int n = strip.count > 0 ? strip.count : 0, bw = strip.button_width,
            bh = strip.button_height;
  Pop_RFont(ZEK_FONT_FIXED);
  const int h = RFONT_HEIGHT, tw = Title_Width(title);
  int width = n * bw + 5 * (n - 1) + 16;
  int title_x, buttons_x, cursor_x;
  if (tw > width) {
    const int c = tw - n * (bw + 5) + 21;
    title_x = 8;
    buttons_x = c / 2 - 1;
    cursor_x = c / 2 + bw / 2;
    width = tw + 16;
  } else {
    buttons_x = 7;
    cursor_x = 8 + bw / 2;
    title_x = (width - tw) / 2;
  }
  int x1, y1, x2, y2;
  Place_Sheet(strip, width, h + bh + 20, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, ZEK_SHEET_POPUP);
  Draw_Title(x1 + title_x, y1 + h + 6, title);
  Button_Raster blank = Blank_Raster(bw, bh);
  int *buttons = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * static_cast<size_t>(n + 1)));
  strip.count = n;
  Add_Picture_Buttons(strip, &blank, x1 + buttons_x, y1 + h + 12, bw + 5, 0, buttons,
                      x1 + buttons_x + 1, y1 + h + 13, x1 + buttons_x + n * (bw + 5) + 1,
                      y1 + h + 12 + bh + 1);
  const int code = Run_Picker(x1, y1, x2, y2, n, cursor_x, bh / 2 + h + 12, &Row_Picker_Cursor_X,
                              &Row_Picker_Cursor_Y);
  Mem_Free_Null(reinterpret_cast<void **>(&blank.bits));
  Mem_Free_Null(reinterpret_cast<void **>(&buttons));
  Push_RFont();
  return code;
}

int Pick_Picture_Button_Column(Picture_Button_Strip strip) {
  const char *title = strip.title ? strip.title : "";
  const int n = strip.count > 0 ? strip.count : 0, bw = strip.button_width,
            bh = strip.button_height;
  Pop_RFont(ZEK_FONT_FIXED);
  const int h = RFONT_HEIGHT, tw = Title_Width(title);
  int width = bw + 16;
  if (tw + 16 > width) width = tw + 16;
  for (int j = 0; j < n; j++) {
    const char *comment = strip.comments && strip.comments[j] ? strip.comments[j] : "";
    const int w = bw + Title_Width(comment) + 21;
    if (w > width) width = w;
  }
  int x1, y1, x2, y2;
  Place_Sheet(strip, width, h + n * (bh + 5) + 15, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, ZEK_SHEET_POPUP);
  Draw_Title(x1 + 8, y1 + h + 6, title);
  const int column_x = width - bw - 8;
  for (int j = 0; j < n; j++)
    if (strip.comments && strip.comments[j]) {
      const int saved = pxQFgc(nullptr);
      pxFgc(ZEK_COLOR_RGB(0, 0, 0));
      pxText(x1 + 8, y1 + h + 12 + j * (bh + 5) + (bh + h) / 2 + 1, strip.comments[j], -1);
      pxFgc(saved);
    }
  Button_Raster blank = Blank_Raster(bw, bh);
  int *buttons = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * static_cast<size_t>(n + 1)));
  strip.count = n;
  Add_Picture_Buttons(strip, &blank, x1 + column_x, y1 + h + 12, 0, bh + 5, buttons,
                      x1 + width - bw - 7, y1 + h + 13, x1 + width - 7,
                      y1 + h + 12 + n * (bh + 5) + 1);
  const int code = Run_Picker(x1, y1, x2, y2, n, bw / 2 + 8, bh / 2 + h + 12,
                              &Column_Picker_Cursor_X, &Column_Picker_Cursor_Y);
  Mem_Free_Null(reinterpret_cast<void **>(&blank.bits));
  Mem_Free_Null(reinterpret_cast<void **>(&buttons));
  Push_RFont();
  return code;
}

int Add_Optical_Check_Button(int x, int y, int number) {
  const int button =
      Add_Single_Button_to_PS(x, y, ZEK_BUTTON_PUSH, number, 0, &Optical_Check_Eye_Raster, 0);
  Reset_Button_Frame(button);
  Set_Comment_to_Button_PS(button, Optical_Check_Comment);
  return button;
}
