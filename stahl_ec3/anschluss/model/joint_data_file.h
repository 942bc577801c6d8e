// The joint data file: one Joint_Model as whitespace-separated text in code
// page 850, with the nested blocks of its records. Used as the position's
// input file, the graphics viewer's data file and the exchange file between
// product modes. The writer writes the current format; the reader reads
// every older one and brings it up to date.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_JOINT_DATA_FILE_H
#define STAHL_EC3_ANSCHLUSS_MODEL_JOINT_DATA_FILE_H

#include <cstdint>
#include <cstdio>

#include "stahl_ec3/anschluss/model/joint_model.h"

// Versions of the current format: the header version H (first value of the
// file) and the joint-data version V (after the load table).
enum { JOINT_DATA_HEADER_VERSION = 20, JOINT_DATA_VERSION = 54 };

// Results of Read_Joint_Data.
enum {
  JOINT_READ_OK = 0,       // read and brought up to date
  JOINT_READ_FAILED = 1,   // not readable, newer than the program, or refused import
  JOINT_READ_NEW_JOINT = 2 // negative header version: the model is a new joint
};

// Writes the model on an open stream; 0 when every item was written, 1 at
// the first write that fails (nothing after it is written). The model is not
// changed.
int Write_Joint_Data(FILE *file, const Joint_Model *model);

// The kind of joint that the last Read_Joint_Data found in its file, before
// the reader fitted the joint to the running product: its configuration
// (JOINT_*), sides (SIDES_*), the right side's connection kind and thermal
// layer as stored, each -1 when the read did not get that far. An import
// decides by them whether the product takes the joint at all.
struct Stored_Joint_Kind {
  int32_t Configuration;
  int32_t Sides;
  int32_t Right_Connection_Kind;
  int32_t Right_Thermal_Layer;
};
extern Stored_Joint_Kind Last_Stored_Joint_Kind;

// Reads a model from an open stream into a model that is zeroed or holds a
// valid earlier state (see Init_Joint_Model); its previous content does not
// survive. Steered by the product mode, Import_Mode and Refresh_Mode. Always
// ends with the silent data check, so the model is consistent on every
// result. Returns JOINT_READ_*.
int Read_Joint_Data(FILE *file, Joint_Model *model);

// The beam part of one side (Beam to Diagonal_Type) as stored in files of
// joint-data version `version`; brings a version up to 4 up to date and
// gives what an older file lacks its default. 0, or 1 when the stream or the
// side is missing or a value or block cannot be read.
int Read_Side_Beam_Data(FILE *file, Connection_Side *side, int version);
// Writes the beam part of one side in the current format; 0 or 1.
int Write_Side_Beam_Data(FILE *file, const Connection_Side *side);

// Writes the model to path through the save routine (temporary file in the
// same folder, then renamed over the old one): with_annex 1 appends the
// national-annex block (input file and exchange file), 0 leaves it out (the
// viewer's data file). 0 on success; 1 on any failure, the old file then
// stays as it was.
int Save_Joint_Data_File(const char *path, const Joint_Model *model, int with_annex);

#endif
