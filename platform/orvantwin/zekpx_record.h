// Recording of the px calls, for tests of drawing code. Off by default;
// drawing is the same with it on. While it runs, every px call the program
// makes is kept as one text line: the name and the arguments, blank-separated
// ("pxTkLn 10 20 30 40 1"). Calls the library makes inside another px call
// (pxTri filling through pxFill, pxBTxt writing through pxText) are not kept
// again, and the queries (pxQFgc, pxQVwp, pxQTxX, pxQGTX, pxQCR) are not kept.
// Formats beyond the plain integers:
//   pxFill n x0 y0 x1 y1 ...        the corners as pairs
//   pxMask x1 y1 x2 y2 70 F8 .. 1   the mask bytes in hex (at most 64, then
//                                   "..."), then the mode; "null" for none
//   pxSUFA 8000 4000 ...            the 16 rows in hex
//   pxText x y "text" n             the n bytes (all for n < 0) in quotes,
//   pxBTxt x1 y1 x2 y2 "text" n f   null texts as null
//   Pop_RFont f, Push_RFont, pxSFnt f, pxDrawDIB "file" x1 y1 x2 y2 mode f
//   pxGBTt x1 y1 x2 y2 "text" f     the graphic text, all its bytes
//   pxChH h, pxExpF e, pxSpac s     doubles as "%g" (6 significant digits:
//   pxOrnt a b                      0.7, 12, 8.4, 3.14159)
#ifndef ORVANTWIN_ZEKPX_RECORD_H
#define ORVANTWIN_ZEKPX_RECORD_H

#include <string>
#include <vector>

// Empties the list and starts recording.
void Zek_Px_Record_Start(void);
// Stops recording; the list stays until the next start.
void Zek_Px_Record_Stop(void);
// 1 while recording runs.
int Zek_Px_Recording(void);
// The lines kept since the last start.
const std::vector<std::string> &Zek_Px_Recorded(void);

#endif
