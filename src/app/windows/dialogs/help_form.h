#pragma once
// The help window: the user manual, a PDF file beside the program, shown page under page and fitted to the window's
// width. Made once and kept until exit; closing it only hides it.
#include <QSize>
#include <QWidget>
#include <filesystem>

class QPdfDocument;
class QPdfView;

namespace dorvant {

struct TServices;

class THelpForm final : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(TServices& services);

    // Loads the document at the path (the user manual) and shows this window without waiting, raised and active;
    // called again, it loads the file anew into the same window. A file that is missing or no readable PDF is
    // reported in an error box, and the window stays hidden (it is hidden if it was shown). Returns whether the
    // document was loaded.
    bool Navigate(const std::filesystem::path& path);

    // The window's size when first shown: 858 × 679.
    QSize sizeHint() const override;

    QPdfView* pdf_view = nullptr;
    QPdfDocument* pdf_document = nullptr;

private:
    TServices& services_;
};

inline constexpr const char* kHelpCaption = " Справка";
inline constexpr const char* kManualMissingText = "Не удалось открыть руководство пользователя: ";

}  // namespace dorvant
