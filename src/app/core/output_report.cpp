/*
 * Routes the report command to the results of one design code and runs a shared path for it. That
 * path checks the results, creates a report from the code's template, lets the results fill it,
 * and then writes and opens the file.
 */
#include "app/core/output_report.h"

#include <memory>

#include "foundations/word_report.h"

namespace dorvant {
namespace {

template <class Results>
std::optional<std::filesystem::path> WriteReport(const Results& results, const char* template_name,
                                                 const std::filesystem::path& template_folder,
                                                 const std::filesystem::path& report_folder, TDocumentOpener& opener,
                                                 TMessageService& messages)
{
    // Empty results stop here, before any template is read or any file is written.
    if (results.IsEmpty()) {
        return std::nullopt;
    }
    const std::unique_ptr<TWordReport> report = TWordReport::Create(template_name, template_folder, messages);
    // A report that could not be created ends the command with no path.
    if (!report) {
        return std::nullopt;
    }
    // The report is filled before WriteAndOpen, so the written and opened file holds the results.
    results.FillReport(*report);
    return report->WriteAndOpen(report_folder, opener);
}

}  // namespace

std::optional<std::filesystem::path> OutputReport(const TResultsSP266& results_sp266, const TResultsSP35& results_sp35,
                                                  int code, const std::filesystem::path& template_folder,
                                                  const std::filesystem::path& report_folder, TDocumentOpener& opener,
                                                  TMessageService& messages)
{
    // Codes 0 and 1 match kCodeSP266 and kCodeSP35. Any other code returns nullopt without
    // touching either set of results.
    switch (code) {
    case 0:
        return WriteReport(results_sp266, kReportTemplateSP266, template_folder, report_folder, opener, messages);
    case 1:
        return WriteReport(results_sp35, kReportTemplateSP35, template_folder, report_folder, opener, messages);
    default:
        return std::nullopt;
    }
}

}  // namespace dorvant
