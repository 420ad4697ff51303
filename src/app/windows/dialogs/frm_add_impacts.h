#pragma once
#include <QDialog>
#include <filesystem>

namespace dorvant {

struct TServices;

class TFrmAddImpacts final : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAddImpacts(TServices& services);


private:
    TServices& services_;
};

}  // namespace dorvant
