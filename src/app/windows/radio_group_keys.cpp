#include "app/windows/radio_group_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace dorvant {

namespace {

// Watches the group's buttons and the widgets that hold them.
class TRadioGroupKeys final : public QObject {
public:
    explicit TRadioGroupKeys(QButtonGroup& group) : QObject(&group), group_(group)
    {
        for (QAbstractButton* button : group.buttons()) {
            button->installEventFilter(this);
            if (QWidget* holder = button->parentWidget()) {
                holder->installEventFilter(this);
            }
        }
        connect(&group, &QButtonGroup::buttonToggled, this, [this] { PutTabStop(); });
        PutTabStop();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && InGroup(watched)) {
            PutTabStop();
        } else if (event->type() == QEvent::KeyPress && !InGroup(watched)) {
            // An arrow that the focused button of the group handed on to its holder: there was no button to step to.
            const int key = static_cast<const QKeyEvent*>(event)->key();
            const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
            if (arrow && InGroup(QApplication::focusWidget())) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool InGroup(const QObject* object) const
    {
        const QList<QAbstractButton*> buttons = group_.buttons();
        return std::find(buttons.begin(), buttons.end(), object) != buttons.end();
    }

    // The checked button is the group's one Tab stop while the focus is outside the group (within it, the toolkit
    // keeps the stop on the focused button). Where no button is checked, or the checked one cannot take the focus
    // (hidden, disabled), the toolkit's stop stays.
    void PutTabStop()
    {
        QAbstractButton* checked = group_.checkedButton();
        if (checked == nullptr || !checked->isEnabled() || !checked->isVisibleTo(checked->window())) {
            return;
        }
        for (QAbstractButton* button : group_.buttons()) {
            if (button->hasFocus()) {
                return;
            }
        }
        for (QAbstractButton* button : group_.buttons()) {
            const Qt::FocusPolicy policy = button->focusPolicy();
            button->setFocusPolicy(button == checked ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                     : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    }

    QButtonGroup& group_;
};

}  // namespace

void KeepTabStopOnCheckedButton(QButtonGroup& group)
{
    new TRadioGroupKeys(group);
}

void KeepTabStopsOnCheckedButtons(QWidget& window)
{
    for (QButtonGroup* group : window.findChildren<QButtonGroup*>()) {
        if (group->exclusive()) {
            KeepTabStopOnCheckedButton(*group);
        }
    }
}

}  // namespace dorvant
