// widgets/ (library widgets): the program's widgets and dialogs over the GUI
// library, and what every editor shares; it knows no joint.
//   uipalette, viewarea(_event), textbox, edittable, tileboard   screen basics
//   widget_builder, labels, input_fields, factor_columns, picture_items,
//   picture_pickers, dialogs, progress_sheet, remarks_editor, view_draw,
//   world_draw(_shapes)   the dialog and page builder
//   data_version, backup  versioned data-file items, backups of the work
//   message_slots, message_slot_show   messages by output mode (installed at
//                         start-up as the lower layers' message output)
//   busyanim, progressbar, screentools, textconv, rebar, usercomment
//   zektoolrun, kraftor, zekpicker, zektools   links to the environment's tools
//
// Screen colours and font words of the input pages, editors and screen
// drawings, and the ring of item cells that page widgets point to for their
// enabled state.
#ifndef WIDGETS_UIPALETTE_H
#define WIDGETS_UIPALETTE_H

// Colour members hold colour indices of the GUI library.
struct UI_Palette_Record {
  int UI_On;          // 1
  int UI_Off;         // 0
  int UI_Font_Bold;   // 0x11000
  int UI_Font_Normal; // 4096
  int UI_Font_Small;  // 4098
  int UI_Black;       // 0, 0, 0
  int UI_White;       // 255, 255, 255
  int UI_Dark_Grey;   // 130, 130, 130
  int UI_Env_Color;   // environment colour -21
  int UI_Silver;      // 192, 192, 192
  int UI_Brown;       // 128, 64, 0
  int UI_Blue;        // 4, 2, 252
  int UI_Umber;       // 128, 64, 0
  int UI_Red;         // 255, 0, 0
  int UI_Green;       // 0, 128, 0
  int UI_Dark_Red;    // 177, 0, 0
  int UI_Pale_Blue;   // 213, 213, 255
  int UI_Light_Blue;  // 196, 196, 255
  int UI_Pale_Green;  // 196, 217, 196
  int UI_Mint;        // 219, 232, 219
  int UI_Peach;       // 255, 231, 206
  int UI_Pink;        // 255, 196, 196
  int UI_Pale_Pink;   // 255, 231, 231
  int UI_Pale_Yellow; // 255, 255, 196
  int UI_Beige;       // 228, 228, 196
  int UI_Light_Grey;  // 224, 224, 224
  int UI_Grey;        // 180, 180, 180
  int UI_Pale_Grey;   // 233, 233, 233
  int UI_Grey_Blue;   // 192, 192, 214
  int UI_Apricot;     // 255, 219, 183
  int UI_Mid_Grey;    // 160, 160, 160
};

extern UI_Palette_Record UI_Palette;

// Fills the palette from the GUI library's nearest screen colours.
void Init_UI_Palette(void);

enum { ITEM_COLOR_CELL_COUNT = 1000 };

// The ring of cells; the index is -1 before the first cell is taken.
struct Item_Color_Cell_Ring {
  int cells[ITEM_COLOR_CELL_COUNT];
  int index;
};

extern Item_Color_Cell_Ring Item_Color_Cells;

// Empties the ring: every cell 0, no cell taken. Page builders call it first.
void Reset_Item_Color_Cells(void);
// Takes the next cell (after the last one the first again), stores the value
// in it and returns its address for a widget to read.
int *Take_Item_Color_Cell(int value);

#endif
