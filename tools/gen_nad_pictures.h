// Pictures of the national-annex pages, drawn by gen_nad into DATA/NAD.
#ifndef TOOLS_GEN_NAD_PICTURES_H
#define TOOLS_GEN_NAD_PICTURES_H

#include <string>
#include <vector>

struct Rgb {
  int r, g, b;
};

struct Canvas {
  int width, height;
  std::vector<Rgb> pixels;
};

// 24-bit BMP of the canvas; 1 when written.
int Write_Bmp(const std::string &path, const Canvas *c);

// The function pictures of the EN 1992 page, the EN 1990 factor tables and
// the EN 1995 pieces, written into the folder nad; 1 when all were written.
int Write_NAD_Page_Pictures(const std::string &nad);

#endif
