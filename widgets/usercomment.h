// Editor of the user's comment text, printed at a suitable place of the
// output list.
#pragma once

enum {
  USER_COMMENT_MIN_MAXIMUM = 5000, // room of the work text for short comments
  USER_COMMENT_GROWTH = 4          // longer comments get four times their length
};

// Room (characters) the editor gives a comment of that length.
int User_Comment_Maximum(int length);

// Opens the comment editor with the given window title on a copy of the
// text (null: empty). Returns the text to keep: a new allocation holding
// the edited text after confirmation (the old text is freed), otherwise the
// old text unchanged.
char *Edit_User_Comment(char *text, const char *title);
