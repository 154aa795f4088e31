// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/View_Audio_Wave.h"

#include "tools/Time_Text.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Left and lower edges belong to the square, right and upper edges do not.
bool Lies_In(const QRectF& square, const QPointF& p)
{
    // A handle 20 wide centred on 100 takes x from 90 up to but not including 110. Both arguments
    // must use the same origin; the callers pass points measured from the lower left.
    return p.x() >= square.left() && p.x() < square.left() + square.width() && p.y() >= square.top()
        && p.y() < square.top() + square.height();
}

// The view as a screen reader sees it: a slider along the track whose value is the play
// position in seconds, described by the position and the selection.
class Accessible_Wave : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit Accessible_Wave(View_Audio_Wave* view)
        : QAccessibleWidget(view, QAccessible::Slider)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return View().Position_Text();
        if (kind == QAccessible::Description)
            return View().Place_Text();
        return QAccessibleWidget::text(kind);
    }

    // Hands out the value interface, without which assistive tools could not read or set the
    // position. The cast comes before the conversion to void*, because this second base lies at
    // another address than the object's start.
    void* interface_cast(QAccessible::InterfaceType kind) override
    {
        if (kind == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(kind);
    }

    QVariant currentValue() const override { return double(View().Place().Play_Position_Seconds()); }
    QVariant minimumValue() const override { return 0.0; }
    QVariant maximumValue() const override { return View().Place().Length_Seconds(); }
    // A step is a second, as the arrow keys move the position.
    QVariant minimumStepSize() const override { return 1.0; }

    // The position lands on the nearest sample, as a click there would put it.
    void setCurrentValue(const QVariant& value) override
    {
        Track_Place& place = View().Place();
        // Without a track there is nothing to move, and the length is a divisor below.
        if (!View().Shows_Audio() || place.Length_Seconds() <= 0)
            return;
        // Values off the track go to its ends: 12 on a track of 10 seconds gives 1.0, the end.
        const double share = std::clamp(value.toDouble() / place.Length_Seconds(), 0.0, 1.0);
        place.Set_Play_Position_Seconds(float(place.Seconds_Of_Sample(place.Sample_At_Share(share))), true);
    }

private:
    // The cast holds because Accessible_Wave_For makes this object only for that class.
    View_Audio_Wave& View() const { return *static_cast<View_Audio_Wave*>(widget()); }
};

// Qt asks with a class name and the object; a null answer leaves other widgets to Qt's other
// factories.
QAccessibleInterface* Accessible_Wave_For(const QString& className, QObject* object)
{
    if (className == QLatin1String("View_Audio_Wave") && object && object->isWidgetType())
        return new Accessible_Wave(static_cast<View_Audio_Wave*>(object));
    return nullptr;
}

}  // namespace

// Only a reference to m_Own_Place is passed on here; the object itself is built before the other
// constructor's body runs Set_Up.
View_Audio_Wave::View_Audio_Wave(QWidget* parent)
    : View_Audio_Wave(m_Own_Place, parent)
{
}

View_Audio_Wave::View_Audio_Wave(qint64 lengthSamples, int rate, QWidget* parent)
    : QWidget(parent)
    , m_Own_Place(lengthSamples, rate)
    , m_Place(m_Own_Place)
{
    Set_Up();
}

// The place stays the caller's and must outlive the view; m_Own_Place is not used then.
View_Audio_Wave::View_Audio_Wave(Track_Place& place, QWidget* parent)
    : QWidget(parent)
    , m_Place(place)
{
    Set_Up();
}

void View_Audio_Wave::Set_Up()
{
    // The static makes the installation happen once for the whole program, however many views are
    // made.
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(Accessible_Wave_For);
        return true;
    }();
    // The view repaints whenever the place moves, whoever moved it, so the mouse handlers need no
    // update of their own.
    connect(&m_Place, &Track_Place::Moved, this, qOverload<>(&QWidget::update));
    connect(&m_Place, &Track_Place::Moved, this, &View_Audio_Wave::Announce_Place);
    setObjectName(QStringLiteral("viewAudioPlot"));
    setAccessibleName(tr("Waveform"));
    setFocusPolicy(Qt::StrongFocus);
    // Promises that painting covers the whole widget, as Qt no longer clears it first. Paint keeps
    // this by filling everything with black before any return.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void View_Audio_Wave::Show_Source_Name(const QString& name)
{
    setAccessibleName(name.isEmpty() ? tr("Waveform") : tr("Waveform, %1").arg(name));
}

QString View_Audio_Wave::Position_Text() const
{
    if (!m_Audio_Loaded)
        return tr("No track is loaded.");
    return tr("Position: %1").arg(Clock_Text(m_Place.Play_Position_Seconds()));
}

QString View_Audio_Wave::Place_Text() const
{
    if (!m_Audio_Loaded)
        return Position_Text();
    // While a handle is being dragged the start may lie after the end, so the two are ordered for
    // the text.
    const double from = m_Place.Seconds_Of_Sample(std::min(m_Place.Selection_Start_Sample(), m_Place.Selection_End_Sample()));
    const double to = m_Place.Seconds_Of_Sample(std::max(m_Place.Selection_Start_Sample(), m_Place.Selection_End_Sample()));
    if (m_Place.Selection_Is_Empty())
        return tr("%1, nothing selected").arg(Position_Text());
    return tr("%1, selection: %2 to %3 (%4)")
        .arg(Position_Text(), Clock_Text(from), Clock_Text(to), Clock_Text(to - from));
}

// Tells assistive tools about a change only when the text they would read differs, so moves too
// small to alter the shown time stay silent.
void View_Audio_Wave::Announce_Place()
{
    if (!QAccessible::isActive())
        return;
    const QString position = Position_Text();
    const QString place = Place_Text();
    // The exchange stores the new text and gives back the one announced before in a single step.
    if (position != std::exchange(m_Announced_Position, position)) {
        QAccessibleValueChangeEvent moved(this, double(m_Place.Play_Position_Seconds()));
        QAccessible::updateAccessibility(&moved);
    }
    if (place != std::exchange(m_Announced_Place, place)) {
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

void View_Audio_Wave::Show_Loaded(bool loaded)
{
    // Set before the announcement, whose texts depend on it.
    m_Audio_Loaded = loaded;
    Announce_Place();
    update();
}

void View_Audio_Wave::Set_Backdrop(std::function<void(QPainter&)> paint)
{
    m_Backdrop = std::move(paint);
    update();
}

void View_Audio_Wave::Show_Recording(bool recording)
{
    m_Recording = recording;
    update();
}

// Flips the vertical axis, since the handles are kept with y counted upwards: in a view 200 high,
// y 30 becomes 170.
QPointF View_Audio_Wave::Lower_Left_Point(const QPointF& widgetPoint) const
{
    return {widgetPoint.x(), height() - widgetPoint.y()};
}

// The way back for drawing. The rectangle's own height is taken off too, because its corner moves
// from lower left to upper left: y 150 and height 20 in a view 200 high give y 30.
QRectF View_Audio_Wave::Top_Left_Rect(const QRectF& r) const
{
    return {r.x(), height() - r.y() - r.height(), r.width(), r.height()};
}

void View_Audio_Wave::paintEvent(QPaintEvent*)
{
    Paint();
    // Sent after Paint has returned and its painter is gone, so a receiver does not meet a painter
    // still active on the view.
    emit Drawn();
}

void View_Audio_Wave::Paint()
{
    QPainter painter(this);
    const double H = height();
    painter.fillRect(rect(), Qt::black);
    // During a recording the view stays plain black, without selection or position.
    if (m_Recording)
        return;
    if (!m_Audio_Loaded) {
        QFont font(QStringLiteral("Verdana"));
        font.setPixelSize(24);
        painter.setFont(font);
        painter.setPen(QColor(255, 0, 0));
        // The given corner is the lower-left of the text box, so the baseline sits a descent above it.
        const QPointF lowerLeft(std::trunc(width() / 20.0), H - std::trunc(H / 6.0));
        painter.drawText(lowerLeft - QPointF(0, QFontMetricsF(font).descent()), tr("No Audio Loaded"));
        return;
    }
    // Taken at the first drawing that has none. The mouse handlers divide by this same width, so a
    // click finds the sample drawn under it.
    if (m_Plot_Width == 0)
        m_Plot_Width = float(width());
    const float W = m_Plot_Width;
    // A percentage of the width: 25 percent of 800 pixels is 200.
    const float xs = float(m_Place.Selection_Start_Percent() * W / 100);
    const float xe = float(m_Place.Selection_End_Percent() * W / 100);
    // Drawn before the selection and the position so that both lie on top of it.
    if (m_Backdrop)
        m_Backdrop(painter);
    // Over a backdrop the band is translucent, or it would hide the picture beneath it.
    const QColor band = m_Backdrop ? QColor(255, 255, 255, 90) : QColor(Qt::white);
    // Start and end may be crossed during a drag, so the left edge is the lesser one and the width
    // is taken without sign.
    painter.fillRect(QRectF(std::min(xs, xe), 0, std::fabs(xe - xs), H), band);

    // Kept for mousePressEvent, which can grab only what was last drawn. They are centred halfway
    // up, so flipping the axis leaves them in place.
    m_Selection_Start_Handle = QRectF(xs - 10, H / 2 - 10, 20, 20);
    m_Selection_End_Handle = QRectF(xe - 10, H / 2 - 10, 20, 20);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(Top_Left_Rect(m_Selection_Start_Handle));
    painter.drawEllipse(Top_Left_Rect(m_Selection_End_Handle));

    // A track of no length has no position to draw, and the length is a divisor.
    if (m_Place.Length_Seconds() > 0) {
        const float xp = (m_Place.Play_Position_Seconds() * 100 / m_Place.Length_Seconds()) * W / 100;
        // With y counted upwards, -10 puts this circle on the view's lower edge and H - 10 the
        // next one on the upper edge; half of each is cut off.
        m_Position_Top_Handle = QRectF(xp - 10, -10, 20, 20);
        m_Position_Bottom_Handle = QRectF(xp - 10, H - 10, 20, 20);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(Top_Left_Rect(m_Position_Top_Handle));
        painter.drawEllipse(Top_Left_Rect(m_Position_Bottom_Handle));
        // Without smoothing the position line keeps sharp edges.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(xp - 1, 0, 2, H), QColor(255, 0, 0));
    }
}

void View_Audio_Wave::mousePressEvent(QMouseEvent* event)
{
    if (!m_Audio_Loaded || event->button() != Qt::LeftButton)
        return;
    const QPointF p = Lower_Left_Point(event->position());
    // The start is tried first, so where both handles overlap, as with an empty selection, it is
    // the one grabbed.
    if (Lies_In(m_Selection_Start_Handle, p)) {
        m_Dragging_Start = true;
        return;
    }
    if (Lies_In(m_Selection_End_Handle, p)) {
        m_Dragging_End = true;
        return;
    }
    // Until the first drawing there is no width to turn the column into a time.
    if (m_Plot_Width == 0)
        return;
    // The position lands on the sample nearest to the column.
    m_Place.Set_Play_Position_Seconds(float(m_Place.Seconds_Of_Sample(m_Place.Sample_At_Share(p.x() / m_Plot_Width))));
    emit Mouse_Changed();
}

void View_Audio_Wave::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_Audio_Loaded || !(event->buttons() & Qt::LeftButton) || m_Plot_Width == 0)
        return;
    // A drag that did not begin on a handle changes nothing; the press has already set the
    // position.
    if (!m_Dragging_Start && !m_Dragging_End)
        return;
    // A handle dragged beyond an edge stays on the track's end there.
    const qint64 sample = m_Place.Sample_At_Share(event->position().x() / m_Plot_Width);
    // The dragged end may pass the other one here; mouseReleaseEvent puts them in order.
    if (m_Dragging_Start)
        m_Place.Set_Selection_Start_Sample(sample);
    if (m_Dragging_End)
        m_Place.Set_Selection_End_Sample(sample);
    emit Mouse_Changed();
}

void View_Audio_Wave::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_Audio_Loaded || event->button() != Qt::LeftButton)
        return;
    // Noted before the flags are cleared, as the signal below depends on it.
    const bool dragged = m_Dragging_Start || m_Dragging_End;
    m_Dragging_Start = false;
    m_Dragging_End = false;
    // A start at 500 and an end at 200 become 200 and 500, so after a release the start is never
    // the later one.
    const bool swapped = m_Place.Selection_Start_Sample() > m_Place.Selection_End_Sample();
    if (swapped)
        m_Place.Select_Samples(m_Place.Selection_End_Sample(), m_Place.Selection_Start_Sample());
    // A plain click was already announced on the press and is not announced twice.
    if (dragged || swapped)
        emit Mouse_Changed();
}

void View_Audio_Wave::wheelEvent(QWheelEvent* event)
{
    // The plain wheel goes on to the scroll area, as it always has.
    if (!(event->modifiers() & Qt::ControlModifier))
        return QWidget::wheelEvent(event);
    // A notch is 15 degrees; a touchpad's finer turns add up to one.
    constexpr int Notch = 120;
    // Turns are saved up until they make a notch: three of 50 add up to 150, giving one step and a
    // rest of 30. The division cuts towards zero, so -130 gives one step back and a rest of -10.
    m_Wheel_Rest += event->angleDelta().y();
    const int steps = m_Wheel_Rest / Notch;
    m_Wheel_Rest -= steps * Notch;
    if (steps != 0)
        emit Vertical_Zoom_Asked(steps);
    // Accepted even when no step was reached, so that the scroll area does not scroll during a
    // zoom.
    event->accept();
}
