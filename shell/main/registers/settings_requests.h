// The requests that the buttons of the settings and connection pages latch:
// component presets, import and export of joint data, the copy of one
// connection side onto the other.
#ifndef SHELL_MAIN_REGISTERS_SETTINGS_REQUESTS_H
#define SHELL_MAIN_REGISTERS_SETTINGS_REQUESTS_H

struct Joint_Model;

// Acts on every pending request in the fixed order (presets, import, the
// application defaults, export, the same beam, the side copies) and clears
// each. The model comes unpacked, as the edit cycle leaves it, and is left
// unpacked; the application defaults and the side copies run on it packed.
void Apply_Settings_Page_Requests(Joint_Model *model);

#endif
