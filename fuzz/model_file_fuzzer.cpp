// Any bytes as a model file: the reader either returns records or throws TModelFileError, nothing else.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "model/model_file.h"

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
    } catch (const dorvant::TModelFileError&) {
    }
    return 0;
}
