/*
 * Keeps menu actions in a vector addressed by index, so that callers can add, change and remove
 * entries by number. Each action carries its index into choose, which passes it to the one handler
 * shared by the whole menu.
 */
#include "platform/ui/widgets/MenuArray.h"

#include <QAction>

#include <algorithm>

namespace qb {

MenuArray::MenuArray(const QString& name, const QString& title, QWidget* parent)
    : QObject(parent), m_menu(new QMenu(title, parent))
{
    setObjectName(name);
    m_menu->setObjectName(name);
}

void MenuArray::setEntry(int index, const QString& caption)
{
    if (index < 0)
        return;
    // Gaps are allowed: setting entry 3 in an empty array makes four slots, with 0 to 2 null until
    // they are set.
    if (index >= count())
        m_actions.resize(static_cast<std::size_t>(index) + 1, nullptr);
    QAction*& a = m_actions[static_cast<std::size_t>(index)];
    // The action is made and connected once; later calls only change its caption. New actions go
    // to the end of the menu, so the order shown is that of creation, not of index.
    if (!a) {
        a = m_menu->addAction(caption);
        a->setObjectName(objectName() + QLatin1Char('_') + QString::number(index));
        QObject::connect(a, &QAction::triggered, this, [this, index] { choose(index); });
    }
    a->setText(caption);
}

void MenuArray::unloadFrom(int first)
{
    // Removes from the end, so lower indexes stay valid; a negative first empties the array.
    // Deleting an action also takes it out of the menu.
    while (count() > std::max(first, 0)) {
        delete m_actions.back();
        m_actions.pop_back();
    }
}

void MenuArray::addSeparator() { m_menu->addSeparator(); }

QAction* MenuArray::action(int index) const
{
    return exists(index) ? m_actions[static_cast<std::size_t>(index)] : nullptr;
}

QString MenuArray::caption(int index) const { return exists(index) ? action(index)->text() : QString(); }

void MenuArray::setCaption(int index, const QString& caption)
{
    if (QAction* a = action(index))
        a->setText(caption);
}

bool MenuArray::isVisible(int index) const { return exists(index) && action(index)->isVisible(); }

void MenuArray::setVisible(int index, bool visible)
{
    if (QAction* a = action(index))
        a->setVisible(visible);
}

bool MenuArray::isEnabled(int index) const { return exists(index) && action(index)->isEnabled(); }

void MenuArray::setEnabled(int index, bool enabled)
{
    if (QAction* a = action(index))
        a->setEnabled(enabled);
}

bool MenuArray::isChecked(int index) const { return exists(index) && action(index)->isChecked(); }

void MenuArray::setChecked(int index, bool checked)
{
    if (QAction* a = action(index)) {
        // Must come first, as Qt ignores setChecked on an action that is not checkable.
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

void MenuArray::choose(int index)
{
    // A copy: the handler may end the window that owns this menu, and with it the menu.
    if (offered(index) && m_handler) {
        const std::function<void(int)> handler = m_handler;
        handler(index);
    }
}

} // namespace qb
