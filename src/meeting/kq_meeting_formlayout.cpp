/*
 * Builds the labels, rows and fields from which the meeting forms are put together, so that their
 * spacing and object names agree. Row layouts are created without a parent and pass to the layout
 * they are added to. formLabel() marks its labels with a property, and formCaptions() later finds
 * them by it. attachTitleBar() connects a title bar's signals to the window it controls.
 */
#include "kq_meeting_formlayout.h"

#include "kq_common_wspacer.h"
#include "kq_meeting_wcreatetitlebar.h"
#include "xs_meeting.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const kCaption = "formCaption";

} // namespace

QLabel* formLabel(const QString& text, const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Values and separator lines are QLabels too; this dynamic property is what tells a caption
    // from them.
    label->setProperty(kCaption, true);
    return label;
}

QList<QLabel*> formCaptions(QWidget* window)
{
    QList<QLabel*> captions;
    // The search covers the whole widget tree below the window, so it finds captions only once
    // they are parented there; ones added later need another call.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->property(kCaption).toBool())
            captions << label;
    return captions;
}

QLabel* formValue(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    // QLabel's default is to detect rich text: a subject "<b>x</b>" would show as a bold x instead
    // of as it was written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* formLine(const char* objectName, QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QLatin1String(objectName));
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}

KQ_Common_WSpacer* formSpacer(const char* objectName, QWidget* parent)
{
    auto* spacer = new KQ_Common_WSpacer(parent);
    spacer->setObjectName(QLatin1String(objectName));
    spacer->setFocusPolicy(Qt::NoFocus);
    return spacer;
}

QHBoxLayout* formRow()
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Inside another layout, a row with an alignment keeps to its size hint instead of filling the
    // width; formFramed() clears the alignment for that reason.
    layout->setAlignment(Qt::AlignLeft);
    return layout;
}

QHBoxLayout* formRow(QWidget* label, int gap, QWidget* value)
{
    QHBoxLayout* layout = formRow();
    layout->addWidget(label);
    layout->addSpacing(gap);
    if (value)
        layout->addWidget(value);
    return layout;
}

QHBoxLayout* formCloseRow(QWidget* close)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 4, 4, 0);
    row->addStretch(1);
    row->addWidget(close);
    return row;
}

QHBoxLayout* formFramed(QWidget* w, int side)
{
    QHBoxLayout* layout = formRow();
    // Across the window between the margins: a separator line is as wide as the form.
    layout->setAlignment(Qt::Alignment());
    layout->setContentsMargins(side, 0, side, 0);
    layout->addWidget(w);
    return layout;
}

QLineEdit* formDateField(QWidget* parent, QPushButton** calendarButton)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("m_dateEdit"));
    field->setReadOnly(true);
    // The button lies over the field's right end, so the date text stops 30 pixels before the edge
    // and does not run under it.
    field->setTextMargins(0, 0, 30, 0);
    auto* button = new QPushButton(field);
    button->setObjectName(QStringLiteral("m_showCalendar"));
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    auto* inside = new QHBoxLayout(field);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->setSpacing(0);
    // The stretch takes the spare width and holds the button at the right end however wide the
    // field becomes.
    inside->addStretch();
    inside->addWidget(button);
    *calendarButton = button;
    return field;
}

void formMediaChoices(QWidget* parent, QRadioButton** audio, QRadioButton** video)
{
    *audio = new QRadioButton(formMediaName(false), parent);
    (*audio)->setObjectName(QStringLiteral("m_audioType"));
    (*audio)->setChecked(true);
    (*audio)->setFocusPolicy(Qt::NoFocus);
    *video = new QRadioButton(formMediaName(true), parent);
    (*video)->setObjectName(QStringLiteral("m_videoType"));
    (*video)->setFocusPolicy(Qt::NoFocus);
}

QList<int> formOfferedMedia(QRadioButton* audio, QRadioButton* video)
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    // Without a service both choices keep the enabled state they had.
    if (!service)
        return {};
    const QList<int> offered = service->getMediaTypes();
    audio->setEnabled(offered.contains(0));
    // Either video type is enough: {0, 2} enables both choices, {0} only voice. Which one is
    // checked does not change here.
    video->setEnabled(offered.contains(1) || offered.contains(2));
    return offered;
}

QString formMediaName(bool video)
{
    return video ? QCoreApplication::translate("KQ_Meeting", "视频会议") : QCoreApplication::translate("KQ_Meeting", "语音会议");
}

// Appends at the end of the layout, so the form's upper rows must be in it already. The list is
// inset by 40, twice the margin of the two lines; parent is used for those lines only.
void formAddParticipants(QVBoxLayout* layout, QLayout* header, QWidget* list, QWidget* parent)
{
    layout->addLayout(formFramed(formLine("m_dateSegmentation", parent), kFormSide));
    layout->addSpacing(12);
    layout->addLayout(header);
    layout->addSpacing(7);
    layout->addLayout(formFramed(list, 40));
    layout->addSpacing(10);
    layout->addLayout(formFramed(formLine("m_bottomSegmentation", parent), kFormSide));
    layout->addSpacing(5);
}

void attachTitleBar(KQ_Meeting_WCreateTitleBar* bar, KQ_Common_QssWidget* window)
{
    QObject::connect(bar, &KQ_Meeting_WCreateTitleBar::sigShowMin, window, &QWidget::showMinimized);
    QObject::connect(bar, &KQ_Meeting_WCreateTitleBar::sigMove, window, &KQ_Common_QssWidget::slotMove);
    // Connected by name, so slotClose() is looked up at run time in the window's actual class. A
    // renamed or undeclared slot still compiles and shows up only as a run-time warning.
    QObject::connect(bar, SIGNAL(sigClose()), window, SLOT(slotClose()));
}
