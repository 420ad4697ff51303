/*
 * A test fixture that builds the program's window set over recording and in-memory services, plus
 * helpers that write pictures of widgets. The services bundle is built from the fixture's message,
 * settings, dialog and opener members, and its reports folder lies inside the scratch folder.
 * Windows made by MakeWindows therefore work against them. The destructor destroys the windows
 * first, then drains events. SaveScreenshot and SaveFigure share PictureFolder, which picks the
 * folder named by an environment variable or else a per-process temporary one that is deleted at
 * exit.
 */
#include "app/windows/support/window_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/windows/main_window.h"
#include "platform/program_path.h"

namespace dorvant {

TWindowTest::TWindowTest()
    : services_{messages_, settings_, file_dialogs_, opener_,
                TFolders{ProgramPath().parent_path(), scratch_.Path() / "reports"}}
{
    // Created up front so that the reports folder exists whenever a window writes there.
    std::filesystem::create_directories(services_.folders.reports);
}

TWindowTest::~TWindowTest()
{
    // Resetting before the event pass lets events posted by the windows' teardown run while the
    // services still exist.
    windows_.reset();
    ProcessEvents();
}

TWindowSet& TWindowTest::MakeWindows(std::string command_line)
{
    // The old set is destroyed first, so two window sets never exist at once.
    windows_.reset();
    windows_ = std::make_unique<TWindowSet>(services_, std::move(command_line));
    return *windows_;
}

void TWindowTest::ShowMainWindow()
{
    if (!windows_) {
        MakeWindows();
    }
    windows_->MainForm().show();
    ProcessEvents();
}

void TWindowTest::ProcessEvents()
{
    // Several passes, because events handled in one pass may post more.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

namespace {

// The folder that the environment variable names, or else a scratch folder of this test program (one per kind of
// picture), removed with its pictures when the program ends.
std::filesystem::path PictureFolder(const char* variable, const std::string& scratch_stem)
{
    if (const char* dir = std::getenv(variable); dir != nullptr && *dir != '\0') {
        return dir;
    }
    // The destructor of this function-local static runs at program exit. It removes every scratch
    // folder handed out and ignores any failure to delete.
    struct TScratchFolders {
        std::vector<std::filesystem::path> paths;
        ~TScratchFolders()
        {
            for (const auto& path : paths) {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        }
    };
    static TScratchFolders scratch;
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       (scratch_stem + "-" + std::to_string(QCoreApplication::applicationPid()));
    // Each stem gives one path per process, and that path is recorded once however many pictures
    // go into it.
    if (std::find(scratch.paths.begin(), scratch.paths.end(), path) == scratch.paths.end()) {
        scratch.paths.push_back(path);
    }
    return path;
}

}  // namespace

std::filesystem::path SaveScreenshot(QWidget& widget, const std::string& name)
{
    const std::filesystem::path folder = PictureFolder("DORVANT_SCREENSHOT_DIR", "dorvant-screenshots");
    std::filesystem::create_directories(folder);
    if (!widget.isVisible()) {
        widget.show();
    }
    // At the size the window asks for (the toolkit's own adjustment would bound it to a part of the screen).
    widget.resize(widget.sizeHint().expandedTo(widget.minimumSizeHint()));
    QCoreApplication::processEvents();
    const auto file = folder / (name + ".png");
    // grab renders the widget into a pixmap itself, so no real display is needed.
    widget.grab().save(QString::fromStdString(file.string()), "PNG");
    return file;
}

std::filesystem::path SaveFigure(QWidget& widget, const QRect& part, const std::string& name)
{
    const std::filesystem::path folder = PictureFolder("DORVANT_FIGURE_DIR", "dorvant-figures");
    std::filesystem::create_directories(folder);
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    QCoreApplication::processEvents();
    const auto file = folder / (name + ".png");
    // Only the given rectangle, in the widget's coordinates, is rendered.
    widget.grab(part).save(QString::fromStdString(file.string()), "PNG");
    return file;
}

}  // namespace dorvant
