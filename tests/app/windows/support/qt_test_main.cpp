// Entry point of the window tests: the toolkit's application on the offscreen platform (no display needed, one
// 1920 x 1200 screen), in the process locale the test run names (DORVANT_TEST_LOCALE, with LC_ALL set alike so that
// the toolkit's locale follows), with the program's Russian toolkit texts and its decimal separator.
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "app/windows/application.h"

// The PDF view of the help window leaves a few allocations of the toolkit's PDF module and of its gesture scroller
// at exit; they are the toolkit's, not the program's, and the leak check passes over them.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Pdf.so\nleak:libQt6PdfWidgets.so\nleak:QScroller::grabGesture\n";
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The offscreen platform with a screen of a desktop monitor (its own is 800 x 600, smaller than the main window).
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + DORVANT_TEST_SCREEN_CONFIG);
    }
    if (const char* name = std::getenv("DORVANT_TEST_LOCALE"); name != nullptr && *name != '\0') {
        qputenv("LC_ALL", name);
    }
    QApplication application(argc, argv);
    if (const char* name = std::getenv("DORVANT_TEST_LOCALE"); name != nullptr && *name != '\0') {
        if (std::setlocale(LC_ALL, name) == nullptr || *std::localeconv()->decimal_point != ',') {
            std::cerr << "The test locale " << name << " is not installed or has no decimal comma.\n";
            return 2;
        }
    }
    dorvant::InstallRussianTranslation(application);
    dorvant::UseSystemDecimalSeparator();
    return RUN_ALL_TESTS();
}
