// Key translation of the X11 back end: keysyms and modifier state to the
// library's key codes, characters as code page 850 bytes.
#include "platform/orvantwin/zekx11.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include "platform/orvantwin/zekgui.h"

namespace {

// Code page 850 bytes of the Latin-1 characters 0xA0 .. 0xFF.
const unsigned char Latin1_CP850[96] = {
    0xFF, 0xAD, 0xBD, 0x9C, 0xCF, 0xBE, 0xDD, 0xF5, 0xF9, 0xB8, 0xA6, 0xAE, 0xAA, 0xF0, 0xA9, 0xEE,
    0xF8, 0xF1, 0xFD, 0xFC, 0xEF, 0xE6, 0xF4, 0xFA, 0xF7, 0xFB, 0xA7, 0xAF, 0xAC, 0xAB, 0xF3, 0xA8,
    0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80, 0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8,
    0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0x9E, 0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1,
    0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,
    0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xF6, 0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98};

// Keys that give 256 + scan code, plain and with Ctrl (0: as plain).
struct Special_Key {
  unsigned long keysym;
  int code;
  int ctrl_code;
};
// The rows are searched in order and the first match wins. The keypad has rows of its own because
// X11 gives its keys separate keysyms. Enter, Escape and Backspace need rows as well: their
// keysyms lie above 0xFF and would otherwise be dropped as characters outside Latin-1. The last
// eight rows return plain ASCII characters instead of key constants.
const Special_Key Special_Keys[] = {{XK_Home, ZEK_KEY_HOME, ZEK_KEY_CTRL_HOME},
                                    {XK_KP_Home, ZEK_KEY_HOME, ZEK_KEY_CTRL_HOME},
                                    {XK_End, ZEK_KEY_END, ZEK_KEY_CTRL_END},
                                    {XK_KP_End, ZEK_KEY_END, ZEK_KEY_CTRL_END},
                                    {XK_Prior, ZEK_KEY_PGUP, ZEK_KEY_CTRL_PGUP},
                                    {XK_KP_Prior, ZEK_KEY_PGUP, ZEK_KEY_CTRL_PGUP},
                                    {XK_Next, ZEK_KEY_PGDN, ZEK_KEY_CTRL_PGDN},
                                    {XK_KP_Next, ZEK_KEY_PGDN, ZEK_KEY_CTRL_PGDN},
                                    {XK_Left, ZEK_KEY_LEFT, ZEK_KEY_CTRL_LEFT},
                                    {XK_KP_Left, ZEK_KEY_LEFT, ZEK_KEY_CTRL_LEFT},
                                    {XK_Right, ZEK_KEY_RIGHT, ZEK_KEY_CTRL_RIGHT},
                                    {XK_KP_Right, ZEK_KEY_RIGHT, ZEK_KEY_CTRL_RIGHT},
                                    {XK_Up, ZEK_KEY_UP, 0},
                                    {XK_KP_Up, ZEK_KEY_UP, 0},
                                    {XK_Down, ZEK_KEY_DOWN, 0},
                                    {XK_KP_Down, ZEK_KEY_DOWN, 0},
                                    {XK_Insert, ZEK_KEY_INSERT, 0},
                                    {XK_KP_Insert, ZEK_KEY_INSERT, 0},
                                    {XK_Delete, ZEK_KEY_DELETE, 0},
                                    {XK_KP_Delete, ZEK_KEY_DELETE, 0},
                                    {XK_ISO_Left_Tab, ZEK_KEY_SHIFT_TAB, 0},
                                    {XK_Return, ZEK_KEY_ENTER, 0},
                                    {XK_KP_Enter, ZEK_KEY_ENTER, 0},
                                    {XK_Escape, ZEK_KEY_ESC, 0},
                                    {XK_BackSpace, ZEK_KEY_BACKSPACE, 0},
                                    {XK_F1, ZEK_KEY_F1, 0},
                                    {XK_F2, ZEK_KEY_F2, 0},
                                    {XK_F3, ZEK_KEY_F3, 0},
                                    {XK_F4, ZEK_KEY_F4, 0},
                                    {XK_F5, ZEK_KEY_F5, 0},
                                    {XK_F6, ZEK_KEY_F6, 0},
                                    {XK_F7, ZEK_KEY_F7, 0},
                                    {XK_F8, ZEK_KEY_F8, 0},
                                    {XK_F9, ZEK_KEY_F9, 0},
                                    {XK_F10, ZEK_KEY_F10, 0},
                                    {XK_KP_Space, ' ', 0},
                                    {XK_KP_Multiply, '*', 0},
                                    {XK_KP_Add, '+', 0},
                                    {XK_KP_Separator, ',', 0},
                                    {XK_KP_Subtract, '-', 0},
                                    {XK_KP_Decimal, '.', 0},
                                    {XK_KP_Divide, '/', 0},
                                    {XK_KP_Equal, '=', 0}};

} // namespace

// The result 0 always means that there is no character, so callers can test for it.
int Zek_Latin1_To_CP850(int latin1) {
  if (latin1 >= 0x20 && latin1 < 0x7F) return latin1;
  // The range check keeps the index within the 96 entries: 0xA0 reads entry 0, 0xE9 entry 73 and
  // 0xFF entry 95.
  if (latin1 >= 0xA0 && latin1 <= 0xFF) return Latin1_CP850[latin1 - 0xA0];
  return 0;
}

// The stages run from special to general: Tab, the table, the keypad digits, then characters. The
// first stage that knows the keysym decides, and whatever none of them knows ends as 0.
int Zek_X11_Key_Code(unsigned long keysym, unsigned int state) {
  bool ctrl = (state & ControlMask) != 0;
  // Tab is handled ahead of the table because its code depends on Shift, which the table has no
  // column for. Ctrl makes no difference here.
  if (keysym == XK_Tab || keysym == XK_KP_Tab)
    return (state & ShiftMask) ? ZEK_KEY_SHIFT_TAB : ZEK_KEY_TAB;
  for (const Special_Key &key : Special_Keys) {
    if (key.keysym != keysym) continue;
    // With Ctrl held, a row whose ctrl_code is 0 still gives its plain code, so Ctrl+Up returns
    // the same as Up.
    return ctrl && key.ctrl_code ? key.ctrl_code : key.code;
  }
  // The ten keypad digit keysyms are consecutive, so the distance from XK_KP_0 is the digit. Ctrl
  // is ignored for them.
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return '0' + int(keysym - XK_KP_0);
  // Characters: Latin-1 keysyms equal their code; Unicode keysyms carry
  // 0x1000000 above theirs.
  unsigned long character = keysym;
  // Only the Unicode keysyms of the first 256 characters are reduced: 0x10000E9 becomes 0xE9.
  // Higher ones keep their large value and fail the next test.
  if (keysym >= 0x1000000 && keysym <= 0x10000FF) character = keysym - 0x1000000;
  // Modifier keys, dead keys and function keys without a row also end here, since their keysyms
  // are far above 0xFF.
  if (character > 0xFF) return 0;
  if (ctrl) {
    // Both cases are accepted because Shift or Caps Lock has already been applied to the keysym.
    // Ctrl+C gives 'c' - 'a' + 1 = 3, and so does Ctrl+Shift+C.
    if (character >= 'a' && character <= 'z') return int(character - 'a') + 1;
    if (character >= 'A' && character <= 'Z') return int(character - 'A') + 1;
    // Ctrl with any other character, such as a digit, gives no code instead of the bare character.
    return 0;
  }
  return Zek_Latin1_To_CP850(int(character));
}
