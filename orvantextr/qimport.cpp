// Sections imported from Sektan: list membership, use counts, whether Sektan
// is installed and the exchange file of the section values.
#include "orvantextr/qimport.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "orvantextr/dwqb.h"
#include "orvantextr/qimport_list.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/basepath.h"
#include "zeklib/zekalloc.h"

// Keeps the imported sections in a process-wide doubly linked list and answers whether Sektan can
// be used. New sections join at the tail, and a section's number is found by walking from the
// head, so deleting an earlier section lowers the numbers after it. Availability depends first on
// the import switch, then on a check for program files whose answer is cached until the switches
// are reset.
QImport_Section *QImport_First = nullptr;
QImport_Section *QImport_Last = nullptr;

// Imported sections in use (set at start-up) and the cached Sektan answer
// (-1 not yet asked).
static int32_t QImport_Enabled = 0;
static int32_t Sektan_Present = -1;

QImport_Section *New_QImport_Section(void) {
  QImport_Section *section = static_cast<QImport_Section *>(
      Zek_Calloc(__FILE__, __LINE__, "QImport_Section", 1, sizeof(QImport_Section)));
  if (section == nullptr) return nullptr;
  section->previous = QImport_Last;
  if (QImport_Last != nullptr)
    QImport_Last->next = section;
  else
    QImport_First = section;
  QImport_Last = section;
  return section;
}

void Delete_QImport_Section(QImport_Section *section) {
  if (section == nullptr) return;
  // Head and tail move only when they point at this very section, so one that was never linked
  // leaves the list as it is.
  if (section->previous != nullptr)
    section->previous->next = section->next;
  else if (QImport_First == section)
    QImport_First = section->next;
  if (section->next != nullptr)
    section->next->previous = section->previous;
  else if (QImport_Last == section)
    QImport_Last = section->previous;
  if (section->text != nullptr) Zek_Free(__FILE__, __LINE__, "QImport_Text", section->text);
  Zek_Free(__FILE__, __LINE__, "QImport_Section", section);
}

// Reaching zero does not free the section; deletion is a separate call.
QImport_Section *Add_QImport_Section_Ref(QImport_Section *section, int32_t n) {
  if (section != nullptr) section->use_count += n;
  return section;
}

int32_t Get_QImport_Section_Number(const QImport_Section *section) {
  int32_t number = 1;
  for (const QImport_Section *entry = QImport_First; entry != nullptr; entry = entry->next) {
    if (entry == section) return number;
    number++;
  }
  return 0;
}

FILE *Open_Sektan_EIN_File(const char *mode) {
  // The writer's settable name: the reader finds the file the writer made.
  return Fopen_Base_Path_Name(Get_Sektan_EIN_Name(), mode);
}

void Enable_QImport(void) {
  QImport_Enabled = 1;
  Set_DWQB_Extended_Mode(1);
}

int32_t Is_QImport_Enabled(void) {
  return QImport_Enabled;
}

// 1 when the program file exists in EXEC\Sektan.
static int Sektan_Program_Exists(const char *exec, const char *program) {
  char path[600];
  char mapped[600];
  int n = snprintf(path, sizeof(path), "%s\\Sektan\\%s", exec, program);
  if (n < 0 || n >= (int)sizeof(path)) return 0;
  // The path is built with backslashes and must be mapped to the system's form before access can
  // test it. A path that is too long counts as a missing program.
  if (Map_Zek_Path(path, mapped, sizeof(mapped)) == nullptr) return 0;
  return access(mapped, F_OK) == 0 ? 1 : 0;
}

int32_t Is_Sektan_Fasrin_Available(void) {
  const char *exec = ZekGetEnv("EXEC");
  if (exec == nullptr) return 0;
  return Sektan_Program_Exists(exec, "Vexa.EXE") && Sektan_Program_Exists(exec, "Fasrin.exe") ? 1
                                                                                              : 0;
}

int32_t Is_Sektan_Available(void) {
  // The switch is tested before the cache, so asking while imports are off neither touches the
  // disk nor fixes an answer.
  if (!QImport_Enabled) return 0;
  if (Sektan_Present < 0) Sektan_Present = Is_Sektan_Fasrin_Available();
  return Sektan_Present;
}

void Reset_QImport_Switches(void) {
  // The list itself keeps its sections; only the switch and the cached answer are reset.
  QImport_Enabled = 0;
  Sektan_Present = -1;
}
