// stahl_ec3/catalogue/ (library profile_catalogue): the profile catalogue and
// the true outlines of sections; it links orvantextr and orvantextr links it
// (its first opening switches the section library's modes on).
//   profile_catalogue       lookup by name (this header)
//   profile_outline, profile_view_transform, catalogue_profile_utils
//   section_polygons, section_polygon_collector, section_line_network,
//   section_line_builders, section_outline_regions   outlines of sections
//   section_mesh_export, section_drawing   mesh export, drawings
//
// The steel-profile catalogue: records of the profile manager's file
// ProfilData.bin found by name and kept for the whole run, their values in
// the layout of the rolled-section file PROFIL, and the built-in PROFIL file
// when the profile manager is not installed.
#ifndef STAHL_EC3_CATALOGUE_PROFILE_CATALOGUE_H
#define STAHL_EC3_CATALOGUE_PROFILE_CATALOGUE_H

#include <cstdint>
#include <cstdio>

// Bytes of one ProfilData.bin record and of one PROFIL record.
const int PROFILDATA_RECORD_SIZE = 200;
const int PROFIL_RECORD_SIZE = 160;
// Values per catalogue record and per entry.
const int CATALOGUE_NODE_VALUES = 39;
const int CATALOGUE_ENTRY_VALUES = 27;

// One catalogue record in memory; cached nodes live until the program ends.
struct Catalogue_Profile_Node {
  char *name;                          // first name (designation)
  char *second_name;                   // alternative designation, or null
  int32_t shape;                       // shape letter ('D', 'U', ...), 0 when the record gives none
  int32_t attribute;                   // attribute byte
  int32_t flag_a;                      // 0/1
  int32_t flag_b;                      // 0/1
  int32_t number_c;                    // 0..7
  int32_t number_d;                    // 0..7
  float values[CATALOGUE_NODE_VALUES]; // units of the file (cm); 12, 13 scaled by 0.1
  Catalogue_Profile_Node *next;        // cache list
};

// A profile in the record layout of the rolled-section file PROFIL.
struct Catalogue_Profile_Entry {
  char shape;                           // shape letter
  char name[19];                        // at most 18 characters
  float values[CATALOGUE_ENTRY_VALUES]; // entry 0..8 = node 0..8, 9..26 = node 10..27
};

// Held by the caller: a name and what was found for it.
struct Catalogue_Profile_Lookup {
  char name[40];                  // blank-padded to 39 characters
  Catalogue_Profile_Entry *entry; // null when the name was not found
  Catalogue_Profile_Node *node;   // null when the catalogue does not hold it
};

// Switches the catalogue on (first call) and clears the lookup when given;
// 1 when the profile manager is installed.
int Open_Profile_Catalogue(Catalogue_Profile_Lookup *lookup);
// Sets the catalogue-in-use switch and the thin-walled model's extended mode.
void Enable_Profile_Catalogue(void);
// 0 while the catalogue is not in use; otherwise 1 when EXEC\Kurlo.exe is
// executable (settled once).
int Is_Profile_Manager_Installed(void);
// Reads the next 200-byte record; 1 when read, 0 at the end, on a short read
// or on an invalid record (node then holds no texts). The node's previous
// texts are freed, so it must start zeroed.
int Read_ProfilData_Record(FILE *file, Catalogue_Profile_Node *node);
// New node with the record of that name from DATA\ProfilData.bin, or null.
// The node and its texts belong to the caller (Zek_Free).
Catalogue_Profile_Node *Search_ProfilData_File(const char *name);
// Cached node of that name (first or second name, case-insensitive), read
// from the file on first need; null when not found.
Catalogue_Profile_Node *Find_Catalogue_Profile(const char *name);
// 1 when the name was found and the entry filled, else 0.
int Copy_Catalogue_Node_To_Entry(const char *name, Catalogue_Profile_Entry *entry);
// The static entry of the name (valid until the next call), or null.
Catalogue_Profile_Entry *Get_Catalogue_Entry(const char *name);
// Fills the lookup from a name.
void Lookup_Catalogue_Profile(Catalogue_Profile_Lookup *lookup, const char *name);

// Changes whenever what the catalogue answered may change (its state reset).
unsigned Get_Profile_Catalogue_Generation(void);

// For tests only: forgets the opened and in-use switches, the settled
// installed state and frees the cache list, as at program start. The
// thin-walled model's switches are left as they are.
void Reset_Profile_Catalogue_State(void);

#endif
