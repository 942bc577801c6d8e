// Layout records of the output list, written through the installed print
// table, and the width of a text from the fixed metric table.
#include "platform/orvantgrft/orvantgrft.h"

#include <string>

#include "platform/orvantwin/font_metrics.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

const unsigned char MARKUP_LEAD = 0xCE;
const char BOOKMARK_OPEN = '\xAE';
const char BOOKMARK_CLOSE = '\xAF';

int Result_Of(int written) {
  return written < 0 ? -1 : 0;
}

} // namespace

int OLI_reserveSpaceCM(FILE *stream, float height) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#RESERVE\n%.6g\n", height));
}

int OLI_setYPositionCM(FILE *stream, int mode, float distance) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#YPOS\n%d %.6g\n", mode, distance));
}

int OLI_storeYPosition(FILE *stream, int slot) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#STOREY\n%d\n", slot));
}

int OLI_restoreYPosition(FILE *stream, int slot) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#RESTOREY\n%d\n", slot));
}

int OLI_setMarginsCM(FILE *stream, int mode, float left, float right) {
  if (!stream) return -1;
  return Result_Of(
      Zek_STDIO_FCT->fprintf_fct(stream, "#MARGINS\n%d %.6g %.6g\n", mode, left, right));
}

int OLI_pushMargins(FILE *stream) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#PUSHMARGINS\n"));
}

int OLI_popMargins(FILE *stream, unsigned int flags) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#POPMARGINS\n0x%x\n", flags));
}

int OLI_setFlags(FILE *stream, unsigned int flags) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#FLAGS\n0x%x\n", flags));
}

int OLI_setConvertionFlags(FILE *stream, unsigned int flags) {
  if (!stream) return -1;
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#CONVERSION\n0x%x\n", flags));
}

int OLI_setBookmark(FILE *stream, int style, const char *text) {
  if (!stream) return -1;
  // The closing frame byte and line ends would break the record: blanks.
  std::string shown = text ? text : "";
  for (char &c : shown)
    if (c == BOOKMARK_CLOSE || c == '\r' || c == '\n') c = ' ';
  return Result_Of(Zek_STDIO_FCT->fprintf_fct(stream, "#BOOKMARK\n%d %c%s%c\n", style,
                                              BOOKMARK_OPEN, shown.c_str(), BOOKMARK_CLOSE));
}

float MT_String_Length(const char *text) {
  if (!text) return 0.0f;
  long units = 0;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
  while (*p) {
    if (*p == MARKUP_LEAD) {
      ++p;
      if (*p == '{') {
        // Colour escape: everything up to and including the closing brace.
        while (*p && *p != '}') ++p;
        if (*p) ++p;
      } else if (*p) {
        ++p;
      }
      continue;
    }
    units += Font_Metric_Width(FONT_METRIC_REGULAR, *p);
    ++p;
  }
  return static_cast<float>(static_cast<double>(units) /
                            Font_Metric_Width(FONT_METRIC_REGULAR, '0'));
}
