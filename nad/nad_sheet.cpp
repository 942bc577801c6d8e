// Frame of the national-annex editor pages and output tables.
#include "nad/nad_sheet.h"

#include <cstdarg>
#include <cstring>

#include "nad/nad_app.h"
#include "nad/nad_sets.h"
#include "nad/nad_standards.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/zekgui.h"
#include "widgets/textconv.h"
#include "widgets/viewarea.h"

// Builds the editor pages from rows, headings and input fields on a scrollable view area, and
// writes the matching tables as text into an output list. On the page side,
// Prepare_NAD_Sheet_State has to run first, because the drawing functions take their colours,
// fonts and enabled flag from the sheet state. The row and heading functions return the y at which
// the caller goes on, so a page is laid out by passing that value along. On the output side,
// Begin_NAD_Output_Table leaves a table open for rows until End_NAD_Output_Table closes it.
enum { SHEET_HEADING_FONT = 0x11000, SHEET_NORMAL_FONT = 4096, SHEET_SMALL_FONT = 4098 };

// Splits the packed colour into its bytes: 0xCDFEF4 gives red 205, green 254 and blue 244.
static int Colour_Of(int rgb) {
  return Nearest_RGB_Color((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void Prepare_NAD_Sheet_State(NAD_Sheet_State *sheet, int editable, int row_rgb, int title_rgb,
                             int separator_rgb) {
  // The row colour doubles as the "already made" mark, so the state has to start zeroed. Once it
  // is non-zero, the colour arguments of later calls have no effect.
  if (sheet->row_box_colour == 0) {
    sheet->row_box_colour = Colour_Of(row_rgb);
    sheet->title_colour = Colour_Of(title_rgb);
    sheet->separator_colour = Colour_Of(separator_rgb);
    sheet->text_colour = Nearest_RGB_Color(0, 0, 0);
    sheet->white_key = Nearest_RGB_Color(255, 255, 255);
    sheet->heading_font = SHEET_HEADING_FONT;
    sheet->normal_font = SHEET_NORMAL_FONT;
    sheet->small_font = SHEET_SMALL_FONT;
  }
  sheet->always_one = 1;
  // Set on every call, unlike the colours, so a page can change between editable and locked.
  sheet->editable = editable != 0;
}

int Add_NAD_Sheet_Row(const NAD_Sheet_State *sheet, int area, int y, int height, const char *clause,
                      const char *symbol, const char *description, int font) {
  // Height 0 adds the texts without boxes; Add_NAD_Shaded_Row relies on this after drawing boxes
  // of its own.
  if (height != 0) {
    Add_Box_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, y - 5, NAD_SHEET_CLAUSE_BOX_RIGHT,
                                    y + height, sheet->row_box_colour);
    Add_Box_to_Scrollable_View_Area(area, NAD_SHEET_TEXT_BOX_LEFT, y - 5, NAD_SHEET_RIGHT,
                                    y + height, sheet->row_box_colour);
  }
  if (clause && *clause)
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_CLAUSE_X, y, clause, font, sheet->text_colour,
                                     0);
  if (symbol && *symbol)
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_SYMBOL_X, y, symbol, font, sheet->text_colour,
                                     0);
  if (description && *description)
    Add_Text_to_Scrollable_View_Area(area, NAD_SHEET_TEXT_X, y, description, font,
                                     sheet->text_colour, 0);
  return y + height;
}

void Add_NAD_Sheet_Text(const NAD_Sheet_State *sheet, int area, int x, int y, const char *text,
                        int small) {
  if (!text || !*text) return;
  Add_Text_to_Scrollable_View_Area(area, x, y, text, small ? sheet->small_font : sheet->normal_font,
                                   sheet->text_colour, 0);
}

void Add_NAD_Sheet_Symbol(const NAD_Sheet_State *sheet, int area, int x, int y, const char *glyph,
                          const char *index) {
  Add_NAD_Sheet_Text(sheet, area, x, y, glyph, 0);
  Add_NAD_Sheet_Text(sheet, area, x, y + 2, index, 1);
}

void Add_NAD_Sheet_Description(const NAD_Sheet_State *sheet, int area, int y, const char *first,
                               const char *second) {
  // Two lines stand 11 pixels apart around y, so the pair stays roughly centred on the row's
  // single-line position.
  if (second && *second) {
    Add_NAD_Sheet_Text(sheet, area, NAD_SHEET_TEXT_X, y - 5, first, 1);
    Add_NAD_Sheet_Text(sheet, area, NAD_SHEET_TEXT_X, y + 6, second, 1);
  } else {
    Add_NAD_Sheet_Text(sheet, area, NAD_SHEET_TEXT_X, y, first, 1);
  }
}

void Add_NAD_Sheet_Value(const NAD_Sheet_State *sheet, int area, int x, int y, double *value,
                         const char *format, int *enabled) {
  // The field gets the address of the flag, not its value. The cast is needed because sheet is
  // const here while the field takes a plain int pointer.
  Add_Float_Field_to_Scrollable_View_Area(area, x, y, value, format, 0, sheet->text_colour,
                                          enabled ? enabled : (int *)&sheet->editable);
}

int Add_NAD_Sheet_Part(NAD_Sheet_State *sheet, int area, int b, const char *title, int *expanded) {
  // With b = -10 the heading stands at 20, and a collapsed part returns 20. Expanded, the strip
  // starts at 39, the heads at 50, and the result is 80, which is b + 90.
  Add_NAD_Section_Heading(sheet, area, b + 30, title, expanded);
  if (!*expanded) return b + 30;
  return Add_NAD_Column_Heads(sheet, area, b + 49, 11, 5);
}

void Add_NAD_Function_Choice(NAD_Sheet_State *sheet, int area, int y,
                             const NAD_Function_Choice *choice, int *form, double *value,
                             int *enabled) {
  Add_NAD_Function_Choice_Laid_Out(sheet, area, y, choice, nullptr, form, value, enabled);
}

int Select_NAD_Rule_Switches(int eurocode, int *switches, int count) {
  // Cleared before the flag is tested, so a caller that gets 0 starts its own table from switches
  // that are all 0. The count must not be negative, since it is converted to an unsigned size.
  memset(switches, 0, sizeof(int) * (size_t)count);
  if (Get_Application_Rule_Flag() == 0) return 0;
  // Switch k takes rule position k, so the order of the caller's switches has to match the order
  // of the rules.
  for (int k = 0; k < count; k++) switches[k] = Is_NAD_Rule_Used(eurocode, k);
  return 1;
}

void Print_NAD_Table_Text(FILE *document, const char *format, ...) {
  if (!document) return;
  va_list arguments;
  // The format goes to vfprintf, so a literal percent sign must be doubled and variable text
  // passed as a %s argument.
  va_start(arguments, format);
  vfprintf(document, format, arguments);
  va_end(arguments);
}

void Write_NAD_Output_Head(FILE *document) {
  if (!document) return;
  OLI_setFlags(document, 896);
  OLI_reserveSpaceCM(document, 6.0f);
  Print_NAD_Table_Text(document, "#SHOWTABLE\n1 1 0\n");
  Print_NAD_Table_Text(document, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
  // Get_NAD_Name activates the default set when none has been chosen yet, so writing the head can
  // load a set.
  Print_NAD_Table_Text(document, " %s\n", Get_NAD_Name());
  Print_NAD_Table_Text(document, "0 0 -1 -1\n");
  Print_NAD_Table_Text(document, "#END_OF_TEXT\n");
  OLI_setYPositionCM(document, 1, -0.5f);
}

void Begin_NAD_Output_Table(FILE *document, int standard, int first_part) {
  if (!document) return;
  if (!first_part) OLI_reserveSpaceCM(document, 4.0f);
  Write_NAD_Table_Title(document, standard, first_part);
  OLI_setYPositionCM(document, 1, -0.5f);
  if (!first_part) OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
  // The title block closes itself, but the column block stays open: the rows go in next, and
  // End_NAD_Output_Table must follow.
  Write_NAD_Table_Columns(document);
}

void End_NAD_Output_Table(FILE *document) {
  Print_NAD_Table_Text(document, "#END_OF_TEXT\n");
}

// ---- Choices whose constant and x stand elsewhere ----

void Add_NAD_Function_Choice_Laid_Out(NAD_Sheet_State *sheet, int area, int y,
                                      const NAD_Function_Choice *choice,
                                      const NAD_Function_Layout *layout, int *form, double *value,
                                      int *enabled) {
  // Zeros and null pointers mean "use the default", so a choice without a layout runs through the
  // same code as one with a layout.
  static const NAD_Function_Layout plain = {0, nullptr, 0, nullptr, nullptr};
  if (!layout) layout = &plain;
  if (!enabled) enabled = &sheet->editable;
  // Because 0 selects the default, a layout cannot ask for x position 0.
  const int constant_x = layout->constant_x ? layout->constant_x : NAD_SHEET_VALUE_X;
  const int function_x = layout->function_x ? layout->function_x : NAD_SHEET_VALUE_X;
  // The buttons carry blank labels; their visible texts are added separately at the same x, and
  // leading blanks in those texts keep them clear of the button.
  Add_Radio_Button_to_Scrollable_View_Area(area, NAD_SHEET_CHOICE_X, y, "    ", sheet->normal_font,
                                           sheet->text_colour, 1, form, enabled);
  Add_Radio_Button_to_Scrollable_View_Area(area, NAD_SHEET_CHOICE_X, y + 18, "    ",
                                           sheet->normal_font, sheet->text_colour, 2, form,
                                           enabled);
  Add_NAD_Sheet_Text(sheet, area, NAD_SHEET_CHOICE_X, y, choice->glyph, 0);
  Add_NAD_Sheet_Text(sheet, area, 75, y + 2, choice->index, 1);
  // Any switch value other than 2 shows the constant. The layout is chosen from the switch as it
  // stands now, so the page has to be built again after the switch changes.
  if (*form != 2) {
    Add_NAD_Sheet_Text(sheet, area, NAD_SHEET_CHOICE_X, y + 18,
                       choice->x_text ? choice->x_text : "   x", 0);
    // With a constant text no field is added for value, so it cannot be edited in this state.
    if (layout->constant_text)
      Add_NAD_Sheet_Text(sheet, area, 87, y, layout->constant_text, 0);
    else
      Add_Float_Field_to_Scrollable_View_Area(area, constant_x, y, value,
                                              layout->constant_format ? layout->constant_format
                                                                      : choice->format,
                                              0, sheet->text_colour, enabled);
    Add_NAD_Sheet_Text(sheet, area, 82, y + 18, "(Funktion wird ignoriert)", 1);
  } else {
    Add_NAD_Sheet_Text(sheet, area, NAD_SHEET_CHOICE_X, y + 18, "   mit x =", 0);
    // The function text keeps clear of a long index.
    int text_x = choice->short_function_text ? 99 : 87;
    // An index 30 pixels wide ends at 75 + 30 + 4 = 109, which moves the function text from 87 or
    // 99 to 109. An index 8 pixels wide ends at 87 and moves nothing.
    const int index_end = choice->index && *choice->index
                              ? 75 + Get_Text_Width_In_Font(choice->index, sheet->small_font) + 4
                              : 0;
    if (text_x < index_end) text_x = index_end;
    Add_NAD_Sheet_Text(sheet, area, text_x, y,
                       choice->short_function_text ? "= Funkt. von x" : "= Funktion von x", 0);
    // This field is bound to the same double as the constant, so one variable holds the constant
    // under switch 1 and x under switch 2.
    Add_Float_Field_to_Scrollable_View_Area(area, function_x, y + 18, value,
                                            layout->function_format ? layout->function_format
                                                                    : choice->format,
                                            0, sheet->text_colour, enabled);
  }
  // The picture's top and bottom are page positions, not offsets from y; moving a choice means
  // changing them too.
  if (choice->bitmap)
    Add_Picture_to_Scrollable_View_Area(area, choice->bitmap, NAD_SHEET_TEXT_X, choice->picture_y1,
                                        NAD_SHEET_RIGHT, choice->picture_y2, sheet->white_key);
}

void Write_NAD_Table_Title(FILE *document, int standard, int with_name) {
  if (!document) return;
  Print_NAD_Table_Text(document, "#SHOWTABLE\n0 0 1\n");
  Print_NAD_Table_Text(document, " %s", Get_Standard_Designation(standard, 0, 0));
  // Only this variant asks for the set's name, which can activate the default set on first use.
  if (with_name) Print_NAD_Table_Text(document, ", NA %s", Get_NAD_Name());
  Print_NAD_Table_Text(document, "\n0 0 -1 -1\n#END_OF_TEXT\n");
}

void Write_NAD_Table_Columns(FILE *document) {
  // No #END_OF_TEXT is written here; the caller closes the table after its rows.
  Print_NAD_Table_Text(document, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
  Print_NAD_Table_Text(document, " Kapitel      Wert                          Bedeutung\n");
}

void Print_NAD_Factor_Row(FILE *document, const char *symbol, int width, double value,
                          const char *meaning) {
  // The width is passed twice, once to pad and once to cut: with width 3, "ab" becomes "ab " and
  // "abcd" becomes "abc". It counts bytes, markup included. The value is padded to five
  // characters, so 1.5 prints as "1.50 ".
  Print_NAD_Table_Text(document, "              %-*.*s = %-5.2lf               %-40s\n", width,
                       width, symbol, value, meaning);
}

// ---- Section headings, column heads and shaded rows ----

int Add_NAD_Shaded_Row(const NAD_Sheet_State *sheet, int area, int y, int height, int above,
                       int shade, const char *clause, const char *parameter,
                       const char *explanation, int font) {
  if (shade && height != 0) {
    // Only the shading grows for height 1: at y = 100 the boxes end at 102, while the function
    // still returns 101.
    const int bottom = y + (height == 1 ? 2 : height);
    Add_Box_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, y - above, NAD_SHEET_CLAUSE_BOX_RIGHT,
                                    bottom, sheet->row_box_colour);
    Add_Box_to_Scrollable_View_Area(area, NAD_SHEET_TEXT_BOX_LEFT, y - above, NAD_SHEET_RIGHT,
                                    bottom, sheet->row_box_colour);
  }
  // Height 0 keeps Add_NAD_Sheet_Row from adding a second pair of boxes with its fixed 5-pixel
  // margin.
  Add_NAD_Sheet_Row(sheet, area, y, 0, clause, parameter, explanation, font);
  return y + height;
}

void Add_NAD_Section_Heading(NAD_Sheet_State *sheet, int area, int y, const char *title,
                             int *expanded) {
  Add_Box_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, y - 13, NAD_SHEET_RIGHT, y + 6,
                                  sheet->title_colour);
  // Bound to always_one instead of editable, so parts can still be opened and closed on a locked
  // page.
  Add_Check_Box_to_Scrollable_View_Area(area, 26, y, title, sheet->heading_font, sheet->text_colour,
                                        expanded, &sheet->always_one);
}

int Add_NAD_Column_Heads(NAD_Sheet_State *sheet, int area, int strip_y, int strip_height,
                         int above) {
  // The null texts leave only the shaded strip. With strip_y 39 and strip_height 11 the heads
  // stand at 50, the line at 56, and the content starts at 80.
  const int heads = Add_NAD_Shaded_Row(sheet, area, strip_y, strip_height, above, 1, nullptr,
                                       nullptr, nullptr, sheet->normal_font);
  Add_NAD_Shaded_Row(sheet, area, heads, 30, above, 1, "Kapitel", "Parameter", "Erläuterung",
                     sheet->heading_font);
  Add_Line_to_Scrollable_View_Area(area, NAD_SHEET_LEFT, heads + 6, NAD_SHEET_RIGHT, heads + 6,
                                   sheet->text_colour);
  return heads + 30;
}

// ---- Descriptions kept within the explanation column ----

enum { FITTED_LINE_BYTES = 160 };

// Copies the text, cut to a line's bytes.
static void Copy_Line(char *line, const char *text) {
  // Longer text is cut to 159 bytes plus the terminating zero, so line must hold
  // FITTED_LINE_BYTES.
  size_t n = strlen(text);
  if (n >= FITTED_LINE_BYTES) n = FITTED_LINE_BYTES - 1;
  memcpy(line, text, n);
  line[n] = '\0';
}

static int Fits_Column(const NAD_Sheet_State *sheet, const char *text) {
  // The column leaves 382 - 206 = 176 pixels; a text of exactly that width still fits.
  return NAD_SHEET_TEXT_X + Get_Text_Width_In_Font(text, sheet->small_font) <= NAD_SHEET_RIGHT;
}

// Wraps the words of the lines to the column; returns the number of lines.
static int Wrap_To_Column(const NAD_Sheet_State *sheet, const char *const *lines, int count,
                          char out[][FITTED_LINE_BYTES], int most) {
  // n is the index of the line being filled, not a count, and out needs room for at least one
  // line.
  int n = 0;
  out[0][0] = '\0';
  for (int k = 0; k < count; k++) {
    const char *p = lines[k];
    if (!p) continue;
    // Marks the first word of a given line, the only place where a hyphen can be undone.
    int first_word = 1;
    while (*p) {
      while (*p == ' ') p++;
      if (!*p) break;
      char word[FITTED_LINE_BYTES];
      size_t len = strcspn(p, " ");
      // A word over 159 bytes is taken in pieces: p moves on only by the part copied, and the rest
      // is read as the next word.
      if (len >= sizeof word) len = sizeof word - 1;
      memcpy(word, p, len);
      word[len] = '\0';
      p += len;
      char *line = out[n];
      const size_t used = strlen(line);
      // A hyphen at the end of a given line that is followed by more words
      // broke a word: its halves join when they stand on one line.
      const int joined = used > 0 && line[used - 1] == '-' && first_word;
      first_word = 0;
      // Two full lines with a blank and the zero take 159 + 1 + 159 + 1 = 320 bytes, exactly this
      // size.
      char tried[2 * FITTED_LINE_BYTES];
      if (used == 0)
        snprintf(tried, sizeof tried, "%s", word);
      else if (joined)
        snprintf(tried, sizeof tried, "%.*s%s", (int)(used - 1), line, word);
      else
        snprintf(tried, sizeof tried, "%s %s", line, word);
      // An empty line takes its word even if that is wider than the column, since a further line
      // would not make it fit.
      if (used == 0 || (strlen(tried) < FITTED_LINE_BYTES && Fits_Column(sheet, tried))) {
        Copy_Line(line, tried);
      } else if (n + 1 < most) {
        n++;
        Copy_Line(out[n], word);
      } else {
        // On the last permitted line the remaining words are still appended, running past the
        // column and cut at 159 bytes, so out is never written beyond most lines.
        Copy_Line(line, tried);
      }
    }
  }
  // Lines that hold nothing but blanks leave out[0] empty and count as 0.
  return out[0][0] ? n + 1 : 0;
}

int Add_NAD_Sheet_Fitted_Description(const NAD_Sheet_State *sheet, int area, int y, int room,
                                     const char *const *lines, int count) {
  char shown[NAD_SHEET_DESCRIPTION_LINES][FITTED_LINE_BYTES];
  int n = 0, fits = 1;
  for (int k = 0; k < count && n < NAD_SHEET_DESCRIPTION_LINES; k++) {
    if (!lines[k] || !*lines[k]) continue;
    Copy_Line(shown[n++], lines[k]);
    // The width is measured on the given text, not on the cut copy. One line that is too wide
    // sends the whole description through the wrapping.
    fits &= Fits_Column(sheet, lines[k]);
  }
  // Wrapping starts again from the given lines and overwrites the copies in shown.
  if (!fits) n = Wrap_To_Column(sheet, lines, count, shown, NAD_SHEET_DESCRIPTION_LINES);
  if (n == 0) return y;
  if (n == 1) {
    Add_NAD_Sheet_Text(sheet, area, NAD_SHEET_TEXT_X, y, shown[0], 1);
    return y + 11;
  }
  const int first = y - 5;
  // With y = 100 and room = 40 the last base line may stand at 125. Three lines end at 95 + 22 =
  // 117 and keep 11; four would end at 128, so they take 10, end at 125 and return 135. No pitch
  // below 10 is tried, so more lines can run past the room.
  const int pitch = first + 11 * (n - 1) <= y + room - 15 ? 11 : 10;
  for (int k = 0; k < n; k++)
    Add_NAD_Sheet_Text(sheet, area, NAD_SHEET_TEXT_X, first + pitch * k, shown[k], 1);
  return first + pitch * n;
}
