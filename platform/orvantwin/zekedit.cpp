// Short edits: a one-line box in the fixed-cell face over a field, edited
// with the keys and ended by Enter, Tab, Up, Down, Esc or a click outside.
// The whole text starts marked, so that the first typed character replaces
// it; every key comes through GetZekMessage.
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekinput_int.h"
#include "platform/orvantwin/zeksheet_int.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int LAST_SHEET_EDIT_KEY = 0;

namespace {

// Messages the edit waits for: presses (outside ends it), keys and the frame
// (a stop request ends it).
const int EDIT_MASK = ZEK_MSG_LEFT_DOWN | ZEK_MSG_KEY | ZEK_MSG_FRAME;

// Longest box and longest text an edit handles.
const int MAX_SHOWN = 500;
const int MAX_FLOAT_TEXT = 60;

// Selection colour of the marked text.
const int MARK_COLOUR = ZEK_COLOR_RGB(0, 80, 150);

// Editable length of the next Short_Edit_Text (0: its shown length).
int Scroll_Mode_Length = 0;
// Name of the field of the next float edit, for its message ("": none),
// and what it takes besides a number (all 0: any number).
char Float_Field_Name[160] = "";
Short_Edit_Float_Rules Float_Field_Rules = {};

enum Edit_End {
  EDIT_GOING = 0,
  EDIT_CONFIRM, // Enter or Tab: store, result 1
  EDIT_LEAVE,   // Up, Down, click outside: store, result 0
  EDIT_CANCEL   // Esc or a stop request: keep the old text, result 0
};

struct Edit_State {
  int x, y;   // top left corner of the box
  int shown;  // cells shown
  int limit;  // most characters that typing reaches
  int cell;   // pixels of one character cell
  int cursor; // insertion point, 0 .. length
  int offset; // first shown character
  int marked; // 1 while the whole text is marked
  std::string text;
};

int Box_X2(const Edit_State &s) {
  return s.x + 2 * ZEK_EDIT_TEXT_DX + s.shown * s.cell - 1;
}
int Box_Y2(const Edit_State &s) {
  return s.y + ZEK_EDIT_BOX_HEIGHT - 1;
}

void Keep_Cursor_Visible(Edit_State &s) {
  const int length = static_cast<int>(s.text.size());
  if (s.cursor < 0) s.cursor = 0;
  if (s.cursor > length) s.cursor = length;
  if (s.cursor < s.offset) s.offset = s.cursor;
  if (s.cursor > s.offset + s.shown) s.offset = s.cursor - s.shown;
  const int last_offset = length > s.shown ? length - s.shown : 0;
  if (s.offset > last_offset) s.offset = last_offset;
  if (s.offset < 0) s.offset = 0;
}

void Draw_Edit(const Edit_State &s) {
  const int x2 = Box_X2(s), y2 = Box_Y2(s);
  Zek_Sheet_Fill(s.x, s.y, x2, y2, 0);
  Zek_Sheet_Fill(s.x + 1, s.y + 1, x2 - 1, y2 - 1, 15);

  const int tx = s.x + ZEK_EDIT_TEXT_DX;
  const int base = s.y + ZEK_EDIT_BASE_DY;
  int n = static_cast<int>(s.text.size()) - s.offset;
  if (n > s.shown) n = s.shown;
  if (n < 0) n = 0;
  if (s.marked && n > 0) Zek_Sheet_Fill(tx, s.y + 3, tx + n * s.cell - 1, s.y + 16, MARK_COLOUR);
  if (n > 0) {
    const std::string part = s.text.substr(static_cast<size_t>(s.offset), static_cast<size_t>(n));
    Zek_Sheet_Text(tx, base, part.c_str(), ZEK_FONT_FIXED, s.marked ? 15 : 0, s.x + 1, s.y + 1,
                   x2 - 1, y2 - 1);
  }
  if (!s.marked) {
    const int cx = tx + (s.cursor - s.offset) * s.cell - 1;
    Zek_Sheet_Fill(cx - 1, s.y + 3, cx, s.y + 16, 0);
  }
  pxFlsh();
}

int Is_Typed_Character(int key) {
  return key >= 32 && key <= 255 && key != 127;
}

// Applies one key; returns the end it causes (EDIT_GOING for none).
int Handle_Key(Edit_State &s, int key) {
  const int length = static_cast<int>(s.text.size());
  switch (key) {
  case ZEK_KEY_ENTER:
  case ZEK_KEY_TAB:
    return EDIT_CONFIRM;
  case ZEK_KEY_UP:
  case ZEK_KEY_DOWN:
    return EDIT_LEAVE;
  case ZEK_KEY_ESC:
    return EDIT_CANCEL;
  case ZEK_KEY_BACKSPACE:
    if (s.marked) {
      s.text.clear();
      s.cursor = 0;
    } else if (s.cursor > 0) {
      s.text.erase(static_cast<size_t>(s.cursor - 1), 1);
      s.cursor--;
    }
    break;
  case ZEK_KEY_DELETE:
    if (s.marked) {
      s.text.clear();
      s.cursor = 0;
    } else if (s.cursor < length) {
      s.text.erase(static_cast<size_t>(s.cursor), 1);
    }
    break;
  case ZEK_KEY_LEFT:
    s.cursor = s.marked ? 0 : s.cursor - 1;
    break;
  case ZEK_KEY_RIGHT:
    s.cursor = s.marked ? length : s.cursor + 1;
    break;
  case ZEK_KEY_HOME:
    s.cursor = 0;
    break;
  case ZEK_KEY_END:
    s.cursor = length;
    break;
  case ZEK_KEY_CTRL_A:
    s.marked = length > 0;
    s.cursor = length;
    Keep_Cursor_Visible(s);
    return EDIT_GOING;
  default:
    if (!Is_Typed_Character(key)) return EDIT_GOING;
    if (s.marked) {
      s.text.clear();
      s.cursor = 0;
    }
    if (static_cast<int>(s.text.size()) < s.limit) {
      s.text.insert(static_cast<size_t>(s.cursor), 1, static_cast<char>(key));
      s.cursor++;
    }
    break;
  }
  s.marked = 0;
  Keep_Cursor_Visible(s);
  return EDIT_GOING;
}

// Runs the edit until it ends; LAST_SHEET_EDIT_KEY gets the ending key.
int Run_Edit(Edit_State &s) {
  LAST_SHEET_EDIT_KEY = 0;
  if (!Zek_Frame_Surface()) return EDIT_CANCEL;

  s.cell = Zek_Sheet_Text_Width("X", ZEK_FONT_FIXED);
  if (s.cell <= 0) s.cell = 8;
  const int x2 = Box_X2(s), y2 = Box_Y2(s);
  Save_Screen_Rectangle(s.x, s.y, x2, y2);

  s.marked = !s.text.empty();
  s.cursor = static_cast<int>(s.text.size());
  s.offset = 0;
  Keep_Cursor_Visible(s);
  Draw_Edit(s);

  int end = EDIT_GOING;
  while (end == EDIT_GOING) {
    if (getkeymask() == ZEK_KEYMASK_STOP) {
      end = EDIT_CANCEL;
      break;
    }
    ZekMessage message;
    InitZekMessage(&message);
    const int kind = GetZekMessage(EDIT_MASK, &message);
    if (kind == ZEK_MSG_NONE) {
      end = EDIT_CANCEL;
    } else if (kind == ZEK_MSG_KEY) {
      if (hitkey() == -1) continue;
      const int key = getkey();
      end = Handle_Key(s, key);
      if (end != EDIT_GOING) LAST_SHEET_EDIT_KEY = key;
    } else if (kind == ZEK_MSG_LEFT_DOWN) {
      if (message.x < s.x || message.x > x2 || message.y < s.y || message.y > y2) {
        // The press also acts where it lands (a dialog's OK, another field).
        ZekPutBackPress(&message);
        end = EDIT_LEAVE;
      } else {
        const int column = (message.x - s.x - ZEK_EDIT_TEXT_DX + s.cell / 2) / s.cell;
        s.cursor = s.offset + (column < 0 ? 0 : column);
        s.marked = 0;
        Keep_Cursor_Visible(s);
      }
    }
    if (end == EDIT_GOING) Draw_Edit(s);
  }

  Restore_Screen_Rectangle(s.x, s.y, x2, y2);
  pxFlsh();
  return end;
}

std::string Trimmed(const char *text) {
  std::string t(text ? text : "");
  const size_t first = t.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const size_t last = t.find_last_not_of(' ');
  return t.substr(first, last - first + 1);
}

// Length of a valid single double conversion starting at format[0] == '%',
// or 0.
int Double_Conversion_Length(const char *format) {
  int i = 1;
  while (format[i] && std::strchr("-+ #0", format[i])) i++;
  while (format[i] >= '0' && format[i] <= '9') i++;
  if (format[i] == '.') {
    i++;
    while (format[i] >= '0' && format[i] <= '9') i++;
  }
  if (format[i] == 'l') i++;
  if (format[i] && std::strchr("fFeEgGaA", format[i])) return i + 1;
  return 0;
}

int Is_Double_Format(const char *format) {
  if (!format) return 0;
  int conversions = 0;
  for (int i = 0; format[i];) {
    if (format[i] != '%') {
      i++;
    } else if (format[i + 1] == '%') {
      i += 2;
    } else {
      const int n = Double_Conversion_Length(format + i);
      if (n == 0) return 0;
      conversions++;
      i += n;
    }
  }
  return conversions == 1;
}

// A typed text the field does not take: the edit is refused and says why
// (the first line) and that the old value stays.
void Refuse_Typed(const char *why, const std::string &old) {
  char line[400];
  Init_Message();
  Set_Message_Title("Eingabefehler");
  Fill_Message(why);
  snprintf(line, sizeof line, "Der bisherige Wert %s bleibt.", old.c_str());
  Fill_Message(line);
  Draw_Message();
}

// Why the field refuses the typed text that reads as v, into why; 0 when it
// takes it.
int Refusal_Of(const char *name, const std::string &text, double v, const char *format,
               const Short_Edit_Float_Rules &rules, char *why, size_t size) {
  const char *field = *name ? name : "Eingabe";
  if (rules.whole && v != std::floor(v)) {
    snprintf(why, size, "%s: \"%s\" ist keine ganze Zahl.", field, text.c_str());
    return 1;
  }
  if (rules.bounded && (v < rules.low || v > rules.high)) {
    if (v < rules.low)
      snprintf(why, size, "%s = %g < min %g", field, v, rules.low);
    else
      snprintf(why, size, "%s = %g > max %g", field, v, rules.high);
    return 1;
  }
  if (rules.shown > 0) {
    // Its whole text in the format, as the field would draw it before
    // cutting it to what it shows.
    char probe[8];
    const char *used = Is_Double_Format(format) ? format : "%g";
    const int length = std::snprintf(probe, sizeof probe, used, v);
    if (length > rules.shown) {
      snprintf(why, size, "%s: \"%s\" passt nicht in das Feld (höchstens %d Stellen).", field,
               text.c_str(), rules.shown);
      return 1;
    }
  }
  return 0;
}

} // namespace

int Zek_Format_Double(char *out, int size, const char *format, double value) {
  if (!out || size <= 0) return 0;
  const char *used = Is_Double_Format(format) ? format : "%g";
  int n = std::snprintf(out, static_cast<size_t>(size), used, value);
  if (n < 0) {
    out[0] = '\0';
    return 0;
  }
  return n < size ? n : size - 1;
}

int Zek_Parse_Double(const char *text, double *value) {
  std::string t = Trimmed(text);
  if (t.empty()) return 0;
  if (t.find('.') == std::string::npos) {
    const size_t comma = t.find(',');
    if (comma != std::string::npos && t.find(',', comma + 1) == std::string::npos) t[comma] = '.';
  }
  if (t.find_first_not_of("0123456789+-.eE") != std::string::npos) return 0;
  char *end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return 0;
  if (value) *value = v;
  return 1;
}

int Zek_Short_Edit_Float_Sized(int x, int y, const char *format, double *value, int edit_length,
                               int shown_length) {
  char name[sizeof Float_Field_Name];
  memcpy(name, Float_Field_Name, sizeof name);
  Float_Field_Name[0] = '\0';
  const Short_Edit_Float_Rules rules = Float_Field_Rules;
  Float_Field_Rules = Short_Edit_Float_Rules{};
  if (!value) {
    LAST_SHEET_EDIT_KEY = 0;
    return 0;
  }
  char formatted[128];
  Zek_Format_Double(formatted, sizeof formatted, format, *value);
  Edit_State s{};
  s.x = x;
  s.y = y;
  s.text = Trimmed(formatted);
  if (static_cast<int>(s.text.size()) > MAX_FLOAT_TEXT) s.text.resize(MAX_FLOAT_TEXT);
  s.limit = edit_length < 1 ? 1 : (edit_length > MAX_FLOAT_TEXT ? MAX_FLOAT_TEXT : edit_length);
  s.shown = shown_length < 1 ? 1 : (shown_length > MAX_FLOAT_TEXT ? MAX_FLOAT_TEXT : shown_length);
  const std::string before = s.text;
  const int end = Run_Edit(s);
  if (end == EDIT_CONFIRM || end == EDIT_LEAVE) {
    // An untouched text keeps the exact value instead of its rounded form.
    double v;
    if (s.text != before) {
      char why[400];
      if (!Zek_Parse_Double(s.text.c_str(), &v)) {
        snprintf(why, sizeof why, "%s: \"%s\" ist keine Zahl.", *name ? name : "Eingabe",
                 s.text.c_str());
        Refuse_Typed(why, before);
        return 0;
      }
      if (Refusal_Of(name, s.text, v, format, rules, why, sizeof why)) {
        Refuse_Typed(why, before);
        return 0;
      }
      *value = v;
    }
  }
  return end == EDIT_CONFIRM ? 1 : 0;
}

void Set_Short_Edit_Float_Name(const char *name) {
  snprintf(Float_Field_Name, sizeof Float_Field_Name, "%s", name ? name : "");
}

void Set_Short_Edit_Float_Rules(const Short_Edit_Float_Rules *rules) {
  Float_Field_Rules = rules ? *rules : Short_Edit_Float_Rules{};
}

int Short_Edit_Float(int x, int y, const char *format, double *value) {
  char formatted[128];
  int shown = value ? Zek_Format_Double(formatted, sizeof formatted, format, *value) : 0;
  if (shown < 6) shown = 6;
  if (shown > MAX_FLOAT_TEXT) shown = MAX_FLOAT_TEXT;
  return Zek_Short_Edit_Float_Sized(x, y, format, value, MAX_FLOAT_TEXT, shown);
}

void Set_Short_Edit_Text_Scrollmode(int editable_length) {
  Scroll_Mode_Length = editable_length > 0 ? editable_length : 0;
}

int Short_Edit_Text(int x, int y, char *buffer, int shown_length, int flags) {
  (void)flags;
  const int editable = Scroll_Mode_Length > 0 ? Scroll_Mode_Length : shown_length;
  Scroll_Mode_Length = 0;
  if (!buffer || shown_length < 1) {
    LAST_SHEET_EDIT_KEY = 0;
    return 0;
  }
  Edit_State s{};
  s.x = x;
  s.y = y;
  s.shown = shown_length > MAX_SHOWN ? MAX_SHOWN : shown_length;
  s.limit = editable;
  s.text = buffer;
  // A blank-padded field is edited as the text it holds: the marked text is
  // the text, End goes behind its last character.
  const size_t last = s.text.find_last_not_of(' ');
  const size_t text_length = last == std::string::npos ? 0 : last + 1;
  const size_t padded = text_length < s.text.size() ? s.text.size() : 0;
  s.text.resize(text_length);
  const int end = Run_Edit(s);
  // Typing stops at the limit, and a longer text given at the start only
  // shrinks, so the text always fits where the old one was; a padded text
  // padded again to its old length still does.
  if (end == EDIT_CONFIRM || end == EDIT_LEAVE) {
    if (s.text.size() < padded) s.text.resize(padded, ' ');
    std::memcpy(buffer, s.text.c_str(), s.text.size() + 1);
  }
  return end == EDIT_CONFIRM ? 1 : 0;
}
