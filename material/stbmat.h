// The steel material record and the steel grades of a member.
#ifndef MATERIAL_STBMAT_H
#define MATERIAL_STBMAT_H

#endif
