// Tables of standard round tubes and the index routines over them.
#include "orvantextr/tube_names.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Holds the standard wall thicknesses and, for each outer diameter, the inclusive range of
// thicknesses that go with it. The rows refer to thicknesses by position, so inserting or removing
// a text shifts the meaning of the ranges behind it. A thickness index is either absolute,
// counting from the start of this table, or relative, counting from the row's first; the two
// routines below convert from one to the other by subtracting that first.
const char Tube_Thickness_Texts[TUBE_THICKNESS_COUNT][5] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2",
    " 3.6", " 4.0", " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0",
    "11.0", "12.5", "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0",
    "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0"};

// For example 1016.0 with 12 to 32 allows 4.5 to 40.0 mm; no last may exceed 37, the final
// thickness index.
const Tube_Diameter_Row Tube_Diameter_Table[TUBE_DIAMETER_COUNT] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},
    {"  19.0", 0, 13},  {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},
    {"  26.9", 0, 16},  {"  30.0", 0, 16},  {"  31.8", 0, 17},  {"  33.7", 0, 17},
    {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},  {"  48.3", 1, 21},
    {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},
    {"  82.5", 3, 26},  {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},
    {" 114.3", 5, 30},  {" 127.0", 5, 31},  {" 133.0", 5, 31},  {" 139.7", 5, 32},
    {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},  {" 177.8", 8, 35},
    {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37},
    {" 457.0", 10, 37}, {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37},
    {" 660.0", 12, 37}, {" 711.0", 12, 30}, {" 762.0", 12, 31}, {" 813.0", 12, 32},
    {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32}};

void Clamp_Tube_Indices(int32_t *diameter, int32_t *thickness, int32_t *relative) {
  if (diameter == nullptr || thickness == nullptr) return;
  if (*diameter < 0) *diameter = 0;
  if (*diameter > TUBE_DIAMETER_COUNT - 1) *diameter = TUBE_DIAMETER_COUNT - 1;
  // The diameter must be within the table before its row is read, and the row then sets the
  // thickness limits: indices 60 and 2 become 54 and 12, with relative 0.
  const Tube_Diameter_Row &row = Tube_Diameter_Table[*diameter];
  if (*thickness < row.first) *thickness = row.first;
  if (*thickness > row.last) *thickness = row.last;
  if (relative != nullptr) *relative = *thickness - row.first;
}

int Parse_Tube_Profile_Name(const char *name, int32_t *diameter, int32_t *relative,
                            int32_t *absolute) {
  // The diameter can be found without the thickness: "R42.4X65" gives diameter 13, both thickness
  // indices -1 and the result 0.
  int32_t d = -1, r = -1, a = -1;
  int result = 0;
  if (name != nullptr && name[0] == 'R') {
    char copy[100];
    snprintf(copy, sizeof(copy), "%s", name);
    // With the R and each X blanked, sscanf reads two plain numbers: "R42.4X2.6" becomes " 42.4
    // 2.6" and gives diameter 13, absolute 7 and relative 6.
    copy[0] = ' ';
    for (char *p = copy; *p; ++p)
      if (*p == 'X') *p = ' ';
    float outer = 0.0f, wall = 0.0f;
    if (sscanf(copy, "%f%f", &outer, &wall) == 2) {
      for (int32_t i = 0; i < TUBE_DIAMETER_COUNT && d < 0; ++i)
        if (fabs(atof(Tube_Diameter_Table[i].diameter) - outer) < 0.01) d = i;
      if (d >= 0) {
        const Tube_Diameter_Row &row = Tube_Diameter_Table[d];
        // Only the row's own range is searched, so a standard thickness that this diameter does
        // not come with counts as not found.
        for (int32_t t = row.first; t <= row.last && a < 0; ++t)
          if (fabs(atof(Tube_Thickness_Texts[t]) - wall) < 0.01) a = t;
        if (a >= 0) {
          r = a - row.first;
          result = 1;
        }
      }
    }
  }
  // Written on failure too, so a caller never keeps indices from an earlier name; each pointer may
  // be null.
  if (diameter) *diameter = d;
  if (relative) *relative = r;
  if (absolute) *absolute = a;
  return result;
}
