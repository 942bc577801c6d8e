// Value callbacks of the number fields on the input pages: each changes the
// field's double in place after an edit (Set_Item_Change_Function).
#ifndef SHELL_BUTTONS_CLAMPS_H
#define SHELL_BUTTONS_CLAMPS_H

// A value below 0 becomes 0.
void Clamp_Not_Negative(int value, double *number);
// A value below 1 becomes 1.
void Clamp_Not_Below_One(int value, double *number);
// A value below 0 becomes 0, one above 1 becomes 1.
void Clamp_Zero_To_One(int value, double *number);
// A value below 0 becomes its absolute value.
void Clamp_Absolute_Value(int value, double *number);
// An angle in degrees is held within -85 to 85 (beam and haunch
// inclinations).
void Clamp_Inclination_Angle(int value, double *number);
// A percentage is held within 0 to 100.
void Clamp_Percent(int value, double *number);
// A number of bolt rows is held within 1 to 20, the room of the row lists.
void Clamp_Row_Count(int value, double *number);

#endif
