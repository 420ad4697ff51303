#pragma once
// The additional impacts: the largest self-equilibrated stresses of the concrete and of the reinforcement, in MPa.
// A small window shown without blocking the main window; it keeps the two values to itself (no model file, no
// calculation reads them) until exit. Each showing fills the edits from the stored values.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace dorvant {

struct TServices;

class TFrmAddImpacts final : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAddImpacts(TServices& services);

    double sigma_bi() const { return sigma_bi_; }  // concrete, MPa
    double sigma_si() const { return sigma_si_; }  // reinforcement, MPa

    // The stored values into the edits, in the general number text.
    void ShowValues();
    // Both edits read as any finite number, then both stored; a refused field (its box shown) stores neither and
    // throws InputRejected.
    void ReadValues();

    // "Применить": read and store, then hide; a refused field keeps the window open.
    void btn_okClick();
    // "Отменить": the stored values shown again.
    void btn_cancelClick();
    // "Закрыть": hide, nothing read.
    void btn_closeClick();

    QGroupBox* GroupBox1 = nullptr;
    QLabel* lbl_sigma_bi = nullptr;
    QLineEdit* edt_sigma_bi = nullptr;
    QLabel* lbl_sigma_si = nullptr;
    QLineEdit* edt_sigma_si = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_cancel = nullptr;
    QPushButton* btn_close = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TServices& services_;
    double sigma_bi_ = 0.0;  // MPa
    double sigma_si_ = 0.0;  // MPa
};

}  // namespace dorvant
