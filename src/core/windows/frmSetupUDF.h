#pragma once
// The captions of the user-defined fields of customers, items, charges and suppliers and of the
// items' two reminder fields, one tab per group; Accept saves them in the company parameters.

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qb {

class TextBox;

class frmSetupUDF : public QDialog {
    Q_OBJECT
public:
    // Loads the window: the business type's words, the tabs it shows and the stored captions.
    explicit frmSetupUDF(QWidget* parent = nullptr);

    void ssTab1_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    QTabWidget* ssTab1 = nullptr;
    std::array<QFrame*, 5> frames{};   // customer, inventory, rates, reminders, supplier
    std::array<TextBox*, 5> txtUDF{};
    std::array<TextBox*, 5> txtItemUDF{};
    std::array<TextBox*, 5> txtRatesUDF{};
    std::array<TextBox*, 2> txtReminderItem{};
    std::array<TextBox*, 5> txtSupplierUDF{};
    std::array<QLabel*, 5> lblCustomerUDF{};
    std::array<QLabel*, 5> lblItemUDF{};
    std::array<QLabel*, 5> lblRatesUDF{};
    std::array<QLabel*, 2> lblReminderItemUDF{};
    std::array<QLabel*, 5> lblSupplierUDF{};
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetCaptions();
    void LoadCaptions();
    void UpdateAcceptButton();
    void HideTab(int index);
    void SaveCaptions();
};

// Loads, shows modally and unloads the window, as the booking chart's Setup menu does.
void ShowSetupUDF();

} // namespace qb
