// The drawing blocks of a side pass, in their painting order; each reads the
// frame values of Joint_Drawing for side k (0 right, 1 left). The beam blocks
// also take the beam end e they draw: the side's own (e = k), or in a beam
// splice each of the two ends of the right side's pass.
#ifndef SHELL_DRAWING_JOINT_DRAWING_BLOCKS_H
#define SHELL_DRAWING_JOINT_DRAWING_BLOCKS_H

struct Cover_Plate_Set;

// The column in elevation: web area, flanges, outlines; its corners stay in
// Drawing_Points 0-3 and 4-7.
void Draw_Column_Elevation(int k);
// The column's supplementary web plate face-on inside its weld band.
void Draw_Column_Web_Plate(int k);
// Variant-2 joints: the column stiffener at the haunch flange's level.
void Draw_Column_Haunch_Stiffener(int k);
// Variant-1 corners and T-joints: the tension-flange plate, the head plate
// and a welded side's top-flange band over the column head.
void Draw_Column_Head_Plates(int k);
// The column's transverse web stiffeners edge-on with their welds; turns the
// current weld fill grey once a stiffener weld throat is given.
void Draw_Column_Web_Stiffeners(int k);
// Variant-1 frame corners: the diagonal stiffener across the web panel.
void Draw_Column_Diagonal_Stiffener(int k);

// The beam's haunches and web area; leaves the end's corners in
// Joint_Drawing.end[e] for the blocks after it.
void Draw_Beam_Web_Area(int k, int e);
// Variant-2 frame corners with an end plate: the head plate and its welds.
void Draw_Corner_Head_Plate(int k, int e);
// The beam's web stiffeners and a variant-2 corner's diagonal.
void Draw_Beam_Web_Stiffeners(int k, int e);
// Variant-2 joints: the haunches of a T-joint and the ribs at the column faces.
void Draw_Column_Top_Haunches_Ribs(int k, int e);
// The triangular ribs at the beam end.
void Draw_Beam_Ribs(int k, int e);
// A cover-plate splice's beam end: packings and its own flange bands.
void Draw_Cover_Plate_Beam_End(int k, int e);
// The beam's flange bands and closing lines.
void Draw_Beam_Flange_Bands(int k, int e);

// After the beam ends, per side: the end-plate splice of a welded
// variant-1 corner beam; a bracket's member, loads and their dimensions.
void Draw_End_Plate_Splice(int k);
void Draw_Bracket_Loads(int k);
// An end plate standing upright against the reference line with the welds
// of the beam's flanges; in a beam splice both mirrored plates.
void Draw_Upright_End_Plate(int k);
// The connection's own plates, welds and bolts: flange welds of welded
// connections; the horizontal end plate of variant-2 joints with its rows;
// flange angles; the beam web plate over the column head; the plates in the
// plane of a diagonal corner; a cover-plate splice's plates in elevation.
void Draw_Flange_Welds(int k);
void Draw_Horizontal_End_Plate(int k);
void Draw_Flange_Angles(int k);
void Draw_Beam_Web_Plate(int k);
void Draw_Diagonal_Corner_Plates(int k);
void Draw_Cover_Plate_Elevation(int k);
// The bolt rows: an upright end plate's rows with their numbers, then a
// tension plate's rows, numbers, chain and welds.
void Draw_End_Plate_Bolt_Rows(int k);
void Draw_Tension_Plate_Rows(int k);
// The system lines and hidden edges, then the end plate's dimensions.
void Draw_System_Lines(int k);
void Draw_End_Plate_Dimensions(int k);
// The side's last marks: the beam-angle mark, the dimensions of flange
// angles and of a welded side, and the system points.
void Draw_Side_Marks(int k);

// One flange cover-plate set in plan below y (pixels), centred on the splice
// at x; y becomes the plan's lower edge. Nothing without the set or scale.
void Draw_Cover_Plate_Plan(int x, int *y, const Cover_Plate_Set *set, double scale, double gap);

#endif
