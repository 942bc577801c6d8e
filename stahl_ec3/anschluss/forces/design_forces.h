// stahl_ec3/anschluss/forces/ (library forces): from the load table to the
// force of every component. Transform_Forces_To_Model (force_transformation)
// rewrites the combinations into the calculation model; per combination and
// side Calc_Design_Forces (this header) fills Cut_Forces (cut_forces, at the
// cuts of joint_geometry_values), classifies the load case and fixes the
// tension rows (end_plate_rows); flange_design_forces, preliminary_values,
// last_anschluss_tables and cut_forces_protocol complete it. Heading_Level,
// the calculation's heading level, lives here.
//
// The design forces of one joint side for one load combination: the cut
// forces stored in the side's Side_Result, the check of the design method,
// the flange forces and the load case, the bolt rows of an end plate that
// carry tension, and the force each basic component has to carry.
#ifndef STAHL_EC3_ANSCHLUSS_FORCES_DESIGN_FORCES_H
#define STAHL_EC3_ANSCHLUSS_FORCES_DESIGN_FORCES_H

#include <cstdio>

struct Joint_Model;
struct Joint_Geometry_Block;
struct Combination_Result;
struct Side_Result;

// Rewrites every load combination of the source model into the convention
// and the calculation model of the verification (Working_Joint_Model).
// Returns the data check's result on the working geometry (1: input error),
// or 0 when the configuration needs no model. message_switch 0 in refresh
// mode.
int Transform_Forces_To_Model(Joint_Model *source, FILE *document, int message_switch);

// Current heading level of the output list: the chapter "Bemessungsgrößen"
// is written at it. The verification driver sets it; 1 at start.
extern int Heading_Level;

// Fills the Side_Result of the side in result for the combination. Non-zero
// stops the verification of that combination and side.
int Calc_Design_Forces(Joint_Model *model, Combination_Result *result, int combination, int side,
                       FILE *document, int detail, int geometry_switch, int protocol_switch,
                       int mode);

// The end-plate rows in the elastic tension zone: 0, or 1 when no row lies
// in it. Runs only with Rows_Individually and Elastic_Bolt_Forces set.
int Limit_Rows_To_Elastic_Zone(Joint_Model *model, int side, Side_Result *result, double N_d,
                               double M_d, FILE *document, int detail);
// The end-plate rows for load case 0 bending, 1 compression with bending,
// 2 tension; text_flag: the "Teilschnittgrößen" heading has been written.
void Adapt_Rows_To_Load_Case(Joint_Model *model, int side, Side_Result *result, int load_case,
                             FILE *document, int detail, int text_flag);

// Design forces of the basic components. results is the array of the
// combination's Side_Result records indexed by side; all give 0 without one.
double Calc_Column_Web_Shear_Force(const Joint_Geometry_Block *geometry, int side,
                                   const Side_Result *results, FILE *document, int detail);
double Calc_Flange_Force_Tension(const Joint_Geometry_Block *geometry, int side,
                                 const Side_Result *result, FILE *document, int detail);
double Calc_Flange_Force_Compression(const Joint_Geometry_Block *geometry, int side,
                                     const Side_Result *result, FILE *document, int detail);
// F_Ed of basic component id (1 to 20) with selector 0, 1 or 2, with its
// line in the output list.
double Print_Flange_Design_Forces(int component, int selector, const Joint_Geometry_Block *geometry,
                                  int side, const Side_Result *results, FILE *document, int detail);

#endif
