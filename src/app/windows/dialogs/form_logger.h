#pragma once
// The log window: a text memo over a button that clears it. Nothing writes to it and no command shows it; it is made
// with the other windows and kept until exit.
#include <QSize>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace dorvant {

struct TServices;

class TFormLogger final : public QWidget {
    Q_OBJECT
public:
    explicit TFormLogger(TServices& services);

    // "Очистить": empties the memo.
    void btn_cleanClick();

    // The window's size when first shown: 505 × 265.
    QSize sizeHint() const override;

    QPlainTextEdit* mm_logger = nullptr;
    QPushButton* btn_clean = nullptr;

private:
    TServices& services_;
};

}  // namespace dorvant
