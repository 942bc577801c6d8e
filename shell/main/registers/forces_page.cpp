// The internal-forces page of register 4: radio buttons for the reference
// point and the sign convention of the input (mode 165 has its one kind),
// the imports from a member export and a text file with the deletion of the
// table, and the load editor's table of the chosen kind, built with the
// codes of the joint.
#include "shell/main/registers/forces_page.h"

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/actbutton.h"
#include "shell/buttons/export_info.h"
#include "shell/main/registers/register_pages.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "widgets/kraftor.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

int Kraftor_Available = -1;
const char Forces_Import_Buttons_Bitmap[] = "import_but.bmp";
const char Forces_Member_Family_Bitmap[] = "import_fam.bmp";

namespace {

const char Statics_Signs[] = "Vorzeichendefinition der Statik (positive Normalkraft bedeutet "
                             "Zug, positives Biegemoment erzeugt unten Zug)";
const char EC3_Signs[] = "Vorzeichendefinition des EC 3-1-8 (positive Normalkraft bedeutet "
                         "Druck, positives Biegemoment erzeugt oben Zug)";
const char Node_Label[] = "Schnittgrößen im Schnittpunkt der Systemachsen";
const char Cut_Axes_Label[] =
    "Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen";
const char Cut_Normal_Label[] =
    "Schnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene";
const char Splice_Sign_Note[] =
    "Das Vorzeichen der Trägerquerkraft ist bei negativem Schnittufer zu invertieren";

enum {
  LEFT_X = 10,
  RADIO_X = 30,
  START_Y = 20,
  RADIO_STEP = 18,
  SIGN_STEP = 14,
  SPLICE_NOTE_STEP = 12,
  CHECK_BOX_STEP = 18,
  SEPARATOR_STEP = 10,
  IMPORT_ROW_STEP = 30, // the import row below the radios
  TABLE_GAP = 10,       // the table below the import row
  NODE_NOTE_X = 320,
  CUT_NOTE_X = 467,
  SPLICE_NOTE_X = 410,
  NOTE_GAP = 8,
  BUTTON_WIDTH = 51
};

const int BOLD = ZEK_FONT_NORMAL | ZEK_STYLE_BOLD;

// One build of the page; positions are measured from the displacement.
struct Forces_Page {
  int area, dx, dy;
  int y; // base line of the last line
  int *enabled;
  int black, brown, red, green, separator, yellow, white;
};

// The x just right of a text that starts at x in the font (bold draws one
// pixel wider), with a gap of gap pixels.
int After_Text(int x, const char *text, int font, int gap) {
  Pop_RFont(font & ZEK_FONT_NUMBER_MASK);
  const int width = Get_Text_Width(text) + ((font & ZEK_STYLE_BOLD) ? 1 : 0);
  Push_RFont();
  return x + width + gap;
}

int At_Least(int x, int minimum) {
  return x > minimum ? x : minimum;
}

// A note column at its place unless a label would reach into it: then
// right of the widest label (each as wide as when it is selected).
int Note_Column(int x, const char *const labels[], int count) {
  for (int i = 0; i < count; i++) {
    const int after = After_Text(RADIO_X, labels[i], BOLD, NOTE_GAP);
    if (after > x) x = after;
  }
  return x;
}

void Text(const Forces_Page &p, int x, int y, const char *text, int font, int colour) {
  Add_Text_to_Scrollable_View_Area(p.area, p.dx + x, p.dy + y, text, font, colour, 0);
}

void Sign_Text(Forces_Page *p, int x, const char *text) {
  p->y += SIGN_STEP;
  Text(*p, x, p->y, text, ZEK_FONT_SMALL, p->brown);
}

// A radio button of the reference kind with its note at the right; 1 when
// it is the selected one.
int Kind_Radio(Forces_Page *p, const char *label, const char *note, int note_x, int kind,
               int32_t *reference_kind) {
  const int selected = *reference_kind == kind;
  Add_Radio_Button_to_Scrollable_View_Area(p->area, p->dx + RADIO_X, p->dy + p->y, label,
                                           selected ? BOLD : ZEK_FONT_NORMAL, p->black, kind,
                                           reference_kind, p->enabled);
  Text(*p, note_x, p->y, note, ZEK_FONT_NORMAL, p->black);
  return selected;
}

void Picture_Button(const Forces_Page &p, int x, int y, int height, int row, const char *hint,
                    int *request) {
  Add_Picture_Button_to_Scrollable_View_Area(p.area, p.dx + x, p.dy + y, BUTTON_WIDTH, height,
                                             Forces_Import_Buttons_Bitmap, row, p.white,
                                             ZEK_CURSOR_HAND, hint, 1, request, p.enabled);
}

// The radios of modes other than 165, from the first line on; the line of
// the last one stays in p->y.
void Add_Kind_Radios(Forces_Page *p, Joint_Model *m, int application) {
  Load_Table &loads = m->Loads;
  const int configuration = m->Geometry.Configuration;
  const int splice = configuration == JOINT_BEAM_SPLICE;
  int unhaunched_shown = 0;
  const char *const node_labels[] = {Node_Label};
  const char *const cut_labels[] = {Cut_Axes_Label, Cut_Normal_Label};
  const int cut_note_x = Note_Column(CUT_NOTE_X, cut_labels, 2);
  if (Kind_Radio(p, Node_Label, "(Statik-KoS)", Note_Column(NODE_NOTE_X, node_labels, 1),
                 LOAD_KIND_NODE, &loads.Reference_Kind)) {
    Sign_Text(p, RADIO_X, Statics_Signs);
    if (splice) {
      p->y += SPLICE_NOTE_STEP;
      Text(*p, RADIO_X, p->y, Splice_Sign_Note, ZEK_FONT_SMALL, p->red);
      int green_x = After_Text(RADIO_X, Splice_Sign_Note, ZEK_FONT_SMALL, 0);
      if (green_x < SPLICE_NOTE_X) green_x = SPLICE_NOTE_X;
      Text(*p, green_x, p->y, " (nicht beim orvant-Schnittgrößenimport)", ZEK_FONT_SMALL, p->green);
    }
    if ((application == APPLICATION_BEAM_COLUMN || application == APPLICATION_FRAME_CORNER) &&
        (configuration == JOINT_BEAM_TO_COLUMN || configuration == JOINT_FRAME_CORNER ||
         configuration == JOINT_T_JOINT)) {
      p->y += CHECK_BOX_STEP;
      Add_Check_Box_to_Scrollable_View_Area(p->area, p->dx + 50, p->dy + p->y,
                                            "Schnittgrößen bezogen auf die ungevoutete Trägerachse",
                                            ZEK_FONT_NORMAL, p->black, &loads.Unhaunched_Axis,
                                            p->enabled);
      unhaunched_shown = 1;
    }
  }
  // A hidden option does not survive.
  if (!unhaunched_shown) loads.Unhaunched_Axis = 0;

  p->y += SEPARATOR_STEP;
  Add_Line_to_Scrollable_View_Area(p->area, p->dx + RADIO_X, p->dy + p->y, p->dx + 410,
                                   p->dy + p->y, p->separator);
  // Forces at the cut in the signs of statics come from the picker's
  // member exports; a splice takes them as node forces.
  if (Kraftor_Available && !splice) {
    p->y += RADIO_STEP;
    if (Kind_Radio(p, Cut_Axes_Label, "(Statik-KoS)", cut_note_x, LOAD_KIND_CUT_STATICS,
                   &loads.Reference_Kind))
      Sign_Text(p, RADIO_X, Statics_Signs);
  }
  p->y += RADIO_STEP;
  if (Kind_Radio(p, Cut_Axes_Label, "(EC3-KoS)", cut_note_x, LOAD_KIND_CUT_AXES,
                 &loads.Reference_Kind))
    Sign_Text(p, RADIO_X, EC3_Signs);
  p->y += RADIO_STEP;
  if (Kind_Radio(p, Cut_Normal_Label, "(EC3-KoS)", cut_note_x, LOAD_KIND_CUT_NORMAL,
                 &loads.Reference_Kind))
    Sign_Text(p, RADIO_X, EC3_Signs);
}

// The import row at y r: with the picker the member import (kinds 1, 3, 4),
// the text-file import and the deletion as picture buttons, else the
// deletion as an act button. Returns the lowest y the row takes.
int Add_Import_Row(Forces_Page *p, Joint_Model *m, int application, int r) {
  Load_Table &loads = m->Loads;
  const Joint_Geometry_Block &g = m->Geometry;
  const int kind = loads.Reference_Kind;
  int bottom = r;
  int further_cut_shown = 0;
  if (kind == LOAD_KIND_CUT_AXES || kind == LOAD_KIND_CUT_NORMAL)
    Load_Page_Member_Import_Request = 0;
  if (Kraftor_Available) {
    // Each element at its place unless the one before reaches into it.
    int next_x = LEFT_X;
    if (kind == LOAD_KIND_NODE || kind == LOAD_KIND_RESERVED || kind == LOAD_KIND_CUT_STATICS) {
      const char before[] = "Schnittgrößen aus", after[] = "Bauteil importieren";
      Text(*p, LEFT_X, r, before, ZEK_FONT_NORMAL, p->black);
      const int picture_x = At_Least(120, After_Text(LEFT_X, before, ZEK_FONT_NORMAL, 4));
      Add_Picture_to_Scrollable_View_Area(p->area, Forces_Member_Family_Bitmap, p->dx + picture_x,
                                          p->dy + r - 12, p->dx + picture_x + 55, p->dy + r + 2,
                                          p->white);
      const int after_x = picture_x + 56 + 4;
      Text(*p, after_x, r, after, ZEK_FONT_NORMAL, p->black);
      const int button_x = At_Least(255, After_Text(after_x, after, ZEK_FONT_NORMAL, 4));
      Picture_Button(*p, button_x, r - 17, 33, 0, Get_Force_Import_Sources_Text(),
                     &Load_Page_Member_Import_Request);
      next_x = button_x + BUTTON_WIDTH + 10;
      const char *label = nullptr;
      if (g.Configuration == JOINT_FRAME_CORNER &&
          (g.Variant == VARIANT_VERTICAL || g.Variant == VARIANT_HORIZONTAL))
        label = "einschl. Kragarm";
      else if (g.Configuration == JOINT_BEAM_TO_COLUMN &&
               (application == APPLICATION_THERMAL_LAYER ||
                application == APPLICATION_COVER_PLATES))
        label = "einschl. Stütze oben";
      if (label) {
        Add_Check_Box_to_Scrollable_View_Area(p->area, p->dx + RADIO_X, p->dy + r + 16, label,
                                              ZEK_FONT_NORMAL, p->black, &loads.Further_Cut,
                                              p->enabled);
        further_cut_shown = 1;
        bottom = r + 16 + 5;
      }
    }
    const char text_import[] = "Schnittgrößen aus Text-Datei einlesen";
    const int text_x = At_Least(370, next_x);
    Text(*p, text_x, r, text_import, ZEK_FONT_NORMAL, p->black);
    const int text_button_x = At_Least(605, After_Text(text_x, text_import, ZEK_FONT_NORMAL, 4));
    Picture_Button(*p, text_button_x, r - 23, 36, 76, "Schnittgrößen\naus Text-Datei\neinlesen",
                   &Load_Page_Text_Import_Request);
    const char clear[] = "Tabelle löschen";
    const int clear_x = At_Least(710, text_button_x + BUTTON_WIDTH + 10);
    Text(*p, clear_x, r, clear, ZEK_FONT_NORMAL, p->black);
    Picture_Button(*p, At_Least(810, After_Text(clear_x, clear, ZEK_FONT_NORMAL, 4)), r - 23, 36,
                   36, clear, &Load_Page_Clear_Request);
    if (bottom < r + 13) bottom = r + 13;
  } else {
    Load_Page_Info_Request = 0;
    Load_Page_Member_Import_Request = 0;
    Load_Page_Text_Import_Request = 0;
    const int x0 = application == APPLICATION_BEAM_COLUMN ? 740 : 570;
    Add_Box_to_Scrollable_View_Area(p->area, p->dx + x0 - 5, p->dy + r - 4, p->dx + x0 + 120,
                                    p->dy + r + 15, p->yellow);
    Add_Act_Button(p->area, p->dx + x0 + 20, p->dy + r + 10, &Load_Page_Clear_Request,
                   "Tabelle löschen", 0);
    bottom = r + 15;
  }
  if (!further_cut_shown) loads.Further_Cut = 0;
  return bottom;
}

} // namespace

int Build_Page_Internal_Forces(int area, int dx, int dy, int x_max, int y_max) {
  (void)x_max;
  (void)y_max;
  Joint_Model *m = &Current_Joint_Model;
  Load_Table &loads = m->Loads;
  const Joint_Geometry_Block &g = m->Geometry;
  const int application = CurOb_Application_Number();
  if (Kraftor_Available < 0) Kraftor_Available = Is_Kraftor_Available();

  // The codes the table is built with.
  const int kind_code = application == APPLICATION_COVER_PLATES ? 3
                        : g.Configuration == JOINT_BEAM_SPLICE  ? 1
                                                                : 0;
  const int corner_variant = g.Configuration == JOINT_FRAME_CORNER ? g.Variant : 0;
  int t_variant = 0, equilibrium = 0;
  if (g.Configuration == JOINT_T_JOINT) {
    t_variant = g.Variant;
    if (g.Variant != 0 && m->Column_Equilibrium) {
      t_variant = 0;
      equilibrium = 1;
    }
  }
  Reset_Item_Color_Cells();

  Forces_Page p = {};
  p.area = area;
  p.dx = dx;
  p.dy = dy;
  p.y = START_Y;
  p.enabled = Take_Item_Color_Cell(1);
  p.black = Nearest_RGB_Color(0, 0, 0);
  p.brown = Nearest_RGB_Color(128, 64, 0);
  p.red = Nearest_RGB_Color(255, 0, 0);
  p.green = Nearest_RGB_Color(0, 128, 0);
  p.separator = Nearest_RGB_Color(224, 224, 224);
  p.yellow = Nearest_RGB_Color(255, 255, 196);
  p.white = Nearest_RGB_Color(255, 255, 255);

  if (application == APPLICATION_COVER_PLATES) {
    // One kind: node forces of the right beam in the signs of statics.
    loads.Reference_Kind = LOAD_KIND_NODE;
    Text(p, LEFT_X, p.y,
         "Schnittgrößen in der Systemachse des rechten Trägers am positiven Schnittufer", BOLD,
         p.black);
    Sign_Text(&p, LEFT_X, Statics_Signs);
    loads.Unhaunched_Axis = 0;
  } else {
    Add_Kind_Radios(&p, m, application);
  }

  const int bottom = Add_Import_Row(&p, m, application, p.y + IMPORT_ROW_STEP);
  // The member import takes the further cut only where the page offers it.
  const int further_cut_joint =
      g.Configuration == JOINT_BEAM_TO_COLUMN ||
      (g.Configuration == JOINT_FRAME_CORNER &&
       (g.Variant == VARIANT_VERTICAL || g.Variant == VARIANT_HORIZONTAL));
  Set_Further_Cut_Flag(further_cut_joint ? loads.Further_Cut : 0);

  const int x = dx + LEFT_X, y = dy + bottom + TABLE_GAP;
  switch (loads.Reference_Kind) {
  case LOAD_KIND_CUT_NORMAL:
    Create_Forces_Table_Cut_Normal(&loads, g.Sides, corner_variant, kind_code, equilibrium,
                                   t_variant, 0, area, x, y);
    Select_Forces_Table_Cut_Normal();
    break;
  case LOAD_KIND_CUT_AXES:
  case LOAD_KIND_CUT_STATICS: {
    const int statics = loads.Reference_Kind == LOAD_KIND_CUT_STATICS;
    Create_Forces_Table_Cut_Axes(&loads, g.Sides, corner_variant, kind_code, equilibrium, t_variant,
                                 0, statics, area, x, y);
    Select_Forces_Table_Cut_Axes(statics);
    break;
  }
  case LOAD_KIND_NODE:
    Create_Forces_Table_Node(&loads, g.Sides, corner_variant, kind_code, equilibrium, t_variant, 0,
                             area, x, y);
    Select_Forces_Table_Node();
    break;
  default:
    // Kind 3, accepted from old files, has no table.
    break;
  }
  return bottom + TABLE_GAP;
}
