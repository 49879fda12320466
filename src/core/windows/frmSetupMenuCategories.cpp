/*
 * Fits menu categories into the shared code-setup window: the traits turn a category into grid
 * cells and say why one may not be deleted, and the constructor hands the base its names, column
 * widths and headings.
 */
#include "core/windows/frmSetupMenuCategories.h"

#include "core/clsCaptions.h"
#include "platform/system/Globals.h"
#include "platform/ui/SymbolGlyphs.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] {
    modalHook<frmSetupMenuCategories>() = nullptr;
    modalHook<frmAddMenuCategory>() = nullptr;
});

} // namespace

QStringList CodeSetupTraits<collMenuCategories>::Cells(const clsMenuCategory& c)
{
    // The third cell holds the Marlett letter a, which that font draws as a tick; a category that
    // is no extra leaves it empty.
    return {c.Code(), c.Description(), c.IsExtra() ? symbolGlyph(u"Marlett"_s, u'a') : QString()};
}

std::optional<DeleteRefusal> CodeSetupTraits<collMenuCategories>::RefusalToDelete(const clsMenuCategory& c)
{
    if (!c.MenuCategoryLinkedToRate())
        return std::nullopt;
    // The message uses the business's own word for a charge and falls back to Rate while no
    // captions are loaded.
    const QString rate = Captions() ? Captions()->RateCaption() : u"Rate"_s;
    return DeleteRefusal{u"The selected Menu Category cannot be deleted because it is already linked \r\nto a "_s +
                             rate.toLower() + u'.',
                         u"Delete Cannnot Continue"_s};
}

frmSetupMenuCategories::frmSetupMenuCategories(QWidget* parent)
    : CodeSetupWindow(parent, {u"frmSetupMenuCategories"_s, u"Menu Category Setup"_s, u"cfgMenuCategories"_s, 6600,
                               {1000, 4800, 500}, {u"Code"_s, u"Description"_s, u"Extra"_s}, true})
{
}

void ShowSetupMenuCategories(QWidget* parent)
{
    frmSetupMenuCategories window(parent);
    showModal(window);
}

} // namespace qb
