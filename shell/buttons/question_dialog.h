// The general question and info dialog of the shell: a modal prop sheet
// whose text a callback draws into a scrollable view area.
#pragma once

// Draws the dialog's text into the area from (x, *y); may advance *y.
typedef void (*Question_Draw_Function)(int area, int x, int *y, void *data);

// kind below 0: "Info" with one button; 0: "Nachfrage" with cancel and OK,
// pointer on cancel; 1: the same with the pointer on OK; 2 or more:
// "Nachfrage" with cancel only. width and height: the text area in pixels;
// help_topic (or null) adds a help button. 1 for OK, 0 otherwise.
int Ask_Question_Dialog(int kind, int width, int height, const char *help_topic, void *data,
                        Question_Draw_Function draw);
