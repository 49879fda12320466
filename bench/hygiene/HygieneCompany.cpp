/*
 * Builds password-protected company databases in temporary folders and sets the process-wide state
 * that goes with them. A base company is generated once per scale by plain index arithmetic, and
 * its path is cached until the process ends. Variants start as a file copy of the base and then
 * take the caller's extra rows, so the base stays as generated. Bookings and service history are
 * written by separate code that must derive the same site and branch from a line's index.
 */
#include "HygieneCompany.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"

#include "support/BareReplay.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb::bench {

namespace {

// Counts at scale 1. With 2,300 lines, the next-service, due and on-service rows take 2300 + 4000
// + 3000 = 9300 of the 20,000 history rows, and the other 10,700 become done visits.
constexpr int Due = 4000;
constexpr int OnService = 3000;

// The folder is deleted when dir is destroyed, so a Company must outlive every use of its path.
struct Company {
    QTemporaryDir dir;
    QString path;
};

// Five-digit padding turns 12 into C00012 and keeps text order equal to number order up to 99999.
QString customer(int i) { return u"C%1"_s.arg(i, 5, 10, QChar(u'0')); }

// The service-history row r: which line, and in which state.
QString historyRow(int r, int lines, int scale)
{
    const int sites = scale * Sites;
    const int due = scale * Due;
    const int onService = scale * OnService;
    const int line = r % lines;
    const int branch = line < sites ? 1 : 2 + line % 2;
    const QString values = u"'%1', %2, '%3', %4"_s.arg(itemCode(line)).arg(line + 1).arg(site(line % sites)).arg(branch);
    const QString columns = u"ItemCode, BookingNumber, SiteNumber, BranchID, ServiceType, ServiceDate, ServiceDueDate, "
                            u"IsNextService, OnService, ServiceOverDue, ServiceAgent, CapturedUserID, DocumentNumber"_s;
    QString state;
    // The first cycle gives each line its single row with IsNextService true; the later ranges
    // write False.
    if (r < lines) {
        state = u"#00:00:00#, #15 January 2024#, True, False, False, '', Null, ''"_s;
    } else if (r < lines + due) {
        // Due dates fall before, on and after the pinned day: r = 2300 gives 8 + 8 = 16 January.
        state = u"#00:00:00#, #%1 January 2024#, False, False, False, '', Null, ''"_s.arg(8 + r % 12);
    } else if (r < lines + due + onService) {
        // Parity ties the due date to the capture: even rows are due on the 9th with user 7, odd
        // rows on the 10th with Null.
        state = u"#10 January 2024#, #%1 January 2024#, False, True, False, 'AG%2', %3, 'D%4'"_s.arg(9 + r % 2)
                    .arg(r % 5)
                    .arg(r % 2 == 0 ? u"7"_s : u"Null"_s)
                    .arg(r);
    } else {
        state = u"#1 December 2023#, #1 December 2023#, False, False, False, 'AG1', 7, 'D%1'"_s.arg(r);
    }
    // The state text must supply eight values in column order from ServiceDate on, because values
    // fills the first four columns and 'Maint' is the ServiceType.
    return u"INSERT INTO HygieneServiceHistory ("_s + columns + u") VALUES ("_s + values + u", 'Maint', "_s + state +
           u")"_s;
}

} // namespace

QString site(int i) { return customer(i) + u"/1"_s; }
QString itemCode(int i) { return u"H%1"_s.arg(i, 5, 10, QChar(u'0')); }

const QString& hygieneCompany(int scale)
{
    static std::map<int, std::unique_ptr<Company>> made;
    // The reference is to the map's own slot, empty on the first request for a scale, so the
    // assignment below fills the cache.
    std::unique_ptr<Company>& c = made[scale];
    if (c)
        return c->path;
    const int sites = scale * Sites;
    const int due = scale * Due;
    const int onService = scale * OnService;
    c = std::make_unique<Company>();
    c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
    schema::createCompanyDatabase(c->path, Password);
    auto db = db::openFileDatabase(c->path, Password);
    db::TransactionGuard guard(*db);
    db->execute(u"INSERT INTO Users (UserId, UserName, BranchID) VALUES (7, 'Ann', 1)"_s);
    for (int b = 1; b <= 3; ++b)
        db->execute(u"INSERT INTO Branch (Colour, City) VALUES (%1, 'City %1')"_s.arg(b));
    for (int a = 0; a < 20; ++a)
        db->execute(u"INSERT INTO Areas (Code, Description) VALUES ('A%1', 'Area %1')"_s.arg(a));
    for (int k = 0; k < 8; ++k)
        db->execute(u"INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES ('CON%1', "
                    u"'Consumable %1', 'C%1')"_s.arg(k));
    const int lines = sites + scale * OtherBranchLines;
    for (int i = 0; i < lines; ++i) {
        const int s = i % sites;
        const int branch = i < sites ? 1 : 2 + i % 2;
        if (i < sites) {
            db->execute(u"INSERT INTO CustomerMaster ([Number], Description) VALUES ('%1', 'Customer %2')"_s
                            .arg(customer(s))
                            .arg(s));
            db->execute(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, Site, AreaCode, "
                        u"DeliverySequence, GPS1, GPS2, DelAddress1, DelAddress2, DelAddress3) VALUES ('%1', '%2', '1', "
                        u"'Site %3', 'A%4', %5, '-26.1', '28.0', '%3 Main Road', 'Suburb %4', 'City')"_s.arg(site(s))
                            .arg(customer(s))
                            .arg(s)
                            .arg(s % 20)
                            .arg(s % 7));
            for (int d = 0; d < 2; ++d)
                db->execute(u"INSERT INTO HygieneDriverHistory (DateCreated, Site, Driver) VALUES (#%1 January 2024#, "
                            u"'%2', 'Driver %3')"_s.arg(2 + d)
                                .arg(site(s))
                                .arg((s + d) % 30));
        }
        db->execute(u"INSERT INTO Item (Code, Description, Type) VALUES ('%1', 'Soap unit', 'Hygiene')"_s.arg(itemCode(i)));
        db->execute(u"INSERT INTO ItemDetailsVehicle (Code, Schedule) VALUES ('%1', 'F,T,F,F,F,F,F,F,T,F,F,F')"_s.arg(
            itemCode(i)));
        // Placeholders are filled by number, not position: the two-argument call takes %2 and %3,
        // and the customer comes last because it is %5.
        db->execute(
            u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "
            u"ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
            u"WebCreationTimeStamp, GroupNumber, PricePerItem, QtyMain, SiteNumber, SiteDescription, BranchID, ETA, "
            u"IncrementDate) VALUES (%1, '%2', 0, 'L', '%5', 'C', #1 January 2023#, #08:00:00#, #31 December 2024#, "
            u"#08:00:00#, #1 January 2023#, False, 0, #1 January 2023#, 40, 0, 1, '%3', 'Site', %4, "
            u"#15 January 2024#, #10 January 2024#)"_s.arg(i + 1)
                .arg(itemCode(i), site(s))
                .arg(branch)
                .arg(customer(s)));
    }
    // The rows' ids are their order here, so the consumables can name the services they were used on.
    for (int r = 0; r < scale * HistoryRows; ++r) {
        // The range test below must match historyRow's on-service branch. Row r = 6300 has id 6301
        // and gets CON4, CON5 and CON6 in quantities 1, 2 and 3 at site 1700.
        db->execute(historyRow(r, lines, scale));
        if (r >= lines + due && r < lines + due + onService)
            for (int k = 0; k < 3; ++k)
                db->execute(u"INSERT INTO HygieneTransactions (IDMain, TransactionDate, Code, QTY, SiteNumber) VALUES "
                            u"(%1, #10 January 2024#, 'CON%2', %3, '%4')"_s.arg(r + 1)
                                .arg((r + k) % 8)
                                .arg(1 + k)
                                .arg(site(r % lines % sites)));
    }
    guard.commit();
    db->close();
    return c->path;
}

const QString& hygieneCompanyWith(const QString& fileName, const std::function<void(db::Connection&)>& seed,
                                  int scale)
{
    static QTemporaryDir dir;
    static std::map<QString, QString> made;
    // The seed is not part of the key, so a second caller with the same file name and scale gets
    // the first caller's rows and its own seed is not run.
    const QString name = u"%1-%2"_s.arg(scale).arg(fileName);
    if (const auto it = made.find(name); it != made.end())
        return it->second;
    const QString path = QDir(dir.path()).filePath(name);
    db::copyDatabase(hygieneCompany(scale), path, Password);
    auto db = db::openFileDatabase(path, Password);
    db::TransactionGuard guard(*db);
    seed(*db);
    guard.commit();
    db->close();
    // Remembered only after the commit and close, so a seed that throws leaves no entry behind.
    return made.emplace(name, path).first->second;
}

void setUpHygieneGlobals()
{
    clock::pin(DateTime::fromDate(QDate(2024, 1, 12), QTime(9, 0)));
    Parameters() = std::make_shared<clsParameters>();
    Captions() = std::make_unique<clsCaptions>();
    CurrentUser() = std::make_shared<clsUser>();
    // User 7 is the row hygieneCompany inserts and the id historyRow writes as the capturing user;
    // all three must change together.
    CurrentUser()->LoadFromId(7);
}

} // namespace qb::bench
