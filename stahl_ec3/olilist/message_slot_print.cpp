// Writes the notes collected in the current message slot into the list.
#include "stahl_ec3/olilist/message_slot_print.h"

#include <cstring>

#include "stahl_ec3/olilist/woliwrt_boxes.h"
#include "widgets/message_slots.h"

void Print_Current_Slot_Messages(FILE *document) {
  Reset_Text_Box(MESSAGE_SLOT_TEXT_BOX);
  const int slot = Get_Current_Message_Slot();
  const int count = Get_Message_Slot_Count(slot);
  for (int i = 0; i < count; ++i) {
    const char *line = Get_Message_Slot_Line(slot, i);
    if (!line) continue;
    // The caret pairs only steer screen lines.
    while (line[0] == '^' && line[1] != '\0') line += 2;
    char text[MESSAGE_LINE_SIZE];
    snprintf(text, sizeof text, "%s", line);
    size_t length = strlen(text);
    if (length > 0 && text[length - 1] == '\n') text[length - 1] = '\0';
    Add_Text_Box_Line(MESSAGE_SLOT_TEXT_BOX,
                      "\xCE"
                      "b%s",
                      text);
  }
  Print_Text_Box(document, MESSAGE_SLOT_TEXT_BOX, -1.0);
}
