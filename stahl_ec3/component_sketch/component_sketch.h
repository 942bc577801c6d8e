// stahl_ec3/component_sketch/ (library component_sketch): the sketches of the
// basic components (this header, component_sketch_frame, _arrows) and of the
// stand-alone T-stubs (element_t_stub_drawing); they only read the records.
//
// The sketches of the basic components beside their verification in the
// output list. Each component has an extent routine, which gives the widths
// (e1 view 1, e2 view 2) and heights (e3 view 1, e4 view 2) of its drawing in
// model millimetres from its record (a null pointer skips that value), and a
// drawing routine, which draws one view (mode 1 or 2) into the graphic that
// Open_Component_Sketch opened. scale: model millimetres per page centimetre;
// x, y: the view's reference point; margin_x, margin_y: the room in page
// centimetres the caller reserved beside and below the drawing. y runs down
// the page. A view whose width is 0.1 mm or less, or a mode the component
// does not draw, draws nothing.
#ifndef STAHL_EC3_COMPONENT_SKETCH_COMPONENT_SKETCH_H
#define STAHL_EC3_COMPONENT_SKETCH_COMPONENT_SKETCH_H

#include <cstdio>

struct Bolt_Record;
struct Gk1_Column_Web_Panel_Shear_Record;
struct Gk2_Column_Web_Compression_Record;
struct Gk3_Column_Web_Tension_Record;
struct Gk4_Column_Flange_Bending_Record;
struct Gk5_End_Plate_Bending_Record;
struct Gk6_Flange_Cleat_Bending_Record;
struct Gk7_Beam_Flange_Web_Compression_Record;
struct Gk8_Beam_Web_Tension_Record;
struct Gk9_Plate_Tension_Compression_Shear_Record;
struct Gk10_Bolts_Tension_Record;
struct Gk11_Bolts_Shear_Record;
struct Gk12_Plate_Bearing_Record;
struct Gk15_End_Plate_Separating_Layer_Record;
struct Gk19_Weld_Record;
struct Gk20_Haunched_Beam_Compression_Record;

enum { COMPONENT_SKETCH_COLOR_COUNT = 16 };

// The sketches' copy of selected colour roles, eight pairs of a fill index
// and a colour slot: marked/brown, weld/light blue, section/blue,
// washer/grey, washer/green, weld/slate, marked/light grey, section/blue.
extern int Component_Sketch_Colors[COMPONENT_SKETCH_COLOR_COUNT];

// Copies the roles into Component_Sketch_Colors; every drawing routine calls
// it right after Init_Sketch_Colors.
void Refresh_Component_Sketch_Colors(void);

// What the bolt sketches read of a bolt beyond its sizes: the washer under
// the head (washers on both sides), and whether the size label is left out
// (a size of its own or outside the size table has no table name).
int Component_Sketch_Head_Washer(const Bolt_Record *bolt);
int Component_Sketch_Bolt_Label_Hidden(const Bolt_Record *bolt);

// Gk 1, column web panel in shear; Gk 2, column web in transverse
// compression; Gk 3, column web in transverse tension (view 2: the column
// from the beam's side; x the right end, y the top edge).
void Calc_Gk1_Column_Web_Panel_Shear_Sketch_Extent(Gk1_Column_Web_Panel_Shear_Record *record,
                                                   double *e1, double *e2, double *e3, double *e4);
void Draw_Gk1_Column_Web_Panel_Shear_Sketch(Gk1_Column_Web_Panel_Shear_Record *record,
                                            FILE *document, double scale, double x, double y,
                                            double margin_x, double margin_y, int mode);
void Calc_Gk2_Column_Web_Compression_Sketch_Extent(Gk2_Column_Web_Compression_Record *record,
                                                   double *e1, double *e2, double *e3, double *e4);
void Draw_Gk2_Column_Web_Compression_Sketch(Gk2_Column_Web_Compression_Record *record,
                                            FILE *document, double scale, double x, double y,
                                            double margin_x, double margin_y, int mode);
void Calc_Gk3_Column_Web_Tension_Sketch_Extent(Gk3_Column_Web_Tension_Record *record, double *e1,
                                               double *e2, double *e3, double *e4);
void Draw_Gk3_Column_Web_Tension_Sketch(Gk3_Column_Web_Tension_Record *record, FILE *document,
                                        double scale, double x, double y, double margin_x,
                                        double margin_y, int mode);

// Gk 4, column flange in bending (view 1; x the middle, y the top edge).
void Calc_Gk4_Column_Flange_Bending_Sketch_Extent(Gk4_Column_Flange_Bending_Record *record,
                                                  double *e1, double *e2, double *e3, double *e4);
void Draw_Gk4_Column_Flange_Bending_Sketch(Gk4_Column_Flange_Bending_Record *record, FILE *document,
                                           double scale, double x, double y, double margin_x,
                                           double margin_y, int mode);

// Gk 5, end plate in bending (view 1; x the middle, y the top edge).
void Calc_Gk5_End_Plate_Bending_Sketch_Extent(Gk5_End_Plate_Bending_Record *record, double *e1,
                                              double *e2, double *e3, double *e4);
void Draw_Gk5_End_Plate_Bending_Sketch(Gk5_End_Plate_Bending_Record *record, FILE *document,
                                       double scale, double x, double y, double margin_x,
                                       double margin_y, int mode);

// Gk 6, flange cleat in bending (view 1).
void Calc_Gk6_Flange_Cleat_Bending_Sketch_Extent(Gk6_Flange_Cleat_Bending_Record *record,
                                                 double *e1, double *e2, double *e3, double *e4);
void Draw_Gk6_Flange_Cleat_Bending_Sketch(Gk6_Flange_Cleat_Bending_Record *record, FILE *document,
                                          double scale, double x, double y, double margin_x,
                                          double margin_y, int mode);

// Gk 7, beam flange and web in compression (view 1; x the middle of the
// width, y the top edge).
void Calc_Gk7_Beam_Flange_Web_Compression_Sketch_Extent(
    Gk7_Beam_Flange_Web_Compression_Record *record, double *e1, double *e2, double *e3, double *e4);
void Draw_Gk7_Beam_Flange_Web_Compression_Sketch(Gk7_Beam_Flange_Web_Compression_Record *record,
                                                 FILE *document, double scale, double x, double y,
                                                 double margin_x, double margin_y, int mode);

// Gk 8, beam web in tension (view 2; x the right end, y the top edge).
void Calc_Gk8_Beam_Web_Tension_Sketch_Extent(Gk8_Beam_Web_Tension_Record *record, double *e1,
                                             double *e2, double *e3, double *e4);
void Draw_Gk8_Beam_Web_Tension_Sketch(Gk8_Beam_Web_Tension_Record *record, FILE *document,
                                      double scale, double x, double y, double margin_x,
                                      double margin_y, int mode);

// Gk 9, plate in tension, compression and shear (view 1).
void Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent(
    Gk9_Plate_Tension_Compression_Shear_Record *record, double *e1, double *e2, double *e3,
    double *e4);
void Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(
    Gk9_Plate_Tension_Compression_Shear_Record *record, FILE *document, double scale, double x,
    double y, double margin_x, double margin_y, int mode);

// Gk 10, bolts in tension (view 1).
void Calc_Gk10_Bolts_Tension_Sketch_Extent(Gk10_Bolts_Tension_Record *record, double *e1,
                                           double *e2, double *e3, double *e4);
void Draw_Gk10_Bolts_Tension_Sketch(Gk10_Bolts_Tension_Record *record, FILE *document, double scale,
                                    double x, double y, double margin_x, double margin_y, int mode);

// Gk 11, bolts in shear (view 1).
void Calc_Gk11_Bolts_Shear_Sketch_Extent(Gk11_Bolts_Shear_Record *record, double *e1, double *e2,
                                         double *e3, double *e4);
void Draw_Gk11_Bolts_Shear_Sketch(Gk11_Bolts_Shear_Record *record, FILE *document, double scale,
                                  double x, double y, double margin_x, double margin_y, int mode);

// Gk 12, plate in bearing (view 2).
void Calc_Gk12_Plate_Bearing_Sketch_Extent(Gk12_Plate_Bearing_Record *record, double *e1,
                                           double *e2, double *e3, double *e4);
void Draw_Gk12_Plate_Bearing_Sketch(Gk12_Plate_Bearing_Record *record, FILE *document, double scale,
                                    double x, double y, double margin_x, double margin_y, int mode);

// Gk 15, end plates with a separating layer (view 1; x the middle of the
// layer, y the top edge).
void Calc_Gk15_End_Plate_Separating_Layer_Sketch_Extent(
    Gk15_End_Plate_Separating_Layer_Record *record, double *e1, double *e2, double *e3, double *e4);
void Draw_Gk15_End_Plate_Separating_Layer_Sketch(Gk15_End_Plate_Separating_Layer_Record *record,
                                                 FILE *document, double scale, double x, double y,
                                                 double margin_x, double margin_y, int mode);

// Gk 19, weld (view 1; x the middle, y the top edge).
void Calc_Gk19_Weld_Sketch_Extent(Gk19_Weld_Record *record, double *e1, double *e2, double *e3,
                                  double *e4);
void Draw_Gk19_Weld_Sketch(Gk19_Weld_Record *record, FILE *document, double scale, double x,
                           double y, double margin_x, double margin_y, int mode);

// Gk 20, haunched beam in compression (view 1; x the middle of the width, y
// the top edge).
void Calc_Gk20_Haunched_Beam_Compression_Sketch_Extent(
    Gk20_Haunched_Beam_Compression_Record *record, double *e1, double *e2, double *e3, double *e4);
void Draw_Gk20_Haunched_Beam_Compression_Sketch(Gk20_Haunched_Beam_Compression_Record *record,
                                                FILE *document, double scale, double x, double y,
                                                double margin_x, double margin_y, int mode);

#endif
