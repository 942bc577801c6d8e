// Pictures of the list font: the symbol files that the graphic record 27
// names. The list writes "27 <x> <y> %FONT%\<name>.ocm"; %FONT% is the
// picture folder of the list font, which the viewer finds here.
//
// Format of a symbol file <name>.ocm: one graphic block of the output list
// as the drawing layer (woliplot) writes it, nothing before it:
//   #SHOWGRAFIC
//    0 0 0                 caption flags (captions are not drawn)
//    0 0 0
//   -1
//   0 <w> 0 <h>            the picture's box in cm, origin at the lower left
//    <records>             the graphic records of the list (lines, polygons,
//    ...                   rectangles, texts, colours, widths, dashes, groups)
//    -1
// Records are in centimetres of the box at its own size. The viewer scales
// the box uniformly into the window it is shown in (by the smaller of the
// two ratios, centred), so texts and arrow heads keep their shape; a picture
// made in the proportions of its window fills it exactly. A picture holds no
// record 27 of its own. Files are read whole, at most OLI_SYMBOL_MAX_BYTES,
// with at most OLI_SYMBOL_MAX_RECORDS records and a box of at most
// OLI_SYMBOL_MAX_CM a side.
//
// The picture folder is the folder FONT of the program folder EXEC
// (EXEC/FONT); without EXEC the viewer takes the one of the bundled
// environment, <program folder>/../share/trelix/env/EXEC/FONT.
#ifndef OLIVIEW_OLISYMBOL_H
#define OLIVIEW_OLISYMBOL_H

#include <cstdio>
#include <string>

#include "platform/oliview/olimodel.h"

enum {
  OLI_SYMBOL_MAX_BYTES = 256 * 1024,
  OLI_SYMBOL_MAX_RECORDS = 20000,
  OLI_SYMBOL_MAX_NAME = 64,
  OLI_SYMBOL_MAX_KNOWN = 512 // names one list may use
};
const double OLI_SYMBOL_MAX_CM = 100.0;

// A name from the list may name a file of the picture folder: not empty, at
// most OLI_SYMBOL_MAX_NAME bytes, no path separator, no "..", no control
// bytes.
int Oli_Symbol_Name_Allowed(const std::string &name);
// The file name of a symbol: the name with ".ocm" unless it ends in that
// suffix already (in any case, as written).
std::string Oli_Symbol_File_Name(const std::string &name);

// The picture folder: the one set here, else EXEC/FONT, else the bundled
// one. A null folder returns to the environment's.
void Oli_Set_Symbol_Folder(const char *folder);
std::string Oli_Symbol_Folder(void);

// Reads a symbol file into block (its graphic block). Problems are reported
// on the stream like those of a damaged list, each line beginning with
// "oliview: <file name>: ", and what can be read is kept. 0 when a drawing
// was read, 1 when the file holds none that can be drawn, -1 when it cannot
// be read (missing, no regular file, too large).
int Oli_Read_Symbol_File(const std::string &path, Oli_Block *block, FILE *report);

// Forgets the pictures read and the warnings given: called for every list.
void Oli_Reset_Symbols(void);
// The picture of a name, read from the picture folder on its first use in
// the list; null when the name is refused, has no file or no drawing. Each
// name is told once per list on the report stream: refused, missing or
// damaged.
const Oli_Block *Oli_Find_Symbol(const std::string &name, FILE *report);

#endif
