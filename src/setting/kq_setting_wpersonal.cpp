/*
 * Lays out the user's own record as read-only labels, with the account, avatar and signature
 * widgets supplied by the base class. The constructor does all the work in a fixed order: common
 * widgets, the basic grid, the contact columns, then loading, styling and the final fitting of
 * widths. Label texts are taken from m_ownRecord once, so a later change to the record does not
 * reach them.
 */
#include "kq_setting_wpersonal.h"

#include "kq_common_captioncolumn.h"
#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A null type leaves the property unset, for labels that are styled by object name instead.
QLabel* typedLabel(QWidget* parent, const QString& text, const char* type, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    // Names, addresses and the like come from the record; plain text format shows any markup in
    // them literally, where QLabel's default would guess and might render it.
    label->setTextFormat(Qt::PlainText);
    if (type)
        label->setProperty("type", QLatin1String(type));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QHBoxLayout* splitRow(QWidget* parent)
{
    auto* split = new QLabel(parent);
    split->setProperty("type", QStringLiteral("split"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 20, 0);
    row->addWidget(split);
    return row;
}

QVBoxLayout* column(int spacing)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

KQ_Setting_WPersonal::KQ_Setting_WPersonal(QWidget* parent)
    : KQ_Setting_WPersonalBase(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WPersonal"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/wpersonal.qss")));
    makeCommonWidgets();
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    // Without a settings model this is false and the plain account caption is used.
    const bool ferlo = setting && setting->getAppName() == QLatin1String("Ferlo");
    const XS_ContactData& own = m_ownRecord;

    // Basic block: one grid, so that the department and signature titles share the column of the
    // titles above them, and their values the column of the values (the avatar beside the first
    // five rows).
    auto* basic = new QGridLayout;
    basic->setContentsMargins(20, 12, 20, 10);
    basic->setHorizontalSpacing(6);
    basic->setVerticalSpacing(4);
    int row = 0;
    // The department and the signature reach into the stretch column: however wide, they widen
    // neither the values' column nor the avatar's.
    auto addBasic = [&](QLabel* title, QWidget* value) {
        basic->addWidget(title, row, 0);
        // Rows 0 to 4 (account to position) fill column 1 only, leaving column 2 to the avatar.
        // The department is row 5 and spans columns 1 to 3. A row added before it shifts this
        // limit and the avatar's row span of 5 as well.
        basic->addWidget(value, row, 1, 1, row < 5 ? 1 : 3);
        ++row;
    };
    QLabel* accountTitle = typedLabel(this, ferlo ? tr("KQ账号 :") : tr("账号 :"), "title", Qt::AlignRight);
    accountTitle->setObjectName(QStringLiteral("m_labelUcNum"));
    m_accountLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addBasic(accountTitle, m_accountLabel);
    QLabel* jobTitle = typedLabel(this, tr("工号 :"), "title", Qt::AlignRight);
    jobTitle->setObjectName(QStringLiteral("m_labelUcNum"));
    addBasic(jobTitle, typedLabel(this, own.jobNumber, "basictext", Qt::AlignLeft));
    addBasic(typedLabel(this, tr("姓名 :"), "title", Qt::AlignRight), typedLabel(this, own.name, "basictext", Qt::AlignLeft));
    addBasic(typedLabel(this, tr("性别 :"), "title", Qt::AlignRight),
             typedLabel(this, genderText(own.gender), "basictext", Qt::AlignLeft));
    addBasic(typedLabel(this, tr("职位 :"), "title", Qt::AlignRight), typedLabel(this, own.title, "basictext", Qt::AlignLeft));
    basic->addLayout(avatarBox(), 0, 2, 5, 1);
    QLabel* department = typedLabel(this, own.department, nullptr, Qt::AlignLeft);
    department->setObjectName(QStringLiteral("m_labeldepartmenttext"));
    addBasic(typedLabel(this, tr("部门 :"), "title", Qt::AlignRight), department);
    // The signature's title stands beside the field's first line.
    basic->addWidget(typedLabel(this, tr("签名 :"), "title", Qt::AlignRight), row, 0, Qt::AlignTop);
    // Row 6, the last one, so row is not advanced. The left alignment keeps the field at its own
    // width instead of stretching it over the three columns.
    basic->addWidget(m_signatureEdit, row, 1, 1, 3, Qt::AlignLeft);
    basic->setColumnStretch(3, 1);

    // Contact block: its titles share the basic block's column (fitted below), so that the values
    // of both blocks start at one x.
    QList<QLabel*> captions;
    // Must run after the last row is added. It collects the seven basic captions, and the loop
    // below appends eight contact captions, so that all fifteen are fitted together.
    for (int r = 0; r < basic->rowCount(); ++r)
        if (QLayoutItem* item = basic->itemAtPosition(r, 0))
            if (auto* caption = qobject_cast<QLabel*>(item->widget()))
                captions << caption;
    QVBoxLayout* contactTitles = column(5);
    QVBoxLayout* contactValues = column(5);
    const QList<QPair<QString, QString>> contacts = {
        {tr("邮件地址 :"), own.email},       {tr("手机号码 :"), own.mobileNumber}, {tr("固话号码 :"), own.companyNumber},
        {tr("固话短号 :"), own.homeNumber},  {tr("传真号码 :"), own.faxNumber},    {tr("其他号码 :"), own.otherNumber},
        {tr("邮编编码 :"), own.postalCode},  {tr("联系地址 :"), own.address},
    };
    // Each entry puts one label in both columns, even for an empty value; this and the equal
    // spacing keep titles and values paired.
    for (const auto& entry : contacts) {
        captions << typedLabel(this, entry.first, "contacttitle", Qt::AlignRight);
        contactTitles->addWidget(captions.last());
        contactValues->addWidget(typedLabel(this, entry.second, "basictext", Qt::AlignLeft));
    }
    auto* contact = new QHBoxLayout;
    // The left margin of 20 and the spacing of 6 repeat the basic grid's, without which equal
    // caption widths would not bring the values to the same x.
    contact->setContentsMargins(20, 11, 20, 11);
    contact->setSpacing(6);
    contact->addLayout(contactTitles);
    contact->addLayout(contactValues);
    contact->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(typedLabel(this, tr("基本信息"), "headline", Qt::AlignLeft));
    main->addLayout(splitRow(this));
    main->addLayout(basic);
    main->addWidget(typedLabel(this, tr("联系方式"), "headline", Qt::AlignLeft));
    main->addLayout(splitRow(this));
    main->addLayout(contact);

    // The order matters from here on: the texts are loaded first, then the style sheet is applied,
    // and only then are widths settled, because they depend on both the text and the styled font.
    loadCommon(true);
    repolishWidget(this);
    fitCaptionColumn(captions);
    basic->setColumnMinimumWidth(1, wholeAccountWidth());
}

KQ_Setting_WPersonal::~KQ_Setting_WPersonal() = default;

// An empty value stays empty, so an unset gender shows nothing. The match is exact: "male" and "男"
// give "男", and everything else that isn't empty, such as "female", gives "女".
QString KQ_Setting_WPersonal::genderText(const QString& gender)
{
    if (gender.isEmpty())
        return QString();
    if (gender == QLatin1String("male") || gender == QStringLiteral("男"))
        return tr("男");
    return tr("女");
}
