#pragma once
// What every report filler writes into: a document whose placeholders ("%span%") are replaced by texts.
// The Word report made from a template is one; tests use a recording one.
#include <string>

namespace dorvant {

class TReportDocument {
public:
    virtual ~TReportDocument() = default;
    // Replaces every occurrence of the placeholder (percent signs included) by the value. UTF-8 texts.
    virtual void ReplaceText(const std::string& value, const std::string& placeholder) = 0;
};

}  // namespace dorvant
