// The question and info dialog of the shell.
#include "shell/question_dialog.h"
