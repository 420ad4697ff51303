#pragma once
// The program's ten windows with the services of a test: recorded boxes with scripted answers, settings in memory,
// scripted file dialogs, a recording document opener, reports written into a scratch folder.
#include <QApplication>
#include <QRect>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/windows/services.h"
#include "app/windows/window_set.h"
#include "support/memory_settings.h"
#include "support/recording_document_opener.h"
#include "support/recording_message_service.h"
#include "support/scratch_folder.h"
#include "support/scripted_file_dialogs.h"

namespace dorvant {

class TWindowTest : public ::testing::Test {
protected:
    TWindowTest();
    ~TWindowTest() override;

    // Makes the window set (the command-line text as the program would get it). A test may make it again.
    TWindowSet& MakeWindows(std::string command_line = {});
    TWindowSet& Windows() { return *windows_; }
    // Shows the main window and lets the first showing run.
    void ShowMainWindow();
    // Lets queued events run.
    static void ProcessEvents();

    // A child of the widget by its name; fails the test when there is none.
    template <class Widget>
    static Widget* Child(QWidget& parent, const char* name)
    {
        auto* child = parent.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << "no control named " << name;
        return child;
    }

    TRecordingMessageService messages_;
    TMemorySettings settings_;
    TScriptedFileDialogs file_dialogs_;
    TRecordingDocumentOpener opener_;
    TScratchFolder scratch_;
    TServices services_;
    std::unique_ptr<TWindowSet> windows_;
};

// Writes the widget's picture as <name>.png into the folder named by DORVANT_SCREENSHOT_DIR, or into a scratch
// folder when none is named (so that drawing every window is tested in every run). Returns the file written.
std::filesystem::path SaveScreenshot(QWidget& widget, const std::string& name);

// Writes a part of the shown widget's picture (a rectangle in the widget's coordinates) as <name>.png into the
// folder named by DORVANT_FIGURE_DIR, or into a scratch folder when none is named. Unlike SaveScreenshot it takes the
// widget as it stands (no resizing) and draws it with no control holding the keyboard focus, so that neither a
// blinking text cursor nor a focus frame makes two pictures of one state differ. Returns the file written.
std::filesystem::path SaveFigure(QWidget& widget, const QRect& part, const std::string& name);

}  // namespace dorvant
