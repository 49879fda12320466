/*
 * Makes Qt's currentChanged signal, which comes after the change, refusable: a cancelled change is
 * undone by going back to m_current.
 */
#include "controls/TabbedDialog.h"

namespace qb {

TabbedDialog::TabbedDialog(QWidget* parent) : QTabBar(parent)
{
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (m_reverting)
            return;
        bool cancel = false;
        if (onBeforeClick && m_current >= 0)
            onBeforeClick(index, cancel);
        if (cancel) {
            // Going back emits currentChanged again; the flag makes the handler ignore it.
            m_reverting = true;
            setCurrentIndex(m_current);
            m_reverting = false;
            return;
        }
        const int previous = m_current;
        m_current = index;
        if (onClick)
            onClick(previous);
    });
}

int TabbedDialog::AddTab(const QString& caption)
{
    const int index = addTab(caption);
    ++m_tabsPerRow;
    if (m_current < 0)
        m_current = currentIndex();
    return index;
}

void TabbedDialog::HideTab(int index)
{
    setTabVisible(index, false);
    --m_tabsPerRow;
}

void TabbedDialog::setTab(int index)
{
    // Qt emits nothing when the index stays the same, so the click handler is called here
    // directly.
    if (index == currentIndex()) {
        if (onClick)
            onClick(index);
        return;
    }
    setCurrentIndex(index);
}

} // namespace qb
