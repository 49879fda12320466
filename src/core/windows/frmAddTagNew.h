#pragma once
// The tag allocation dialog: an access tag's number, typed or read from the tag reader, and the
// name of its holder, for a booking (type 0) or a person (any other type). Before it accepts a
// new number it warns when another booking over the same days, or an occupant, holds it. It
// writes nothing: the caller reads the result and stores the allocation. An empty TagNumber
// afterwards means that nothing is to be stored.

#include <QDate>
#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class frmSerialConn;

class frmAddTagNew : public QDialog {
    Q_OBJECT
public:
    // Creates the reader host and opens the tag reader; Form_Load then shows the values set.
    explicit frmAddTagNew(QWidget* parent = nullptr);
    // Closing, any way, closes the reader's port.
    ~frmAddTagNew() override;

    // Set before showing, read afterwards.
    std::int16_t TagType = 0;
    std::int32_t TagId = 0;
    QString TagNumber;
    QString TagHolderDesc;
    std::int32_t BookingNum = 0;
    QDate ArrivalDate;
    QDate DepartureDate;

    // Puts TagNumber and TagHolderDesc in their boxes; a number given cannot be changed.
    void Form_Load();
    void btnAccept_Click();
    void btnCancel_Click();
    // The close box: TagNumber and TagHolderDesc stay as they were passed in.
    void reject() override;
    void m_objTagReader_OnComm();

    frmSerialConn* TagReader() const { return m_objTagReader; }

    // The booking that holds the number over the dialog's days, 0 when none; the occupant text
    // of the person who holds it, empty when none.
    std::int32_t FindTagBooking(const QString& tagNumber) const;
    QString FindTagOccupant(const QString& tagNumber) const;

Q_SIGNALS:
    void TagRead(const QString& tagText);

private:
    void CloseTagReader();

    QLabel* lblTagNumH = nullptr;
    TextBox* txtTagNum = nullptr;
    QLabel* lblTagHolderDescH = nullptr;
    TextBox* txtTagHolderDesc = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    frmSerialConn* m_objTagReader = nullptr;
    QString m_tagText;
};

// The values a caller passes to the dialog and reads back from it.
struct TagDialogValues {
    std::int16_t TagType = 0;
    std::int32_t TagId = 0;
    QString TagNumber;
    QString TagHolderDesc;
    std::int32_t BookingNum = 0;
    QDate ArrivalDate;
    QDate DepartureDate;
};
// Shows the dialog modally with the values and returns what it leaves: TagNumber empty when the
// user cancelled.
TagDialogValues RunTagDialog(const TagDialogValues& in, QWidget* parent);

} // namespace qb
