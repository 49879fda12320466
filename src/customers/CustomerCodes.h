#pragma once
// How the customer window gives a new customer its code: made from the description (or the
// branch's code adjective and the description) as a letter prefix and a running number of six
// characters in all, unique in the company database, or reserved in a central customer database
// that the company databases of several sites share. Kept apart from the window so that it
// stands without widgets; the window copies its boxes into the members and back.

#include "platform/db/Connection.h"

#include "platform/types/Variant.h"

#include <QList>
#include <QString>

#include <functional>

namespace qb {

class clsCustomer;

class CustomerCodes {
public:
    // The window's customer, whose CustomerExist and AutoCustomerNumber are asked.
    explicit CustomerCodes(clsCustomer& customer) : m_customer(customer) {}

    // The window's boxes: the code (txtNumber), the description and the identity number, with
    // whether that number passed its check.
    QString Number;
    QString Description;
    QString IdNumber;
    bool IdNumberValid = false;

    // For a customer without a code: puts a new code into Number and gives True, or says why it
    // could not (message, ErrorLog row) and gives False. step names the saving step that runs
    // it ("SaveInterim" or "btnAccept").
    bool AssignNewCustomerCode(const QString& step);
    // A code unique in the company database; empty when none could be made.
    QString CreateNewCustCode();
    // A code reserved in the central customer database (open in mcnnCentral); empty when none
    // could be made. A database failure other than a code already reserved is raised.
    QString CreateNewSyncCustCode();

    // Enter in the code box: True when the typed code may stand. For a taken code of a new
    // customer it asks whether to use the nearest unused one, puts that into Number on Yes, and
    // gives False either way; selectCode highlights the box first.
    bool OfferNearestUnusedCode(const std::function<void()>& selectCode = {});

    // The customer code of a person with that identity number; empty when none has it.
    static QString FindPersonCustomerByIdNumber(const QString& idNumber);

    // The central customer database's path as last used, and its connection while a code is made.
    QString mstrCentralPath;
    db::ConnectionPtr mcnnCentral;

    // The central customer database opened read and write; null when it cannot be opened.
    db::ConnectionPtr OpenCentralConnection();
    // A statement on the central connection; a database failure is raised.
    void ExecuteCentralSql(const QString& sql, const QList<Variant>& parameters);
    // The highest code that begins with the prefix, in the central or the company database; ""
    // when there is none.
    QString HighestCentralCode(const QString& prefix);
    static QString HighestLocalCode(const QString& prefix);
    static bool FileFound(const QString& path);

private:
    enum class Where { Central, Local };
    QString CreateCode(Where where);
    QString HighestCode(Where where, const QString& prefix);
    bool CandidateIsFree(Where where, const QString& candidate);
    void CentralFailure(const QString& step);

    clsCustomer& m_customer;
};

} // namespace qb
