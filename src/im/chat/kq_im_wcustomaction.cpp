/*
 * Builds one row from a fixed set of child widgets and lets the type decide which of them exist,
 * show or react. The row changes no list itself: a press on the text, a delete click or a finished
 * entry goes out as a signal with the full reply text. In the add row the field alternates between
 * read-only and editable: a press on it or on the icon opens it, and Return or loss of focus
 * submits the text and locks it again.
 */
#include "kq_im_wcustomaction.h"

#include "kq_common_functions.h"
#include "kq_common_lineedit.h"
#include "kq_im_wfastreplylist.h"

#include <QDebug>
#include <QEnterEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

KQ_IM_WCustomAction::KQ_IM_WCustomAction(QString text, int type, QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_text(std::move(text))
    , m_type(type)
{
    // Rows of a fast-reply list take the sheet the list carries: one parsed sheet instead of one
    // per row (a list of 500 replies otherwise costs some 80 MB).
    if (!qobject_cast<KQ_IM_WFastReplyList*>(parent))
        applyQssFile(QStringLiteral(":qss/wcustomaction.qss"), this);
    initUi();
}

KQ_IM_WCustomAction::KQ_IM_WCustomAction(int type, QWidget* parent)
    : KQ_IM_WCustomAction(QString(), type, parent)
{
}

KQ_IM_WCustomAction::~KQ_IM_WCustomAction() = default;

void KQ_IM_WCustomAction::initUi()
{
    setObjectName(QStringLiteral("KQ_IM_WCustomAction"));
    m_icon = new QPushButton(this);
    m_icon->setObjectName(QStringLiteral("m_icon"));
    // Disabled here, so a click does nothing; only the add row enables it again, where it opens
    // the field.
    m_icon->setEnabled(false);
    m_icon->setFocusPolicy(Qt::NoFocus);
    m_vSplit = new QLabel(this);
    m_vSplit->setObjectName(QStringLiteral("m_vSplit"));
    m_hSplit = new QLabel(this);
    m_hSplit->setObjectName(QStringLiteral("m_hSplit"));
    m_textLb = new QLabel(this);
    m_textLb->setObjectName(QStringLiteral("m_textLb"));
    // Replies are the user's own text.
    m_textLb->setTextFormat(Qt::PlainText);
    // Ignored horizontally, so a long reply cannot widen the row: the layout sets the label's
    // width and elideText fits the text to it.
    m_textLb->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A plain QLabel has no click signal, so eventFilter watches it for presses.
    m_textLb->installEventFilter(this);
    m_deletBtn = new QPushButton(this);
    m_deletBtn->setObjectName(QStringLiteral("m_deletBtn"));
    m_deletBtn->setFocusPolicy(Qt::NoFocus);
    // Only the add row has the field: a list of many own replies carries no hidden field per row.
    if (m_type == Add) {
        m_Editor = new KQ_COMMON_LineEdit(this);
        m_Editor->setObjectName(QStringLiteral("m_Editor"));
        m_Editor->setAttribute(Qt::WA_InputMethodEnabled, true);
        // Read-only until slotEnabelEditor opens it, so the field shows its placeholder but takes
        // no typing before that.
        m_Editor->setReadOnly(true);
        m_Editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_Editor->setMaxLength(100);
        m_Editor->setPlaceholderText(tr("添加自定义回复"));
        m_Editor->installEventFilter(this);
    }

    auto* iconLayout = new QHBoxLayout;
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(m_icon);
    auto* textLayout = new QHBoxLayout;
    textLayout->setContentsMargins(0, 1, 0, 1);
    textLayout->setSpacing(0);
    textLayout->addWidget(m_textLb);
    if (m_Editor)
        textLayout->addWidget(m_Editor);
    textLayout->addWidget(m_deletBtn);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addLayout(iconLayout);
    row->addWidget(m_vSplit);
    row->addWidget(m_hSplit);
    row->addLayout(textLayout);

    m_textLb->setText(m_text);
    switch (m_type) {
    // A preset row has no deletable flag, so its delete button stays hidden even under the mouse.
    case Preset:
        m_hSplit->hide();
        break;
    case Add:
        m_icon->setEnabled(true);
        m_hSplit->hide();
        m_textLb->hide();
        break;
    case Own:
        m_deletable = true;
        m_hSplit->hide();
        break;
    default:
        break;
    }
    // Hidden in each type at first; enterEvent shows it later where m_deletable is set.
    m_deletBtn->hide();

    connect(m_deletBtn, &QPushButton::clicked, this, &KQ_IM_WCustomAction::slotDeleteAction);
    connect(m_icon, &QPushButton::clicked, this, &KQ_IM_WCustomAction::slotEnabelEditor);
    // These connections exist only with the field. On Return, QLineEdit emits returnPressed before
    // editingFinished, so slotAddAction runs first and slotEditFinished then finds the field
    // empty.
    if (m_Editor) {
        connect(m_Editor, &QLineEdit::returnPressed, this, &KQ_IM_WCustomAction::slotAddAction);
        connect(m_Editor, &QLineEdit::editingFinished, this, &KQ_IM_WCustomAction::slotEditFinished);
    }
}

void KQ_IM_WCustomAction::enterEvent(QEnterEvent* event)
{
    if (m_deletable)
        m_deletBtn->show();
    KQ_Common_QssWidget::enterEvent(event);
}

void KQ_IM_WCustomAction::leaveEvent(QEvent* event)
{
    if (m_deletable)
        m_deletBtn->hide();
    KQ_Common_QssWidget::leaveEvent(event);
}

void KQ_IM_WCustomAction::elideText()
{
    // The width is measured with this fixed 14 px font, not the label's own, so a different font
    // in the style sheet would make the cut fall in the wrong place.
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(14);
    const QString elided = QFontMetrics(font).elidedText(m_text, Qt::ElideRight, m_textLb->width());
    // Only the label gets the shortened text. m_text stays whole, so each resize elides from the
    // full reply and the signals carry it uncut.
    m_textLb->setText(elided);
    if (elided != m_text)
        m_textLb->setToolTip(htmlToolTip(m_text));
}

void KQ_IM_WCustomAction::resizeEvent(QResizeEvent* event)
{
    KQ_Common_QssWidget::resizeEvent(event);
    elideText();
}

bool KQ_IM_WCustomAction::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The read-only test limits this to the opening press; once the field is editable, presses
        // only place the cursor or select as usual.
        if (m_Editor && watched == m_Editor && m_Editor->isReadOnly())
            slotEnabelEditor();
        else if (watched == m_textLb)
            emit sigItemPressed(m_text);
    }
    return KQ_Common_QssWidget::eventFilter(watched, event);
}

void KQ_IM_WCustomAction::slotEnabelEditor()
{
    if (!m_Editor)
        return;
    m_Editor->setFocus(Qt::OtherFocusReason);
    // Typing is possible from here until slotAddAction or slotEditFinished sets read-only again.
    m_Editor->setReadOnly(false);
    // Asks for the on-screen keyboard explicitly, since setting the focus from code need not bring
    // it up.
    QEvent request(QEvent::RequestSoftwareInputPanel);
    QGuiApplication::sendEvent(m_Editor, &request);
    qDebug() << "KQ_IM_WCustomAction::slotEnabelEditor" << "set m_Editor focus";
}

void KQ_IM_WCustomAction::slotAddAction()
{
    if (!m_Editor)
        return;
    qDebug() << "KQ_IM_WCustomAction::slotAddAction" << "finished";
    const QString text = m_Editor->text();
    // An empty entry sends nothing and leaves the field editable at this point. Text of blanks
    // only is not empty and is sent.
    if (text.isEmpty())
        return;
    emit sigAddAction(text);
    // Cleared after the signal so that the editingFinished which follows Return does not send the
    // same reply a second time.
    m_Editor->clear();
    m_Editor->setReadOnly(true);
}

void KQ_IM_WCustomAction::slotEditFinished()
{
    if (!m_Editor)
        return;
    qDebug() << "KQ_IM_WCustomAction::slotEditFinished" << "finished";
    m_Editor->clearFocus();
    m_Editor->setReadOnly(true);
    // Read only after clearFocus, because losing the focus can emit editingFinished again and run
    // this slot nested. If that run has already sent and cleared the text, this one sees an empty
    // field and stops.
    const QString text = m_Editor->text();
    if (text.isEmpty())
        return;
    emit sigAddAction(text);
    m_Editor->clear();
}

void KQ_IM_WCustomAction::slotDeleteAction()
{
    // Only announces the wish with the full text, not the elided one; the row itself stays until a
    // receiver removes it.
    emit sigDeleteAction(m_text);
}
