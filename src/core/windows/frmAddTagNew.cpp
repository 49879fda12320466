#include "core/windows/frmAddTagNew.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsTagReader.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/StatusTable.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "core/windows/frmSerialConn.h"
#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

frmAddTagNew::frmAddTagNew(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddTagNew"_s);
    setWindowTitle(u"Tag Allocation"_s);
    lblTagNumH = label(this, "lblTagNumH", u"Tag Number :"_s);
    txtTagNum = textBox(this, "txtTagNum", 50);
    lblTagHolderDescH = label(this, "lblTagHolderDescH", u"Tag Holder :"_s);
    txtTagHolderDesc = textBox(this, "txtTagHolderDesc", 50);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setDefault(true);
    txtTagNum->setMinimumWidth(300);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblTagNumH, 0, 0);
    grid->addWidget(txtTagNum, 0, 1);
    grid->addWidget(lblTagHolderDescH, 1, 0);
    grid->addWidget(txtTagHolderDesc, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    setTabOrder(txtTagNum, txtTagHolderDesc);
    setTabOrder(txtTagHolderDesc, btnAccept);
    setTabOrder(btnAccept, btnCancel);

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    m_objTagReader = new frmSerialConn(this);
    connect(m_objTagReader, &frmSerialConn::OnComm, this, &frmAddTagNew::m_objTagReader_OnComm);
    // A missing or busy reader leaves the number to be typed.
    OpenTagReader(*m_objTagReader->MSComm);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    SetFirstSize(*this);
}

frmAddTagNew::~frmAddTagNew() { CloseTagReader(); }

void frmAddTagNew::CloseTagReader()
{
    if (m_objTagReader && m_objTagReader->MSComm->PortOpen())
        m_objTagReader->MSComm->setPortOpen(false);
}

void frmAddTagNew::Form_Load()
{
    txtTagNum->clear();
    txtTagHolderDesc->clear();
    txtTagNum->setText(TagNumber);
    txtTagHolderDesc->setText(TagHolderDesc);
    // An existing allocation keeps its number.
    txtTagNum->setEnabled(TagNumber.isEmpty());
}

void frmAddTagNew::m_objTagReader_OnComm()
{
    SerialCommControl& comm = *m_objTagReader->MSComm;
    if (comm.CommEvent() != SerialCommControl::comEvReceive)
        return;
    // A read that carries no number is ignored; a locked number stays the allocation's own.
    const std::optional<QString> code = TagCodeFromRead(comm.Input());
    if (!code)
        return;
    m_tagText = *code;
    Q_EMIT TagRead(m_tagText);
    if (txtTagNum->isEnabled())
        txtTagNum->setText(m_tagText);
}

std::int32_t frmAddTagNew::FindTagBooking(const QString& tagNumber) const
{
    const QString cancelled = StatusTable()[0].Code.isEmpty() ? u"C"_s : StatusTable()[0].Code;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.BookingNumber FROM Bookings INNER JOIN TagAllocation ON Bookings.BookingNumber = "_s
        u"TagAllocation.ResNum WHERE Bookings.BookingNumber <> ? AND Bookings.ArrivalDate <= ? AND "_s
        u"Bookings.DepartureDate >= ? AND TagAllocation.TagNum = ? AND Bookings.Status <> ?"_s,
        {Variant(BookingNum), Variant(DateTime::fromDate(DepartureDate)), Variant(DateTime::fromDate(ArrivalDate)),
         Variant(tagNumber.trimmed()), Variant(cancelled)},
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t found = rs->eof() ? 0 : NzTyped(rs->value(u"BookingNumber"_s), u"LONG"_s).toInt32();
    rs->close();
    return found;
}

QString frmAddTagNew::FindTagOccupant(const QString& tagNumber) const
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TagAllocationOccupant.PersonId, Persons.FirstName, Persons.LastName FROM TagAllocationOccupant "_s
        u"INNER JOIN Persons ON TagAllocationOccupant.PersonId = Persons.ID WHERE TagAllocationOccupant.TagNum = ?"_s,
        {Variant(tagNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString found;
    if (!rs->eof())
        found = NzTyped(rs->value(u"PersonId"_s), u""_s).toString() + u" - "_s +
                NzTyped(rs->value(u"FirstName"_s), u""_s).toString() + u" "_s +
                NzTyped(rs->value(u"LastName"_s), u""_s).toString();
    rs->close();
    return found;
}

void frmAddTagNew::btnAccept_Click()
{
    if (txtTagHolderDesc->text().isEmpty()) {
        ui::prompts().msgBox(u"Please enter a Tag Holder Desc"_s, ui::vbCritical, u"Required Field"_s);
        txtTagHolderDesc->setFocus();
        return;
    }
    if (txtTagNum->text().isEmpty()) {
        ui::prompts().msgBox(u"Please enter a Tag Number"_s, ui::vbCritical, u"Required Field"_s);
        txtTagNum->setFocus();
        return;
    }
    if (txtTagNum->isEnabled()) {
        // The check only warns; a look-up that fails is told and the dialog stays open.
        try {
            if (TagType == 0) {
                if (const std::int32_t booking = FindTagBooking(txtTagNum->text()); booking != 0)
                    ui::prompts().msgBox(u"Tag Number already in use ( Reservation : "_s + QString::number(booking) +
                                             u" )."_s,
                                         ui::vbInformation, u"Already Used"_s);
            } else if (const QString occupant = FindTagOccupant(txtTagNum->text()); !occupant.isEmpty()) {
                ui::prompts().msgBox(u"Tag Number already in use ( Occupant : "_s + occupant + u" )."_s,
                                     ui::vbInformation, u"Already Used"_s);
            }
        } catch (const std::exception& e) {
            reportError(e);
            return;
        }
    }
    TagHolderDesc = txtTagHolderDesc->text();
    TagNumber = txtTagNum->text();
    CloseTagReader();
    accept();
}

void frmAddTagNew::btnCancel_Click()
{
    TagNumber.clear();
    TagHolderDesc.clear();
    CloseTagReader();
    QDialog::reject();
}

// The close box leaves TagNumber and TagHolderDesc as they were passed in.
void frmAddTagNew::reject()
{
    CloseTagReader();
    QDialog::reject();
}

TagDialogValues RunTagDialog(const TagDialogValues& in, QWidget* parent)
{
    frmAddTagNew window(parent);
    window.TagType = in.TagType;
    window.TagId = in.TagId;
    window.TagNumber = in.TagNumber;
    window.TagHolderDesc = in.TagHolderDesc;
    window.BookingNum = in.BookingNum;
    window.ArrivalDate = in.ArrivalDate;
    window.DepartureDate = in.DepartureDate;
    window.Form_Load();
    showModal(window);
    TagDialogValues out = in;
    out.TagId = window.TagId;
    out.TagNumber = window.TagNumber;
    out.TagHolderDesc = window.TagHolderDesc;
    return out;
}

} // namespace qb
