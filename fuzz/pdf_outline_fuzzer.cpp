// Any bytes as a PDF file whose outline is read: the reader returns entries or none, and nothing else happens
// (no fault, no endless loop); each entry's depth is within the reader's bound, its page is -1 or a page index and
// its place a finite one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/core/pdf_outline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view pdf(reinterpret_cast<const char*>(data), size);
    for (const dorvant::TPdfOutlineEntry& entry : dorvant::ReadPdfOutline(pdf)) {
        if (entry.level < 0 || entry.level > 64 || entry.page < -1 || !std::isfinite(entry.x_pt) ||
            !std::isfinite(entry.y_pt)) {
            __builtin_trap();
        }
    }
    return 0;
}
