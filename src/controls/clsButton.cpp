/*
 * Each setter stores its value and then reports the item's index to the parent grid, if there is
 * one; an unchanged value is reported too.
 */
#include "controls/clsButton.h"

#include "controls/IButtonEvents.h"

namespace qb {

void clsButton::changed()
{
    // Runs after the value is stored, so a grid that reads the item back gets the new look.
    if (m_parent)
        m_parent->ItemChanged(m_index);
}

void clsButton::setCaption(const QString& v)
{
    m_caption = v;
    changed();
}

void clsButton::setTooltip(const QString& v)
{
    m_tooltip = v;
    changed();
}

void clsButton::setBackColor(std::int32_t v)
{
    m_backColor = v;
    changed();
}

void clsButton::setForeColor(std::int32_t v)
{
    m_foreColor = v;
    changed();
}

void clsButton::setFontName(const QString& v)
{
    m_fontName = v;
    changed();
}

void clsButton::setFontsize(std::int16_t v)
{
    m_fontsize = v;
    changed();
}

void clsButton::setFontBold(bool v)
{
    m_fontBold = v;
    changed();
}

void clsButton::setEnabled(bool v)
{
    m_enabled = v;
    changed();
}

void clsButton::setVisible(bool v)
{
    m_visible = v;
    changed();
}

} // namespace qb
