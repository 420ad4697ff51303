#pragma once
// Everything a window reaches outside itself: message boxes, the user's settings, the file dialogs, the desktop's
// document opener and the folders the program reads and writes. The program passes the real ones; tests pass
// recorders, scripted answers and scratch folders.
#include <filesystem>

namespace dorvant {

class TMessageService;
class TSettingsStore;
class TFileDialogs;
class TDocumentOpener;

struct TFolders {
    std::filesystem::path program;  // the running program's folder: report templates and the user manual
    std::filesystem::path reports;  // where written reports go: the user's documents folder
};

struct TServices {
    TMessageService& messages;
    TSettingsStore& settings;
    TFileDialogs& file_dialogs;
    TDocumentOpener& opener;
    TFolders folders;
};

}  // namespace dorvant
