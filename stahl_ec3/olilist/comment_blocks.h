// The user's comment as a block of the output list, with or without the
// comment logo beside it.
#pragma once

#include <cstdio>

// Both write nothing for a null or empty text, or a text that is a single
// blank or a single line feed. 0 on success or nothing to write.
int Print_User_Comment_With_Logo(FILE *stream, const char *text);
int Print_User_Comment(FILE *stream, const char *text);
