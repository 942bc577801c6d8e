// Section state: flags, hull mode and upkeep, one-sided laws, current section.
#include "orvantextr/querschnitt_state.h"

#include "orvantextr/spannungsdehnung.h"
#include "zeklib/ptrarr.h"

namespace {

// Keeps a section's flag word in step with its derived data and remembers one section as the
// current one. Functions that change what a solve depends on call Touch_Querschnitt_Solve, while
// the preparation and examination functions set a flag once their work is done. The hull functions
// rebuild the hull on demand and feed it the nodes of line groups. The current section, its set
// marker and its centre mode are file-wide state shared by the last functions.
Querschnitt *Current_Section = nullptr;
int Current_Section_Set = 0;
int Current_Centre_Mode = 1;

const int Clearable_Flags = Querschnitt_Placed | Querschnitt_Ranges_Collected |
                            Querschnitt_Lines_Prepared | Querschnitt_Initial_Planes_Examined;

} // namespace

void *Get_Querschnitt_User_Data(Querschnitt *section) {
  if (!section || section->extra_size <= 0) return nullptr;
  return Get_Querschnitt_Extra(section);
}

int Set_Querschnitt_Hull_Mode(Querschnitt *section, int on) {
  if (!section) return 0;
  const int previous = (section->flags & Querschnitt_Hull_Walk_Limits) ? 1 : 0;
  if (on)
    section->flags |= Querschnitt_Hull_Walk_Limits;
  else
    section->flags &= ~Querschnitt_Hull_Walk_Limits;
  section->flags &= ~Querschnitt_Hull_Valid;
  Touch_Querschnitt_Solve(section);
  return previous;
}

int Clear_Querschnitt_Flags(Querschnitt *section, int mask) {
  if (!section) return 0;
  // Asking for a clearable bit is enough to touch the solve, even if that bit was not set; a mask
  // with other bits only changes nothing.
  if (mask & Clearable_Flags) Touch_Querschnitt_Solve(section);
  section->flags &= ~(mask & Clearable_Flags);
  return 1;
}

int Check_Querschnitt_Initial_Strains(Querschnitt *section) {
  if (!section) return 0;
  // Cleared first, so that the flag does not survive from an earlier look when no group has an
  // active plane now.
  section->flags &= ~Querschnitt_Has_Initial_Planes;
  const int saved = Get_Querschnitt_Calc_Mode();
  Set_Querschnitt_Calc_Mode(0x10000);
  const int count = Get_Querschnittsgruppe_Count(section);
  for (int i = 0; i < count; ++i) {
    const Querschnittsgruppe *group = Get_Querschnittsgruppe(section, i);
    if (group && Has_Initial_Strain_Plane(&group->initial)) {
      section->flags |= Querschnitt_Has_Initial_Planes;
      break;
    }
  }
  // The calculation mode is not part of the section, so the caller's value is put back; the loop
  // leaves by break rather than return to reach this line.
  Set_Querschnitt_Calc_Mode(saved);
  section->flags |= Querschnitt_Initial_Planes_Examined;
  return 1;
}

int Prepare_Querschnitt_One_Sided(Querschnitt *section, int mode) {
  if (!section) return 0;
  // Comes first because the emptying below destroys segments: a switch from mode 1 to mode 2 needs
  // the full laws again.
  Prepare_Querschnitt(section, Querschnitt_Lines_Prepared);
  if (mode == 1 || mode == 2) {
    const int count = Get_Spannungsdehnungslinie_Count(section);
    for (int i = 0; i < count; ++i) {
      Spannungsdehnungslinie *line = Get_Spannungsdehnungslinie(section, i);
      if (!line) continue;
      int n = line->segment_count < Law_Segment_Max ? line->segment_count : Law_Segment_Max;
      // Segments ordered from compression to tension: mode 1 empties them from
      // the front while they end at or below 0, mode 2 from the back while
      // they end above 0.
      if (mode == 1) {
        // A segment from below 0 to above 0 stops this loop and stays whole, whereas mode 2
        // empties it. With upper limits -2, 0, 3, mode 1 empties the first two and mode 2 only the
        // last.
        for (int s = 0; s < n && line->segments[s].upper <= 0.0; ++s)
          line->segments[s] = Make_Law_Segment();
      } else {
        for (int s = n - 1; s >= 0 && line->segments[s].upper > 0.0; --s)
          line->segments[s] = Make_Law_Segment();
      }
    }
    Touch_Querschnitt_Solve(section);
  }
  section->flags |= Querschnitt_Lines_Prepared;
  return 1;
}

int Ensure_Querschnitt_Convex_Hull(Querschnitt *section) {
  if (!section) return 0;
  // The angles are compared exactly, so even the smallest turn of the placement leads to a new
  // hull.
  if ((section->flags & Querschnitt_Hull_Valid) && section->hull &&
      section->hull->angle == section->placement.angle)
    return 1;
  return Convex_Hull(section);
}

int Add_Convex_Hull_Line_Group(Hull_Work *work) {
  if (!work || !work->group) return 0;
  const Querschnittsgruppe *group = work->group;
  int ok = 1;
  const int count = Count_Querschnittslinien(group);
  for (int i = 0; i < count; ++i) {
    const Querschnittslinie *member = Get_Querschnittslinie(group, i);
    const Querschnittskante *edge = member ? member->edge : nullptr;
    if (!edge || !edge->anf) {
      ok = 0;
      // Goes on with the remaining edges after a failure, so the hull still receives every node
      // that can be added while the result reports 0.
      continue;
    }
    // A node already among this group's points is skipped.
    if (!Add_Convex_Hull_Node(edge->anf, work)) ok = 0;
    if (!Add_Convex_Hull_Node(edge->end, work)) ok = 0;
  }
  return ok;
}

// Returns 1 only if a section was set; the centre mode keeps its last value.
int Forget_Current_Querschnitt(void) {
  if (!Current_Section_Set) return 0;
  Current_Section = nullptr;
  Current_Section_Set = 0;
  return 1;
}

int Set_Current_Querschnitt(double, double, double, Querschnitt *section, int mode,
                            int release_previous) {
  // A null section is refused before anything changes, so the previous current section stays in
  // force.
  if (!section) return 0;
  if (Current_Section_Set && release_previous) Forget_Current_Querschnitt();
  Current_Section = section;
  Current_Section_Set = 1;
  Current_Centre_Mode = mode == 1 ? 1 : 0;
  return 1;
}

Querschnitt *Get_Current_Querschnitt(void) {
  return Current_Section_Set ? Current_Section : nullptr;
}

int Get_Current_Querschnitt_Centre_Mode(void) {
  return Current_Centre_Mode;
}
