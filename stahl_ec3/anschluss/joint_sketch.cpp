// The joint sketch: set-up, the graphic and the plot file, the passes over
// the sides and the closing of the graphic.

#include "stahl_ec3/anschluss/joint_sketch.h"

#include "stahl_ec3/anschluss/joint_sketch_state.h"

Joint_Sketch_Palette_Record Joint_Sketch_Palette;
double Joint_Sketch_X[JOINT_SKETCH_POINTS];
double Joint_Sketch_Y[JOINT_SKETCH_POINTS];
double Sketch_Scale = 0.1;
double Sketch_Cm = 10.0;
double Side_Sign = 1.0;
int Corner_Joint_Horizontal;
int Corner_Joint_Vertical_Welded;
int Corner_Joint_Diagonal;
int T_Joint_Horizontal;
int T_Joint_Vertical;
int Cover_Plate_Splice;
int Identical_Splice_Halves;
int Joint_Sketch_Plot_File_Failed;

void Init_Joint_Sketch_Palette(void) {
  // Under construction.
}

void Sketch_Plot_Layer_Pen(const Joint_Sketch_Side *side, int layer, int pen) {
  (void)side, (void)layer, (void)pen;
  // Under construction.
}

void Sketch_Plot_Pen_Linetype(const Joint_Sketch_Side *side, int pen, int linetype) {
  (void)side, (void)pen, (void)linetype;
  // Under construction.
}

double Draw_Joint_Sketch(Joint_Model *model, int side_selector, double scale_denominator,
                         int reference_kind, FILE *document, int result_extent,
                         int plot_file_flag) {
  (void)model, (void)side_selector, (void)scale_denominator, (void)reference_kind;
  (void)document, (void)result_extent, (void)plot_file_flag;
  // Under construction.
  return 0.0;
}
