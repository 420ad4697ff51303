#pragma once
// The application object: its event delivery is the last net for an exception that a handler let through.
#include <QApplication>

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

// Loads the toolkit's Russian texts (buttons of message boxes, file dialogs) into the application.
void InstallRussianTranslation(QApplication& application);

// The decimal separator of the user's locale, for every number the windows print.
void UseSystemDecimalSeparator();

}  // namespace dorvant
