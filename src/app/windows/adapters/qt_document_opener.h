#pragma once
// Opens a written document in the desktop's application for its type.
#include "platform/document_opener.h"

namespace dorvant {

class TQtDocumentOpener final : public TDocumentOpener {
public:
    bool Open(const std::filesystem::path& file) override;
};

}  // namespace dorvant
