// The input protocol of a joint in the output list: the column with its
// reinforcements, then per connection side the bolts, the beam, the
// connection with its layout, welds and further parts, every default filled
// in. It only prints, except that a beam-to-column joint keeps the default
// length of the column's web plates that it works out.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_JOINT_PROTOCOL_H
#define STAHL_EC3_ANSCHLUSS_MODEL_JOINT_PROTOCOL_H

#include <cstdio>

#include "stahl_ec3/anschluss/model/column_part.h"

struct Joint_Geometry_Block;

// The input chapter of the joint. A positive detail level adds the
// characteristic values and some optional lines. 1 when the column or a beam
// profile is not of an allowed family (its remark goes into the list), else
// 0; nothing is printed and 0 returned without geometry or document.
int Print_Input_Protocol(Joint_Geometry_Block *geometry, FILE *document, int detail);

// The column block: profile, web plates, transverse and diagonal stiffeners.
// uniform_steel leaves out the materials of profile and plates; sides is the
// joint's Sides. Nothing without a document or column.
void Print_Column_Parameters(const Column_Part *column, FILE *document, int detail,
                             int uniform_steel, int sides);

// The connection details of one side, printed within Print_Input_Protocol
// with its detail level: the bolt layout of an end plate or flange angles,
// the cover plates of a cover-plate splice, and after the connection heading
// the welds, rib, tension strap, end-plate splice in the beam of a welded
// frame corner and the interaction method.
void Print_Bolt_Layout(const Joint_Geometry_Block *geometry, int side, FILE *document);
void Print_Cover_Plate_Details(const Joint_Geometry_Block *geometry, int side, FILE *document,
                               int detail);
void Print_Connection_Details(const Joint_Geometry_Block *geometry, int side, FILE *document,
                              int detail);

// The throat remark of a weld line: " (durchgeschweißt)" when the throat a
// reaches the thickness t of the plate it joins (within 0.001), else "".
const char *Weld_Penetration_Remark(double a, double t);

#endif
