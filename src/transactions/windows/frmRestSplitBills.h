#pragma once
// The full-screen touch prompt for one short line of text: the prompt, the text typed so far and
// a keyboard of 40 keys (digits, lower-case letters, space, backspace, Cancel, Accept). At most
// 20 characters can be typed.

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;

namespace qb {

class frmRestSplitBills : public QDialog {
    Q_OBJECT
public:
    static constexpr int KeyCount = 40;
    static constexpr int MaxLength = 20;

    explicit frmRestSplitBills(QWidget* parent = nullptr);

    // Set before loading; UserInput is the typed text after Accept, empty after Cancel.
    QString Prompt;
    QString UserInput;

    void Form_Load();
    // A key of the keyboard by its index (0-9 digits, 10-35 letters, 36 space, 37 backspace,
    // 38 Cancel, 39 Accept).
    void bgButtons_ItemClick(int index);
    QPushButton* Key(int index) const { return m_keys.at(static_cast<std::size_t>(index)); }
    QString InputText() const;

    QLabel* lblPrompt = nullptr;
    QLabel* lblInput = nullptr;

private:
    void SetCharacterKeysEnabled(bool enabled);
    void append(const QString& text);

    std::vector<QPushButton*> m_keys;
};

} // namespace qb
