#pragma once
// A document opener for tests: keeps every file it is asked to open, whether that file existed at that moment, and
// answers as the test says (an application started, or none).
#include <filesystem>
#include <vector>

#include "platform/document_opener.h"

namespace dorvant {

class TRecordingDocumentOpener final : public TDocumentOpener {
public:
    struct Request {
        std::filesystem::path file;
        bool existed = false;
    };

    explicit TRecordingDocumentOpener(bool succeeds = true) : succeeds_(succeeds) {}

    bool Open(const std::filesystem::path& file) override
    {
        requests_.push_back(Request{file, std::filesystem::is_regular_file(file)});
        return succeeds_;
    }

    const std::vector<Request>& Requests() const { return requests_; }

private:
    bool succeeds_;
    std::vector<Request> requests_;
};

}  // namespace dorvant
