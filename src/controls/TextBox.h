#pragma once
// The text box the windows use: a line edit with the events their handlers hang on (got focus,
// key press with the key code changed or discarded in place, validate with Cancel when the focus
// leaves), the Tag that holds an input mask, and Locked (read-only, still focusable) as distinct
// from Enabled.

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>

namespace qb {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    // 0 is no limit, as in VB.
    void setMaxLength(int length);

    std::function<void()> onGotFocus;
    // The ANSI key code of the character typed (8 for backspace); set it to 0 to discard the key
    // or to another code to type that character instead.
    std::function<void(std::int16_t& keyAscii)> onKeyPress;
    std::function<void(bool& cancel)> onValidate;
    // Asked before a paste from the keyboard or the context menu; false refuses it.
    std::function<bool()> onPaste;

    // The validate step that leaving the box runs: false when the handler cancelled, and then the
    // focus is taken back.
    bool runValidate();
    // Types the character of a key code as the keyboard does, through the key-press handler.
    void typeKey(std::int16_t keyAscii);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The code the handler leaves, or 0 when the key is discarded.
    std::int16_t filtered(std::int16_t keyAscii);
    void insertKey(std::int16_t keyAscii);

    QString m_tag;
    bool m_validating = false;
};

} // namespace qb
