#pragma once
// The report command: the results of one code written into a new document made from that code's template, saved
// as a new file in the report folder and handed to the desktop's word processor.
#include <filesystem>
#include <optional>

#include "app/core/calculation.h"

namespace dorvant {

class TDocumentOpener;
class TMessageService;

inline constexpr const char* kReportTemplateSP266 = "ReportDorvantSP266.dotx";
inline constexpr const char* kReportTemplateSP35 = "ReportDorvantSP35.dotx";

// By the code (0 SP 266, 1 SP 35): the template of the code from `template_folder`, filled by that code's pair
// (section results, then studs), written into `report_folder` and opened. Returns the file written. Nothing is
// made for another code or for an empty pair; a template that cannot be read, a file that cannot be written or
// opened end in the report document's own boxes.
std::optional<std::filesystem::path> OutputReport(const TResultsSP266& results_sp266, const TResultsSP35& results_sp35,
                                                  int code, const std::filesystem::path& template_folder,
                                                  const std::filesystem::path& report_folder, TDocumentOpener& opener,
                                                  TMessageService& messages);

}  // namespace dorvant
