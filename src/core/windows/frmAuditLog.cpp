#include "core/windows/frmAuditLog.h"

#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

QString timeStampText(const Variant& value)
{
    return vbFormat(value, u"General Date"_s);
}

QString description(const Variant& action)
{
    return clsUser::GetActionPerformedDescription(NzTyped(action, u"LONG"_s).toInt32());
}

} // namespace

frmAuditLog::frmAuditLog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAuditLog"_s);
    setWindowTitle(u"Audit Log"_s);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    lblBookingNumber = new QLabel(u"Audit log for reservation :"_s, this);
    lblBookingNumber->setObjectName(u"lblBookingNumber"_s);
    layout->addWidget(lblBookingNumber);
    FrameUser = new QFrame(this);
    FrameUser->setObjectName(u"FrameUser"_s);
    auto* userLayout = new QHBoxLayout(FrameUser);
    lblUser = new QLabel(u"Select User:"_s, FrameUser);
    lblUser->setObjectName(u"lblUser"_s);
    cboUsers = new QComboBox(FrameUser);
    cboUsers->setObjectName(u"cboUsers"_s);
    userLayout->addWidget(lblUser);
    userLayout->addWidget(cboUsers, 1);
    layout->addWidget(FrameUser);
    FrameUser->hide();
    fgAudit = new ctlFlexGrid(this);
    fgAudit->setObjectName(u"fgAudit"_s);
    layout->addWidget(fgAudit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnReport = new QPushButton(u"Print Report"_s, this);
    btnReport->setObjectName(u"btnReport"_s);
    btnReport->hide();
    btnClose = new QPushButton(u"Close"_s, this);
    btnClose->setObjectName(u"btnClose"_s);
    buttons->addWidget(btnReport);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    connect(cboUsers, &QComboBox::currentIndexChanged, this, [this](int) { cboUsers_Click(); });
    connect(btnReport, &QPushButton::clicked, this, &frmAuditLog::btnReport_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmAuditLog::btnClose_Click);
    SetFirstSize(*this);
}

void frmAuditLog::setUserOrBooking(bool perUser)
{
    m_userOrBooking = perUser;
}

void frmAuditLog::Form_Load()
{
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    fgAudit->setCols(4);
    fgAudit->setFixedCols(0);
    fgAudit->setRows(1);
    fgAudit->setFixedRows(1);
    const int widths[] = {2400, 2090, 1100, 4000};
    const QString headers[] = {u"Time Stamp"_s, u"Action Performed"_s,
                               m_userOrBooking ? u"Booking #"_s : u"Username"_s, u"Notes"_s};
    for (int c = 0; c < 4; ++c) {
        fgAudit->setColWidth(c, widths[c]);
        fgAudit->setColAlignment(c, 1);
        fgAudit->setTextMatrix(0, c, headers[c]);
    }
    FrameUser->setVisible(m_userOrBooking);
    btnReport->setVisible(m_userOrBooking);
    lblBookingNumber->setVisible(!m_userOrBooking);
    if (m_userOrBooking) {
        {
            const QSignalBlocker block(cboUsers);
            cboUsers->clear();
            const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT UserName FROM Users"_s,
                                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            for (; !rs->eof(); rs->moveNext()) {
                cboUsers->addItem(NzTyped(rs->value(u"UserName"_s), u"STRING"_s).toString().trimmed());
            }
            rs->close();
            cboUsers->setCurrentIndex(-1);
        }
        if (cboUsers->count() > 0) {
            cboUsers->setCurrentIndex(0);
        }
    }
}

void frmAuditLog::setBookingNumber(std::int32_t bookingNumber)
{
    Form_Load();
    m_bookingNumber = bookingNumber;
    lblBookingNumber->setText(u"Audit log for reservation : "_s + QString::number(bookingNumber));
    if (bookingNumber <= 0) {
        return;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT a.*, u.UserId AS FoundUserId, u.UserName AS FoundUserName FROM AuditLog a LEFT JOIN Users u "
        u"ON a.UserId = u.UserId WHERE a.BookingNumber = "_s +
            SqlNumber(bookingNumber) + u" ORDER BY a.[TimeStamp], a.ActionPerformed"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        QString user;
        if (NzTyped(rs->value(u"UserId"_s), u"LONG"_s).toInt32() == 0) {
            user = u"Default User"_s;
        } else if (rs->value(u"FoundUserId"_s).isNull()) {
            user = u"Not found."_s;
        } else {
            user = rs->value(u"FoundUserName"_s).isNull() ? QString() : rs->value(u"FoundUserName"_s).toString();
        }
        fgAudit->AddItem(timeStampText(rs->value(u"TimeStamp"_s)) + u'\t' + description(rs->value(u"ActionPerformed"_s)) +
                         u'\t' + user + u'\t' + NzTyped(rs->value(u"Notes"_s), u"STRING"_s).toString());
    }
    rs->close();
}

void frmAuditLog::cboUsers_Click()
{
    fgAudit->setRows(1);
    if (cboUsers->currentIndex() < 0) {
        return;
    }
    // The names are offered trimmed, so a stored name with stray spaces is matched trimmed too.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT a.* FROM AuditLog a INNER JOIN Users u ON a.UserId = u.UserId WHERE Trim(u.UserName) = "_s +
            SqlString(cboUsers->currentText()),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        fgAudit->AddItem(timeStampText(rs->value(u"TimeStamp"_s)) + u'\t' + description(rs->value(u"ActionPerformed"_s)) +
                         u'\t' + QString::number(NzTyped(rs->value(u"BookingNumber"_s), u"LONG"_s).toInt32()) +
                         u'\t' + NzTyped(rs->value(u"Notes"_s), u"STRING"_s).toString());
    }
    rs->close();
}

void frmAuditLog::btnReport_Click()
{
    // Names and notes are people's text: escaped so that none of it becomes markup.
    const auto esc = [](const QString& text) { return text.toHtmlEscaped(); };
    const QString name = esc(cboUsers->currentText());
    QStringList lines = {
        u"<html>"_s,
        u"<head><title>Audit Log By User: "_s + name + u"</title></head>"_s,
        u"<body>"_s,
        u"<center>"_s,
        u"<font size='5' color='darkblue'><b>Audit Log By User: "_s + name + u"</b></font><br>"_s,
        u"<font color='darkblue'><b>Time and date report was printed: "_s +
            esc(vbFormat(Variant(clock::now()), u"General Date"_s)) + u"</b></font></br>"_s,
        u"<table border='0' width='580' cellpadding='2' cellspacing='0'>"_s,
        u"<br>"_s,
        u"<br>"_s,
        u"<br>"_s,
        u"<tr>"_s,
    };
    for (const QString& header : {u"Time Stamp"_s, u"Action Performed"_s, u"Booking #"_s, u"Notes"_s}) {
        lines << u"<td><font size='3'><font color='darkblue'><b><u>"_s + header + u"</u></b></font></td>"_s;
    }
    lines << u"</tr>"_s;
    for (int r = 1; r < fgAudit->Rows(); ++r) {
        lines << u"<tr>"_s;
        for (int c = 0; c < 4; ++c) {
            lines << u"<td><font color='black'>"_s + esc(fgAudit->TextMatrix(r, c)) + u"</font></td>"_s;
        }
        lines << u"</tr>"_s;
    }
    lines << u"<tr>"_s;
    for (int i = 0; i < 5; ++i) {
        lines << u"<td>&nbsp;</td>"_s;
    }
    lines << u"</tr>"_s << u"</body>"_s << u"</html>"_s;

    OpenDocument(WriteTempReport(lines));
}

void frmAuditLog::ShowModal()
{
    Form_Load();
    exec();
}

void frmAuditLog::unload()
{
    m_loaded = false;
    m_userOrBooking = false;
    fgAudit->setRows(1);
    {
        const QSignalBlocker block(cboUsers);
        cboUsers->clear();
    }
    FrameUser->hide();
    btnReport->hide();
    lblBookingNumber->show();
}

void frmAuditLog::btnClose_Click()
{
    hide();
    unload();
}

void frmAuditLog::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    unload();
}

} // namespace qb
