// Inside our GUI library: the key translation and the pixel conversion of
// the X11 back end, kept apart from the window so that they can be checked
// without a display.
#ifndef ORVANTWIN_ZEKX11_H
#define ORVANTWIN_ZEKX11_H

// The library's key code (zekgui.h) of a keysym as XLookupString gives it
// (shift and the keyboard's levels already applied), with the X11 modifier
// state of the event (ShiftMask and ControlMask count, the others not): a
// code page 850 character, a control code, or 256 + scan code. 0 for keys
// that give no code (modifiers alone, dead keys, characters outside code
// page 850).
int Zek_X11_Key_Code(unsigned long keysym, unsigned int state);

// The code page 850 byte of a Latin-1 character (0xA0 .. 0xFF); ASCII
// stays as it is; 0 below 0x20, for DEL and for the C1 controls.
int Zek_Latin1_To_CP850(int latin1);

// The pixman format (a pixman_format_code_t) of the pixels of a TrueColor
// screen with that many bits a pixel (16, 24 or 32) and those masks of red,
// green and blue; 0 when pixman writes no such pixels.
unsigned int Zek_Screen_Pixman_Format(int bits_per_pixel, unsigned long red, unsigned long green,
                                      unsigned long blue);
// The frame's rectangle converted into the same rectangle of pixels: a
// buffer of that format as wide and high as the frame, stride bytes a row
// (a multiple of 4). 1 done; 0 without a frame or for a rectangle beyond it.
int Zek_Convert_Frame_Rect(unsigned int format, void *pixels, int stride, int x, int y, int width,
                           int height);

#endif
