// The lower part of the settings page of modes 153 and 154: the checks and
// their methods on the right, the calculation scope with the selection of
// basic components and the joint picture on the left.
#include <cstdio>

#include "platform/orvantwin/orvantwin.h"
#include "shell/main/registers/settings_page_int.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/model/joint_init.h"

namespace settings_page {

namespace {

// "alle an/aus": the button's latch, which the build after its click turns
// into Component_Preset_Request.
int All_Components_Button = 0;

int Has_Column_Stiffeners(const Joint_Geometry_Block *g) {
  return g->Column.Transverse_Stiffeners > 0;
}

int Has_Beam_Stiffeners(const Joint_Geometry_Block *g) {
  return g->Right_Side().Transverse_Stiffeners > 0;
}

// "Nachweise führen" and the method of the components: the interaction,
// shear, the alternative method and the haunch checks.
int Method_Checks(const Settings_Page &p, int y) {
  // y is the base line of the row being drawn. Each block advances it only by the rows it really
  // adds, so the column closes up when an option hides its sub-options, and the returned value is
  // the first free row for the next method.
  Joint_Model *m = p.model;
  Joint_Geometry_Block *g = p.geometry;
  const int bold = UI_Palette.UI_Font_Bold, normal = UI_Palette.UI_Font_Normal;
  const int black = UI_Palette.UI_Black;
  const int further = m->Further_Settings;
  // Nothing of this is computed without the basic components.
  const int on = m->Calculation_Scope != SCOPE_NO_COMPONENTS;
  if (further) {
    Check(p, 510, y, "Nachweise führen", bold, &m->Checks_Enabled, on);
  } else {
    Text(p, 490, y, "Nachweise führen", bold, black);
    // Without further settings there is a heading instead of a box, so the flag is imposed here on
    // each build, even when the scope excludes the basic components.
    m->Checks_Enabled = 1;
  }
  y += LINE_STEP;
  Check(p, 510, y, "Komponentenmethode nach Eurocode 3", normal, &m->Component_Method, on);
  // The sub-options appear only while the method is ticked. Hiding them here leaves their values
  // untouched, so they come back as they were when it is ticked again.
  if (m->Component_Method) {
    y += ROW_STEP;
    Radio(p, 530, y, "MNV-Interaktion nach Cerfontaine (Dissertation, Universität Lüttich)", normal,
          black, INTERACTION_MNV_CERFONTAINE, &g->Interaction_Method, on);
    Note(p, 530, y + NOTE_DROP, "nur bei geschraubtem Stirnblechanschluss");
    // The note sits NOTE_DROP below its radio, so the next row has to clear both the note and the
    // normal row distance.
    y += NOTE_DROP + ROW_STEP;
    Radio(p, 530, y, "MN-Interaktion nach EC 3", normal, black, INTERACTION_MN_EC3,
          &g->Interaction_Method, on);
    y += ROW_STEP;
    Check(p, 530, y, "MN-Interaktion stets verwenden", normal, &g->Always_MN, on);
    if (further) {
      y += ROW_STEP;
      // This box and the one under the alternative method are bound to the same Include_Shear.
      // With both methods ticked, the flag is shown twice, and changing it in one place changes it
      // for both.
      Check(p, 530, y, "einschl. Querkraft", normal, &m->Include_Shear, on);
      Note(p, 640, y, "nur bei geschraubtem Anschluss");
      if (m->Include_Shear) {
        y += ROW_STEP;
        Check(p, 550, y, "vereinfachte Berechnung der Querkrafttragfähigkeit", normal,
              &g->Simplified_Shear, on);
      }
    }
  }
  y += LINE_STEP;
  // With further settings off, the boxes below are not built, so fixed values are written instead:
  // shear included and not simplified, alternative method off, additional checks on. This happens
  // on each such build, so earlier choices for these four are overwritten and do not return when
  // further settings are switched on again.
  if (!further) {
    m->Include_Shear = 1;
    g->Simplified_Shear = 0;
    m->Partial_Forces_Method = 0;
    m->Additional_Checks = 1;
    return y;
  }
  Check(p, 510, y, "Grundkomponenten mit Teilschnittgrößen (alternative Methode)", normal,
        &m->Partial_Forces_Method, on);
  if (m->Partial_Forces_Method) {
    y += ROW_STEP;
    Check(p, 530, y, "einschl. Querkraft", normal, &m->Include_Shear, on);
  }
  y += LINE_STEP;
  // One flag, Additional_Checks, serves both labels; the configuration only decides the wording
  // and whether the explanatory note takes up extra height.
  if (g->Configuration == JOINT_FRAME_CORNER) {
    Check(p, 510, y, "Zusatznachweise (Variante 1: Träger, Variante 3: Stütze)", normal,
          &m->Additional_Checks, on);
    Note(p, 530, y + NOTE_DROP,
         "Nachweise am Voutenanschnitt, der Träger(Stützen)steifen, des Stirnblechstoßes");
    y += NOTE_DROP;
  } else {
    Check(p, 510, y, "Nachweis des Voute-Trägeranschluss'", normal, &m->Additional_Checks, on);
  }
  return y + LINE_STEP;
}

// Stiffeners, plate buckling and the shear panel.
int Stiffener_Checks(const Settings_Page &p, int y) {
  Joint_Model *m = p.model;
  const Joint_Geometry_Block *g = p.geometry;
  const int normal = UI_Palette.UI_Font_Normal, black = UI_Palette.UI_Black;
  if (g->Configuration == JOINT_FRAME_CORNER) {
    Check(p, 510, y, "Stegsteifen (Rippen) / Zugblech (Kopfplatte)", normal, &m->Stiffener_Check);
    y += LINE_STEP;
    Check(p, 510, y, "Beulnachweis", normal, &m->Buckling_Check);
    if (m->Buckling_Check) {
      // Which stiffeners count depends on the variant: the column's for the vertical one, the
      // beam's for the horizontal one. Other variants get no warning. The note is only a hint;
      // Buckling_Check stays set.
      if ((g->Variant == VARIANT_VERTICAL && !Has_Column_Stiffeners(g)) ||
          (g->Variant == VARIANT_HORIZONTAL && !Has_Beam_Stiffeners(g)))
        Note(p, 640, y, "Stegsteifen erforderlich !", UI_Palette.UI_Red);
      y += ROW_STEP;
      Radio(p, 530, y, "Methode der reduzierten Spannungen", normal, black,
            BUCKLING_REDUCED_STRESSES, &m->Buckling_Method);
      y += ROW_STEP;
      Radio(p, 530, y, "Verfahren der wirksamen Querschnittsflächen", normal, black,
            BUCKLING_EFFECTIVE_AREAS, &m->Buckling_Method);
    }
    y += LINE_STEP;
    Check(p, 510, y, "elastischer Schubfeldnachweis (optional)", normal, &m->Elastic_Shear_Panel);
    // Imposed in both branches because no box on this page sets it, and the page of the thermal
    // layer writes 0 into the same model field.
    m->Column_Web_Panel = 1;
  } else {
    Check(p, 510, y, "Stegsteifen (Rippen)", normal, &m->Stiffener_Check);
    m->Column_Web_Panel = 1;
    // The shear panel belongs to one configuration per application here. A beam splice in the
    // beam-column application, for example, gives 0, so it gets no box and the flag is cleared
    // below.
    const int offered =
        (p.application == APPLICATION_BEAM_COLUMN && g->Configuration == JOINT_BEAM_TO_COLUMN) ||
        (p.application == APPLICATION_FRAME_CORNER && g->Configuration == JOINT_T_JOINT);
    if (offered) {
      y += LINE_STEP;
      Check(p, 510, y,
            g->Sides == SIDES_BOTH ? "elastischer Schubfeldnachweis"
                                   : "elastischer Schubfeldnachweis (optional)",
            normal, &m->Elastic_Shear_Panel);
    } else {
      // A tick left over from another configuration would otherwise stay in effect without a
      // visible box, and would also trigger the red note further down.
      m->Elastic_Shear_Panel = 0;
    }
    m->Buckling_Check = 0;
  }
  // Tested after the branches, because they may have just cleared Elastic_Shear_Panel. The
  // stiffener check is only asked for, not switched on.
  if (m->Elastic_Shear_Panel && !m->Stiffener_Check) {
    Note(p, 530, y + NOTE_DROP, "Nachweis der Stegsteifen (Rippen) erforderlich !",
         UI_Palette.UI_Red);
    y += NOTE_DROP;
  }
  return y + LINE_STEP;
}

// The welds, the deviation forces, the rotational stiffness and the
// cross-sections at the cuts with their method.
int Weld_And_Section_Checks(const Settings_Page &p, int y) {
  Joint_Model *m = p.model;
  const int normal = UI_Palette.UI_Font_Normal, black = UI_Palette.UI_Black;
  const int further = m->Further_Settings;
  y = Separator(p, 510, 740, y);
  Check(p, 510, y, "Schweißnähte", normal, &m->Weld_Check);
  Note(p, 600, y, "Nachweis über den Linienquerschnitt");
  y += ROW_STEP;
  Radio(p, 530, y, "Nachweis mit dem richtungsbezogenen Verfahren", normal, black,
        WELD_METHOD_DIRECTIONAL, &m->Weld_Method);
  y += ROW_STEP;
  Radio(p, 530, y, "Nachweis mit dem vereinfachten Verfahren", normal, black,
        WELD_METHOD_SIMPLIFIED, &m->Weld_Method);
  if (further) {
    y += LINE_STEP;
    Check(p, 510, y, "Voute, Trägerneigung: Umlenkkräfte vernachlässigen", normal,
          &m->Neglect_Deviation_Forces);
  } else {
    m->Neglect_Deviation_Forces = 0;
  }
  y = Separator(p, 490, p.X - 50, y + LINE_STEP);
  // Depends on the basic components: with SCOPE_NO_COMPONENTS the last argument becomes 0, as for
  // the component method above.
  Check(p, 510, y, "Rotationssteifigkeit", normal, &m->Rotational_Stiffness,
        m->Calculation_Scope != SCOPE_NO_COMPONENTS);
  y = Separator(p, 490, p.X - 50, y + LINE_STEP);
  Check(p, 510, y, "Querschnittstragfähigkeit im Anschnitt", normal, &m->Cut_Section_Check);
  if (m->Cut_Section_Check) {
    if (!further) {
      // The member check has no box without further settings, so it is switched on together with
      // the cut section check.
      m->Include_Member_Check = 1;
    } else if (p.geometry->Configuration != JOINT_BEAM_SPLICE) {
      y += ROW_STEP;
      Check(p, 530, y, "einschl. Stütze (Variante 1) / Träger (Variante 2)", normal,
            &m->Include_Member_Check);
    }
  }
  // The method radios stand outside the condition above, so elastic or plastic can be chosen even
  // while the cut section check is off.
  y += LINE_STEP;
  Text(p, 510, y, "Verfahren", normal, black);
  Radio(p, 600, y, "elastisch", normal, black, SECTION_METHOD_ELASTIC, &m->Section_Method);
  Radio(p, 690, y, "plastisch", normal, black, SECTION_METHOD_PLASTIC, &m->Section_Method);
  return y + LINE_STEP;
}

// The equilibrium of the column's forces and the separate window.
int Equilibrium_And_Window(const Settings_Page &p, int y) {
  Joint_Model *m = p.model;
  const Joint_Geometry_Block *g = p.geometry;
  const int normal = UI_Palette.UI_Font_Normal;
  y = Separator(p, 490, p.X - 50, y);
  const int beam_column = g->Configuration == JOINT_BEAM_TO_COLUMN;
  const int t_joint = g->Configuration == JOINT_T_JOINT;
  // The column's forces can be calculated from equilibrium for a joint on one side or a T-joint,
  // and only with further settings. The two cases differ in label and note but share the flag
  // Column_Equilibrium.
  if (m->Further_Settings && beam_column && g->Sides != SIDES_BOTH) {
    Check(p, 510, y, "Gleichgewicht (Schnittgrößen der Stütze (oben) werden berechnet)", normal,
          &m->Column_Equilibrium);
    if (m->Column_Equilibrium) {
      Note(p, 530, y + NOTE_DROP, "nur bei einseitigem Anschluss");
      y += NOTE_DROP;
    }
    y += LINE_STEP;
  } else if (m->Further_Settings && t_joint) {
    Check(p, 510, y, "Gleichgewicht (Schnittgrößen der Stütze werden berechnet)", normal,
          &m->Column_Equilibrium);
    y += LINE_STEP;
  }
  if (beam_column || t_joint) {
    Check(p, 510, y, "Gleichgewichtskontrolle", normal, &m->Equilibrium_Check);
    y += LINE_STEP;
  }
  Check(p, 510, y, "Bildschirmgrafik im separaten Fenster anzeigen", normal, &m->Show_Graphics);
  return y + LINE_STEP;
}

// The components not offered: 9 and 19 always, 6 and 15 in a frame corner.
int Is_Component_Hidden(int n, const Joint_Geometry_Block *g) {
  if (n == 9 || n == 19) return 1;
  return g->Configuration == JOINT_FRAME_CORNER && (n == 6 || n == 15);
}

// The components drawn in grey: those a beam splice does not compute
// (1 to 4, 6), and the separating layer beside a column.
int Is_Component_Greyed(int n, const Joint_Geometry_Block *g) {
  // Grey is only the label colour; the box stays enabled and bound to its flag. In a splice, 1 to
  // 4 and 6 are grey while 15 is drawn in black, because this line returns before the next test.
  if (g->Configuration == JOINT_BEAM_SPLICE) return n <= 4 || n == 6;
  return g->Configuration != JOINT_FRAME_CORNER && n == 15;
}

int Component_List(const Settings_Page &p, int y) {
  const Joint_Geometry_Block *g = p.geometry;
  int first_on = 0;
  for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++) {
    // The flags are indexed by display position i, whereas the hiding and greying rules and the
    // label use the component number n. The order table translates between them, so the two must
    // not be interchanged.
    const int n = Component_Display_Order[i];
    // Component 1 is never hidden, so its flag can stand for the whole list when the button
    // decides between all on and all off.
    if (n == 1) first_on = Component_Selection_Flags[i];
    if (Is_Component_Hidden(n, g)) {
      // A hidden component is deselected so that it cannot stay chosen unseen. The continue skips
      // the step of y, which leaves no gap in the list.
      Component_Selection_Flags[i] = 0;
      continue;
    }
    char label[96];
    // The size limit cuts a long component name to 95 characters plus the terminator.
    snprintf(label, sizeof label, "Gk %d: %s", n, Get_Component_Name(n, 1));
    Add_Check_Box_to_Scrollable_View_Area(
        p.area, p.dx + 70, p.dy + y, label, UI_Palette.UI_Font_Normal,
        Is_Component_Greyed(n, g) ? UI_Palette.UI_Dark_Grey : UI_Palette.UI_Black,
        &Component_Selection_Flags[i], Enabled(1));
    y += LINE_STEP;
  }
  Boxed_Act_Button(p, 70, y, 45, 140, -14, 5, &All_Components_Button, "alle an/aus");
  if (All_Components_Button) {
    // Resetting the latch makes one click raise one request; otherwise each later build would
    // raise it again. Example: with component 1 on and 5 off, the request is 2 (all off), and the
    // next click gives 1 (all on).
    All_Components_Button = 0;
    // With the first component on everything goes off, else on.
    Component_Preset_Request = first_on ? 2 : 1;
  }
  return y + LINE_STEP + 5;
}

} // namespace

int Add_Checks_Column(const Settings_Page &p, int y) {
  // The four groups are stacked by handing the returned base line on. Their order is the order on
  // the page, and a group can grow or shrink without the others knowing.
  y = Method_Checks(p, y);
  y = Stiffener_Checks(p, y);
  y = Weld_And_Section_Checks(p, y);
  return Equilibrium_And_Window(p, y);
}

int Add_Scope_Column(const Settings_Page &p, int y) {
  Joint_Model *m = p.model;
  const int bold = UI_Palette.UI_Font_Bold, black = UI_Palette.UI_Black;
  Radio(p, 50, y, "komplette Berechnung", bold, black, SCOPE_COMPLETE, &m->Calculation_Scope);
  y += LINE_STEP;
  if (m->Further_Settings) {
    Radio(p, 50, y, "Berechnung ausgewählter Grundkomponenten", bold, black, SCOPE_SELECTED,
          &m->Calculation_Scope);
    y += LINE_STEP;
  } else if (m->Calculation_Scope == SCOPE_SELECTED) {
    // The radio for selected components is not built without further settings, so this scope falls
    // back to the complete one. It must happen before the test below, so that the component list
    // vanishes in the same build.
    m->Calculation_Scope = SCOPE_COMPLETE;
  }
  // The list opens directly under its own radio and pushes the third scope radio down.
  if (m->Calculation_Scope == SCOPE_SELECTED) y = Component_List(p, y);
  Radio(p, 50, y, "keine Berechnung der Grundkomponenten", bold, black, SCOPE_NO_COMPONENTS,
        &m->Calculation_Scope);
  // The picture is embedded here only while the separate window is switched off. Its top lies 22
  // below the current row, and the same 22 is added to y together with the picture height.
  if (!m->Show_Graphics) {
    // The picture reaches absolute x 450, whatever the displacement.
    Add_Joint_Picture(p.area, p.dx + 30, p.dy + y + 22, 450, p.dy + y + 482, p.geometry);
    y += 22 + Joint_Picture_Height;
  }
  return y + LINE_STEP;
}

} // namespace settings_page
