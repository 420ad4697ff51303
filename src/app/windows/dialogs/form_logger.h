#pragma once
#include <QWidget>
#include <filesystem>

namespace dorvant {

struct TServices;

class TFormLogger final : public QWidget {
    Q_OBJECT
public:
    explicit TFormLogger(TServices& services);


private:
    TServices& services_;
};

}  // namespace dorvant
