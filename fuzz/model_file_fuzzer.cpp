// Any bytes as a model file: the reader either returns records or throws TModelFileError, nothing else. What it
// returns passes the structure check that every calculation runs first (the two walk the same list of fields).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "model/input_check.h"
#include "model/model_file.h"
#include "platform/calculation_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const dorvant::TModelRecords records = dorvant::ReadModelFile(in);
        // What was read must write and read back to the same records.
        std::istringstream again(dorvant::ModelFileText(records));
        if (!(dorvant::ReadModelFile(again) == records)) {
            __builtin_trap();
        }
        try {
            dorvant::CheckRecordsStructure(records, records.main.code);
        } catch (const dorvant::CalculationError&) {
            __builtin_trap();
        }
    } catch (const dorvant::TModelFileError&) {
    }
    return 0;
}
