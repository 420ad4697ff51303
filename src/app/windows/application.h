#pragma once
// The application object: its event delivery is the last net for an exception that a handler let through.
#include <QApplication>
#include <functional>

namespace dorvant {

class TMessageService;

class TDorvantApplication final : public QApplication {
public:
    TDorvantApplication(int& argc, char** argv);
    // Where such an exception is shown.
    void SetMessageService(TMessageService* messages) { messages_ = messages; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    TMessageService* messages_ = nullptr;
};

// Runs the program's body (the windows and the message loop) and returns its exit code; an exception that leaves it
// is shown in the application's exception box, and the program then ends with 0. Call it while the application
// object lives: a box needs it.
int RunProgram(TMessageService& messages, const std::function<int()>& body);

// Loads the toolkit's Russian texts (buttons of message boxes, file dialogs) into the application.
void InstallRussianTranslation(QApplication& application);

// The decimal separator of the user's locale, for every number the windows print.
void UseSystemDecimalSeparator();

}  // namespace dorvant
