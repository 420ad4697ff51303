#pragma once
// The help window: the user manual, a PDF file beside the program, read as in a web browser's PDF view. The manual's
// outline (its chapters and sections) stands beside the pages, a click on an entry turns to it; a tool bar above
// turns the pages (previous, next, a page number typed) and zooms (in, out, fitted to the width), and a search bar at
// its right (below it on a narrow window) finds a word, stepping through its places. Made once and kept until exit;
// closing it only hides it.
#include <QByteArray>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <filesystem>

class QAction;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPdfDocument;
class QRect;
class QSplitter;
class QStandardItemModel;
class QToolBar;
class QTreeView;

namespace dorvant {

struct TServices;
class TPdfReaderView;

class THelpForm final : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(TServices& services);
    ~THelpForm() override;

    // Loads the document at the path (the user manual) and shows this window without waiting, raised and active.
    // Called again for the file it shows, unchanged since it was read (the same size and time of last change), it
    // only shows the window, raised and active, as the reader left it: page, place, zoom, searched text and its
    // marks, and the control with the keyboard focus. A file that is another one or has changed is loaded anew at
    // the page shown, without the search (what was read from the old one is freed). A file that is missing or no
    // readable PDF is reported in an error box, and the window stays hidden (it is hidden if it was shown). The
    // window comes back where it was and at its size, maximized or not, however it was closed. Returns whether
    // the document is shown.
    bool Navigate(const std::filesystem::path& path);

    // The size the window is made for, 858 × 679; its first showing cuts it down where the window with its frame
    // would not fit the screen's available area.
    QSize sizeHint() const override;
    // The window's size for an area of the screen (the screen less its task bars): the size it is made for, cut
    // down where the window with its frame would not fit the area. The first showing fits it to its screen.
    void FitToArea(const QRect& available);

    QToolBar* tool_bar = nullptr;    // the pages and the zoom
    QToolBar* search_bar = nullptr;  // the search: at the tool bar's right, or below it on a narrow window
    QAction* previous_page = nullptr;
    QAction* next_page = nullptr;
    QLineEdit* page_field = nullptr;  // the current page's number; a number typed and Enter turn to that page
    QLabel* page_count = nullptr;     // "из N"
    QAction* zoom_out = nullptr;
    QAction* zoom_in = nullptr;
    QAction* fit_width = nullptr;     // checked while the page width is fitted to the view
    QLabel* zoom_label = nullptr;     // "85 %"
    QAction* find = nullptr;          // Ctrl+F: to the search field
    QAction* actual_size = nullptr;   // Ctrl+0: the pages at 100 %
    QLineEdit* search_field = nullptr;
    QAction* search_previous = nullptr;
    QAction* search_next = nullptr;
    QLabel* search_status = nullptr;  // "3 из 41", "Не найдено"; "Поиск…", "3 из 12…" while pages are searched
    QSplitter* splitter = nullptr;
    QTreeView* outline_view = nullptr;
    QStandardItemModel* outline = nullptr;  // the manual's outline, read from the file with its pages
    TPdfReaderView* pdf_view = nullptr;
    QPdfDocument* pdf_document = nullptr;  // the view's document

protected:
    void hideEvent(QHideEvent* event) override;
    // The outline keeps its width (the first one, or the one the user dragged it to) while the page has beside it the
    // room it has at the window's usual size; on a narrower window the outline gives way first, down to its least
    // width, and only then the page.
    void resizeEvent(QResizeEvent* event) override;

private:
    void MakeToolBar();
    void MakeOutline();
    // Enter in the search field: a new word is looked up, the same word steps to its next place.
    void SearchOrStep(bool backwards);
    void ShowPage();
    void ShowZoom();
    void ShowHits();
    // Reads the outline of the file's bytes (none when it has none or cannot be read).
    void ReadOutline(const QByteArray& file);
    // The outline's entry of the section being read is highlighted: the last heading at or above the reading line.
    void FollowReading();

    // A file as it was when read: its path, size and time of last change.
    struct TFileStamp {
        std::filesystem::path path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        bool operator==(const TFileStamp&) const = default;
    };

    static TFileStamp Stamp(const std::filesystem::path& path);

    TServices& services_;
    TFileStamp pages_stamp_;  // the file the pages were loaded from
    bool shown_before_ = false;
    bool following_reading_ = true;  // the outline's highlight follows the reading (not while an entry is turned to)
    int outline_width_ = 0;          // px, the outline's width as set at first or by the user
    QByteArray geometry_;     // the window's place, size and state when it was last hidden
};

inline constexpr const char* kHelpCaption = " Справка";
inline constexpr const char* kManualMissingText = "Не удалось открыть руководство пользователя: ";

}  // namespace dorvant
