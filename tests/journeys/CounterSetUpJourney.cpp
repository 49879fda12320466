// A property company's counters set up from the chart after the first day: a menu category added,
// the tag reader moved to COM3, a cash drawer on parallel port 2 for anna tried and kept, the
// kitchen's printer chosen, and a letting's meals ticked over its three days and shown again.

#include "journeys/ChartBarMenu.h"
#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/clsINIFiler.h"
#include "core/clsTagReader.h"
#include "core/modDataAccess.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Variant.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Walks through the chart's setup windows and the meals of a letting, and proves each setting by
// reading it back from where it was stored. The chart comes up between the windows, and its step
// mostly does two jobs: it checks what the last window saved, then prepares and opens the next
// one. The settings end up in different places, such as the company database, the INI file and
// anna's user row, so the checks differ in kind. The letting's booking number is kept in a shared
// integer that the meals steps read.
QCheckBox& mealBox(Journey& j, QWidget& w, const char* meal, int person)
{
    // The boxes are numbered from 0 and the persons from 1, so the dinner of person 2 is
    // "chkDinner(1)". The cast is unchecked; the name has to belong to a check box.
    return static_cast<QCheckBox&>(j.find(w, QString::fromLatin1(meal) + QStringLiteral("(%1)").arg(person - 1)));
}

// Breakfast and dinner for both adults on the day shown.
void tickAdultsMeals(Journey& j, QWidget& w)
{
    // Makes four clicks, two meals for each of two persons. A click toggles, so the boxes must be
    // clear beforehand, and a second call on the same day would untick them.
    for (const int person : {1, 2})
        for (const char* meal : {"chkBreakFast", "chkDinner"})
            j.click(mealBox(j, w, meal, person));
}

TEST(Journeys, CounterSetUp)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("counter-setup"));
    // The LPT2 port is pointed at this path further down, so that what the drawer is sent can be
    // read back from a file.
    const QString drawerDevice = test::scratchFolder() + QStringLiteral("/counter-lpt2");
    auto letting = std::make_shared<std::int32_t>(0);

    queueFirstDaySetUp(j);
    // The switch stands before the sign-in because a user sees the business type set at that time.
    queuePropertyCompany(j);
    queueBranchUserSignIn(j);

    // Menu categories.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the menu categories"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Menu Categories")});
    });
    j.when(QStringLiteral("frmSetupMenuCategories"), QStringLiteral("no categories yet"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddMenuCategory"), QStringLiteral("new category"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtCode")), QStringLiteral("DRK"));
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), QStringLiteral("Drinks and juices"));
        j.screenshot(w, QStringLiteral("new category"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupMenuCategories"), QStringLiteral("category listed"), [&](QWidget& w) {
        // The rows are joined into one text, so the code and the description can be looked for
        // without knowing the row or column they stand in.
        const QString rows = j.rowsShown(w, QStringLiteral("cfgMenuCategories")).join(u'\n');
        EXPECT_TRUE(rows.contains(u"DRK") && rows.contains(u"Drinks and juices")) << rows.toStdString();
        j.screenshot(w, QStringLiteral("category listed"));
        j.click(w, QStringLiteral("Close"));
    });

    // The tag reader's port.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the tag reader"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Description FROM MenuCategories WHERE Code = 'DRK'")).toString(),
                  QStringLiteral("Drinks and juices"));
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Tag Reader")});
    });
    j.when(QStringLiteral("frmSetupTagReader"), QStringLiteral("port settings"), [&](QWidget& w) {
        // Seeing COM1 first makes the later check worth something: the stored 3 can then only come
        // from the choice made here.
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Serial Port Number :"))), QStringLiteral("COM1"));
        j.choose(j.find(w, QStringLiteral("cboPortNumber")), QStringLiteral("COM3"));
        j.screenshot(w, QStringLiteral("port settings"));
        j.click(w, QStringLiteral("Accept"));
    });

    // Anna's cash drawer on the printer port 2, which points at a file here.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the cash drawer"), [&](QWidget& w) {
        // A new reader object loads the stored setup, so the port is not simply taken from the
        // window. The choice "COM3" comes back as the number 3.
        clsTagReader reader;
        reader.LoadTagReaderSetup();
        EXPECT_EQ(reader.PortNumber(), 3);
        RegistryStore store(HKEY_LOCAL_MACHINE);
        // The key is made before the value is put under it. The value's name is the port and its
        // text the path the port leads to.
        store.createKey(QStringLiteral("SOFTWARE\\Quellbay\\Ports"));
        store.setValue(QStringLiteral("SOFTWARE\\Quellbay\\Ports"),
                       RegistryValue::fromText(QStringLiteral("LPT2"), drawerDevice));
        // Opening for writing creates the file, or empties one left behind, so the later read sees
        // only what the drawer test wrote. It is closed again before the drawer window opens it.
        QFile device(drawerDevice);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        device.close();
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Cash Drawer")});
    });
    j.when(QStringLiteral("frmSetupCDrawer"), QStringLiteral("anna's drawer"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("ComboUsers"))), QStringLiteral("anna"));
        j.screenshot(w, QStringLiteral("no drawer"));
        j.click(w, QStringLiteral("Parallel Port"));
        // Port 2 of the parallel ports is the LPT2 that the registry value above points at the
        // file.
        j.choose(j.find(w, QStringLiteral("ComboPortNumber")), QStringLiteral("2"));
        j.click(w, QStringLiteral("Cash"));
        j.click(w, QStringLiteral("Test Drawer"));
        // The file is read before Ok is clicked, so the test button must write at once, with the
        // settings on screen. Without the Text flag the line end is compared byte for byte.
        QFile device(drawerDevice);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        EXPECT_EQ(device.readAll(), QByteArray("\x07\r\n"));
        j.screenshot(w, QStringLiteral("parallel drawer"));
        j.click(w, QStringLiteral("Ok"));
    });

    // The kitchen's printer.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the print location"), [&](QWidget& w) {
        // The conditions hold the choices made in the window: drawer on, not serial, opened for
        // cash. If one of them was not saved, no row matches and the port does not come back as 2.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT PortNumber FROM Users WHERE Username = 'anna' AND CDrawer = True "
                                              "AND Serial = False AND KickCash = True"))
                      .toInt32(),
                  2);
        // Two fixed printer names replace the machine's own, so the journey runs alike on any
        // computer. openPrinter returns null, so no device is opened. This has to be in place
        // before the menu opens the window that lists them.
        report::PrinterSystem printers;
        printers.printerNames = [] { return QStringList{QStringLiteral("Front Office"), QStringLiteral("Kitchen Pass")}; };
        printers.defaultPrinterName = [] { return QStringLiteral("Front Office"); };
        printers.openPrinter = [](const QString&) { return std::unique_ptr<QPrinter>(); };
        report::setPrinterSystem(printers);
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Print Location")});
    });
    j.when(QStringLiteral("frmShiftPrintLocation"), QStringLiteral("printers by location"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboKitchenPrinters")), QStringLiteral("Kitchen Pass"));
        j.screenshot(w, QStringLiteral("printers by location"));
        j.click(w, QStringLiteral("Accept"));
    });

    // A letting of two adults over three days, and its meals.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the letting"), [&](QWidget& w) {
        // The default INI file is opened anew, which shows that Accept wrote the printer's name
        // there.
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        EXPECT_EQ(ini.ReadValue(QStringLiteral("General"), QStringLiteral("KitchenPrinter")), QStringLiteral("Kitchen Pass"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('BRI01', 'Brink, Pieter')"));
        clsReservation r;
        const QDate today = clock::today();
        r.setItemCode(QStringLiteral("TRL1"));
        r.setStatus(QStringLiteral("A"));
        r.setClientCode(QStringLiteral("BRI01"));
        r.setClientDescription(QStringLiteral("Brink, Pieter"));
        r.setArrivalDate(DateTime::fromDate(today));
        // Two days after arrival is the third day, as the meals window counts both ends: today,
        // tomorrow and the day after give "1 of 3" to "3 of 3".
        r.setDepartureDate(DateTime::fromDate(today.addDays(2)));
        r.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        r.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
        // The number is read after Save, and it must be above 0, because the update below and the
        // later steps find the letting by it.
        r.Save();
        *letting = r.BookingNumber();
        ASSERT_GT(*letting, 0);
        // Written straight to the saved row, so it can only follow Save.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET NumberOfRainday = 2, Saturday = 0 WHERE BookingNumber = %1")
                              .arg(*letting));
        // The chart was drawn before the letting existed and has to load again before the next
        // step can open the menu on its bar.
        j.click(w, QStringLiteral("Refresh"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("bar menu of the letting"), [&](QWidget& w) {
        chooseOnFirstBar(j, w, {QStringLiteral("Restaurant and Diet")});
    });
    j.when(QStringLiteral("frmRestaurantDiet"), QStringLiteral("first day"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBookingNumber"))), QString::number(*letting));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblDaysof"))), QStringLiteral("1 of 3"));
        tickAdultsMeals(j, w);
        // The note is typed on the first day only, and is looked for in the schedule when the
        // window is opened again.
        j.typeInto(j.find(w, QStringLiteral("txtNotes")), QStringLiteral("No shellfish"));
        j.screenshot(w, QStringLiteral("first day"));
        // The first day is already ticked, so the loop moves forward before it ticks and covers
        // days 2 and 3. One more pass would go beyond the stay.
        for (int day = 2; day <= 3; ++day) {
            j.click(j.find(w, QStringLiteral("btnForward")));
            tickAdultsMeals(j, w);
        }
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblDaysof"))), QStringLiteral("3 of 3"));
        j.screenshot(w, QStringLiteral("last day"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("bar menu once more"), [&](QWidget& w) {
        // Three days times two adults gives 3 x 2 = 6 rows, one for each person and day. The
        // condition on Lunch keeps out rows where a meal nobody chose was stored.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM FoodSchedule WHERE BookingNumber_FK = %1 AND "
                                              "Breakfast = True AND Dinner = True AND Lunch = False")
                                   .arg(*letting))
                      .toInt32(),
                  6);
        chooseOnFirstBar(j, w, {QStringLiteral("Restaurant and Diet")});
    });
    j.when(QStringLiteral("frmRestaurantDiet"), QStringLiteral("meals shown again"), [&](QWidget& w) {
        // The window is new, so the ticks come from the stored schedule. Lunch must stay clear,
        // which shows that the boxes are set meal by meal and not all together.
        for (const int person : {1, 2}) {
            EXPECT_TRUE(mealBox(j, w, "chkBreakFast", person).isChecked()) << person;
            EXPECT_TRUE(mealBox(j, w, "chkDinner", person).isChecked()) << person;
            EXPECT_FALSE(mealBox(j, w, "chkLunch", person).isChecked()) << person;
        }
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("fgFoodSchedule")).join(u'\n').contains(u"No shellfish"));
        j.screenshot(w, QStringLiteral("meals shown again"));
        // This visit only looks at the meals, so it is left without saving.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
