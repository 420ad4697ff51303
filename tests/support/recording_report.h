#pragma once
// A report document for tests: keeps each placeholder's value, and how often each placeholder was replaced.
#include <map>
#include <string>
#include <vector>

#include "foundations/report_document.h"

namespace dorvant {

class TRecordingReport final : public TReportDocument {
public:
    void ReplaceText(const std::string& value, const std::string& placeholder) override
    {
        values_[placeholder] = value;
        ++counts_[placeholder];
        order_.push_back(placeholder);
    }

    // The last value written for a placeholder; an empty text when it was never written.
    std::string Value(const std::string& placeholder) const
    {
        const auto it = values_.find(placeholder);
        return it == values_.end() ? std::string() : it->second;
    }
    bool Has(const std::string& placeholder) const { return values_.count(placeholder) != 0; }
    int Count(const std::string& placeholder) const
    {
        const auto it = counts_.find(placeholder);
        return it == counts_.end() ? 0 : it->second;
    }
    const std::map<std::string, std::string>& Values() const { return values_; }
    const std::vector<std::string>& Order() const { return order_; }

private:
    std::map<std::string, std::string> values_;
    std::map<std::string, int> counts_;
    std::vector<std::string> order_;
};

}  // namespace dorvant
