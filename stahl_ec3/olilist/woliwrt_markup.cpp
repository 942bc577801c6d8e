// Inline line and rectangle markup of a text line, and one-symbol graphic
// blocks of the list's symbol font.
#include "stahl_ec3/olilist/woliwrt_markup.h"

#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"

// Writes list control text straight into the document stream. The inline functions add ╬L and ╬R
// records to the current text line, and heights passed to them are first clamped to 0..1. The
// symbol functions write a whole #SHOWGRAFIC block between a common head and end. The folder set
// by Set_Symbol_Font_Folder is kept here and read by Print_Symbol_From_Folder at each call; the
// framed variant does not use it.
char Symbol_Font_Folder[SYMBOL_FOLDER_SIZE] = "";

namespace {

// Heights and bounds of the markup are fractions of the line.
double Fraction(double value) {
  if (value < 0.0) return 0.0;
  if (value > 1.0) return 1.0;
  return value;
}

// The fallback to 0 happens before the flag is added, so colour 70 with the flag gives 3840 and
// colour 5 with it gives 3845.
int Box_Colour(int flag, int colour) {
  return (colour > INLINE_BOX_COLOURS ? 0 : colour) + (flag ? INLINE_BOX_FLAG : 0);
}

// The head of a one-symbol block: no captions, the window w × h.
void Write_Symbol_Head(FILE *document, double width, double height) {
  Fprintf_Checked(document, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Fprintf_Checked(document, "-1\n");
  Fprintf_Checked(document, "0 %.1lf 0 %.1lf\n", width, height);
}

void Write_Symbol_End(FILE *document) {
  Fprintf_Checked(document, "-1\n");
  OLI_setYPositionCM(document, 1, -0.3f);
}

} // namespace

void Write_Inline_Line(FILE *document, double a, double b, double c, double d) {
  Fprintf_Checked(document, " ╬{╬L 0 %f %f %f %f } ", a, b, Fraction(c), Fraction(d));
}

void Write_Inline_Rule(FILE *document, double h) {
  h = Fraction(h);
  Fprintf_Checked(document, " ╬{╬L 0 -1 -1 %f %f }", h, h);
}

void Write_Inline_Double_Rule(FILE *document, double h) {
  h = Fraction(h);
  // Only the middle height is clamped, before the offset, so the two rules stay 0.2 apart: 0.5
  // gives 0.4 and 0.6.
  Fprintf_Checked(document, " ╬{╬L 0 -1 -1 %f %f } ", h - 0.1, h - 0.1);
  Fprintf_Checked(document, " ╬{╬L 0 -1 -1 %f %f } ", h + 0.1, h + 0.1);
}

void Write_Inline_Box(FILE *document, int flag, int colour, double a, double b, double c,
                      double d) {
  c = Fraction(c);
  d = Fraction(d);
  // The smaller height goes out first, so c and d may come in either order.
  Fprintf_Checked(document, " ╬{╬R %d %f %f %f %f } ", Box_Colour(flag, colour), a, b,
                  c < d ? c : d, c < d ? d : c);
}

void Write_Inline_Full_Box(FILE *document, int flag, int colour) {
  Fprintf_Checked(document, " ╬{╬R %d -1 -1 -1 -1} ", Box_Colour(flag, colour));
}

void Set_Symbol_Font_Folder(const char *folder) {
  Copy_Text_Bounded(Symbol_Font_Folder, folder ? folder : "", sizeof Symbol_Font_Folder);
}

void Print_Symbol_From_Folder(FILE *document, double width, double height, const char *name) {
  if (!document) return;
  Write_Symbol_Head(document, width, height);
  // Folder and name are joined without a separator, so the folder has to end with its own.
  Fprintf_Checked(document, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, Symbol_Font_Folder,
                  name ? name : "");
  Write_Symbol_End(document);
}

void Print_Symbol_Framed(FILE *document, double width, double height, const char *name) {
  if (!document) return;
  Write_Symbol_Head(document, width, height);
  Fprintf_Checked(document, " 27 0 %.1lf %%FONT%%\\%s\n", height, name ? name : "");
  // Each segment starts where the last one ended, so the frame closes at the origin.
  Fprintf_Checked(document, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
  Fprintf_Checked(document, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
  Fprintf_Checked(document, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
  Fprintf_Checked(document, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
  Write_Symbol_End(document);
}
