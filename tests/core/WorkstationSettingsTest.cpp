#include "core/WorkstationSettings.h"
#include "core/modStartUp.h"
#include "core/clsRegEdit.h"
#include "platform/system/RegistryStore.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(WorkstationSettings, ANewWorkstationReadsEveryValueAsNotSet)
{
    struct Case {
        const char* name;
        WorkstationValueForm form;
        bool read;
    };
    using F = WorkstationValueForm;
    const Case cases[] = {
        {"Path", F::Location, true},           {"PathKestraSync", F::Location, true},
        {"SettingsPath", F::Folder, true},     {"Third Party Interface", F::InterfaceName, true},
        {"PastelInterface", F::YesNo, true},   {"PastelPath", F::Folder, true},
        {"PastelPathBusinessCompany", F::Folder, true}, {"Interface", F::Number, false},
        {"Overlap", F::Number, true},          {"MonthlyBilling", F::YesNo, true},
        {"UseTerminalServices", F::YesNo, true}, {"UseInternetExplorer", F::YesNo, true},
        {"ImagesPath", F::Folder, true},       {"DefaultGridOpen", F::Number, true},
        {"GridWidth", F::Number, false},
    };
    ASSERT_EQ(WorkstationSettings().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkstationSetting* s = FindWorkstationSetting(QString::fromLatin1(c.name));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->form, c.form);
        EXPECT_EQ(s->read, c.read);
        EXPECT_EQ(ReadWorkstationValue(s->name), QStringLiteral("0"));
    }
    EXPECT_EQ(FindWorkstationSetting(QStringLiteral("path")), nullptr);
    EXPECT_EQ(FindWorkstationSetting(QStringLiteral("Overlap"))->whenMissing, QStringLiteral("1"));
    EXPECT_FALSE(ReadWorkstationFlag(QStringLiteral("UseTerminalServices")));
    EXPECT_EQ(ReadImagesPath(), QString());

    // Reading created the key.
    clsRegEdit reg;
    reg.setRoot(HKEY_CURRENT_USER);
    EXPECT_EQ(reg.ModifyKey(WorkstationKey(), false), 0);
}

TEST(WorkstationSettings, YesNoValuesAreStoredAsText)
{
    EXPECT_EQ(WriteWorkstationFlag(QStringLiteral("UseInternetExplorer"), true), 0);
    EXPECT_EQ(ReadWorkstationValue(QStringLiteral("UseInternetExplorer")), QStringLiteral("True"));
    EXPECT_TRUE(ReadWorkstationFlag(QStringLiteral("UseInternetExplorer")));
    WriteWorkstationFlag(QStringLiteral("UseInternetExplorer"), false);
    EXPECT_EQ(ReadWorkstationValue(QStringLiteral("UseInternetExplorer")), QStringLiteral("False"));
    WriteWorkstationValue(QStringLiteral("UseInternetExplorer"), QStringLiteral("true"));
    EXPECT_FALSE(ReadWorkstationFlag(QStringLiteral("UseInternetExplorer")));
}

TEST(WorkstationSettings, StartUpOverlapDays)
{
    struct Case {
        const char* stored;  // nullptr: missing
        std::int16_t days;
    };
    const Case cases[] = {{nullptr, 1}, {"3", 3}, {"0", 0}, {"abc", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        Overlap() = 0;
        clsRegEdit reg;
        reg.setRoot(HKEY_CURRENT_USER);
        reg.DeleteValue(HKEY_CURRENT_USER, WorkstationKey(), QStringLiteral("Overlap"));
        if (c.stored)
            WriteWorkstationValue(QStringLiteral("Overlap"), QString::fromLatin1(c.stored));
        ReadWorkstationOptions();
        EXPECT_EQ(Overlap(), c.days);
    }
    EXPECT_FALSE(UseTerminalServices());
    EXPECT_FALSE(UseInternetExplorer());
}

TEST(WorkstationSettings, SqlServerLocationsNeedTheCapitalLetters)
{
    EXPECT_TRUE(IsSqlServerLocation(QStringLiteral("Provider=SQLOLEDB;Data Source=srv")));
    EXPECT_FALSE(IsSqlServerLocation(QStringLiteral("/data/sqlfiles/Quellbay.mdb")));
    EXPECT_FALSE(IsSqlServerLocation(QStringLiteral("/data/SQL Backups/Quellbay.mdb")));
}

TEST(WorkstationSettings, DefaultGridOpenThatIsNoNumberBecomesZero)
{
    EXPECT_EQ(NormaliseDefaultGridOpen(), QStringLiteral("0"));
    RegistrySettingsArray values;
    clsRegEdit reg;
    reg.setRoot(HKEY_CURRENT_USER);
    reg.ModifyKey(WorkstationKey(), false);
    reg.GetAllSettings(values);
    EXPECT_TRUE(values.empty());  // a missing value stays missing

    WriteWorkstationValue(QStringLiteral("DefaultGridOpen"), QStringLiteral("x"));
    EXPECT_EQ(NormaliseDefaultGridOpen(), QStringLiteral("0"));
    EXPECT_EQ(ReadWorkstationValue(QStringLiteral("DefaultGridOpen")), QStringLiteral("0"));
    WriteWorkstationValue(QStringLiteral("DefaultGridOpen"), QStringLiteral("2"));
    EXPECT_EQ(NormaliseDefaultGridOpen(), QStringLiteral("2"));
}

} // namespace
} // namespace qb
