#pragma once
// The program's default beam checked by SP 35: the default records with the concrete class that the code switch
// selects (B20), and the beam input of a calculation made of records.
#include "model/model_file.h"
#include "model/objs_creator_sp35.h"

namespace dorvant {

inline TModelRecords DefaultBeamSP35()
{
    TModelRecords r;
    r.main.code = 1;
    r.concrete.grade_index = 0;  // B20: E_b 27 000, R_b 10.5 MPa
    return r;
}

}  // namespace dorvant
