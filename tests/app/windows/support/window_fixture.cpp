#include "app/windows/support/window_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "app/windows/main_window.h"
#include "platform/program_path.h"

namespace dorvant {

TWindowTest::TWindowTest()
    : services_{messages_, settings_, file_dialogs_, opener_,
                TFolders{ProgramPath().parent_path(), scratch_.Path() / "reports"}}
{
    std::filesystem::create_directories(services_.folders.reports);
}

TWindowTest::~TWindowTest()
{
    windows_.reset();
    ProcessEvents();
}

TWindowSet& TWindowTest::MakeWindows(std::string command_line)
{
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
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

std::filesystem::path SaveScreenshot(QWidget& widget, const std::string& name)
{
    std::filesystem::path folder;
    if (const char* dir = std::getenv("DORVANT_SCREENSHOT_DIR"); dir != nullptr && *dir != '\0') {
        folder = dir;
    } else {
        // One folder for the whole test program, removed with its pictures when the program ends.
        struct TPictureFolder {
            std::filesystem::path path = std::filesystem::temp_directory_path() /
                                         ("dorvant-screenshots-" + std::to_string(QCoreApplication::applicationPid()));
            ~TPictureFolder()
            {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        };
        static const TPictureFolder pictures;
        folder = pictures.path;
    }
    std::filesystem::create_directories(folder);
    if (!widget.isVisible()) {
        widget.show();
    }
    widget.adjustSize();
    QCoreApplication::processEvents();
    const auto file = folder / (name + ".png");
    widget.grab().save(QString::fromStdString(file.string()), "PNG");
    return file;
}

}  // namespace dorvant
