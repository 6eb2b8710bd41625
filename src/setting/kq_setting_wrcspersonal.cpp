#include "kq_setting_wrcspersonal.h"

#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"
#include "xs_presence.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const int kSignatureLimit = 60;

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
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setProperty("type", QStringLiteral("basictext"));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setProperty("type", QStringLiteral("basictext"));
    m_nameEdit->hide();
    m_setNameFail = newLabel(this, "m_setNameFail");
    m_setNameFail->hide();

    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(accountTitle);
    titles->addWidget(titleLabel(this, tr("姓名 :")));
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(0);
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_nameEdit);
    nameRow->addWidget(m_setNameFail);
    auto* values = new QVBoxLayout;
    values->setSpacing(4);
    values->addWidget(m_accountLabel);
    values->addLayout(nameRow);
    auto* row1 = new QHBoxLayout;
    row1->setSpacing(0);
    row1->addLayout(titles);
    row1->addSpacing(6);
    row1->addLayout(values);
    row1->addLayout(avatarBox());

    auto* signatureTitles = new QVBoxLayout;
    signatureTitles->setSpacing(4);
    signatureTitles->addWidget(titleLabel(this, tr("签名 :")));
    signatureTitles->addStretch(1);
    signatureTitles->addStretch(1);
    auto* signatureValues = new QVBoxLayout;
    signatureValues->setSpacing(4);
    signatureValues->addStretch(1);
    signatureValues->addWidget(m_signatureEdit);
    auto* row2 = new QHBoxLayout;
    row2->setSpacing(6);
    row2->addLayout(signatureTitles);
    row2->addLayout(signatureValues);
    row2->addStretch(1);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(20, 12, 20, 10);
    content->setSpacing(4);
    content->addLayout(row1);
    content->addLayout(row2);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(headline);
    main->addLayout(splitRow);
    main->addLayout(content);
    main->addStretch(1);

    loadCommon(false);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &KQ_Setting_WRcsPersonal::slotUpdateName);
    if (setting && setting->isRcsVersion())
        connect(m_signatureEdit, &QTextEdit::textChanged, this, &KQ_Setting_WRcsPersonal::slotSignatureEdit);
    m_nameLabel->installEventFilter(this);
    repolishWidget(this);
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

bool KQ_Setting_WRcsPersonal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_nameLabel && event->type() == QEvent::MouseButtonDblClick) {
        m_setNameFail->hide();
        m_nameLabel->hide();
        m_nameEdit->setText(m_nameLabel->text());
        m_nameEdit->show();
        m_nameEdit->setFocus(Qt::OtherFocusReason);
    }
    return KQ_Setting_WPersonalBase::eventFilter(watched, event);
}

void KQ_Setting_WRcsPersonal::setNameType(const char* type)
{
    m_nameLabel->setProperty("type", QLatin1String(type));
    repolishWidget(this);
}

void KQ_Setting_WRcsPersonal::slotSignatureEdit()
{
    cutTextBeforeCursor(m_signatureEdit, kSignatureLimit);
}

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
    disconnect(me.data(), &XS_PresMyPresence::sigUpdateMyInfoRst, this, &KQ_Setting_WRcsPersonal::slotUpdateMyInfoRst);
    connect(me.data(), &XS_PresMyPresence::sigUpdateMyInfoRst, this, &KQ_Setting_WRcsPersonal::slotUpdateMyInfoRst);
    if (me->uploadMyInfo(EN_PRES_FIELD_DISPLAY_NAME, name) == 0)
        m_nameLabel->setText(name);
}

void KQ_Setting_WRcsPersonal::slotUpdateMyInfoRst(ZELQ_ULONG field, ZELQ_ULONG result)
{
    if (!isVisible() || field != EN_PRES_FIELD_DISPLAY_NAME || result == 0)
        return;
    setNameType("updatefail");
    m_setNameFail->show();
}
