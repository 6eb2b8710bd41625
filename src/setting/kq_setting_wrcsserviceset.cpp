/*
 * Lets the user edit one RCSServerInfo record held by the settings model. The constructor first
 * creates the widgets in initUi(), then loadCountryCodes() reads the country file and copies the
 * stored record into them, so that order must stay. The OK button runs slotServiceSetting(), which
 * builds a fresh record from the widgets and hands it to the model through slotSetServerInfo().
 * The country is shown as name plus code, but only the code is stored, so loading has to search
 * for a name that fits it.
 */
#include "kq_setting_wrcsserviceset.h"

#include "kq_common_captioncolumn.h"
#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_common_wcombobox.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Letters, digits, "_", "|" and "." of any length (host names and IPv4 addresses, no port).
const char* const kAddressPattern = "[\\w|\\d|\\.]*";
// 0 to 65535: one to four digits (leading zeros allowed), or 10000 to 65535.
const char* const kPortPattern = "[0-9]{1,4}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5]";

} // namespace

KQ_Setting_WRCSServiceSet::KQ_Setting_WRCSServiceSet(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WRCSServiceSet"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/wrcsserviceset.qss")));
    initUi();
    loadCountryCodes();
}

KQ_Setting_WRCSServiceSet::~KQ_Setting_WRCSServiceSet() = default;

// Makes an edit whose input is limited by kind: address wins if both flags are set, and with
// neither the field takes any text.
QLineEdit* KQ_Setting_WRCSServiceSet::newField(const char* objectName, bool address, bool port)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(objectName));
    if (address || port) {
        const QString pattern = QLatin1String(address ? kAddressPattern : kPortPattern);
        // With this option \w and \d also match letters and digits outside ASCII, so an address
        // may hold them. The port pattern spells out its digits as [0-9] and is not affected. The
        // validator matches the whole text: "65535" fits, "65536" cannot be typed.
        QRegularExpression expression(pattern, QRegularExpression::UseUnicodePropertiesOption);
        // The field is the validator's parent and deletes it; setValidator() alone takes no
        // ownership.
        field->setValidator(new QRegularExpressionValidator(expression, field));
    }
    return field;
}

void KQ_Setting_WRCSServiceSet::initUi()
{
    setWindowTitle(tr("设置"));
    m_winTitle = newLabel(this, "m_WinTitle", tr("设置"));
    m_btnClose = newButton(this, "m_btnClose");
    m_countrySelect = new KQ_Common_WComboBox(this);
    m_countrySelect->setObjectName(QStringLiteral("m_CountrySelectCmbox"));
    m_countrySelect->setEditable(false);
    m_dmIpEdit = newField("m_DMIPEdit", true, false);
    m_dmPortEdit = newField("m_DMPortEdit", false, true);
    // The two port fields and the parameter name below share one object name, so a style rule for
    // that name covers all three, and a lookup by name cannot tell them apart.
    m_dmHttpPortEdit = newField("m_DMPortEdit", false, true);
    m_customParaNameEdit = newField("m_DMPortEdit", false, false);
    m_customParaValueEdit = newField("m_CustomParaValueEdit", false, false);
    m_rpgIpEdit = newField("m_RPGIPEdit", true, false);
    m_rpgPortEdit = newField("m_RGPPortEdit", false, true);
    m_btnSure = newButton(this, "m_btnSure", tr("确定"));
    m_btnCancel = newButton(this, "m_btnCancel", tr("取消"));

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 4, 8, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(m_winTitle);
    titleRow->addStretch(1);
    titleRow->addWidget(m_btnClose);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 0);
    main->setSpacing(0);
    main->addLayout(titleRow);

    QList<QLabel*> captions;
    // Adds one line of title and field to the main layout and collects the title, so that all
    // titles can be given a common column width once the last row exists. The wrap flag is for the
    // long titles; the spaced flag adds 4 px below the row.
    auto addRow = [this, main, &captions](const char* titleName, const QString& text, QWidget* field, bool wrap, bool spaced) {
        QLabel* title = newLabel(this, titleName, text);
        captions << title;
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        title->setWordWrap(wrap);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(title);
        row->addSpacing(5);
        row->addWidget(field);
        main->addLayout(row);
        if (spaced)
            main->addSpacing(4);
    };
    addRow("m_CountrySelectTitle", tr("选择国家"), m_countrySelect, false, false);
    addRow("m_DMIPTitle", tr("DM IP"), m_dmIpEdit, false, true);
    addRow("m_DMIPTitle", tr("DM Port"), m_dmPortEdit, false, true);
    addRow("m_DMIPTitle", tr("DM HTTP Port"), m_dmHttpPortEdit, false, true);
    addRow("m_DMIPTitle", tr("Custom para Name"), m_customParaNameEdit, true, true);
    addRow("m_CustomParaValueTitle", tr("Custom para Value"), m_customParaValueEdit, true, true);
    addRow("m_RPGIPTitle", tr("RPG IP"), m_rpgIpEdit, false, true);
    addRow("m_RGPPortTitle", tr("RPG Port"), m_rpgPortEdit, false, true);
    // The sheet's 110 px, or what the language's widest title needs (a wrapping one, its widest word).
    fitCaptionColumn(captions);

    auto* splitRow = new QHBoxLayout;
    splitRow->setContentsMargins(20, 0, 20, 0);
    splitRow->addWidget(newLabel(this, "m_splitlb"));
    main->addLayout(splitRow);

    // The buttons stand inside the frame's panel, clear of its right and bottom edges (the
    // window's margins are the frame's shadow, which a desktop without a compositor cuts away).
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 20, 30);
    buttonRow->setSpacing(0);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_btnSure);
    buttonRow->addWidget(m_btnCancel);
    main->addLayout(buttonRow);

    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_btnSure, &QPushButton::clicked, this, &KQ_Setting_WRCSServiceSet::slotServiceSetting);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::close);
}

// A doubled separator gives an empty entry between its halves, and an empty text gives a list of
// one empty entry, not an empty list.
QStringList KQ_Setting_WRCSServiceSet::splitCountryEntries(const QString& text, const QString& language)
{
    const QString separator = language == QLatin1String("zh_CN") ? QStringLiteral("      ") : QStringLiteral("\t\t");
    return text.split(separator, Qt::KeepEmptyParts);
}

void KQ_Setting_WRCSServiceSet::loadCountryCodes()
{
    m_countryCodes.clear();
    const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting();
    if (!setting)
        return;
    const QString language = setting->getLanguage();
    if (language.isEmpty())
        return;
    // The language code is part of the file name: "zh_CN" reads countryCode-zh_CN.txt below the
    // application's directory.
    QFile file(getAppDirPath() + QStringLiteral("/res/country_code/countryCode-") + language + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QStringList entries = splitCountryEntries(QString::fromUtf8(file.readAll()), language);
    file.close();
    // Each entry is also its own item data, which is what findData() searches further down.
    for (const QString& entry : entries)
        m_countrySelect->addItem(entry, entry);

    const RCSServerInfo info = setting->getRCSServerInfo();
    // Splits each entry at its first plus sign: "China+86" gives the key "China" and the value
    // "+86". An entry without a plus stays selectable in the list but has no code to be found by.
    // If a name occurs twice, the later code replaces the earlier one.
    for (const QString& entry : entries) {
        const int plus = entry.indexOf(QLatin1Char('+'));
        if (plus < 0)
            continue;
        m_countryCodes.insert(entry.left(plus), QLatin1Char('+') + entry.section(QLatin1Char('+'), 1, 1));
    }
    // The first name in sorted order whose code is the stored one.
    QString name;
    // Codes are not unique: with "Canada+1" and "United States+1" in the file, a stored "+1"
    // selects Canada, whichever of the two was picked before.
    for (auto it = m_countryCodes.cbegin(); it != m_countryCodes.cend(); ++it) {
        if (it.value() == info.countryCode) {
            name = it.key();
            break;
        }
    }
    // Name and code joined give the entry's text again, "China" and "+86" making "China+86", so
    // the row is found by an exact match. An unknown code leaves the name empty, and row -1
    // selects nothing.
    const int row = name.isEmpty() ? -1 : m_countrySelect->findData(name + info.countryCode, Qt::UserRole, int(Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_countrySelect->setCurrentIndex(row);

    m_dmIpEdit->setText(info.dmIp);
    m_dmPortEdit->setText(info.dmPort);
    m_dmHttpPortEdit->setText(info.dmHttpPort);
    m_customParaNameEdit->setText(info.customParaName);
    m_customParaValueEdit->setText(info.customParaValue);
    m_rpgIpEdit->setText(info.rpgIp);
    m_rpgPortEdit->setText(info.rpgPort);
}

// Takes the fields as they stand; a port field left empty is stored as an empty string.
void KQ_Setting_WRCSServiceSet::slotServiceSetting()
{
    const QString country = m_countrySelect->text();
    const int plus = country.indexOf(QLatin1Char('+'));
    RCSServerInfo info;
    // Keeps the text from the first plus sign on, sign included: in "China+86" it is at index 5,
    // so "+86" is stored, the form loadCountryCodes() compares with. A text without a plus is
    // stored whole.
    info.countryCode = plus < 0 ? country : country.mid(plus);
    info.dmIp = m_dmIpEdit->text();
    info.dmPort = m_dmPortEdit->text();
    info.dmHttpPort = m_dmHttpPortEdit->text();
    info.customParaName = m_customParaNameEdit->text();
    info.customParaValue = m_customParaValueEdit->text();
    info.rpgIp = m_rpgIpEdit->text();
    info.rpgPort = m_rpgPortEdit->text();
    slotSetServerInfo(info);
    // Ends with close(), not accept(), so the dialog's result code is the same as after cancel.
    close();
}

// Without a settings object the record is dropped silently, and the dialog still closes.
void KQ_Setting_WRCSServiceSet::slotSetServerInfo(RCSServerInfo info)
{
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingUISetting())
        setting->slotsetRCSServerInfo(info);
}

// Adds nothing to the base's mouse handling.
void KQ_Setting_WRCSServiceSet::mousePressEvent(QMouseEvent* event)
{
    KQ_Common_QssDialog::mousePressEvent(event);
}
