// stahl_ec3/anschluss/element_checks/ (library element_checks): the stand-
// alone element checks: this model with its data-file block, the run with
// its protocol (element_check_protocol) and the T-stub input pages with their
// live sketches (t_stub_tension_page, t_stub_compression_page,
// t_stub_page_conversion, t_stub_page_common).
//
// The stand-alone element checks: one bolted connection, one welded
// connection and two equivalent T-stubs (tension, compression on concrete),
// each switched on or off, with the settings they share and their block in
// a data file.
#ifndef STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_ELEMENT_CHECK_MODEL_H
#define STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_ELEMENT_CHECK_MODEL_H

#include <cstdio>

#include "material/bolted_connection.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "material/welded_connection.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub_compression.h"
#include "stahl_ec3/olilist/oliprops.h"

enum { ELEMENT_CHECK_MODEL_BLOCK_VERSION = 1 };

// The model owns its element records by value and the remarks text of its
// output properties: it starts zeroed (remarks null), is copied only field
// by field, never by assignment, and ends with Free_Element_Check_Model.
struct Element_Check_Model {
  int nad_version{};                     // 0 the 2005 rules, else the newer rule set
  Safety_Factor_Record safety_factors{}; // of all four elements
  int single_material{};                 // one material block instead of a grade per plate
  Steel_Material_Record material{};      // kept and stored, read by no check
  int file_state{};                      // stored; every read leaves 0
  int with_loads{};                      // 0: resistances only
  int bolted_active{};
  Bolted_Connection_Record bolted{};
  int welded_active{};
  Welded_Connection_Record welded{};
  int tension_active{};
  T_Stub_Tension_Record t_stub_tension{};
  int compression_active{};
  T_Stub_Compression_Record t_stub_compression{};
  double max_utilisation{};   // result, not stored; < 0 a computation failed
  Output_Properties output{}; // owns its remarks

  Element_Check_Model() = default;
  Element_Check_Model(const Element_Check_Model &) = delete;
  Element_Check_Model &operator=(const Element_Check_Model &) = delete;
};

// Initial values: rule edition 0, all four elements active and initialised,
// no loads; releases the remarks of a valid earlier state.
void Init_Element_Check_Model(Element_Check_Model *model);
// Initial values plus the preset of a new model; null does nothing.
void Set_Element_Check_Model_Defaults(Element_Check_Model *model);
// Releases the remarks text; the model may be initialised again afterwards.
void Free_Element_Check_Model(Element_Check_Model *model);
// 0 written, 1 a write failed (also for a null file or model).
int Write_Element_Check_Model(FILE *file, Element_Check_Model *model);
// 0 read (a stored negative version yields a new model), 1 failed; file_state
// is 0 after every read.
int Read_Element_Check_Model(FILE *file, Element_Check_Model *model);

// Bind the model's shared settings into its T-stubs.
void Link_T_Stub_Tension(Element_Check_Model *model);
void Link_T_Stub_Compression(Element_Check_Model *model);

#endif
