#pragma once
// The count slip and the screen capture that the money count prints: layouts filled label by
// label from the window's texts and a fresh picture of its counting panel, over an empty data
// source so that their header and footer print once.

#include "platform/report/DataReport.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace qb {

// The window's texts as it shows them.
struct CountSlipTexts {
    QString ShiftTotal;
    QString Cash;
    QString Float;
    QString Cheque;
    QString CreditCard;
    QString BankTransfer;
    QString Other;
    QString Vouchers;
    QString Physical;
    QString ShortageAmount;
    bool Shortage = false;   // the window shows the amount in red
    QString ShiftTotalCash;
    QString Account;
    QString InHouse;
    QString Group;
    QString InvCN;
    QString Comments;
};

class CountSlip {
public:
    static std::unique_ptr<report::DataReport> CountSlipReport(const CountSlipTexts& texts, const QImage& panel);
    static std::unique_ptr<report::DataReport> ScreenCaptureReport(const QImage& panel);
    // Print on the named printer, or show on screen as the printing service decides.
    static void PrintCountSlip(const CountSlipTexts& texts, const QImage& panel, const QString& printerName);
    static void PrintScreenCapture(const QImage& panel, const QString& printerName);

    // The names the filling touches, for the layouts' test.
    static QStringList SectionNames();
    static QStringList CountSlipNames();
    static QStringList ScreenCaptureNames();
};

} // namespace qb
