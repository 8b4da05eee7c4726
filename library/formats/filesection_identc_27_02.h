#pragma once

#include "filesection_list.h"
#include "quelvar4global.h"

// "ident_c" of format 27-2: the crane's identification (device number, model,
// crane number, year of manufacture, load mode group, date of mounting) from a
// 34-byte payload, as the parameter list "Crane info". Process runs on the
// conversion thread.
class QUELVAR4_EXPORT FileSection_IdentC_27_02 : public FileSection_List
{
public:
    explicit FileSection_IdentC_27_02(bool show);
};
