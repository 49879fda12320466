#pragma once
// The outcome of invoicing one contract: the contract's invoice message and one row per booking
// line, each with its message or "Successfully updated.". The rows scroll when they do not fit.

#include <QDialog>

#include <vector>

class QCloseEvent;
class QLabel;
class QScrollBar;
class QWidget;

namespace qb {

class clsGroupUpdate;

class frmGroupUpdateErrors : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupUpdateErrors(QWidget* parent = nullptr);

    void Form_Load();
    // Fills the window from the result and sets up the scroll bar.
    void Fill(const clsGroupUpdate& result);
    void vsSroll_Change();

    QWidget* picScroll = nullptr;
    QWidget* picInvoiceMessages = nullptr;
    QLabel* lblGroupInvoice = nullptr;
    QLabel* lblGroupInvoiceMessage = nullptr;
    QLabel* lblGroupReservationsInvoices = nullptr;
    QWidget* picGroupReservations = nullptr;
    // Element 0 is the designed row; one more per further booking line.
    std::vector<QLabel*> lblGroupReservationBookingNumber;
    std::vector<QLabel*> lblGroupReservationInvoiceMessage;
    QScrollBar* vsSroll = nullptr;

protected:
    // The close box hides the window, which ends its modal showing.
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpScrollBar();
};

// Loads the window, fills it from the result, shows it modally and unloads it.
void ShowGroupUpdateResults(const clsGroupUpdate& result);

} // namespace qb
