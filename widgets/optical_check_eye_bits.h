// The eye of the optical-check button, 35 x 20 px, '#' a set (black) bit:
// the button's one-bit raster and the data folder's "optical_check_eye.bmp"
// are both made from these rows.
#ifndef WIDGETS_OPTICAL_CHECK_EYE_BITS_H
#define WIDGETS_OPTICAL_CHECK_EYE_BITS_H

inline constexpr int Optical_Check_Eye_Width = 35, Optical_Check_Eye_Height = 20;

inline constexpr const char *Optical_Check_Eye_Rows[Optical_Check_Eye_Height] = {
    "                                   ", "                                   ",
    "              #######              ", "           #############           ",
    "        ######       ######        ", "       ####    #####    ####       ",
    "     ###     ###   ###     ###     ", "    ###      ##     ##      ###    ",
    "   ##       ##  ###  ##       ##   ", "  ##        ## ##### ##        ##  ",
    "  ##        ## ##### ##        ##  ", "   ##       ##  ###  ##       ##   ",
    "    ###      ##     ##      ###    ", "     ###     ###   ###     ###     ",
    "       ####    #####    ####       ", "        ######       ######        ",
    "           #############           ", "              #######              ",
    "                                   ", "                                   ",
};

#endif
