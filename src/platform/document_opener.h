#pragma once
// Hands a written document to the desktop, which opens it in the application registered for its type (the word
// processor for a .docx report). The program implements it with the desktop's open service; tests record the path.
#include <filesystem>

namespace dorvant {

class TDocumentOpener {
public:
    virtual ~TDocumentOpener() = default;
    // Asks the desktop to open the file; false when no application could be started for it.
    virtual bool Open(const std::filesystem::path& file) = 0;
};

}  // namespace dorvant
