// EN 1993-1-8, 6.2.6.5
// Basic component 5: the end plate in bending, its defaults and the checks
// of the end plate, the bolt rows, the intermediate stiffener and the
// triangular rib of the extension.
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "material/weld.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"

namespace {

// Also the slack in mm of several comparisons: a weld throat less than 0.01 below the plate
// thickness, or anything above it, counts as equal to the thickness.
const double INPUT_LIMIT = 0.01; // inputs below count as missing
const double TINY = 0.001;       // distances below count as absent
const double PI = 3.14159265358979323846;
// Both the end plate and the rib are checked with this same set of properties.
const int PLATE_CHECK_MASK = PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL;

// Message boxes: only with a given switch, never in refresh mode.
int Boxes(const int *message_box) {
  // A null switch gives 0. The callers evaluate this once and hand the result down as a plain int,
  // so the helpers never see the pointer.
  return message_box && *message_box && !Refresh_Mode ? 1 : 0;
}

// A finding with the red marker; the box shows the text with "!".
void Report_Red_Finding(FILE *document, int boxes, const char *text) {
  if (document) Print_OLI_Text(document, "%s%s %s\n", Line_Prefix, text, Verdict_Red_Mark());
  if (boxes) {
    char message[OLI_TEXT_BUFFER];
    snprintf(message, sizeof message, "%s!", text);
    PrintMessage(message);
  }
}

// A finding line of its own format (after the prefix) and a box text.
void Report_Line(FILE *document, const char *line, int boxes, const char *box) {
  // The line goes through "%s", so a percent sign in it is not read as a format. It must bring its
  // own newline, and the box text is passed separately because it carries no subscript markup.
  if (document) Print_OLI_Text(document, "%s%s", Line_Prefix, line);
  if (boxes) PrintMessage(box);
}

// printf into a fixed buffer.
__attribute__((format(printf, 3, 4))) void Format(char *buffer, size_t size, const char *format,
                                                  ...) {
  va_list args;
  va_start(args, format);
  // Text longer than the buffer is cut and still terminated. The format attribute lets the
  // compiler check the arguments against the format string.
  vsnprintf(buffer, size, format, args);
  va_end(args);
}

// An EC-3 condition note of the rib: a warning only.
void Report_Condition(FILE *document, const char *line) {
  // Without a document neither the note nor the pending flag is set. The caller's status stays
  // untouched in both cases.
  if (!document) return;
  Print_OLI_Text(document, "%s%s %s\n", Line_Prefix, line, Verdict_EC3_Condition());
  EC3_Condition_Pending = 1;
}

// The triangular rib of the extension (step 10); 1 on an error.
int Check_Rib(Gk5_End_Plate_Bending_Record *r, FILE *document, int boxes) {
  // The plate check runs on a copy, so its changes do not reach the record. The geometry below is
  // compared with the entered values, while the design strength is taken from the checked copy.
  // Only the plate check, the projection and the recess can set the status; the EC-3 notes cannot.
  int status = 0;
  Plate_Record rib;
  Copy_Plate_Record(&r->Rib_Plate, &rib);
  // A missing width is replaced by the length, for the plate check only. b_R below keeps the
  // entered value, so a width of 0 also skips the slope check.
  if (rib.b < 0.1) rib.b = rib.l;
  if (Check_Plate_Record(&rib, document, boxes, PLATE_CHECK_MASK, "Dreieckrippen: ")) status = 1;
  const double t_R = r->Rib_Plate.t, b_R = r->Rib_Plate.b, l_R = r->Rib_Plate.l;
  if (l_R > r->h_po + INPUT_LIMIT) {
    Report_Red_Finding(document, boxes, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand");
    status = 1;
  }
  if (r->Rib_Recess > TINY && l_R < r->Rib_Recess + INPUT_LIMIT) {
    Report_Red_Finding(document, boxes, "Dreieckrippe: Blechlänge < Aussparung");
    status = 1;
  }
  char line[OLI_TEXT_BUFFER];
  // The limit is 3 mm less the 0.01 slack. A throat of 0 counts as not given and raises no note.
  if (r->a_R > INPUT_LIMIT && r->a_R < 2.99) {
    Format(line, sizeof line, "Dreieckrippe: wirksame Nahtdicke a╬\\R╬r = %.1lf mm < %.1lf mm",
           r->a_R, 3.0);
    Report_Condition(document, line);
  }
  // Caps the throat in the record, e.g. a_R = 10 with t_R = 8 becomes 8. This follows the minimum
  // check so that the note prints the entered throat.
  if (r->a_R > t_R - INPUT_LIMIT) r->a_R = t_R;
  if (b_R > INPUT_LIMIT) {
    // The slope must lie between 30 and 45 degrees, with 0.01 degrees of slack. l_R = 100 and b_R
    // = 200 give 26.6 degrees and the lower note; l_R = 200 and b_R = 100 give 63.4 degrees and
    // the upper one.
    const double angle = atan(l_R / b_R) * 180.0 / PI;
    if (angle < 29.99) {
      Format(line, sizeof line, "Dreieckrippe: Blechlänge/Blechbreite < %.2lf",
             tan(30.0 * PI / 180.0));
      Report_Condition(document, line);
    } else if (angle > 45.01) {
      Format(line, sizeof line, "Dreieckrippe: Blechlänge/Blechbreite > %.1lf", 1.0);
      Report_Condition(document, line);
    }
  }
  // The rib carries the web's share: its thickness at least t_wb·f_y,b/f_y,R.
  double f_y_b = r->Beam_Material.design_fy;
  // If the beam steel has no design strength yet, it is worked out silently on a copy for the web
  // thickness, leaving the record's material as it was.
  if (f_y_b < TINY) {
    Steel_Material_Record beam;
    Copy_Steel_Material_Record(&r->Beam_Material, &beam);
    Calc_Steel_Material_Design_Values(&beam, r->t_wb, nullptr, 0, "");
    f_y_b = beam.design_fy;
  }
  // Without a rib design strength the comparison is skipped, which also avoids a division by zero.
  // Example: t_wb = 8, f_y,b = 355 and f_y,R = 235 give t_min = 12.1 mm, so a 10 mm rib gets the
  // note.
  if (rib.material.design_fy > TINY) {
    const double t_min = r->t_wb * f_y_b / rib.material.design_fy;
    if (t_R < t_min - INPUT_LIMIT) {
      Format(line, sizeof line, "Dreieckrippe: Blechdicke t╬\\R╬r = %.1lf mm < %.1lf mm", t_R,
             t_min);
      Report_Condition(document, line);
    }
  }
  return status;
}

// The boundaries of the rows below the projection against the rows (step
// 16); 1 on an error.
int Check_Row_Boundaries(Gk5_End_Plate_Bending_Record *r, double d_p, FILE *document, int boxes) {
  // At most three boundaries, from the tension edge down: tension flange, stiffener, other flange.
  // spacing[j] is the centre distance from boundary j to j + 1, so it is written at m - 1 before m
  // advances.
  double thickness[3], weld[3], spacing[2];
  int m = 0;
  thickness[m] = r->t_fb;
  weld[m++] = r->a_f;
  // Distance between the flange centre lines, reduced by p_st when a stiffener divides it. h_b =
  // 300 with two 10 mm flanges gives 290; a stiffener at p_st = 100 leaves spacings of 100 and
  // 190.
  double rest = r->h_b - (r->t_fb + r->t_fb_2) / 2.0;
  if (r->Intermediate_Stiffener) {
    spacing[m - 1] = r->p_st;
    thickness[m] = r->t_st;
    weld[m++] = r->a_st;
    rest -= r->p_st;
  }
  if (!r->Lower_Edge_Free) {
    spacing[m - 1] = rest;
    thickness[m] = r->t_fb_2;
    weld[m++] = r->a_f_2;
  }
  // Without the check mode the row check below receives weld throats of 0.
  if (!r->Check_Mode)
    for (int j = 0; j < m; ++j) weld[j] = 0.0;

  int status = 0;
  double sum = 0.0;
  for (int j = 0; j + 1 < m; ++j) {
    // Negative or tiny spacings become 0 before they are summed and handed to the row check.
    if (spacing[j] < TINY) spacing[j] = 0.0;
    sum += spacing[j];
    if (spacing[j] <= thickness[j + 1] + TINY) {
      char line[OLI_TEXT_BUFFER], box[OLI_TEXT_BUFFER];
      Format(line, sizeof line,
             "Abstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm\n",
             j + 1, j + 2, spacing[j], thickness[j + 1]);
      Format(box, sizeof box, "Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ¾ %.1lf mm", j + 1,
             j + 2, spacing[j], thickness[j + 1]);
      Report_Line(document, line, boxes, box);
      status = 1;
    }
  }
  // With a single boundary there is no spacing, so a sum of 0 is an error only from two boundaries
  // on.
  if (m > 1 && sum < INPUT_LIMIT) status = 1;
  // The long argument is the distance from the first row down to the centre line of the tension
  // flange. h_po = 80, t_fb = 10 and e_o = 40 give 45; it is negative when the row lies below that
  // line.
  if (Check_Bolt_Rows_At_Stiffener(r->Row_Count, r->p_rows, r->e_o, m, spacing,
                                   r->h_po + r->t_fb / 2.0 - r->e_o, thickness, weld, d_p, document,
                                   boxes))
    status = 1;
  return status;
}

} // namespace

void Init_Gk5_End_Plate_Bending(Gk5_End_Plate_Bending_Record *record) {
  if (!record) return;
  // Must come first, since it would wipe the defaults that the embedded records receive from their
  // own initialisers.
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Plate_Record(&record->End_Plate);
  Init_Bolt_Record(&record->Bolt);
  Init_Steel_Material_Record(&record->Beam_Material);
  Init_Profile_Record(&record->Beam_Profile);
  // Set after Init_Profile_Record so that the initialiser cannot overwrite it.
  record->Beam_Profile.profile_class = PROFILE_CLASS_CATALOGUE;
  Init_Plate_Record(&record->Rib_Plate);
  record->Four_Bolt_Method = T_STUB_FOUR_BOLT_TEXTBOOK;
  record->L_Stub = 1;
  record->L_Stub_Share = 0.5;
  record->Alternative_Method = 1;
  record->Group_Result_Mode = 2;
  // Row indexes start at 0, so the zeros left by memset would name the first row; -1 marks an
  // empty entry.
  for (int i = 0; i < GK5_MAX_ROWS; ++i) {
    record->Group_First_Row[i] = -1;
    record->Group_Last_Row[i] = -1;
  }
  record->Weld_Simplified = 1;
  record->Selected_Row = -1;
  record->Check_Mode = 1;
}

// Works in place and in a fixed order: beam values and defaults first, then caps, then the row
// count, then the checks that loop over rows. An error only sets the status and the run goes on,
// so one call collects all findings. Some errors, such as a missing dimension, set the status
// without any text.
int Prepare_Gk5_End_Plate_Bending(Gk5_End_Plate_Bending_Record *r, FILE *document,
                                  int additional_info, int *message_box) {
  (void)additional_info;
  if (!r) return 0;
  const int boxes = Boxes(message_box);
  int status = 0;
  char line[OLI_TEXT_BUFFER], box[OLI_TEXT_BUFFER];

  if (r->Profiles_Given) {
    // The profile is checked silently before its dimensions are read; they then replace any beam
    // values entered directly.
    Check_Profile_Record(&r->Beam_Profile, nullptr, 0, "");
    r->h_b = r->Beam_Profile.h;
    r->t_fb = r->Beam_Profile.t_fo;
    r->t_fb_2 = r->Beam_Profile.t_fu;
    r->t_wb = r->Beam_Profile.t_w;
    r->b_b = r->Beam_Profile.b_fo;
    Copy_Steel_Material_Record(&r->Beam_Profile.material, &r->Beam_Material);
  }
  if (r->L_Stub_Share < 0.5) r->L_Stub_Share = 0.5;
  if (r->L_Stub_Share > 0.9) r->L_Stub_Share = 0.9;

  const double b_p = r->End_Plate.b;
  // b_fc = 0 stands for a column flange as wide as the plate.
  const double b_fc = r->b_fc < INPUT_LIMIT ? b_p : r->b_fc;
  // Uses the local b_fc, so a missing column flange width is an error only if the plate width is
  // missing too. The record's own b_fc is filled in further down.
  if (r->t_wb < INPUT_LIMIT || r->t_fb < INPUT_LIMIT || r->b_b < INPUT_LIMIT ||
      r->h_b < INPUT_LIMIT || b_fc < INPUT_LIMIT || r->t_fc < INPUT_LIMIT)
    status = 1;
  // The plate may end at the centre line of the tension flange at the lowest: with t_fb = 10, an
  // entry of -20 becomes -5.
  if (r->h_po < -r->t_fb / 2.0) r->h_po = -r->t_fb / 2.0;
  if (!r->Lower_Edge_Free) {
    // These defaults must precede the caps below. With t_fb_2 still 0, the cap would reduce a_f_2
    // to 0.
    if (r->t_fb_2 < TINY) r->t_fb_2 = r->t_fb;
    if (r->a_f_2 < TINY) r->a_f_2 = r->a_f;
  }
  if (r->a_f > r->t_fb - INPUT_LIMIT) r->a_f = r->t_fb;
  if (r->a_w > r->t_wb - INPUT_LIMIT) r->a_w = r->t_wb;
  if (r->a_f_2 > r->t_fb_2 - INPUT_LIMIT) r->a_f_2 = r->t_fb_2;
  if (r->Intermediate_Stiffener && r->a_st > r->t_st - INPUT_LIMIT) r->a_st = r->t_st;
  if (!r->Filler_Metal_User_Value)
    r->f_u_FM = Get_Filler_Metal_fu(0, r->Filler_Metal_Index, r->f_u_FM);

  if (r->Intermediate_Stiffener && r->p_st < r->t_fb) {
    Report_Red_Finding(document, boxes, "Zwischensteife liegt auf dem oberen Trägerflansch");
    status = 1;
  }
  if (r->Rib_Present && r->h_po > INPUT_LIMIT && Check_Rib(r, document, boxes)) status = 1;

  // Clear web height between the flanges. The plate below the outer face of the tension flange
  // must be at least this long: h_b = 300 with 10 mm flanges needs 280, so l_ep = 350 with h_po =
  // 80 leaves 270 and is reported.
  const double h_w = r->h_b - (r->t_fb + r->t_fb_2);
  const double l_ep = r->End_Plate.l;
  if (l_ep - r->h_po < h_w - TINY) {
    Format(line, sizeof line,
           "Stirnblechlänge l╬\\ep╬r-h╬\\pü╬r = %.1lf mm < Steghöhe h╬\\w╬r = %.1lf mm\n",
           l_ep - r->h_po, h_w);
    Format(box, sizeof box, "Stirnblechlänge lep-hpü = %.1lf mm < Steghöhe hw = %.1lf mm",
           l_ep - r->h_po, h_w);
    Report_Line(document, line, boxes, box);
    status = 1;
  }

  if (r->Bolts_Per_Row != 2 && r->Bolts_Per_Row != 4) r->Bolts_Per_Row = 2;
  // The row count is raised first and capped afterwards; the tension rows are pulled back later.
  // 25 tension rows therefore end as 20 rows, 20 of them in tension, with status 1.
  if (r->Row_Count < r->Tension_Row_Count) r->Row_Count = r->Tension_Row_Count;
  // The row arrays hold 20 rows; more do not fit a joint.
  if (r->Row_Count > GK5_MAX_ROWS) {
    r->Row_Count = GK5_MAX_ROWS;
    status = 1;
  }
  if (r->Row_Count <= 0 || r->Tension_Row_Count <= 0 || r->e_o < INPUT_LIMIT ||
      r->e_2 < INPUT_LIMIT)
    status = 1;
  if (r->Row_Count < 0) r->Row_Count = 0;
  const int n = r->Row_Count;

  // The washer and shank diameters of the checks before the bolt's own check.
  Bolt_Record bolt;
  // A silent calculation on a copy supplies d_p and d early. The record's own bolt is calculated
  // with messages after the spacing checks.
  Copy_Bolt_Record(&r->Bolt, &bolt);
  Calc_Bolt_Record_Values(&bolt, nullptr, 0);
  const double d_p = bolt.d_p, d = bolt.d;

  if (r->Bolts_Per_Row == 4) {
    if (r->w_2 < d_p) {
      Format(line, sizeof line,
             "Abstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n",
             r->w_2, d_p);
      Format(box, sizeof box, "Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm",
             r->w_2, d_p);
      Report_Line(document, line, boxes, box);
      status = 1;
    }
    if (r->b_b < INPUT_LIMIT) status = 1;
    if (Calc_Steel_Material_Design_Values(&r->Beam_Material, r->End_Plate.t, document, boxes,
                                          "Stirnblech: "))
      status = 1;
  }
  // p_rows[i - 1] lies between rows i and i + 1 as numbered in the message, so n rows have n - 1
  // spacings.
  for (int i = 1; i < n; ++i) {
    if (r->p_rows[i - 1] < d_p) {
      Format(line, sizeof line,
             "Abstand zwischen den Schraubenreihen p╬\\%d-%d╬r = %.1lf mm < d╬\\p╬r = %.1lf mm\n",
             i, i + 1, r->p_rows[i - 1], d_p);
      Format(box, sizeof box, "Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm",
             i, i + 1, r->p_rows[i - 1], d_p);
      Report_Line(document, line, boxes, box);
      status = 1;
    }
  }
  // Clears everything behind the last used spacing: three rows keep entries 0 and 1, no rows keep
  // none.
  for (int i = n > 0 ? n - 1 : 0; i < GK5_MAX_ROWS; ++i) r->p_rows[i] = 0.0;
  if (Calc_Bolt_Record_Values(&r->Bolt, document, boxes)) status = 1;

  // The plate is checked in any case: the T-stubs need its design values.
  if (Check_Plate_Record(&r->End_Plate, document, boxes, PLATE_CHECK_MASK, "Stirnblech: "))
    status = 1;
  // True when the first or second row lies below the outer face of the tension flange. e_o = 40,
  // h_po = 80 and a spacing of 100 put row 2 at 140, so the boundaries are checked.
  const int below = r->e_o > r->h_po + TINY || (n > 1 && r->e_o + r->p_rows[0] > r->h_po + TINY);
  if (below && Check_Row_Boundaries(r, d_p, document, boxes)) status = 1;
  if (r->Tension_Row_Count > r->Row_Count) r->Tension_Row_Count = r->Row_Count;

  if (n > 0) {
    double y_n = r->e_o;
    for (int i = 0; i + 1 < n; ++i) y_n += r->p_rows[i];
    // The smaller of the two end distances, less d. With l_ep = 400, d = 20 and the last row at
    // 390, room is -10 and the message prints d + room = 10 as e_1.
    const double room = fmin(l_ep - d - y_n, r->e_o - d);
    if (room < -TINY) {
      Format(line, sizeof line,
             "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech (e╬\\1╬r = "
             "%.1lf mm < d = %.1lf mm)\n",
             d + room, d);
      Report_Line(document, line, boxes,
                  "Eine oder mehrere Schraubenreihen befinden sich nicht am Stirnblech");
      status = 1;
    }
  }

  if (r->b_fc < INPUT_LIMIT) {
    r->b_fc = b_p;
  } else {
    // Width across the outer washers: b_p = 200, e_2 = 45 and d_p = 30 give 200 - 2 * 30 = 140,
    // which is the 110 between the bolt axes plus one washer diameter.
    const double b_min = b_p - 2.0 * (r->e_2 - 0.5 * d_p);
    if (r->b_fc < b_min) {
      Format(line, sizeof line,
             "Stützenflansch: Blechbreite b╬\\fc╬r = %.1lf mm < b╬\\ep╬r - 2%s(e╬\\2╬r-0.5%s"
             "d╬\\ep╬r) = %.1lf mm\n",
             r->b_fc, Mult_Dot, Mult_Dot, b_min);
      Format(box, sizeof box, "Stützenflansch: Blechbreite bfc = %.1lf mm < %.1lf mm", r->b_fc,
             b_min);
      Report_Line(document, line, boxes, box);
      status = 1;
    }
  }

  if (r->Bolts_Per_Row == 4 && r->Four_Bolt_Method != T_STUB_FOUR_BOLT_TEXTBOOK) {
    const int in_extension = r->h_po > r->e_o;
    const int n_t = r->Tension_Row_Count;
    // One tension row is accepted without the note, or two when the first stands in the extension.
    // The note leaves the status alone and switches the individual groups off.
    if (r->Groups_Individually || (in_extension && n_t > 2) || (!in_extension && n_t > 1)) {
      if (document)
        Print_OLI_Text(document,
                       "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht "
                       "untersucht.\n",
                       Line_Prefix);
      r->Groups_Individually = 0;
    }
  }

  for (int i = 0; i < n; ++i) {
    if (r->Bolts_Per_Row == 2) {
      // An entry of 0 stays, because it marks a row without bolts.
      if (r->Row_Bolt_Count[i] > 0) r->Row_Bolt_Count[i] = 2;
      r->Row_Inner_Bolts[i] = 0;
    } else if (r->Row_Bolt_Count[i] == 4) {
      // Rows with another count keep their flag, which for two bolts tells whether they stand at
      // the inner positions.
      r->Row_Inner_Bolts[i] = 1;
    }
  }
  // Entries behind the last row get fixed values, so nothing from an earlier, longer row list
  // remains in them.
  for (int i = n; i < GK5_MAX_ROWS; ++i) {
    r->Row_Bolt_Count[i] = r->Bolts_Per_Row;
    r->Row_Inner_Bolts[i] = 0;
    r->p_rows[i] = 0.0;
  }
  return status;
}
