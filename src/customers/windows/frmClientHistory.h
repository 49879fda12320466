#pragma once
// The earlier bookings of one customer, for the booking windows to take details from one or jump
// to it: the caller sets the customer (and its own booking, which is left out), shows the window
// modally and reads the booking chosen with Accept (0 when none was).

#include <QDialog>
#include <QString>

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class ListView;
class TextBox;

class frmClientHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmClientHistory(QWidget* parent = nullptr);

    std::int32_t GetBookingNumber() const { return m_chosenBooking; }
    // Shows the code and the customer's name ("Details not found" for a code no customer has).
    void SetClientCode(const QString& code);
    void SetClientDesc(const QString& description);
    void SetCurrentBookingNum(std::int32_t bookingNumber) { m_currentBooking = bookingNumber; }

    void Form_Load();
    // Lists the customer's bookings again and selects the first.
    void Form_Activate();
    void btnAccept_Click();
    void btnCancel_Click();

    QGroupBox* frameHeader = nullptr;
    QLabel* lblCustCodeH = nullptr;
    TextBox* txtCustCode = nullptr;
    QLabel* lblCustDescH = nullptr;
    TextBox* txtCustDesc = nullptr;
    ListView* lvCustomerView = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool event(QEvent* event) override;

private:
    void showDescription(const QString& description);

    QString m_clientCode;
    std::int32_t m_currentBooking = 0;
    std::int32_t m_chosenBooking = 0;
};

} // namespace qb
