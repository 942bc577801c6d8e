// Sections imported from the cross-section program Sektan: the process-wide
// list with use counts and numbers, whether Sektan is installed, and its
// exchange file "Sektan.EIN".
#ifndef ORVANTEXTR_QIMPORT_H
#define ORVANTEXTR_QIMPORT_H

#include <cstdint>
#include <cstdio>

// One imported section; the list links them in import order.
struct QImport_Section {
  int32_t kind;      // 1 thin-walled, 2 polygons, 0 empty
  int32_t length;    // bytes of text with its zero, 0 without text
  int32_t use_count; // descriptors that refer to the section
  int32_t marked;
  char name[25];
  char *text;
  QImport_Section *previous;
  QImport_Section *next;
};

// Head and tail of the list of imported sections.
extern QImport_Section *QImport_First;
extern QImport_Section *QImport_Last;

// Empty section appended to the list; null when memory is missing.
QImport_Section *New_QImport_Section(void);
// Unlinks and frees the section with its text; null is ignored.
void Delete_QImport_Section(QImport_Section *section);

// Adds n to the use count (-1 releases a reference); returns the section.
QImport_Section *Add_QImport_Section_Ref(QImport_Section *section, int32_t n);
// Position in the list counted from 1, or 0 when it is not in the list.
int32_t Get_QImport_Section_Number(const QImport_Section *section);

// The exchange file beside the position's files under its settable name
// (Set_Sektan_EIN_Name, initially "Sektan.EIN"), or null.
FILE *Open_Sektan_EIN_File(const char *mode);

// Switches on imported sections and the extended thin-walled analysis.
void Enable_QImport(void);
// 1 when imported sections are switched on.
int32_t Is_QImport_Enabled(void);

// 1 when Vexa.EXE and Fasrin.exe exist in EXEC\Sektan, else 0.
int32_t Is_Sektan_Fasrin_Available(void);
// 0 without imported sections, else Is_Sektan_Fasrin_Available, asked once.
int32_t Is_Sektan_Available(void);

// Forgets the cached Sektan answer and switches imported sections off again.
void Reset_QImport_Switches(void);

#endif
