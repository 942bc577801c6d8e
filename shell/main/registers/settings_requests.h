// The requests that the buttons of the settings and connection pages latch:
// component presets, import and export of joint data, the copy of one
// connection side onto the other.
#ifndef SHELL_MAIN_REGISTERS_SETTINGS_REQUESTS_H
#define SHELL_MAIN_REGISTERS_SETTINGS_REQUESTS_H

struct Joint_Model;

// Acts on every pending request in the fixed order (presets, import, the
// application defaults, export, the same beam, the side copies) and clears
// each; the model is in model units before and after.
void Apply_Settings_Page_Requests(Joint_Model *model);

#endif
