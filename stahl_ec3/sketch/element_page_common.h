// What the input pages of the stand-alone element checks share: the height
// of the page sketch drawn last, the sketch's error notice and the row of
// the maximum utilisation.
#ifndef STAHL_EC3_SKETCH_ELEMENT_PAGE_COMMON_H
#define STAHL_EC3_SKETCH_ELEMENT_PAGE_COMMON_H

// Height in pixels of the page sketch drawn last: 0 nothing drawn, 60 the
// error notice, else the drawn frame. A page reserves it below its sketch.
extern int Element_Sketch_Height;

// The notice of an inconsistent input, red in font 4097: "Fehler in den
// Eingabedaten" at (x1+30, y1+30) and "siehe Druckliste" at (x1+30, y1+50);
// black again afterwards, Element_Sketch_Height 60.
void Draw_Element_Sketch_Error_Notice(int x1, int y1);

// The value text of a maximum utilisation into text (size bytes): "%.3lf"
// and "  > 1  nicht ok !!" above 1, else "  ≤ 1  ok"; "XXXXXX" above 999.9 or
// below 0.01. Returns the colour: red, green, or grey 130 for "XXXXXX".
int Format_Element_Utilisation(double utilisation, char *text, int size);

// The row of the maximum utilisation at y: "maximale Ausnutzung" bold black
// at x_label; in the verdict colour "U      =" bold at x_symbol, "max" in the
// small font at (x_subscript, y + 2) and the value text bold at x_value.
void Add_Element_Utilisation_Row(int area, int x_label, int x_symbol, int x_subscript, int x_value,
                                 int y, double utilisation);

#endif
