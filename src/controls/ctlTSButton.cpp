/*
 * Wraps a checkable QPushButton as a command button that comes back up after each press, with a
 * look that can be loaded from and saved to a property map. The inner button's toggled signal
 * leads to chkTSButton_Click, which unchecks it and emits Click. Colours, caption and picture are
 * kept in members and pushed to the inner button, while font and enabled state live in the inner
 * button alone. The constructor reads an empty map, so a new button starts from the fallbacks in
 * ReadProperties.
 */
#include "controls/ctlTSButton.h"

#include "platform/ui/SymbolGlyphs.h"
#include "platform/ui/widgets/VbColour.h"

#include <QPushButton>
#include <QResizeEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The value stored under a name, whatever the case of the name.
QVariant stored(const QVariantMap& bag, const QString& name, const QVariant& fallback)
{
    // QMap looks keys up by exact case, hence the scan. If two keys differ only in case, the first
    // in key order wins.
    for (auto it = bag.begin(); it != bag.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return fallback;
}

} // namespace

ctlTSButton::ctlTSButton(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ctlTSButton"_s);
    chkTSButton = new QPushButton(u"CommandButton"_s, this);
    chkTSButton->setObjectName(u"chkTSButton"_s);
    // Without this the button would never send toggled, on which Click depends.
    chkTSButton->setCheckable(true);
    chkTSButton->setAutoDefault(false);
    chkTSButton->setFocusPolicy(Qt::NoFocus);
    chkTSButton->move(0, 0);
    connect(chkTSButton, &QPushButton::toggled, this, [this] { chkTSButton_Click(); });
    ReadProperties({});
}

void ctlTSButton::chkTSButton_Click()
{
    // The press shows while the button is held; once released it must never stay down.
    if (!chkTSButton->isChecked())
        return;
    // Unchecking sends toggled again; that nested call returns at the test above, so one press
    // gives one Click. It comes before the signal so that the button is already up while the
    // host's handler runs.
    chkTSButton->setChecked(false);
    Q_EMIT Click();
}

void ctlTSButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the inner button, so it has to follow the size by hand.
    chkTSButton->setGeometry(0, 0, width(), height());
}

void ctlTSButton::applyLook()
{
    const QString back = vbColourToQColor(m_backColor).name();
    const QString fore = vbColourToQColor(m_foreColor).name();
    // darker(130) divides the brightness by 1.3: a grey of 195 becomes 150.
    const QString pressed = vbColourToQColor(m_backColor).darker(130).name();
    chkTSButton->setStyleSheet(
        u"QPushButton { background-color: %1; color: %2; border: 2px outset %1; }"
        u"QPushButton:pressed, QPushButton:checked { background-color: %3; border-style: inset; }"
        u"QPushButton:disabled { color: gray; }"_s.arg(back, fore, pressed));
}

// The shown text depends on the font family, so it is always made from the untouched m_caption,
// and setFontName has to call this again.
void ctlTSButton::applyCaption() { chkTSButton->setText(symbolText(chkTSButton->font().family(), m_caption)); }

void ctlTSButton::setBackColor(std::int32_t colour)
{
    m_backColor = colour;
    applyLook();
}

void ctlTSButton::setForeColor(std::int32_t colour)
{
    m_foreColor = colour;
    applyLook();
}

void ctlTSButton::setCaption(const QString& caption)
{
    m_caption = caption;
    applyCaption();
}

// Also false while a parent widget is disabled, whatever was set here.
bool ctlTSButton::Enabled() const { return chkTSButton->isEnabled(); }
void ctlTSButton::setEnabled(bool enabled) { chkTSButton->setEnabled(enabled); }

bool ctlTSButton::FontBold() const { return chkTSButton->font().bold(); }

void ctlTSButton::setFontBold(bool bold)
{
    QFont f = chkTSButton->font();
    f.setBold(bold);
    chkTSButton->setFont(f);
}

QString ctlTSButton::FontName() const { return chkTSButton->font().family(); }

void ctlTSButton::setFontName(const QString& name)
{
    QFont f = chkTSButton->font();
    f.setFamily(name);
    chkTSButton->setFont(f);
    applyCaption();
}

std::int16_t ctlTSButton::Fontsize() const
{
    // Halves round to the even number in the default rounding mode: 8.25 and 8.5 give 8, 9.5 gives
    // 10.
    return static_cast<std::int16_t>(std::nearbyint(chkTSButton->font().pointSizeF()));
}

void ctlTSButton::setFontsize(float points)
{
    if (points <= 0)
        return;
    QFont f = chkTSButton->font();
    f.setPointSizeF(points);
    chkTSButton->setFont(f);
}

void ctlTSButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    chkTSButton->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    // Without this Qt would scale a larger picture down to the style's icon size.
    if (!picture.isNull())
        chkTSButton->setIconSize(picture.size());
}

void ctlTSButton::ReadProperties(const QVariantMap& bag)
{
    // The colour travels as a 64-bit number because 0x8000000F is 2147483663, too large for a
    // signed 32-bit one; the cast wraps it to -2147483633. A key that is absent resets its
    // property to the fallback.
    setBackColor(static_cast<std::int32_t>(stored(bag, u"BackColor"_s, static_cast<qint64>(0x8000000F)).toLongLong()));
    setCaption(stored(bag, u"Caption"_s, QString()).toString());
    setFontBold(stored(bag, u"FontBold"_s, false).toBool());
    setFontName(stored(bag, u"FontName"_s, u"MS Sans Serif"_s).toString());
    setFontsize(stored(bag, u"FontSize"_s, 8.0f).toFloat());
    setForeColor(static_cast<std::int32_t>(stored(bag, u"ForeColor"_s, static_cast<qint64>(0x80000012)).toLongLong()));
    setPicture(stored(bag, u"Picture"_s, QPixmap()).value<QPixmap>());
}

QVariantMap ctlTSButton::WriteProperties() const
{
    // Going through uint32 first saves the colour as a positive number, as ReadProperties has it
    // in its fallbacks. The font size is saved unrounded, so 8.25 survives although Fontsize
    // reports 8.
    return {{u"BackColor"_s, static_cast<qint64>(static_cast<std::uint32_t>(m_backColor))},
            {u"Caption"_s, m_caption},
            {u"FontBold"_s, FontBold()},
            {u"FontName"_s, FontName()},
            {u"FontSize"_s, static_cast<float>(chkTSButton->font().pointSizeF())},
            {u"ForeColor"_s, static_cast<qint64>(static_cast<std::uint32_t>(m_foreColor))},
            {u"Picture"_s, m_picture}};
}

} // namespace qb
