#pragma once
// What the deposit and departure till windows share around their tender panel: the cashier line,
// the slip printer frame and the bottom buttons, F2 and F3, the activation that closes a window
// without a shift, and the no-shift warning and error messages.

#include <QDialog>
#include <QString>

#include <exception>
#include <functional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

// A right-aligned money box named `name`, showing "0.00".
TextBox* AmountBox(TextBox*& member, const QString& name, QWidget* parent);
// The tender panels' amount box: fixed width; locked ones only show a figure.
TextBox* TillAmountBox(TextBox*& member, const QString& name, QWidget* parent, bool locked);

void ShowNoShiftWarning();
// Without an open shift the warning is shown and the window closes; true while a shift is open.
bool ShiftOpenOrClose(QDialog& window);
// The window's activation queued once, on its first showing.
void ActivateOnFirstShow(QDialog& window, bool& firstShow, const std::function<void()>& activate);
void ReportTillError(const std::exception& e);

struct CounterReceiptOutcome;
// Runs a counter receipt's save: an error is shown and Accept offered again, no open shift warns
// and closes the window, a refusal is shown. True when the receipt was saved.
bool CounterReceiptSaved(QDialog& window, QPushButton& accept, const std::function<void()>& save,
                         const CounterReceiptOutcome& outcome);

class TillWindow : public QDialog {
    Q_OBJECT
public:
    explicit TillWindow(QWidget* parent);

    // Each time the window becomes active: false when it closed itself (no open shift).
    virtual bool Form_Activate() = 0;
    virtual void btnAccept_Click() = 0;
    virtual void btnReset_Click() = 0;

    QLabel *lblUserName = nullptr, *lblShiftNum = nullptr;
    QGroupBox* framePrint = nullptr;
    QComboBox* cboPrinter = nullptr;
    QPushButton *btnAccept = nullptr, *btnReset = nullptr, *btnClose = nullptr;

protected:
    // "User :" and "Shift #:" with their labels.
    QHBoxLayout* cashierLine();
    // "Print to :" with the printer list.
    QGroupBox* printFrame();
    // Accept, Reset and Close at the right, connected.
    QHBoxLayout* bottomButtons();
    void LoadPrinterChoices();
    static QPushButton* button(QPushButton*& member, const QString& name, const QString& caption, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    // F2 accepts while Accept can be pressed; F3 resets at any time.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qb
