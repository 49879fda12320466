/*
 * Lets a combo box refuse user input while it stays enabled. setLocked sets m_locked, and the
 * popup, key, wheel and mouse handlers test it before passing anything on to QComboBox.
 */
#include "controls/ComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

namespace qb {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {}

void ComboBox::setLocked(bool locked)
{
    m_locked = locked;
    // lineEdit() is null unless the box is editable.
    if (QLineEdit* edit = lineEdit())
        edit->setReadOnly(locked);
}

void ComboBox::showPopup()
{
    if (!m_locked)
        QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    // Tab and Shift+Tab still move the focus on.
    if (m_locked && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    if (m_locked) {
        // Accepting the event keeps it from going on to the parent, so a surrounding scroll area
        // stays still.
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

void ComboBox::mousePressEvent(QMouseEvent* event)
{
    if (m_locked) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

} // namespace qb
