#pragma once
// The about window: the program's name, the version line (the date and time at which the running program file was
// last written) and what the program checks by which codes. Modal, fixed size, without buttons: the title bar and
// Esc close it.
#include <QDialog>
#include <QStringList>
#include <string>

class QLabel;
class QPlainTextEdit;
class QShowEvent;

namespace dorvant {

struct TServices;

class TAboutProgForm final : public QDialog {
    Q_OBJECT
public:
    explicit TAboutProgForm(TServices& services);

    // The version line of the running program's own file, wherever the program was started from; empty when the
    // file cannot be read.
    static std::string GetVersion();

    QLabel* Label4 = nullptr;
    QLabel* Label_Prog = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

protected:
    // The version line is worked out anew on every showing.
    void showEvent(QShowEvent* event) override;

private:
    TServices& services_;
};

// The lines of the description, blanks included; the last one is empty.
QStringList AboutDescriptionLines();

}  // namespace dorvant
