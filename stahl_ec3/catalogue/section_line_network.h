// A thin-walled cross-section as nodes and wall lines (straight or circular,
// a thickness at each end) with every line's outline computed through the
// thin-walled section model.
#ifndef CATALOGUE_SECTION_LINE_NETWORK_H
#define CATALOGUE_SECTION_LINE_NETWORK_H

#include <cstdint>

struct Section_Network_Node {
  int32_t use_count; // line ends at the node; 0: not part of the model
  double y;
  double z;
};

struct Section_Network_Line {
  int32_t start_node;
  int32_t end_node;
  int32_t outline_count; // computed outline points, 0 until computed
  double t_start;
  double t_end;
  double angle_start; // end angles [degrees]
  double angle_end;
  double radius[4]; // rounding radii 1 to 4 as the model reads them
  double sagitta;   // arc height, positive to the left of start → end
  double *outline_y;
  double *outline_z;
};

struct Section_Line_Network {
  int32_t node_count;
  int32_t line_count;
  double y_min, y_max, z_min, z_max; // of the computed outline points
  Section_Network_Node **nodes;      // one block; nodes[0] is the block
  Section_Network_Line **lines;      // likewise
};

Section_Line_Network *New_Section_Line_Network(int node_count, int line_count);
int Set_Section_Line_Network_Node(Section_Line_Network *net, int node, double y, double z);
int Set_Section_Line_Network_Line(Section_Line_Network *net, int line, int start_node,
                                  int end_node, double sagitta, double t_start, double t_end,
                                  double angle_start, double angle_end, double radius_1,
                                  double radius_2, double radius_3, double radius_4);
// Loads the network into the thin-walled model (switching its general path
// on) and samples every line's outline pieces.
void Calc_Section_Line_Network_Outlines(Section_Line_Network *net);
// Loads the network into the thin-walled model as the first steps of the
// outline computation do; the regions of the network load the same way.
void Load_Section_Line_Network_Model(const Section_Line_Network *net);
int Free_Section_Line_Network(Section_Line_Network *net);

#endif
