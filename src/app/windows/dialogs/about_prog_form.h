#pragma once
#include <QDialog>
#include <filesystem>

namespace dorvant {

struct TServices;

class TAboutProgForm final : public QDialog {
    Q_OBJECT
public:
    explicit TAboutProgForm(TServices& services);


private:
    TServices& services_;
};

}  // namespace dorvant
