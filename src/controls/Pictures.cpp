/*
 * Finds a picture by key in a fixed table that pairs a theme icon name with a standard picture of
 * the style. The first lookup that finds its key sets the default icon theme unless one was chosen
 * before; the theme's icon is then tried, and the style's picture is used when it has nothing to
 * draw. The choice is a flag shared by the lookup, the setter and the reset of the globals.
 */
#include "controls/Pictures.h"

#include "platform/system/Globals.h"

#include <QApplication>
#include <QDir>
#include <QStyle>

#include <array>

namespace qb {

namespace {

using namespace Qt::StringLiterals;

// One row of the table: the key is matched exactly, case included, and all strings are read as
// Latin-1.
struct PictureDesign {
    const char* key;
    const char* themeName;
    QStyle::StandardPixmap standIn;
};

// Toolbar keys first (in button order), then the common list.
constexpr std::array<PictureDesign, 21> kPictures{{
    {"Customers", "view-pim-contacts", QStyle::SP_DirHomeIcon},
    {"Suppliers", "view-bank", QStyle::SP_DriveNetIcon},
    {"Items", "package-x-generic", QStyle::SP_FileDialogDetailedView},
    {"Today", "go-jump-today", QStyle::SP_ArrowDown},
    {"POS", "view-financial-account-cash", QStyle::SP_DesktopIcon},
    {"WaitingList", "view-list-text", QStyle::SP_FileDialogListView},
    {"DatabaseSet", "server-database", QStyle::SP_DriveHDIcon},
    {"Clients", "im-user", QStyle::SP_DirLinkIcon},
    {"ActiveUsers", "system-users", QStyle::SP_FileDialogInfoView},
    {"ContractCash", "document-new", QStyle::SP_FileIcon},
    {"ContractAccount", "document-properties", QStyle::SP_FileDialogNewFolder},
    {"ContractEdit", "document-edit", QStyle::SP_FileLinkIcon},
    {"ContractsAllBranches", "network-workgroup", QStyle::SP_DirOpenIcon},
    {"Quotation", "view-calendar", QStyle::SP_FileDialogContentsView},
    {"Tallyway", "accessories-calculator", QStyle::SP_MessageBoxInformation},
    {"Search", "edit-find", QStyle::SP_FileDialogContentsView},
    {"Right", "go-next", QStyle::SP_ArrowRight},
    {"Left", "go-previous", QStyle::SP_ArrowLeft},
    // The column-header pictures of sorted lists.
    {"Up", "view-sort-descending", QStyle::SP_ArrowUp},
    {"Down", "view-sort-ascending", QStyle::SP_ArrowDown},
    // The arrears payments window's months.
    {"FolderFull", "folder-documents", QStyle::SP_DirOpenIcon},
}};

// Has no row in the table, so both the lookup and the key list treat it apart.
const QString kLogoKey = u"Logo"_s;

bool& themeChosen()
{
    static bool chosen = false;
    return chosen;
}

// Qt's own search path with the system's icon folder, as it stood before the program chose one.
const QStringList& defaultSearchPaths()
{
    // Worked out once, at the first call, and the same list from then on; the system folder is
    // added only when it exists and Qt does not list it already.
    static const QStringList paths = [] {
        QStringList found = QIcon::themeSearchPaths();
        const QString system = u"/usr/share/icons"_s;
        if (!found.contains(system) && QDir(system).exists())
            found.append(system);
        return found;
    }();
    return paths;
}

void ensureTheme()
{
    if (!themeChosen())
        SetPictureTheme(defaultSearchPaths(), u"breeze"_s);
}

// A test that pointed the theme elsewhere leaves the program's own for the next.
const globals::ResetRegistrar resetTheme([] {
    // While no theme was chosen Qt's settings are untouched, and there is nothing to put back.
    if (themeChosen())
        SetPictureTheme(defaultSearchPaths(), u"breeze"_s);
});

} // namespace

void SetPictureTheme(const QStringList& searchPaths, const QString& themeName)
{
    // Called for its side effect: it must record Qt's paths before they are replaced below, or a
    // later reset would take the replaced ones for the defaults.
    defaultSearchPaths();
    themeChosen() = true;
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}

QIcon Picture(const QString& key)
{
    if (key == kLogoKey)
        return ProgramIcon();
    for (const PictureDesign& design : kPictures) {
        if (key != QLatin1String(design.key))
            continue;
        ensureTheme();
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(design.themeName));
        // An icon that is not null may still offer no size, which would leave a button blank, so
        // both are asked.
        if (!themed.isNull() && !themed.availableSizes().isEmpty())
            return themed;
        return QApplication::style()->standardIcon(design.standIn);
    }
    return {};
}

QStringList PictureKeys()
{
    QStringList keys;
    for (const PictureDesign& design : kPictures)
        keys << QString::fromLatin1(design.key);
    keys << kLogoKey;
    return keys;
}

QIcon ProgramIcon() { return QIcon(u":/quellbay/quellbay.svg"_s); }

} // namespace qb
