#include "platform/ui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace qb::ui {

namespace {

// The style the platform chose for the application before ours.
QStyle* platformStyle()
{
    QStyle* current = QApplication::style();
    return current ? QStyleFactory::create(current->name()) : nullptr;
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(platformStyle()) {}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Only Fusion draws its thumb lighter than its track; another style is left as it draws.
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider) || bar->minimum >= bar->maximum ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider track(*bar);
    track.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &track, painter, widget);

    const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    if (thumb.isEmpty())
        return;
    // The option's palette is already the disabled one for a disabled bar.
    const bool onThumb = (bar->state & State_Enabled) && (bar->activeSubControls & SC_ScrollBarSlider);
    QColor fill = bar->palette.color(QPalette::Mid);
    if (onThumb && (bar->state & State_Sunken))
        fill = bar->palette.color(QPalette::Dark).darker(120);
    else if (onThumb && (bar->state & State_MouseOver))
        fill = bar->palette.color(QPalette::Dark);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(bar->palette.color(QPalette::Dark));
    painter->setBrush(fill);
    // Inside the track's edge, so that the thumb reads as lying in it.
    const bool vertical = bar->orientation == Qt::Vertical;
    painter->drawRect(thumb.adjusted(vertical ? 2 : 0, vertical ? 0 : 2, vertical ? -3 : -1, vertical ? -1 : -3));
    painter->restore();
}

void installProgramStyle()
{
    if (qobject_cast<ProgramStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new ProgramStyle);
}

} // namespace qb::ui
