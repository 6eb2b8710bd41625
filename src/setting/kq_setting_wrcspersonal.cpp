/*
 * Builds the personal page and runs its name editor. The constructor lays out the inherited
 * account, avatar and signature widgets with its own name row, fills them through loadCommon() and
 * only then connects the signals. A double-click caught by eventFilter() swaps the name label for
 * the edit; finishing the edit brings the label back through slotUpdateName(), which sends a
 * non-empty name to the presence service. The answer comes later in slotUpdateMyInfoRst(), which
 * can only add the failure mark. The label's "type" property holds the state the style sheet sees.
 */
#include "kq_setting_wrcspersonal.h"

#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"
#include "xs_presence.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The "type" property gives all row titles one style sheet selector, so they need no object names
// of their own.
QLabel* titleLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setProperty("type", QStringLiteral("title"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

KQ_Setting_WRcsPersonal::KQ_Setting_WRcsPersonal(QWidget* parent)
    : KQ_Setting_WPersonalBase(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WRcsPersonal"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/wrcspersonal.qss")));
    makeCommonWidgets();
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    // Without a settings object this is false, and the plain account caption is used.
    const bool ferlo = setting && setting->getAppName() == QLatin1String("Ferlo");

    QLabel* headline = new QLabel(tr("基本信息"), this);
    headline->setProperty("type", QStringLiteral("headline"));
    auto* split = new QLabel(this);
    split->setProperty("type", QStringLiteral("split"));
    auto* splitRow = new QHBoxLayout;
    splitRow->setContentsMargins(10, 0, 20, 0);
    splitRow->addWidget(split);

    QLabel* accountTitle = titleLabel(this, ferlo ? tr("KQ账号 ：") : tr("账号 ："));
    accountTitle->setObjectName(QStringLiteral("m_labelUcNum"));
    m_nameLabel = new QLabel(m_ownRecord.name, this);
    // QLabel otherwise guesses the format, and a name such as "<b>Li</b>" would be shown as bold
    // text instead of as typed.
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setProperty("type", QStringLiteral("basictext"));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setProperty("type", QStringLiteral("basictext"));
    m_nameEdit->hide();
    m_setNameFail = newLabel(this, "m_setNameFail");
    m_setNameFail->hide();

    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(0);
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_nameEdit);
    nameRow->addWidget(m_setNameFail);
    // One grid, so that the signature's title shares the column of the titles above it and the
    // field the column of the values (the avatar beside the first two rows); the field reaches
    // into the stretch column, so that it widens neither.
    auto* content = new QGridLayout;
    content->setContentsMargins(20, 12, 20, 10);
    content->setHorizontalSpacing(6);
    content->setVerticalSpacing(4);
    content->addWidget(accountTitle, 0, 0);
    content->addWidget(m_accountLabel, 0, 1);
    content->addWidget(titleLabel(this, tr("姓名 :")), 1, 0);
    content->addLayout(nameRow, 1, 1);
    content->addLayout(avatarBox(), 0, 2, 2, 1);
    // The signature's title stands beside the field's first line.
    content->addWidget(titleLabel(this, tr("签名 :")), 2, 0, Qt::AlignTop);
    content->addWidget(m_signatureEdit, 2, 1, 1, 3, Qt::AlignLeft);
    content->setColumnStretch(3, 1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(headline);
    main->addLayout(splitRow);
    main->addLayout(content);
    main->addStretch(1);

    // Comes before the connects below, so text set while loading does not run this class's slots.
    loadCommon(false);
    // editingFinished comes on Return and on loss of focus, so clicking elsewhere commits the name
    // too.
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &KQ_Setting_WRcsPersonal::slotUpdateName);
    if (setting && setting->isRcsVersion())
        connect(m_signatureEdit, &QTextEdit::textChanged, this, &KQ_Setting_WRcsPersonal::slotSignatureEdit);
    // QLabel has no double-click signal, so the page watches the label's events itself.
    m_nameLabel->installEventFilter(this);
    repolishWidget(this);
    content->setColumnMinimumWidth(1, wholeAccountWidth());
}

KQ_Setting_WRcsPersonal::~KQ_Setting_WRcsPersonal() = default;

QLabel* KQ_Setting_WRcsPersonal::nameLabel() const
{
    return m_nameLabel;
}

QLineEdit* KQ_Setting_WRcsPersonal::nameEdit() const
{
    return m_nameEdit;
}

QLabel* KQ_Setting_WRcsPersonal::failureMark() const
{
    return m_setNameFail;
}

// Opens the name editor with the label's current text and clears an earlier failure mark. The
// double-click is not consumed: like every other event it goes on to the base's filter.
bool KQ_Setting_WRcsPersonal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_nameLabel && event->type() == QEvent::MouseButtonDblClick) {
        m_setNameFail->hide();
        m_nameLabel->hide();
        m_nameEdit->setText(m_nameLabel->text());
        m_nameEdit->show();
        // Without the focus the user could not type at once, and leaving the field would not emit
        // the editingFinished that closes the editor.
        m_nameEdit->setFocus(Qt::OtherFocusReason);
    }
    return KQ_Setting_WPersonalBase::eventFilter(watched, event);
}

// Qt does not re-evaluate style sheet selectors when a dynamic property changes, so the repolish
// is what makes the new type visible.
void KQ_Setting_WRcsPersonal::setNameType(const char* type)
{
    m_nameLabel->setProperty("type", QLatin1String(type));
    repolishWidget(this);
}

void KQ_Setting_WRcsPersonal::slotSignatureEdit()
{
    cutTextBeforeCursor(m_signatureEdit, KQ_Model_UISetting::getInstance()->signatureLimit());
}

// Closes the editor and tries to publish the name. An empty name is refused here: the label goes
// blank, the failure mark appears and nothing is sent. Any other name, say "Li", first clears the
// failure look; the label takes it only once uploadMyInfo() has returned 0, and otherwise keeps
// its old text.
void KQ_Setting_WRcsPersonal::slotUpdateName()
{
    const QString name = m_nameEdit->text();
    m_nameEdit->hide();
    if (name.isEmpty()) {
        m_nameLabel->setText(QString());
        setNameType("updatefail");
        m_nameLabel->show();
        m_setNameFail->show();
        return;
    }
    m_setNameFail->hide();
    if (m_nameLabel->property("type").toString() != QLatin1String("basictext"))
        setNameType("basictext");
    m_nameLabel->show();
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    const XS_PresMyPresenceSP me = presence ? presence->getMyPresence() : XS_PresMyPresenceSP();
    if (!me)
        return;
    // Dropping the connection before making it keeps exactly one, however often the name is
    // edited; otherwise a third edit would run the slot three times per result. It stands before
    // the upload, so that a result emitted during the call is caught as well.
    disconnect(me.data(), &XS_PresMyPresence::sigUpdateMyInfoRst, this, &KQ_Setting_WRcsPersonal::slotUpdateMyInfoRst);
    connect(me.data(), &XS_PresMyPresence::sigUpdateMyInfoRst, this, &KQ_Setting_WRcsPersonal::slotUpdateMyInfoRst);
    if (me->uploadMyInfo(EN_PRES_FIELD_DISPLAY_NAME, name) == 0)
        m_nameLabel->setText(name);
}

// Handles the late answer to an upload. Results for other fields, a result of 0 and results that
// arrive while the page is not visible are ignored. On failure the label keeps the new name and is
// only marked.
void KQ_Setting_WRcsPersonal::slotUpdateMyInfoRst(ZELQ_ULONG field, ZELQ_ULONG result)
{
    if (!isVisible() || field != EN_PRES_FIELD_DISPLAY_NAME || result == 0)
        return;
    setNameType("updatefail");
    m_setNameFail->show();
}
