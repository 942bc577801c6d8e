// Scrollable areas of a prop sheet and their sliders. An area keeps the
// content size and the scroll position and lets its redraw callback draw
// the content; presses fall through it to the escape area beneath. A slider
// scrolls its area by a page on the track, by a step on its arrows, or
// follows a drag of its thumb, and redraws the area.
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zeksheet_int.h"

#include <algorithm>

namespace {

// Thickness of a slider beside the window.
const int SLIDER_SIZE = 17;
// Ticks of 50 ms that a held arrow or track waits before it repeats.
const int REPEAT_DELAY_TICKS = 6;
const int TRACK_COLOUR = ZEK_COLOR_RGB(232, 230, 226);

// State of one area, held in its element's data pointer. Add_Scrollable_Area_to_PS zeroes it on
// creation, so content size, scroll position, frame and slider handles start at 0.
struct Area_Data {
  int scroll_mode;
  // Pixels of one arrow click for sliders that bring no positive step of their own.
  int step_x, step_y;
  // 1 confines the redraw callback to the window; other values leave the view as it was.
  int clip;
  int frame;
  Zek_Area_Redraw_Function redraw;
  void *user_data;
  int content_width, content_height;
  int scroll_x, scroll_y;
  int vslider, hslider; // slider handles, 0 none
};

// State of one slider. It knows its area by handle and looks it up at each use, so a slider whose
// area cannot be found does nothing. The scroll position itself lives in the area.
struct Slider_Data {
  int area; // handle of the area it scrolls
  int vertical;
  // Shortest thumb in pixels; Measure_Slider raises it to 1 and caps the thumb at the track
  // length.
  int min_thumb;
  int step;
  // A negative value selects TRACK_COLOUR.
  int colour;
  // Share of the window that the first page scrolls; 1.0 is a full window.
  double speed;
  // Added to that share for each repeat while the button is held.
  double acceleration;
};

Area_Data *Area_Of(Zek_Element *e) {
  return static_cast<Area_Data *>(e->data);
}
Slider_Data *Slider_Of(Zek_Element *e) {
  return static_cast<Slider_Data *>(e->data);
}

// Both corners belong to the window, hence the added 1: x from 10 to 109 is 100 pixels wide.
int Window_Width(const Zek_Element *area) {
  return area->x2 - area->x1 + 1;
}
int Window_Height(const Zek_Element *area) {
  return area->y2 - area->y1 + 1;
}

// Largest valid scroll position; 0 when the content fits into the window.
int Max_Scroll_X(const Zek_Element *area) {
  const Area_Data *a = static_cast<const Area_Data *>(area->data);
  return std::max(0, a->content_width - Window_Width(area));
}
int Max_Scroll_Y(const Zek_Element *area) {
  const Area_Data *a = static_cast<const Area_Data *>(area->data);
  return std::max(0, a->content_height - Window_Height(area));
}

// The upper limits are never negative, so the position always ends between 0 and the limit,
// whatever was stored before.
void Clamp_Scroll(Zek_Element *area) {
  Area_Data *a = Area_Of(area);
  a->scroll_x = std::min(std::max(a->scroll_x, 0), Max_Scroll_X(area));
  a->scroll_y = std::min(std::max(a->scroll_y, 0), Max_Scroll_Y(area));
}

// Places a slider just outside the window's right or lower edge, in the same coordinates as the
// area's corners. With both sliders a square at the lower right stays uncovered, which Draw_Area
// fills.
void Slider_Rect(const Zek_Element *area, int vertical, int *x1, int *y1, int *x2, int *y2) {
  if (vertical) {
    *x1 = area->x2 + 1;
    *y1 = area->y1;
    *x2 = area->x2 + SLIDER_SIZE;
    *y2 = area->y2;
  } else {
    *x1 = area->x1;
    *y1 = area->y2 + 1;
    *x2 = area->x2;
    *y2 = area->y2 + SLIDER_SIZE;
  }
}

// Positions along a slider's axis, in screen pixels.
struct Slider_Geometry {
  int start, end;         // the whole slider
  int arrow;              // length of each arrow button
  int track1, track2;     // the track between the arrows
  int thumb1, thumb2;     // the thumb on the track
  int scroll, max_scroll; // the area's position on this axis
  int window;             // the window's length on this axis
};

// Derives all positions afresh from the area's current state, so callers must measure again after
// a scroll. For a vertical slider 100 pixels long, window 100, content 400 and scroll 150, the
// arrows take 17 each and the track 66; the thumb is 66 * 100 / 400 = 16 long and stands 50 * 150
// / 300 = 25 into the track. Returns 0 and leaves g unfilled when the area is not found.
int Measure_Slider(Zek_Element *slider, Slider_Geometry *g) {
  Slider_Data *s = Slider_Of(slider);
  Zek_Element *area = Zek_Find_Kind(s->area, ZEK_EL_AREA);
  if (!area) return 0;
  Area_Data *a = Area_Of(area);
  int dx, dy;
  Zek_Element_Offset(slider, &dx, &dy);
  g->start = s->vertical ? slider->y1 + dy : slider->x1 + dx;
  g->end = s->vertical ? slider->y2 + dy : slider->x2 + dx;
  const int length = g->end - g->start + 1;
  // On a short slider each arrow gives way to a third of the length: 20 pixels give arrows of 6
  // and a track of 8.
  g->arrow = std::min(SLIDER_SIZE, std::max(0, length / 3));
  g->track1 = g->start + g->arrow;
  g->track2 = g->end - g->arrow;
  // At least 1, so that a degenerate rectangle still gives a usable track length.
  const int track = std::max(1, g->track2 - g->track1 + 1);
  g->window = s->vertical ? Window_Height(area) : Window_Width(area);
  const int content = s->vertical ? a->content_height : a->content_width;
  g->max_scroll = s->vertical ? Max_Scroll_Y(area) : Max_Scroll_X(area);
  g->scroll = s->vertical ? a->scroll_y : a->scroll_x;
  // With nothing to scroll the thumb fills the track.
  int thumb = track;
  if (g->max_scroll > 0 && content > 0) {
    // The product is formed as long before the division, which keeps the fraction that an integer
    // ratio of window to content would lose.
    thumb = static_cast<int>(static_cast<long>(track) * g->window / content);
    // The track limit is applied last and so wins over a min_thumb longer than the track.
    thumb = std::min(track, std::max(thumb, std::max(1, s->min_thumb)));
  }
  const int room = track - thumb;
  const int offset =
      g->max_scroll > 0 ? static_cast<int>(static_cast<long>(room) * g->scroll / g->max_scroll) : 0;
  g->thumb1 = g->track1 + offset;
  g->thumb2 = g->thumb1 + thumb - 1;
  return 1;
}

void Raised_Box(int x1, int y1, int x2, int y2) {
  Zek_Sheet_Fill(x1, y1, x2, y2, ZEK_ENV_WINDOW);
  Zek_Sheet_Edges(x1, y1, x2, y2, ZEK_EDGE_RAISED);
}

// Arrow glyphs: up and down 7 x 4, left and right 4 x 7 pixels.
const unsigned char Up_Bits[4] = {0x10, 0x38, 0x7C, 0xFE};
const unsigned char Down_Bits[4] = {0xFE, 0x7C, 0x38, 0x10};
const unsigned char Left_Bits[7] = {0x10, 0x30, 0x70, 0xF0, 0x70, 0x30, 0x10};
const unsigned char Right_Bits[7] = {0x80, 0xC0, 0xE0, 0xF0, 0xE0, 0xC0, 0x80};

// An arrow button pointing up or left (first) or down or right.
void Draw_Arrow(int x1, int y1, int x2, int y2, int vertical, int first, int active) {
  Raised_Box(x1, y1, x2, y2);
  const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  const int colour = active ? ZEK_ENV_TEXT : ZEK_ENV_TEXT_INACTIVE;
  // The offsets centre the glyph on the button: 3 is half of 7 and 2 half of 4, rounded down.
  if (vertical)
    Zek_Sheet_Bits(cx - 3, cy - 2, 7, 4, 1, first ? Up_Bits : Down_Bits, colour);
  else
    Zek_Sheet_Bits(cx - 2, cy - 3, 4, 7, 1, first ? Left_Bits : Right_Bits, colour);
}

void Draw_Slider(Zek_Element *slider) {
  Slider_Data *s = Slider_Of(slider);
  Slider_Geometry g;
  if (!Measure_Slider(slider, &g)) return;
  int dx, dy;
  Zek_Element_Offset(slider, &dx, &dy);
  const int x1 = slider->x1 + dx, y1 = slider->y1 + dy;
  const int x2 = slider->x2 + dx, y2 = slider->y2 + dy;
  // Only state 1 is live; in other states the arrows are drawn inactive and the thumb is left out.
  const int active = slider->state == 1;
  Zek_Sheet_Fill(x1, y1, x2, y2, s->colour < 0 ? TRACK_COLOUR : s->colour);
  if (s->vertical) {
    // A slider shorter than 3 pixels gets no arrows, since a third of its length rounds down to 0.
    if (g.arrow > 0) {
      Draw_Arrow(x1, g.start, x2, g.track1 - 1, 1, 1, active);
      Draw_Arrow(x1, g.track2 + 1, x2, g.end, 1, 0, active);
    }
    if (active && g.max_scroll > 0) Raised_Box(x1, g.thumb1, x2, g.thumb2);
  } else {
    if (g.arrow > 0) {
      Draw_Arrow(g.start, y1, g.track1 - 1, y2, 0, 1, active);
      Draw_Arrow(g.track2 + 1, y1, g.end, y2, 0, 0, active);
    }
    if (active && g.max_scroll > 0) Raised_Box(g.thumb1, y1, g.thumb2, y2);
  }
}

// Draws from the inside out: content, frame, corner, then the sliders, whose thumbs thus show the
// position just clamped.
void Draw_Area(Zek_Element *area) {
  Area_Data *a = Area_Of(area);
  int dx, dy;
  Zek_Element_Offset(area, &dx, &dy);
  const int x1 = area->x1 + dx, y1 = area->y1 + dy;
  const int x2 = area->x2 + dx, y2 = area->y2 + dy;
  // Comes before the callback, so that it receives a position within the content even if window or
  // content size has changed.
  Clamp_Scroll(area);
  if (a->redraw) {
    int vx1, vy1, vx2, vy2;
    // The view in force is saved and put back after the callback, so neither the clipping here nor
    // a view set by the callback affects later drawing.
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    if (a->clip == 1) pxView(x1, y1, x2, y2);
    a->redraw(a->scroll_x, a->scroll_y, x1, y1, x2, y2, a->user_data);
    pxView(vx1, vy1, vx2, vy2);
  }
  // The frame runs around window and sliders together, one pixel outside them.
  const int right = x2 + (a->vslider ? SLIDER_SIZE : 0);
  const int bottom = y2 + (a->hslider ? SLIDER_SIZE : 0);
  if (a->frame) {
    const int c = ZEK_ENV_EDGE_SHADOW;
    Zek_Sheet_Fill(x1 - 1, y1 - 1, right + 1, y1 - 1, c);
    Zek_Sheet_Fill(x1 - 1, bottom + 1, right + 1, bottom + 1, c);
    Zek_Sheet_Fill(x1 - 1, y1 - 1, x1 - 1, bottom + 1, c);
    Zek_Sheet_Fill(right + 1, y1 - 1, right + 1, bottom + 1, c);
  }
  if (a->vslider && a->hslider) Zek_Sheet_Fill(x2 + 1, y2 + 1, right, bottom, ZEK_ENV_WINDOW);
  if (Zek_Element *v = Zek_Find_Kind(a->vslider, ZEK_EL_VSLIDER)) Zek_Redraw_Element(v);
  if (Zek_Element *h = Zek_Find_Kind(a->hslider, ZEK_EL_HSLIDER)) Zek_Redraw_Element(h);
  pxFlsh();
}

// Shows a new scroll position: the whole area while it is shown, else its
// sliders alone.
void Refresh_Area(Zek_Element *area) {
  // Draw_Area redraws the sliders itself, so this path needs nothing further.
  if (area->state == 1 || area->state == -1) {
    Zek_Redraw_Element(area);
    return;
  }
  Area_Data *a = Area_Of(area);
  if (Zek_Element *v = Zek_Find_Kind(a->vslider, ZEK_EL_VSLIDER)) Zek_Redraw_Element(v);
  if (Zek_Element *h = Zek_Find_Kind(a->hslider, ZEK_EL_HSLIDER)) Zek_Redraw_Element(h);
  pxFlsh();
}

// Sets the slider's axis of the area to position (clamped); 1 when it moved.
int Scroll_To(Zek_Element *slider, int position) {
  Slider_Data *s = Slider_Of(slider);
  Zek_Element *area = Zek_Find_Kind(s->area, ZEK_EL_AREA);
  if (!area) return 0;
  Area_Data *a = Area_Of(area);
  // A reference into the area, so the comparison below sees the value after Clamp_Scroll.
  int &scroll = s->vertical ? a->scroll_y : a->scroll_x;
  const int before = scroll;
  scroll = position;
  Clamp_Scroll(area);
  // Comparing after the clamp avoids a redraw at the ends: with a limit of 300 and the position at
  // 300, a step to 320 comes back to 300 and counts as no move.
  if (scroll == before) return 0;
  Refresh_Area(area);
  return 1;
}

int Axis(const Slider_Data *s, int x, int y) {
  return s->vertical ? y : x;
}

// Pixels of one arrow click: the slider's step, else the area's.
int Arrow_Step(const Slider_Data *s) {
  if (s->step > 0) return s->step;
  Zek_Element *area = Zek_Find_Kind(s->area, ZEK_EL_AREA);
  const int step = area ? (s->vertical ? Area_Of(area)->step_y : Area_Of(area)->step_x) : 0;
  // At least one pixel, so that an arrow works even when neither slider nor area gives a positive
  // step.
  return std::max(1, step);
}

// Pages or steps while the button is held: the first move at once, then
// repeated after a short delay until the button is released. Pages run
// toward the pointer and stop once the thumb has reached it.
void Repeat_Scroll(Zek_Element *slider, int pointer, int arrow) {
  Slider_Data *s = Slider_Of(slider);
  Slider_Geometry g;
  if (!Measure_Slider(slider, &g)) return;
  // The direction is fixed at the first press; a pointer that later crosses to the other side of
  // the thumb pauses the paging instead of reversing it.
  const int direction = arrow != 0 ? arrow : (pointer < g.thumb1 ? -1 : 1);
  int repeats = 0, ticks = 0;
  for (;;) {
    // The previous round may have moved the thumb, so the test against the pointer needs fresh
    // positions.
    if (!Measure_Slider(slider, &g)) return;
    const int beyond = direction < 0 ? pointer < g.thumb1 : pointer > g.thumb2;
    if (arrow != 0) {
      Scroll_To(slider, g.scroll + direction * Arrow_Step(s));
    } else if (beyond) {
      // With speed 1.0, acceleration 0.5 and a window of 100, successive pages are 100, 150 and
      // 200 pixels. Rounds that do not move count as repeats too.
      const double share = s->speed + repeats * s->acceleration;
      Scroll_To(slider,
                g.scroll + direction * std::max(1, static_cast<int>(share * g.window + 0.5)));
    }
    repeats++;
    // Wait for the release, or for the delay before the next repeat.
    for (;;) {
      // Besides the release of the button, a stop from the keyboard or the lack of a message ends
      // the hold.
      if (getkeymask() == ZEK_KEYMASK_STOP) return;
      ZekMessage message;
      InitZekMessage(&message);
      const int kind = GetZekMessage(ZEK_MASK_DRAG, &message);
      if (kind == ZEK_MSG_NONE || !(message.buttons & 1)) return;
      // Keeps the paging target up to date while the button is held.
      if (kind == ZEK_MSG_MOUSE_MOVE) pointer = Axis(s, message.x, message.y);
      // The tick count is not reset between repeats: the first repeat waits for REPEAT_DELAY_TICKS
      // ticks, each later one for a single tick.
      if (kind == ZEK_MSG_TICK && ++ticks >= REPEAT_DELAY_TICKS) break;
    }
  }
}

// Follows the pointer with the thumb until the button is released.
void Drag_Thumb(Zek_Element *slider, int pointer) {
  Slider_Data *s = Slider_Of(slider);
  Slider_Geometry g;
  if (!Measure_Slider(slider, &g)) return;
  // Distance from the thumb's start to the pointer, kept during the drag so that the thumb does
  // not jump to the pointer at the first move.
  const int grab = pointer - g.thumb1;
  for (;;) {
    if (getkeymask() == ZEK_KEYMASK_STOP) return;
    ZekMessage message;
    InitZekMessage(&message);
    const int kind = GetZekMessage(ZEK_MASK_DRAG, &message);
    if (kind == ZEK_MSG_NONE) return;
    // The release is handled like a move, so the final pointer position still counts before the
    // button test ends the loop.
    if (kind == ZEK_MSG_MOUSE_MOVE || kind == ZEK_MSG_BUTTON_UP) {
      if (!Measure_Slider(slider, &g)) return;
      // Travel left to the thumb; 0 when it fills the track, where the division below would have
      // no meaning.
      const int room = (g.track2 - g.track1 + 1) - (g.thumb2 - g.thumb1 + 1);
      if (room > 0) {
        const int offset = Axis(s, message.x, message.y) - grab - g.track1;
        // Reverses the mapping of Measure_Slider, rounded to the nearest pixel by adding half the
        // divisor. With room 7, max_scroll 10 and offset 4 this gives (80 + 7) / 14 = 6, where
        // plain division would give 5.
        const long scaled = (static_cast<long>(offset) * g.max_scroll * 2 + room) / (2L * room);
        // Offsets before the track go straight to 0; those past its end are limited by the clamp
        // in Scroll_To.
        Scroll_To(slider, offset <= 0 ? 0 : static_cast<int>(scaled));
      }
    }
    if (!(message.buttons & 1)) return;
  }
}

// Runs the whole hold or drag in its own message loop and returns only when that is over. The
// result is always 0, without a code.
int Press_Slider(Zek_Element *slider, int x, int y, int button, int *code) {
  (void)code;
  if (button != 1 || slider->state != 1) return 0;
  Slider_Data *s = Slider_Of(slider);
  Slider_Geometry g;
  if (!Measure_Slider(slider, &g) || g.max_scroll <= 0) return 0;
  const int p = Axis(s, x, y);
  // The arrows lie outside the track, so they are ruled out first; what then remains beside the
  // thumb is the track, where arrow 0 asks for pages.
  if (p < g.track1)
    Repeat_Scroll(slider, p, -1);
  else if (p > g.track2)
    Repeat_Scroll(slider, p, 1);
  else if (p >= g.thumb1 && p <= g.thumb2)
    Drag_Thumb(slider, p);
  else
    Repeat_Scroll(slider, p, 0);
  return 0;
}

// Three arrow steps a notch, the desktop's habit; 1 when the area moved.
int Wheel_Scroll(Zek_Element *slider, int notches) {
  if (slider->state != 1) return 0;
  Slider_Data *s = Slider_Of(slider);
  Slider_Geometry g;
  // Positive notches move toward the start of the content: with a step of 20, one notch lowers the
  // position by 60. The slider must be measured first, as g.scroll is filled only on success.
  return Measure_Slider(slider, &g) && Scroll_To(slider, g.scroll - notches * 3 * Arrow_Step(s));
}

int Wheel_Slider(Zek_Element *slider, int notches, int *code) {
  (void)code;
  Wheel_Scroll(slider, notches);
  return 0;
}

// The wheel over the window scrolls it as over its vertical slider, or
// the horizontal one when only that can move.
int Wheel_Area(Zek_Element *area, int notches) {
  Area_Data *a = Area_Of(area);
  Zek_Element *v = Zek_Find_Kind(a->vslider, ZEK_EL_VSLIDER);
  // An active vertical slider takes the wheel even when it stands at its end; the horizontal one
  // is not tried then.
  if (v && v->state == 1) return Wheel_Scroll(v, notches);
  Zek_Element *h = Zek_Find_Kind(a->hslider, ZEK_EL_HSLIDER);
  return h ? Wheel_Scroll(h, notches) : 0;
}

int Wheel_Area_Element(Zek_Element *area, int notches, int *code) {
  (void)code;
  Wheel_Area(area, notches);
  return 0;
}

// The element owns its data; this is the counterpart of the allocation in
// Add_Scrollable_Area_to_PS.
void Destroy_Area(Zek_Element *e) {
  delete Area_Of(e);
  e->data = nullptr;
}

void Destroy_Slider(Zek_Element *e) {
  delete Slider_Of(e);
  e->data = nullptr;
}

const Zek_Element_Ops Area_Ops = {Draw_Area, nullptr, nullptr, Wheel_Area_Element, Destroy_Area};
const Zek_Element_Ops Slider_Ops = {Draw_Slider, Press_Slider, nullptr, Wheel_Slider,
                                    Destroy_Slider};

// Creates the slider of one axis, or updates the one the area already has. Returns its handle, or
// 0 when the area is unknown, belongs to a sheet other than the current one, or the element cannot
// be added.
int Add_Slider(int area_handle, int vertical, int min_thumb, int step, int colour) {
  Zek_Element *area = Zek_Find_Kind(area_handle, ZEK_EL_AREA);
  if (!area || area->sheet != Zek_Current_Sheet()) return 0;
  Area_Data *a = Area_Of(area);
  const int kind = vertical ? ZEK_EL_VSLIDER : ZEK_EL_HSLIDER;
  // A reference, so that the new handle is stored in the area as well as returned.
  int &handle = vertical ? a->vslider : a->hslider;
  // An area has at most one slider per axis; a repeated call changes thumb, step and colour but
  // keeps place and speed.
  if (Zek_Element *old = Zek_Find_Kind(handle, kind)) {
    Slider_Data *s = Slider_Of(old);
    s->min_thumb = min_thumb;
    s->step = step;
    s->colour = colour;
    return handle;
  }
  Slider_Data *s = new Slider_Data();
  s->area = area_handle;
  s->vertical = vertical;
  s->min_thumb = min_thumb;
  s->step = step;
  s->colour = colour;
  s->speed = 1.0;
  int x1, y1, x2, y2;
  Slider_Rect(area, vertical, &x1, &y1, &x2, &y2);
  handle = Zek_Add_Element(kind, x1, y1, x2, y2, 1, 0, &Slider_Ops, s);
  // Without an element nothing else would free the record.
  if (!handle) delete s;
  return handle;
}

// The kind must match, so a horizontal handle given to the vertical setter has no effect. A speed
// that is not positive keeps the old one, while a negative acceleration becomes 0.
void Set_Speed(int slider, int kind, double speed, double acceleration) {
  Zek_Element *e = Zek_Find_Kind(slider, kind);
  if (!e) return;
  Slider_Data *s = Slider_Of(e);
  if (speed > 0) s->speed = speed;
  s->acceleration = acceleration > 0 ? acceleration : 0;
}

} // namespace

// The corners may come in any order. The content size is still 0 here, so the area cannot scroll
// until Resize_Origin_of_Scrollable_Area_PS sets it.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int scroll_mode, int flags,
                              int step_x, int step_y, Zek_Area_Redraw_Function redraw,
                              void *user_data, int clip) {
  (void)flags;
  Area_Data *a = new Area_Data();
  a->scroll_mode = scroll_mode;
  a->step_x = step_x;
  a->step_y = step_y;
  a->clip = clip;
  a->redraw = redraw;
  a->user_data = user_data;
  const int handle = Zek_Add_Element(ZEK_EL_AREA, std::min(x1, x2), std::min(y1, y2),
                                     std::max(x1, x2), std::max(y1, y2), 0, 0, &Area_Ops, a);
  if (!handle) delete a;
  return handle;
}

int Add_VSlider_to_Scrollable_Area(int area, int min_thumb, int step, int colour, int flags) {
  (void)flags;
  return Add_Slider(area, 1, min_thumb, step, colour);
}

int Add_HSlider_to_Scrollable_Area(int area, int min_thumb, int step, int colour, int flags) {
  (void)flags;
  return Add_Slider(area, 0, min_thumb, step, colour);
}

void Set_VSlider_Speed(int slider, double speed, double acceleration) {
  Set_Speed(slider, ZEK_EL_VSLIDER, speed, acceleration);
}

void Set_HSlider_Speed(int slider, double speed, double acceleration) {
  Set_Speed(slider, ZEK_EL_HSLIDER, speed, acceleration);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
  // Only records the choice; the frame appears or goes with the next drawing.
  if (Zek_Element *e = Zek_Find_Kind(area, ZEK_EL_AREA)) Area_Of(e)->frame = flag ? 1 : 0;
}

// Shrinking the content pulls the position back: in a window of 100, going from 400 to 150 moves a
// position of 300 to 50. Nothing is redrawn here.
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height) {
  Zek_Element *e = Zek_Find_Kind(area, ZEK_EL_AREA);
  if (!e) return;
  Area_Data *a = Area_Of(e);
  a->content_width = std::max(0, content_width);
  a->content_height = std::max(0, content_height);
  Clamp_Scroll(e);
}

// Set the content size first, because the position is clamped against it at once. The screen is
// left as it is until the next redraw.
void Set_Scrollable_Area_PS(int area, int x, int y) {
  Zek_Element *e = Zek_Find_Kind(area, ZEK_EL_AREA);
  if (!e) return;
  Area_Data *a = Area_Of(e);
  a->scroll_x = x;
  a->scroll_y = y;
  Clamp_Scroll(e);
}

// Reports the position as Draw_Area would use it. Either pointer may be null, and for an unknown
// handle both targets stay untouched, so callers should preset them.
void Inquire_Scrollable_Area_PS(int area, int *x, int *y) {
  Zek_Element *e = Zek_Find_Kind(area, ZEK_EL_AREA);
  if (!e) return;
  Clamp_Scroll(e);
  if (x) *x = Area_Of(e)->scroll_x;
  if (y) *y = Area_Of(e)->scroll_y;
}

// Returns 1 only when the position changed; an unknown handle or zero notches give 0.
int Wheel_Scrollable_Area_PS(int area, int notches) {
  Zek_Element *e = Zek_Find_Kind(area, ZEK_EL_AREA);
  return e && notches != 0 ? Wheel_Area(e, notches) : 0;
}

// Moves the window and refits its existing sliders, but draws nothing.
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int v_min_thumb,
                                int v_step, int h_min_thumb, int h_step) {
  Zek_Element *e = Zek_Find_Kind(area, ZEK_EL_AREA);
  if (!e) return;
  // The rectangle is on the screen now; elements keep their place as the
  // sheet was defined.
  int dx, dy;
  Zek_Element_Offset(e, &dx, &dy);
  // With a sheet offset of 100, a screen x of 250 is stored as 150.
  e->x1 = std::min(x1, x2) - dx;
  e->y1 = std::min(y1, y2) - dy;
  e->x2 = std::max(x1, x2) - dx;
  e->y2 = std::max(y1, y2) - dy;
  Area_Data *a = Area_Of(e);
  const int kinds[2] = {ZEK_EL_VSLIDER, ZEK_EL_HSLIDER};
  const int handles[2] = {a->vslider, a->hslider};
  for (int i = 0; i < 2; i++) {
    Zek_Element *slider = Zek_Find_Kind(handles[i], kinds[i]);
    if (!slider) continue;
    Slider_Data *s = Slider_Of(slider);
    // Relies on the area's new corners, so it must follow their assignment above.
    Slider_Rect(e, i == 0, &slider->x1, &slider->y1, &slider->x2, &slider->y2);
    s->min_thumb = i == 0 ? v_min_thumb : h_min_thumb;
    s->step = i == 0 ? v_step : h_step;
  }
  // A larger window lowers the scroll limit, so the old position may now lie beyond it.
  Clamp_Scroll(e);
}
