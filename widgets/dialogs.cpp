// Modal dialogs with pages and registers on the library's prop sheets.
#include "widgets/dialogs.h"

#include <algorithm>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "widgets/edittable.h"
#include "widgets/picture_items.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "widgets/widget_builder.h"
#include "widgets/world_draw.h"

namespace {

enum { TAB_MARGIN = 10, DEFAULT_BAR_HEIGHT = 30, SLIDER_SIZE = 17, TABLE_ROW_HEIGHT = 20 };

// One open dialog.
struct Dialog_Level {
  Dialog_Descriptor *descriptor;
  Dialog_Page *pages;
  int count;
  int current;
  int shown; // the page built last; -1 before the first pass
  int change_checked;
  int register_handle;
  int *members;
  int *escape_areas;
  int *view_areas;
  int *tables;
  int *table_shown;
  int *has_context;
  int x1, y1, x2, y2;
  int dx, dy; // displacement cells the library keeps
  int register_x1, register_y1, register_bar;
  int tab_width;
  int cancel_x, ok_x, help_x;
};

Dialog_Level Levels[DIALOG_MAX_LEVEL];
int Level_Count = 0;

int Centre_X = 0, Centre_Y = 0, Centre_Set = 0;
// The compact register dialog keeps a centre of its own.
int Simple_Centre_X = 0, Simple_Centre_Y = 0, Simple_Centre_Set = 0;
enum { SIMPLE_EVENT_CANCEL = 1, SIMPLE_EVENT_CONFIRM = 2, SIMPLE_CAPACITY = 140 };
int Cancel_Request = 0, Confirm_Request = 0, Rebuild_Request = 0;
int Default_Jump = 1;
int Hover_Enabled = 1;
int Committing_All = 0;

Dialog_Level *Innermost(void) {
  return Level_Count > 0 ? &Levels[Level_Count - 1] : nullptr;
}

int *New_Cells(int count, int value) {
  int *cells = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * count));
  for (int i = 0; i < count; ++i) cells[i] = value;
  return cells;
}

int Tab_Colour(int code) {
  return code < 0 ? GetZekColor(code) : code;
}

// x of the tab of the page: pages before it that are not hidden take room.
int Tab_Slot(const Dialog_Level *lv, int page) {
  int slot = 0;
  for (int i = 0; i < page; ++i)
    if (lv->pages[i].kind != DIALOG_PAGE_HIDDEN) ++slot;
  return slot;
}

void Draw_Tab_Texts(const Dialog_Level *lv, int page, int greyed_only) {
  const Dialog_Page *p = &lv->pages[page];
  if (p->kind == DIALOG_PAGE_HIDDEN) return;
  if (greyed_only && p->kind != DIALOG_PAGE_GREYED) return;
  const int colour =
      Tab_Colour(p->kind == DIALOG_PAGE_GREYED ? p->inactive_tab_colour : p->active_tab_colour);
  const int x = lv->register_x1 + Tab_Slot(lv, page) * (lv->tab_width + 1) + 8;
  const int bottom = lv->register_y1 + lv->register_bar;
  if (p->upper_tab_line[0]) {
    Draw_Coloured_Text(x, bottom - 18, p->upper_tab_line, WIDGET_FONT_SMALL, colour);
    Draw_Coloured_Text(x, bottom - 6, p->tab_label, WIDGET_FONT_NORMAL, colour);
  } else {
    Draw_Coloured_Text(x, bottom - 10, p->tab_label, WIDGET_FONT_NORMAL, colour);
  }
}

void Show_Page_Areas(const Dialog_Level *lv, int page, int state) {
  if (page < 0 || page >= lv->count || lv->view_areas[page] < 0) return;
  Set_Scrollable_View_Area_Activity(lv->view_areas[page], state);
  Change_Activity_PS(lv->escape_areas[page], state);
}

// Fills the page through its builder; a rebuild request builds it once more.
void Build_Page(Dialog_Level *lv, int page) {
  const int view = lv->view_areas[page];
  if (view < 0) return;
  Dialog_Page *p = &lv->pages[page];
  for (int round = 0; round < 2; ++round) {
    Rebuild_Request = 0;
    Clear_Scrollable_View_Area(view);
    Select_Widget_View_Area(view);
    if (p->builder) p->builder(view, lv->tables[page]);
    if (lv->tables[page] >= 0 && lv->table_shown[page]) Draw_Edit_Table(lv->tables[page]);
    if (p->kept_scroll_x > 0 || p->kept_scroll_y > 0) {
      // The kept pixels go back as fractions of the scroll range.
      int width = 0, height = 0, content_width = 0, content_height = 0;
      Get_Scrollable_View_Area_Size(view, &width, &height);
      Get_Scrollable_View_Area_Content_Size(view, &content_width, &content_height);
      const int range_x = content_width - width, range_y = content_height - height;
      const double fx = p->kept_scroll_x > 0 && range_x > 0
                            ? static_cast<double>(p->kept_scroll_x) / range_x
                            : -1.0;
      const double fy = p->kept_scroll_y > 0 && range_y > 0
                            ? static_cast<double>(p->kept_scroll_y) / range_y
                            : -1.0;
      Set_View_Area_Scroll_Fraction(view, fx, fy);
      p->kept_scroll_x = p->kept_scroll_y = -1;
    }
    Set_Scrollable_View_Area_Activity(view, 1);
    Finish_Scrollable_View_Area(view);
    Change_Activity_PS(lv->escape_areas[page], 1);
    if (!Rebuild_Request) break;
  }
  Rebuild_Request = 0;
}

int First_Visible_Page(const Dialog_Level *lv, int wanted) {
  wanted = std::max(0, std::min(wanted, lv->count - 1));
  if (lv->pages[wanted].kind != DIALOG_PAGE_HIDDEN) return wanted;
  for (int i = 0; i < lv->count; ++i)
    if (lv->pages[i].kind != DIALOG_PAGE_HIDDEN) return i;
  return wanted;
}

// Takes the dialog down: bindings of the level, page areas, sheet, level.
void End_Dialog(Dialog_Level *lv, int full_screen) {
  End_Binding_Level();
  for (int i = 0; i < lv->count; ++i) {
    const int view = lv->view_areas[i];
    if (view < 0) continue;
    Get_Scrollable_View_Area_Scroll_Pos(view, &lv->pages[i].kept_scroll_x,
                                        &lv->pages[i].kept_scroll_y);
    Free_Edit_Tables_Of_Owner(view);
    Remove_Scrollable_View_Area(view);
  }
  for (int i = lv->count - 1; i >= 0; --i)
    if (lv->has_context[i]) Pop_Dialog_Context();
  if (lv->descriptor->end_callback) lv->descriptor->end_callback();
  lv->descriptor->result_page = lv->shown >= 0 ? lv->shown : lv->current;
  Undefine_Prop_Sheet();
  if (full_screen) Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Mem_Free_Null(reinterpret_cast<void **>(&lv->members));
  Mem_Free_Null(reinterpret_cast<void **>(&lv->escape_areas));
  Mem_Free_Null(reinterpret_cast<void **>(&lv->view_areas));
  Mem_Free_Null(reinterpret_cast<void **>(&lv->tables));
  Mem_Free_Null(reinterpret_cast<void **>(&lv->table_shown));
  Mem_Free_Null(reinterpret_cast<void **>(&lv->has_context));
  --Level_Count;
  Cancel_Request = Confirm_Request = Rebuild_Request = 0;
}

int Add_Button(int x, int y, int code, const Button_Raster *raster, const char *comment) {
  const int button = Add_Single_Button_to_PS(x, y, ZEK_BUTTON_PUSH, code, 0, raster, 0);
  if (comment) Set_Comment_to_Button_PS(button, comment);
  return button;
}

// simple: the compact register dialog's fixed layout, buttons and codes.
int Run_Dialog(Dialog_Descriptor *d, int count, Dialog_Page pages[], int simple) {
  if (!d || !pages || count < 1) return 0;
  // A sixth level has nowhere to keep its state: refused before anything shows.
  if (Level_Count >= DIALOG_MAX_LEVEL || Begin_Binding_Level() < 0) return 0;

  Update_Hover_Effects();
  int &centre_x = simple ? Simple_Centre_X : Centre_X;
  int &centre_y = simple ? Simple_Centre_Y : Centre_Y;
  int &centre_set = simple ? Simple_Centre_Set : Centre_Set;
  if (!centre_set) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
    centre_set = 1;
  }
  const int previous = pxBuff(ZEK_BUFF_BEGIN);

  const int kind = simple ? 0 : d->kind;
  const int full_screen = kind == 4 || kind == 8;
  const int title_height = full_screen ? 0 : DIALOG_TITLE_HEIGHT;
  const int button_row = (kind == 2 || full_screen) ? 0 : DIALOG_BUTTON_ROW;
  const int registers = count > 1;
  const int bar =
      simple || d->register_bar_height < 1 ? DEFAULT_BAR_HEIGHT : d->register_bar_height;
  // The compact dialog: a side margin of 7 (one page) or 10 around the
  // register frame and again inside it, the bar or page 40 (35) below the top.
  const int simple_margin = registers ? TAB_MARGIN : 7;
  const int inner = simple ? simple_margin : TAB_MARGIN;
  int l = d->left_margin, r = d->right_margin, t = d->top_margin, b = d->bottom_margin;
  if (simple) {
    l = r = registers ? simple_margin : 2 * simple_margin;
    t = (registers ? 40 : 35) - DIALOG_TITLE_HEIGHT;
    b = registers ? 8 : 8 + simple_margin;
  }
  const int shrink = registers ? 2 * inner : 0;

  int x1, y1, x2, y2, page_width, page_height;
  if (full_screen) {
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    Set_NoFrameFlag_to_Next_PropSheet();
    if (kind == 8) ZekSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
    x1 = 0;
    y1 = 0;
    x2 = NPIXEL_X - 1;
    y2 = NPIXEL_Y - 1;
    page_width = x2 - x1 - l - r - shrink;
    page_height = y2 - y1 - t - b - button_row - (registers ? 2 * TAB_MARGIN + bar : 0);
  } else {
    page_width = simple ? std::min(d->page_width, NPIXEL_X - (registers ? 50 : 44))
                        : std::min(d->page_width, NPIXEL_X - l - r - 15 - shrink);
    page_height =
        std::min(d->page_height, NPIXEL_Y - title_height - t - b - button_row - 30 - shrink);
    const int width = page_width + l + r + (registers ? 2 * inner : 0);
    const int height =
        page_height + title_height + t + b + button_row + (registers ? inner + bar + inner : 0);
    x1 = centre_x - width / 2;
    y1 = centre_y - height / 2;
    x2 = x1 + width - 1;
    y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  }
  const int capacity =
      simple ? SIMPLE_CAPACITY : d->element_reserve + (registers ? 100 + 5 * count : 105);
  if (!Define_Prop_Sheet(x1, y1, x2, y2, full_screen ? 0 : 1, full_screen ? 0 : 1,
                         full_screen ? "" : d->title, capacity, ZEK_SHEET_MODAL)) {
    pxBuff(previous);
    if (full_screen) Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    End_Binding_Level();
    return 0;
  }
  if (kind == 8) {
    pxFgc(GetZekColor(ZEK_ENV_WINDOW));
    pxRect(x1, y1, x2, y2);
  }

  Dialog_Level *lv = &Levels[Level_Count++];
  std::memset(lv, 0, sizeof *lv);
  lv->descriptor = d;
  lv->pages = pages;
  lv->count = count;
  lv->current = 0;
  lv->shown = -1;
  lv->register_handle = 0;
  lv->members = New_Cells(count, 0);
  lv->escape_areas = New_Cells(count, -1);
  lv->view_areas = New_Cells(count, -1);
  lv->tables = New_Cells(count, -1);
  lv->table_shown = New_Cells(count, 0);
  lv->has_context = New_Cells(count, 0);
  lv->x1 = x1;
  lv->y1 = y1;
  lv->x2 = x2;
  lv->y2 = y2;
  Prop_Sheet_Displacement(&lv->dx, &lv->dy);

  // The page region; with registers the tab bar and a margin lie around it.
  const int region_x1 = x1 + l, region_y1 = y1 + title_height + t;
  int page_x1 = region_x1, page_y1 = region_y1;
  if (registers) {
    page_x1 += inner;
    page_y1 += bar + inner;
    lv->register_x1 = region_x1;
    lv->register_y1 = region_y1;
    lv->register_bar = bar;
    int visible = 0;
    for (int i = 0; i < count; ++i)
      if (pages[i].kind != DIALOG_PAGE_HIDDEN) ++visible;
    const int register_width = page_width + 2 * inner;
    lv->tab_width = d->register_tab_width > 0 ? d->register_tab_width
                                              : register_width / std::max(visible, 1) - 1;
    lv->register_handle = Add_Register_to_PS(region_x1, region_y1, region_x1 + register_width,
                                             page_y1 + page_height + inner, bar);
    if (d->register_picture[0])
      pxDrawTransparentDIB(d->register_picture, region_x1, region_y1, region_x1 + register_width,
                           region_y1 + bar, ZEK_DIB_STRETCH, -1, 192, 192, 192);
    int last_visible = -1;
    for (int i = 0; i < count; ++i)
      if (pages[i].kind != DIALOG_PAGE_HIDDEN) last_visible = i;
    for (int i = 0; i < count; ++i) {
      if (pages[i].kind == DIALOG_PAGE_HIDDEN) {
        lv->members[i] = Add_Member_to_Register(lv->register_handle, region_x1, region_x1, 1,
                                                DIALOG_EVENT_REGISTER + i);
        continue;
      }
      const int tx1 = region_x1 + Tab_Slot(lv, i) * (lv->tab_width + 1);
      const int tx2 = (i == last_visible && d->register_tab_width < 1) ? region_x1 + register_width
                                                                       : tx1 + lv->tab_width;
      if (!d->register_picture[0]) Draw_Tab_Texts(lv, i, 0);
      lv->members[i] =
          Add_Member_to_Register(lv->register_handle, tx1, tx2, 1, DIALOG_EVENT_REGISTER + i);
    }
    lv->current = First_Visible_Page(lv, d->result_page);
    Set_Selected_Register_Member(lv->register_handle, DIALOG_EVENT_REGISTER + lv->current);
  }
  const int page_x2 = page_x1 + page_width, page_y2 = page_y1 + page_height;

  for (int i = 0; i < count; ++i) {
    Dialog_Page *p = &pages[i];
    if (p->kind == DIALOG_PAGE_HIDDEN || !p->builder) continue;
    int ax1 = page_x1, ay1 = page_y1, ax2 = page_x2, ay2 = page_y2;
    if (p->area_width > 0) {
      ax1 = page_x1 + std::max(p->area_x, 0);
      ax2 = ax1 + p->area_width;
    }
    if (p->area_height > 0) {
      ay1 = page_y1 + std::max(p->area_y, 0);
      ay2 = ay1 + p->area_height;
    }
    lv->escape_areas[i] = Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, i == lv->current ? 1 : 0,
                                                DIALOG_EVENT_PAGE_AREA + i);
    Set_Escape_Area_to_MouseMoveEvent(1);
    const int view = Create_Scrollable_View_Area(ax1, ay1, ax2, ay2, p->hslider, p->vslider);
    lv->view_areas[i] = view;
    if (view < 0) continue;
    if (kind != 1 && kind != 3)
      lv->has_context[i] =
          Push_Dialog_Context(lv->escape_areas[i], view, ax1, ay1, ax2, ay2, &lv->dx, &lv->dy) >= 0;
    if (p->table_row_size > 0) {
      const int sliders = (p->vslider ? SLIDER_SIZE : 0);
      const int width = p->table_width > 0 ? p->table_width : ax2 - ax1 - sliders - 10;
      lv->tables[i] = Create_Edit_Table(view, p->table_y, p->table_x, p->table_x + width,
                                        TABLE_ROW_HEIGHT, p->table_row_size, p->row_draw);
    }
    lv->table_shown[i] = 1;
  }

  // Buttons by kind; the default button is the one the mouse jumps to.
  const int button_y = y2 - 29;
  const int centre = (x1 + x2) / 2;
  lv->cancel_x = x1 + l - 3;
  lv->ok_x = x2 - r - 23 - 9; // the picture with its frame stays inside the sheet
  lv->help_x = d->status_text ? x1 + l + 32 : centre - 23;
  int cancel = 0, ok = 0, more = 0, help = 0;
  const int with_cancel = kind == 0 || kind == 5 || kind == 7;
  const int with_ok = kind == 0 || kind == 5 || kind == 6 || kind == 9;
  const int with_help =
      simple || ((kind == 0 || kind == 5 || kind == 7 || kind == 9) && d->help_topic[0]);
  const int cancel_code = simple ? int(SIMPLE_EVENT_CANCEL) : int(DIALOG_EVENT_CANCEL);
  const int confirm_code = simple ? int(SIMPLE_EVENT_CONFIRM) : int(DIALOG_EVENT_CONFIRM);
  if (with_cancel)
    cancel = Add_Button(lv->cancel_x, button_y, cancel_code, SYMBOLIC_BREAK_RASTER, "abbrechen");
  if (with_help)
    help = Add_Help_to_PS(lv->help_x, button_y, d->help_topic[0] ? d->help_topic : nullptr);
  if (with_ok)
    ok = Add_Button(lv->ok_x, button_y, confirm_code, SYMBOLIC_OK_RASTER,
                    kind == 6 ? nullptr : "bestätigen");
  if (kind == 1 || kind == 3 || kind == 8)
    more = Add_Text_Button_to_PS(centre - 50, kind == 8 ? y2 - 37 : button_y,
                                 kind == 1 ? DIALOG_EVENT_CANCEL : DIALOG_EVENT_CONFIRM, 0,
                                 "Weiter      ");
  (void)help;
  int default_button = 0;
  if (kind == 0 || kind == 7) default_button = cancel;
  if (kind == 5 || kind == 6 || kind == 9) default_button = ok;
  if (kind == 1 || kind == 3 || kind == 8) default_button = more;

  if (d->decoration) d->decoration(x1, y1, x2, y2);
  for (int i = 0; i < count; ++i)
    if (pages[i].init) pages[i].init(lv->tables[i]);
  if ((simple || Default_Jump) && default_button)
    Move_Mouse_Cursor_to_Button_of_PS(default_button, 16, 10);
  Activate_Prop_Sheet();
  pxBuff(previous);
  Inquire_Prop_Sheet_Displacement(&lv->dx, &lv->dy);

  int result = 0;
  for (;;) {
    Cancel_Request = Confirm_Request = 0;
    if (d->status_text) {
      char status[DIALOG_STATUS_TEXT_SIZE] = {0};
      d->status_text(0, 0, 0, status);
      status[DIALOG_STATUS_TEXT_SIZE - 1] = 0;
      Draw_Caption_Area_PS(lv->help_x + 30, y2 - 26, lv->ok_x - 20, y2 - 9, status, 0, 1,
                           WIDGET_FONT_NORMAL, BLACK_CI, BUTTON_CI);
    }
    if (default_button) Change_Action_State_PS(default_button, 1);
    const int buffered = pxBuff(ZEK_BUFF_BEGIN);
    if (d->pass_callback) d->pass_callback(lv->current);

    if (simple && registers) {
      // Greyed pages: their tab is inactive; one chosen shows the page before.
      for (int i = 0; i < count; ++i)
        if (pages[i].kind != DIALOG_PAGE_HIDDEN)
          Change_Activity_PS(lv->members[i], pages[i].kind == DIALOG_PAGE_GREYED ? -1 : 1);
      if (pages[lv->current].kind == DIALOG_PAGE_GREYED) {
        lv->current = lv->current > 0 ? lv->current - 1 : 1;
        Set_Selected_Register_Member(lv->register_handle, DIALOG_EVENT_REGISTER + lv->current);
      }
    }
    if (lv->shown >= 0 && lv->current != lv->shown) {
      int refused = 0;
      if (registers && !simple && pages[lv->current].kind == DIALOG_PAGE_GREYED) refused = 1;
      if (!refused && !lv->change_checked && d->page_change_check)
        refused = d->page_change_check(lv->shown, lv->current);
      if (refused) {
        lv->current = lv->shown;
        if (registers)
          Set_Selected_Register_Member(lv->register_handle, DIALOG_EVENT_REGISTER + lv->current);
      } else {
        Show_Page_Areas(lv, lv->shown, 0);
      }
    }
    lv->change_checked = 0;
    if (registers && !d->register_picture[0])
      for (int i = 0; i < count; ++i) Draw_Tab_Texts(lv, i, 1);
    Build_Page(lv, lv->current);
    lv->shown = lv->current;
    pxBuff(buffered);

    int event;
    if (d->preset_event >= 0) {
      event = d->preset_event;
      d->preset_event = -1;
    } else {
      event = Edit_Prop_Sheet();
    }
    Inquire_Prop_Sheet_Displacement(&lv->dx, &lv->dy);
    if (simple && event == SIMPLE_EVENT_CANCEL) event = DIALOG_EVENT_CANCEL;
    if (simple && event == SIMPLE_EVENT_CONFIRM) event = DIALOG_EVENT_CONFIRM;
    // Without a sheet or once the frame is stopped nobody can answer.
    if (event == ZEK_EDIT_NO_SHEET || getkeymask() == ZEK_KEYMASK_STOP) {
      centre_x += lv->dx;
      centre_y += lv->dy;
      result = 0;
      break;
    }
    if (event != DIALOG_EVENT_CANCEL && event != DIALOG_EVENT_CONFIRM) {
      if (registers && event >= DIALOG_EVENT_REGISTER && event < DIALOG_EVENT_REGISTER + count) {
        lv->current = event - DIALOG_EVENT_REGISTER;
      } else {
        int handled = 0;
        if (d->event_callback) {
          Activate_Call_Allways_Function(0);
          handled = d->event_callback(event);
          if (Get_Hover_Effects_Registered()) Activate_Call_Allways_Function(1);
        }
        const int page = event - DIALOG_EVENT_PAGE_AREA;
        if (!handled && page >= 0 && page < count && lv->view_areas[page] >= 0) {
          const int table = lv->tables[page];
          if (!(table >= 0 && Handle_Edit_Table_Mouse(table)))
            Handle_Scrollable_View_Area_Event(lv->view_areas[page]);
        }
      }
      if (Cancel_Request)
        event = DIALOG_EVENT_CANCEL;
      else if (Confirm_Request)
        event = DIALOG_EVENT_CONFIRM;
      else
        continue;
    }
    int keep_open;
    if (event == DIALOG_EVENT_CANCEL)
      keep_open = d->cancel_check && d->cancel_check();
    else
      keep_open = Commit_Dialog_Level(Level_Count) || (d->confirm_check && d->confirm_check());
    if (keep_open) continue;
    // The next dialog opens where the user left this one.
    centre_x += lv->dx;
    centre_y += lv->dy;
    result = event == DIALOG_EVENT_CONFIRM;
    break;
  }
  End_Dialog(lv, full_screen);
  return result;
}

} // namespace

Dialog_Descriptor *Init_Dialog_Descriptor(Dialog_Descriptor *d) {
  if (!d) return d;
  std::memset(d, 0, sizeof *d);
  d->kind = 0;
  d->element_reserve = 40;
  d->page_height = 150;
  d->page_width = 200;
  d->top_margin = d->bottom_margin = d->left_margin = d->right_margin = 8;
  d->result_page = -1;
  d->preset_event = -1;
  return d;
}

void Init_Dialog_Pages(int count, Dialog_Page *pages) {
  for (int i = 0; pages && i < count; ++i) {
    Dialog_Page *p = &pages[i];
    std::memset(p, 0, sizeof *p);
    p->kind = DIALOG_PAGE_SHOWN;
    p->active_tab_colour = ZEK_ENV_TEXT;
    p->inactive_tab_colour = ZEK_ENV_TEXT_INACTIVE;
    p->area_x = p->area_y = p->area_width = p->area_height = -1;
    p->kept_scroll_x = p->kept_scroll_y = -1;
    p->table_width = -1;
    p->table_x = 30;
    p->table_y = 10;
  }
}

int Run_Page_Dialog(Dialog_Descriptor *descriptor, Dialog_Page *page) {
  return Run_Dialog(descriptor, 1, page, 0);
}

int Run_Register_Dialog(Dialog_Descriptor *descriptor, int count, Dialog_Page pages[]) {
  if (count < 1) return 0;
  return Run_Dialog(descriptor, count, pages, 0);
}

int Run_Simple_Register_Dialog(int page_height, int page_width, const char *title, int count,
                               Dialog_Page pages[], Dialog_Status_Text_Function status_text,
                               const char *help_topic) {
  if (count < 1 || !pages) return 0;
  Dialog_Descriptor d;
  Init_Dialog_Descriptor(&d);
  d.page_height = page_height;
  d.page_width = page_width;
  Copy_Text_Bounded(d.title, title ? title : "", sizeof d.title);
  Copy_Text_Bounded(d.help_topic, help_topic ? help_topic : "", sizeof d.help_topic);
  d.status_text = status_text;
  return Run_Dialog(&d, count, pages, 1);
}

void Set_Dialog_Page_Kind(int page, int kind) {
  Dialog_Level *lv = Innermost();
  if (lv && page >= 0 && page < lv->count) lv->pages[page].kind = kind;
}

int Get_Dialog_Page_Kind(int page) {
  const Dialog_Level *lv = Innermost();
  return lv && page >= 0 && page < lv->count ? lv->pages[page].kind : DIALOG_PAGE_HIDDEN;
}

void Select_Dialog_Page(int page) {
  Dialog_Level *lv = Innermost();
  if (!lv || page < 0 || page >= lv->count || page == lv->current) return;
  const int old = lv->current;
  lv->current = page;
  if (lv->register_handle)
    Set_Selected_Register_Member(lv->register_handle, DIALOG_EVENT_REGISTER + page);
  const Dialog_Descriptor *d = lv->descriptor;
  if (d->page_change_check && d->page_change_check(old, page)) {
    lv->current = old;
    if (lv->register_handle)
      Set_Selected_Register_Member(lv->register_handle, DIALOG_EVENT_REGISTER + old);
    return;
  }
  lv->change_checked = 1;
}

int Get_Dialog_Page(void) {
  const Dialog_Level *lv = Innermost();
  return lv ? lv->current : -1;
}

void Set_Dialog_Page_Table_Shown(int page, int flag) {
  Dialog_Level *lv = Innermost();
  if (lv && page >= 0 && page < lv->count) lv->table_shown[page] = flag;
}

void Get_Dialog_Origin(int *x, int *y) {
  const Dialog_Level *lv = Innermost();
  if (x) *x = lv ? lv->x1 + lv->dx : 0;
  if (y) *y = lv ? lv->y1 + lv->dy : 0;
}

void Get_Dialog_Frame(int *x1, int *y1, int *x2, int *y2) {
  const Dialog_Level *lv = Innermost();
  if (x1) *x1 = lv ? lv->x1 : 0;
  if (y1) *y1 = lv ? lv->y1 : 0;
  if (x2) *x2 = lv ? lv->x2 : 0;
  if (y2) *y2 = lv ? lv->y2 : 0;
}

int Get_Dialog_Level_Count(void) {
  return Level_Count;
}

void Request_Dialog_Cancel(void) {
  Cancel_Request = 1;
}

void Request_Dialog_Confirm(void) {
  Confirm_Request = 1;
}

void Request_Page_Rebuild(void) {
  Rebuild_Request = 1;
}

void Set_Default_Button_Jump(int flag) {
  Default_Jump = flag;
}

void Enable_Default_Button_Jump(void) {
  Default_Jump = 1;
}

void Disable_Default_Button_Jump(void) {
  Default_Jump = 0;
}

int Commit_Dialog_Level(int level) {
  if (level < 1 || level > Level_Count) return 0;
  Dialog_Level *lv = &Levels[level - 1];
  Commit_Scaled_Bindings(level);
  Commit_Int_Shadow_Bindings(level, Committing_All);
  for (int i = 0; i < lv->count; ++i)
    if (lv->pages[i].leave_check)
      if (const int answer = lv->pages[i].leave_check(lv->tables[i])) return answer;
  return 0;
}

int Commit_Open_Dialogs(void) {
  Committing_All = 1;
  int answer = 0;
  for (int level = Level_Count; level >= 1 && !answer; --level) answer = Commit_Dialog_Level(level);
  Committing_All = 0;
  return answer;
}

int Push_Dialog_Context(int escape_area, int view_area, int x1, int y1, int x2, int y2, int *dx,
                        int *dy) {
  const int index = Add_Dialog_Context_Entry(escape_area, view_area, x1, y1, x2, y2, dx, dy);
  if (index == 0 && Hover_Enabled) {
    Define_Call_Allways_Function(Update_Hover_Effects);
    Activate_Call_Allways_Function(1);
    Set_Hover_Effects_Registered(1);
  }
  return index;
}

void Pop_Dialog_Context(void) {
  if (Get_Dialog_Context_Count() == 0) return;
  if (Remove_Last_Dialog_Context_Entry() == 0) {
    Activate_Call_Allways_Function(0);
    Set_Hover_Effects_Registered(0);
  }
}

void Enable_Hover_Effects(int flag) {
  Hover_Enabled = flag;
  if (!flag && Get_Hover_Effects_Registered()) {
    Activate_Call_Allways_Function(0);
    Set_Hover_Effects_Registered(0);
  }
}
