/*
 * Gives a settings page its account label, its avatar picture with edit button and its signature
 * field, and keeps them in step with the settings model. A page has to call makeCommonWidgets
 * first, because the other helpers and resizeEvent use the widgets it creates; avatarBox then
 * supplies the layout, and loadCommon fills in the values and connects the signals. The signature
 * goes to the model when its field loses the focus, the avatar through the separate editor window,
 * and both come back through the model's change signals.
 */
#include "kq_setting_wpersonalbase.h"

#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_widgetgeometry.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"
#include "kq_setting_wpotoedit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

KQ_Setting_WPersonalBase::KQ_Setting_WPersonalBase(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
}

// An editor that was closed and deleted earlier has left the QPointer null, and deleting null does
// nothing.
KQ_Setting_WPersonalBase::~KQ_Setting_WPersonalBase()
{
    // The editor is a window of its own; it goes with the page.
    delete m_avatarEditor.data();
}

KQ_Setting_WPotoEdit* KQ_Setting_WPersonalBase::avatarEditor() const
{
    return m_avatarEditor.data();
}

// Empty until the first resizeEvent has elided the number.
QString KQ_Setting_WPersonalBase::elidedAccount() const
{
    return m_elidedAccount;
}

void KQ_Setting_WPersonalBase::makeCommonWidgets()
{
    // Cleared first so that no values of an earlier record remain when there is no contact
    // service.
    m_ownRecord.clear();
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getMyContactData(m_ownRecord);
    KQ_Common_Icon icon;
    m_defaultAvatar = QPixmap(KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(m_ownRecord.uri), 3));

    m_accountLabel = new QLabel(this);
    m_accountLabel->setProperty("type", QStringLiteral("basictext"));
    m_accountLabel->setTextFormat(Qt::PlainText);
    m_avatarShow = newLabel(this, "m_labelAvatarShow");
    m_avatarShow->setScaledContents(true);
    // The button is a child of the avatar label, which lets avatarBox lay it over the picture.
    m_avatarEdit = newButton(m_avatarShow, "m_btnAvatarEdit");
    m_signatureEdit = new QTextEdit(this);
    m_signatureEdit->setObjectName(QStringLiteral("m_signatureEdit"));
    // Pasted text loses its formatting here, since only plain text is stored.
    m_signatureEdit->setAcceptRichText(false);
    connect(m_avatarEdit, &QPushButton::clicked, this, &KQ_Setting_WPersonalBase::slotAvatarEditor);
    m_signatureEdit->installEventFilter(this);
}

QLayout* KQ_Setting_WPersonalBase::avatarBox()
{
    auto* over = new QHBoxLayout(m_avatarShow);
    over->setContentsMargins(0, 0, 0, 0);
    over->addWidget(m_avatarEdit, 0, Qt::AlignRight | Qt::AlignBottom);
    auto* box = new QVBoxLayout;
    box->setContentsMargins(62, 7, 33, 12);
    box->addWidget(m_avatarShow);
    return box;
}

int KQ_Setting_WPersonalBase::wholeAccountWidth() const
{
    // Polishing applies the style sheet now, so the font and the maximum width are the styled ones
    // even before the label is shown. A number 118 px wide gives 120, or 100 if the sheet limits
    // the label to 100.
    m_accountLabel->ensurePolished();
    const int whole = m_accountLabel->fontMetrics().horizontalAdvance(m_ownRecord.serviceNumber) + 2;
    return qMin(whole, m_accountLabel->maximumWidth());
}

void KQ_Setting_WPersonalBase::loadCommon(bool background)
{
    m_accountLabel->setText(m_elidedAccount);
    // A tool tip renders text that looks like markup, so the number is escaped to appear
    // literally.
    m_accountLabel->setToolTip(m_ownRecord.serviceNumber.toHtmlEscaped());
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    // Without a settings model the signature stays empty and no signals are connected.
    if (!setting) {
        m_avatarShow->setPixmap(m_defaultAvatar);
        return;
    }
    // Plain text both ways: what is stored on leaving the field is exactly what was shown.
    m_signatureEdit->setPlainText(setting->getSignature());
    const QPixmap stored(setting->getMyAvatarPath());
    if (stored.isNull()) {
        m_avatarShow->setPixmap(m_defaultAvatar);
    } else {
        m_avatarShow->setPixmap(makeRoundPixmap(stored));
        // The ring the resources have, stretched to the label: a background image is drawn at
        // its own size, and the resources hold no picture of the label's.
        if (background)
            m_avatarShow->setStyleSheet(QStringLiteral("border-image:url(:image/global/global-avatar-background-64.png);"));
    }
    connect(setting.data(), &KQ_Model_UISetting::sigSignatureChange, m_signatureEdit, &QTextEdit::setPlainText);
    connect(setting.data(), &KQ_Model_UISetting::sigAvatarChanged, this, &KQ_Setting_WPersonalBase::slotAvatarChanged);
}

void KQ_Setting_WPersonalBase::resizeEvent(QResizeEvent* event)
{
    m_elidedAccount = elideTextToWidth(m_ownRecord.serviceNumber, m_accountLabel);
    m_accountLabel->setText(m_elidedAccount);
    KQ_Common_QssWidget::resizeEvent(event);
}

bool KQ_Setting_WPersonalBase::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class decides whether it is consumed. Without a
    // settings model the text is not stored.
    if (watched == m_signatureEdit && event->type() == QEvent::FocusOut) {
        if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
            setting->slolSetSignature(m_signatureEdit->toPlainText());
    }
    return KQ_Common_QssWidget::eventFilter(watched, event);
}

void KQ_Setting_WPersonalBase::slotAvatarChanged(QString path)
{
    const QPixmap picture(path);
    // An empty or unreadable path gives a null pixmap and so brings back the default avatar.
    m_avatarShow->setPixmap(picture.isNull() ? m_defaultAvatar : makeRoundPixmap(picture));
}

void KQ_Setting_WPersonalBase::slotAvatarEditor()
{
    if (!m_avatarEditor) {
        m_avatarEditor = new KQ_Setting_WPotoEdit(nullptr);
        // Closing the window deletes it and the pointer becomes null, so the next click builds a
        // new editor that reads the history afresh.
        m_avatarEditor->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_avatarEditor.data(), &QObject::destroyed, this, &KQ_Setting_WPersonalBase::slotAvatarEditorDestroyed);
        // Without a parent (and with no window manager to place it) it would open at the screen's
        // corner: it opens over the settings window it came from instead.
        centreOnWindow(m_avatarEditor, this);
    }
    // A minimized editor is restored, a new or covered one is shown and activated, and one that is
    // already active is left alone.
    if (m_avatarEditor->isMinimized()) {
        m_avatarEditor->showNormal();
    } else if (!m_avatarEditor->isActiveWindow()) {
        m_avatarEditor->show();
        m_avatarEditor->activateWindow();
    }
}

void KQ_Setting_WPersonalBase::slotAvatarEditorDestroyed()
{
    m_avatarEditor = nullptr;
}
