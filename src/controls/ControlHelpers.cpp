#include "controls/ControlHelpers.h"

#include "controls/TextBox.h"
#include "core/modGeneral/Validation.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/QtPrompts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <optional>

namespace qb {

namespace {

bool acceptOrComplain(QLineEdit& box, const std::optional<QString>& accepted)
{
    if (!accepted) {
        box.selectAll();
        ui::prompts().msgBox(QStringLiteral("Only numeric values can be entered into this field"),
                             ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Invalid Input"));
        return false;
    }
    box.setText(*accepted);
    return true;
}

} // namespace

void SelectAllText(QLineEdit& box)
{
    if (box.isReadOnly())
        return;
    box.setSelection(0, static_cast<int>(box.text().size()));
}

void MaskKeyPress(TextBox& box, std::int16_t& keyAscii)
{
    const QString mask = box.Tag();
    if (keyAscii == vbKeyBack || mask.isEmpty())
        return;
    const qsizetype length = box.text().size();
    if (length >= mask.size()) {
        keyAscii = 0;
        return;
    }
    box.setCursorPosition(static_cast<int>(length));
    keyAscii = MaskKeyFor(mask, length, keyAscii);
}

bool ValidateAmountBox(QLineEdit& box)
{
    return acceptOrComplain(box, AcceptedAmountText(box.text()));
}

bool ValidateNumberBox(QLineEdit& box)
{
    return acceptOrComplain(box, AcceptedNumberText(box.text()));
}

bool RequiredFieldEmpty(QLineEdit& box, const QString& fieldName)
{
    if (!TrimBlanks(box.text()).isEmpty())
        return false;
    ui::prompts().msgBox(fieldName + QStringLiteral(" is a required field."), ui::vbExclamation | ui::vbOKOnly,
                         QStringLiteral("Text Field Empty"));
    box.setFocus(Qt::OtherFocusReason);
    return true;
}

void SetListItemColour(QTreeWidget& list, std::int32_t index, std::int32_t colour)
{
    try {
        QTreeWidgetItem* item = index >= 1 ? list.topLevelItem(index - 1) : nullptr;
        if (!item)
            throw Error(35600, QStringLiteral("Index out of bounds"));
        const QColor foreground = ui::QtPrompts::fromVbColour(colour);
        for (int column = 0; column < list.columnCount(); ++column)
            item->setForeground(column, foreground);
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbOKOnly);
    }
}

void MoveListItemToDrop(QTreeWidget& list, float x, float y)
{
    // Qt's view clears its own drop indicator when the drop ends; the rows change only when a
    // selected row was dropped on a row.
    QTreeWidgetItem* target = list.itemAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    QTreeWidgetItem* dragged = selected.isEmpty() ? nullptr : selected.first();
    if (!target || !dragged || target->parent() || dragged->parent())
        return;
    // The position is taken before the removal: a row dragged down lands after the row it was
    // dropped on, one dragged up before it.
    const int position = list.indexOfTopLevelItem(target);
    QTreeWidgetItem* moved = list.takeTopLevelItem(list.indexOfTopLevelItem(dragged));
    list.insertTopLevelItem(position, moved);
    list.clearSelection();
    list.setCurrentItem(moved);
    moved->setSelected(true);
}

QString ActiveFormName()
{
    const QWidget* active = QApplication::activeWindow();
    return active ? active->objectName() : QString();
}

QString ActiveControlName()
{
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w->isWindow())
            break;
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
            return name;
    }
    return QString();
}

namespace {

// Holds controls without being one: its children are walked, its own state is left alone.
bool isContainer(const QWidget& w)
{
    const QMetaObject* type = w.metaObject();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QTabWidget*>(&w) ||
           qobject_cast<const QStackedWidget*>(&w) || qobject_cast<const QScrollArea*>(&w) ||
           qobject_cast<const QSplitter*>(&w);
}

void walkControls(QWidget& parent, bool enabled)
{
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QTabBar*>(w))
            continue;
        if (isContainer(*w)) {
            walkControls(*w, enabled);
            continue;
        }
        w->setEnabled(enabled);
    }
}

} // namespace

void EnableAllControls(QWidget& window, bool enabled) { walkControls(window, enabled); }

QWidget* ProgramMainWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("frmMDIMain"))
            return top;
    return nullptr;
}

QIcon MainWindowIcon()
{
    const QWidget* main = ProgramMainWindow();
    return main ? main->windowIcon() : QApplication::windowIcon();
}

} // namespace qb
