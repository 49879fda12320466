#pragma once
// The modal prompt for one value: free text, a whole number (with an up-down control) or an
// amount, the numbers tested against a range. The caller makes one (it loads with the defaults),
// sets the properties and a width, shows it modally (showModal) and reads Text: empty means the
// user cancelled.

#include "platform/types/Currency.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class QToolButton;

namespace qb {

class TextBox;

namespace inputtype {
constexpr std::int32_t Text = 0;
constexpr std::int32_t WholeNumber = 1;
constexpr std::int32_t Amount = 2;
} // namespace inputtype

// Whether the text an entry box accepted lies within min and max: a whole number rounded half to
// even for the check only, an amount as currency. A number too large to read is out of range.
bool InputWithinRange(std::int32_t inputType, const QString& accepted, Currency min, Currency max);
// "The field value must range between <min> and <max>.", the numbers in their plain regional form.
QString InputRangeText(Currency min, Currency max);

class frmInput : public QDialog {
    Q_OBJECT
public:
    explicit frmInput(QWidget* parent = nullptr);

    // Each setter stores the value and applies it to the window at once.
    std::int32_t InputType() const { return m_inputType; }
    void setInputType(std::int32_t type);
    void setPrompt(const QString& prompt);
    QString Text() const { return m_text; }
    void setText(const QString& text);
    void setTitle(const QString& title);
    Currency Min() const { return m_min; }
    void setMin(Currency min) { m_min = min; }
    Currency Max() const { return m_max; }
    void setMax(Currency max) { m_max = max; }

    // The window's width in twips; the buttons, the up-down control and the entry box follow it.
    std::int32_t Width() const { return width() * 15; }
    void setWidth(std::int32_t twips);

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void txtInput_GotFocus();
    void btnAccept_Click();
    void btnCancel_Click();
    // Puts the store chosen from the store list into the store box; a cancelled list changes nothing.
    void btnMultiStore_Click();

    QLabel* lblInput = nullptr;
    TextBox* txtInput = nullptr;
    QWidget* udInput = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    // The store a quantity is taken from, for the callers that show it; hidden otherwise.
    QLabel* lblInput2 = nullptr;
    TextBox* txtMultiStoreCode = nullptr;
    QPushButton* btnMultiStore = nullptr;

public Q_SLOTS:
    // Escape and the close box: as Cancel, and the window hides.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool storeShown() const;
    void showEvent(QShowEvent* event) override;

private:
    void applyType();
    void step(int by);

    std::int32_t m_inputType = inputtype::Text;
    QString m_prompt = QStringLiteral("Enter value :");
    QString m_text;
    QString m_title = QStringLiteral("Input");
    Currency m_min;
    Currency m_max = Currency::fromInt(99999);
};

} // namespace qb
