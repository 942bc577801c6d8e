// The steps of the verification driver (nchw_anschluss.h) that its files
// share: the joint types it tells apart and the state of one call.
#ifndef STAHL_EC3_ANSCHLUSS_VERIFICATION_VERIFICATION_DRIVER_H
#define STAHL_EC3_ANSCHLUSS_VERIFICATION_VERIFICATION_DRIVER_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;

// Joint types of the driver, from configuration, variant and the right
// side's connection.
enum {
  DRIVER_BEAM_TO_COLUMN = 0,
  DRIVER_BEAM_SPLICE = 1,
  DRIVER_COVER_PLATE_SPLICE = 2, // beam splice with cover plates on the right side
  DRIVER_VERTICAL_CORNER = 3,
  DRIVER_VERTICAL_CORNER_SPLICE = 4, // welded, end-plate splice in the beam, "Zusatznachweise"
  DRIVER_HORIZONTAL_CORNER = 5,
  DRIVER_DIAGONAL_CORNER = 6, // always has a splice model
  DRIVER_T_JOINT_1 = 7,
  DRIVER_T_JOINT_2 = 8
};

// Room of the failed-combination list: the visible rule stops appending at
// 49 characters and ends the list with " ..." once.
enum { FAILED_LIST_SIZE = 72 };

// The state of one call of Run_Joint_Verification.
struct Verification_Run {
  Joint_Model *model;   // the edited model
  Joint_Model *working; // &Working_Joint_Model
  Joint_Model *splice;  // &Column_Splice_Model
  FILE *document;       // the output list, or null
  int type;             // DRIVER_*
  int application;      // CurOb_Application_Number()
  int start_level;      // Heading_Level at the start (1)
  int extent;           // the edited model's result extent (unmapped)
  int interactive;      // message boxes allowed (cleared after the first failed combination)
  double sketch_scale;  // scale of the calculation-model sketches
  int has_splice_model; // DRIVER_VERTICAL_CORNER_SPLICE or DRIVER_DIAGONAL_CORNER
  // Options of the working copy after its option step, restored before
  // every side.
  int partial_forces, component_method, weld_check, rotational_stiffness;
  // Failed combinations: " Lk 1, Lk 2 ...", the first one (0-based, -1
  // none) and whether any failed.
  char failed_list[FAILED_LIST_SIZE];
  int first_failed;
  int any_failed;
  int combination_level; // Heading_Level inside the current combination's chapter
};

// The driver's joint type of a model.
int Classify_Joint(const Joint_Model *model);
// 1 when side k (0 right, 1 left) is computed: sides value 0 and 2 the
// right side, 1 and 2 the left side.
int Side_Processed(const Joint_Model *model, int k);

// Adjustments of the edited model before it is copied: the pending flags,
// "einheitliche Schrauben", the application defaults, the column web panel
// and buckling options and a silent data check.
void Adjust_Edited_Model(Verification_Run *run);
// Simplification of the working copy for the joint type: the result extent,
// the member-end forces that do not belong to the joint, the unhaunched-axis
// option, the features the computed model does not have, and the copy of
// the processed side of a one-sided frame corner.
void Simplify_Working_Model(Verification_Run *run);
// Options of the working copy: the alternative method of application 161,
// the remembered options, the equilibrium option, the safety factors from
// the national annex, the verifications-on value, the rotational stiffness
// and the number of non-empty combinations.
void Set_Working_Options(Verification_Run *run);
// Builds Column_Splice_Model from the working copy for the two splice-model
// joints (column splice of the diagonal frame corner, end-plate splice of
// the vertical frame corner) with its load table and options.
void Build_Splice_Model(Verification_Run *run);

// The documentation of the input with a document: title, remarks,
// "Eingabeprotokoll" with the joint sketches, the two-sided note, the input
// parameters and safety factors and the notes. Sets the sketch scale.
// Returns 1 when the input protocol reported an input error, 2 when
// application 167 ends here (verifications off), else 0.
int Print_Verification_Input(Verification_Run *run);
// The closing chapters with a document: national-annex parameters,
// "Vorschriften" with the cited standards and the literature.
void Print_Closing_Chapters(Verification_Run *run);

// The loop over the combinations from start (0-based) with document (null
// silent); detailed 1 ends after the start combination.
void Run_Combination_Loop(Verification_Run *run, int start, FILE *document, int detailed);
// The splice model of side k for combination index (after the side's
// verification).
void Run_Splice_Side(Verification_Run *run, int index, int k, FILE *document, int *side_failed);
// Opens a chapter at Heading_Level with the bookmark flag (0x10: a chapter
// that Close_Verification_Chapters closes) and raises the level; reserve
// ends the text and reserves 3 cm first, space adds 0.3 cm after it.
// Nothing without a document.
void Open_Verification_Chapter(FILE *document, int flag, const char *title, int reserve, int space);
// The chapter of one combination ("Lk n ..."): text ended, 3 cm reserved,
// bookmark 0x13, the heading with 0x10 and 0.3 cm of space.
void Open_Combination_Chapter(FILE *document, const char *title);
// Closes chapters (bookmark 0x11) until Heading_Level is back at level.
void Close_Verification_Chapters(FILE *document, int level);
// The red line of an input error ("Nachweise werden nicht geführt") and
// 0.3 cm of space.
void Print_Input_Error_Line(FILE *document);

// Appends " Lk n" for the 0-based combination index to the failed list by
// the visible rule (at most 49 characters, " ..." once at 50 to 54).
void Append_Failed_Combination(char *list, size_t size, int index);

#endif
