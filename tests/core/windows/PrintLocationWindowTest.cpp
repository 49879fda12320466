// The role printers' window: the installed printers in every list, the stored choices shown, Accept
// writing them and Cancel writing nothing.

#include "core/windows/frmShiftPrintLocation.h"

#include "core/clsINIFiler.h"
#include "platform/report/Output.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrinter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Each read opens the default INI through a new clsINIFiler, so the checks see what was stored and
// not what a window still holds.
QString iniValue(const QString& key)
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    return ini.ReadValue(u"General"_s, key);
}

void setIniValue(const QString& key, const QString& value)
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    ini.WriteValue(u"General"_s, key, value);
}

TEST(PrintLocationWindowTest, AcceptWritesTheChosenPrintersAndCancelNothing)
{
    // The fake printer system goes in before a window is built, because the lists are already
    // filled when the constructor returns. Its three fixed names give the expected count of 3 and
    // put Kitchen at index 1, whatever printers the machine has.
    report::PrinterSystem system;
    system.printerNames = [] { return QStringList{u"Office"_s, u"Kitchen"_s, u"Bar"_s}; };
    system.defaultPrinterName = [] { return u"Office"_s; };
    system.openPrinter = [](const QString&) { return std::unique_ptr<QPrinter>(); };
    report::setPrinterSystem(system);
    setIniValue(u"BarPrinter"_s, u"Bar"_s);
    setIniValue(u"DemoPrint"_s, u"True"_s);

    {
        frmShiftPrintLocation window;
        EXPECT_EQ(window.windowTitle(), u"Print Location"_s);
        ASSERT_EQ(window.RoleList(2)->count(), 3);
        EXPECT_EQ(window.RoleList(2)->itemText(1), u"Kitchen"_s);
        EXPECT_EQ(window.RoleList(3)->currentText(), u"Bar"_s);
        EXPECT_TRUE(window.chkDemoPrint->isChecked());
        window.RoleList(2)->setCurrentText(u"Kitchen"_s);
        window.btnCancel_Click();
    }
    // This check relies on KitchenPrinter having no value beforehand, since the setup stores only
    // BarPrinter and DemoPrint.
    EXPECT_EQ(iniValue(u"KitchenPrinter"_s), QString());

    frmShiftPrintLocation window;
    window.RoleList(2)->setCurrentText(u"Kitchen"_s);
    window.chkDemoPrint->setChecked(false);
    window.btnAccept_Click();
    EXPECT_EQ(iniValue(u"KitchenPrinter"_s), u"Kitchen"_s);
    // The bar's list was not touched in this window, so Accept must leave its stored choice as it
    // was.
    EXPECT_EQ(iniValue(u"BarPrinter"_s), u"Bar"_s);
    EXPECT_EQ(iniValue(u"DemoPrint"_s), u"False"_s);
}

} // namespace
} // namespace qb
