/*
 * A line edit that lets callbacks filter keys, refuse pastes and veto leaving the box. Typed keys
 * and typeKey both pass through filtered, and a replaced key is put in by insertKey. Losing the
 * focus runs the validation.
 */
#include "controls/TextBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <memory>

namespace qb {

namespace {
constexpr std::int16_t keyBackspace = 8;
constexpr int unlimitedLength = 32767;
} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::setMaxLength(int length)
{
    QLineEdit::setMaxLength(length <= 0 ? unlimitedLength : length);
}

bool TextBox::runValidate()
{
    // A handler that moves the focus itself, say by showing a message, would come back here; the
    // nested call answers true at once.
    if (!onValidate || m_validating)
        return true;
    m_validating = true;
    bool cancel = false;
    onValidate(cancel);
    m_validating = false;
    // Waits for the event loop, so that the focus change now under way is finished first.
    if (cancel)
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    return !cancel;
}

void TextBox::typeKey(std::int16_t keyAscii)
{
    const std::int16_t key = filtered(keyAscii);
    if (key != 0)
        insertKey(key);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (onGotFocus)
        onGotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A window that loses the activation keeps its focus widget: that is not leaving the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        runValidate();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (!onPaste) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* pasteEntry = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Cuts the entry's built-in link to this box; otherwise the paste would happen whatever
        // onPaste answers.
        QObject::disconnect(pasteEntry, nullptr, this, nullptr);
        connect(pasteEntry, &QAction::triggered, this, [this] {
            if (onPaste())
                paste();
        });
    }
    menu->exec(event->globalPos());
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (onPaste && event->matches(QKeySequence::Paste)) {
        event->accept();
        if (onPaste())
            paste();
        return;
    }
    std::int16_t code = 0;
    if (event->key() == Qt::Key_Backspace) {
        code = keyBackspace;
    } else {
        const QString text = event->text();
        // Control characters and longer texts keep code 0 and go to Qt unfiltered.
        if (text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() <= 255)
            code = static_cast<std::int16_t>(text.at(0).unicode());
    }
    if (code == 0 || !onKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::int16_t key = filtered(code);
    event->accept();
    if (key == 0)
        return;
    if (key == code) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    insertKey(key);
}

std::int16_t TextBox::filtered(std::int16_t keyAscii)
{
    std::int16_t key = keyAscii;
    if (onKeyPress)
        onKeyPress(key);
    return key;
}

void TextBox::insertKey(std::int16_t keyAscii)
{
    // Read-only blocks the user's typing in Qt but not insert or backspace called from code.
    if (isReadOnly())
        return;
    if (keyAscii == keyBackspace)
        backspace();
    else
        insert(QString(QChar(static_cast<char16_t>(keyAscii))));
}

} // namespace qb
