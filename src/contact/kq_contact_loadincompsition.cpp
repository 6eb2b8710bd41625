/*
 * Shows the contacts of a workbook for ticking and hands on the ticked ones. The constructor
 * builds the widgets and reads the file at once, through the .xlsx or the .xls reader, and each
 * line of the sheet becomes a row of m_contactList as it arrives. A model filled from that list
 * keeps the ticks, which the delegate and the header's box change. The OK button matches model
 * rows to list rows by position, so the two must keep the same order.
 */
#include "kq_contact_loadincompsition.h"

#include "kq_common_functions.h"
#include "kq_common_wtitlebar.h"
#include "kq_contact_loadinview.h"
#include "kq_contact_tabledelegate.h"
#include "kq_contact_xlsprocess.h"
#include "kq_contact_xlsxreader.h"
#include "kq_model_loadtabelmodel.h"
#include "kq_model_uisetting.h"
#include "kq_platform_plaintext.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The columns the import reads, up to the job title in column 78; the others are not kept.
constexpr int kOutlookColumnsRead = 79;

// An .xlsx workbook is a zip file; anything else is tried as an .xls one.
bool isZip(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened or has fewer than four bytes compares unequal too, and so goes
    // to the .xls reader, whose outcome then tells the failure.
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4);
}

} // namespace

KQ_Contact_LoadinCompsition::KQ_Contact_LoadinCompsition(QString file, QString group, QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Contact_LoadinCompsition"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_contact_loadincompsition.qss")));
    initUi();
    connect(m_titlebar, &KQ_Common_WTitleBar::sigShowMin, this, &QWidget::showMinimized);
    connect(m_titlebar, &KQ_Common_WTitleBar::sigClose, this, &QDialog::reject);
    connect(m_certainBtn, &QPushButton::clicked, this, &KQ_Contact_LoadinCompsition::slotCertainBtnClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it gives m_view its model and delegate, so initUi must have run. The
    // reading is over when the constructor returns, and hasRead and readOutcome can be asked
    // before the dialog is shown.
    readContactDateToExcel(file, group);
}

KQ_Contact_LoadinCompsition::~KQ_Contact_LoadinCompsition() = default;

void KQ_Contact_LoadinCompsition::initUi()
{
    m_titlebar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::MinButton | KQ_Common_WTitleBar::CloseButton,
                                        KQ_Common_WTitleBar::OnLightSurface);
    m_titlebar->setObjectName(QStringLiteral("m_titlebar"));
    m_topWidget = new QWidget(this);
    m_topWidget->setObjectName(QStringLiteral("m_topWidget"));
    m_titleLab = new QLabel(m_topWidget);
    m_titleLab->setObjectName(QStringLiteral("m_titleLab"));
    m_lineLab = new QLabel(m_topWidget);
    m_lineLab->setObjectName(QStringLiteral("m_lineLab"));
    m_view = new KQ_Contact_LoadinView(this);
    m_view->setObjectName(QStringLiteral("m_view"));
    m_certainBtn = new QPushButton(this);
    m_certainBtn->setObjectName(QStringLiteral("m_certainBtn"));
    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("m_cancelBtn"));

    auto* top = new QVBoxLayout(m_topWidget);
    top->setContentsMargins(20, 0, 20, 0);
    top->addWidget(m_titleLab);
    top->addWidget(m_lineLab);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(20, 10, 20, 10);
    buttonRow->setSpacing(4);
    buttonRow->addStretch();
    buttonRow->addWidget(m_certainBtn);
    buttonRow->addWidget(m_cancelBtn);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->addWidget(m_titlebar);
    outer->addWidget(m_topWidget);
    // The stretch of 1 gives the table the height the other parts do not need.
    outer->addWidget(m_view, 1);
    outer->addLayout(buttonRow);

    const QString title = tr("导入联系人");
    setWindowTitle(title);
    m_titleLab->setText(title);
    m_certainBtn->setText(tr("确认"));
    m_cancelBtn->setText(tr("取消"));
}

bool KQ_Contact_LoadinCompsition::hasRead() const
{
    return m_outcome == KQ_Contact_SheetLimits::Outcome::Read;
}

QString KQ_Contact_LoadinCompsition::sheetName()
{
    // The query names the sheet; a translation may name another one.
    static const QRegularExpression inBrackets(QStringLiteral("\\[(.*)\\$\\]"));
    // Captures what stands between "[" and "$]": the untranslated query gives "联系人". A translation
    // without such brackets gives an empty name, which is passed to the reader as it is.
    const QRegularExpressionMatch match = inBrackets.match(tr("select * from [联系人$];"));
    return match.hasMatch() ? match.captured(1) : QString();
}

QVector<Datastruct> KQ_Contact_LoadinCompsition::rowsOf(const QList<QStringList>& lines, const QString& group)
{
    QVector<Datastruct> rows;
    // An empty list would otherwise ask for -1 rows.
    rows.reserve(qMax(0, int(lines.size()) - 1));
    for (int i = 1; i < lines.size(); ++i)
        rows.append(rowOf(lines.at(i), group));
    return rows;
}

Datastruct KQ_Contact_LoadinCompsition::rowOf(const QStringList& cells, const QString& group)
{
    // The preview shows each value as the import keeps it (KQ_Contact_ContactImporter::fitToForm):
    // without the bells, escapes and direction overrides a workbook's cell may hold.
    const auto at = [&cells](int column) {
        return column < cells.size() ? KQ_Platform_PlainText::oneLine(cells.at(column)) : QString();
    };
    Datastruct row;
    row.groupName = group;
    // Column 3 goes before column 1 with nothing between them: "A" in column 3 and "B" in column 1
    // give "AB". When one of them is missing, the other alone is the name.
    row.contact.name = at(3) + at(1);
    row.contact.mobileNumber = at(40);
    row.contact.title = at(78);
    return row;
}

void KQ_Contact_LoadinCompsition::readContactDateToExcel(const QString& file, const QString& group)
{
    KQ_Contact_SheetLimits limits;
    // 79 columns are those with index 0 to 78, so the title in column 78 is the last one kept. A
    // column further right used in rowOf would stay empty unless kOutlookColumnsRead grows with
    // it.
    limits.maxColumns = kOutlookColumnsRead;
    // Each line becomes its import row as it is read; the title line is none.
    bool title = true;
    // Works on the local title flag by reference, so it must not be called after this function has
    // returned. A sheet of a title line and three more gives three rows; one with only the title
    // line gives none and can still count as read.
    const KQ_Contact_SheetLimits::TakeRow take = [&](QStringList& cells) {
        if (!title)
            m_contactList.append(rowOf(cells, group));
        title = false;
    };
    // Only a plain file: opening a named pipe would wait for a writer.
    if (!QFileInfo(file).isFile())
        m_outcome = KQ_Contact_SheetLimits::Outcome::Unreadable;
    else if (isZip(file))
        m_outcome = KQ_Contact_XlsxReader::readSheet(file, sheetName(), take, limits);
    else
        m_outcome = KQ_Contact_XlsProcess::readSheet(file, sheetName(), take, limits);
    // The reading may fail after some lines were taken; those rows are dropped, so a partly read
    // workbook never shows as a short one. m_model stays null, which slotCertainBtnClicked has to
    // allow for.
    if (m_outcome != KQ_Contact_SheetLimits::Outcome::Read) {
        qDebug() << "KQ_Contact_LoadinCompsition::readContactDateToExcel" << "db open failed!" << int(m_outcome);
        m_contactList = QVector<Datastruct>();
        return;
    }
    m_model = new KQ_Model_LoadTabelModel(this);
    // From here on m_contactList must stay as it is: the ticks are later looked up by row number
    // in the model and applied to the same row of this list.
    m_model->setContactList(m_contactList);
    m_view->setModel(m_model);
    auto* delegate = new KQ_Contact_tableDelegate(this);
    m_view->setItemDelegate(delegate);
    // The delegate changes the tick of one row, the header's box below those of the whole table.
    // Both act on the model alone; m_contactList learns nothing of them.
    connect(delegate, &KQ_Contact_tableDelegate::sigChangeCheckState, m_model, &KQ_Model_LoadTabelModel::slotChangeCheckState);
    connect(m_view, &KQ_Contact_LoadinView::sigHeadBoxChecked, m_model, &KQ_Model_LoadTabelModel::slotHeadBoxChecked);
}

void KQ_Contact_LoadinCompsition::slotCertainBtnClicked()
{
    QVector<Datastruct> ticked;
    // Without a model, after a failed reading, the loop ends at once and the user gets the same
    // message as with nothing ticked. The second bound keeps the index within the list.
    for (int row = 0; m_model && row < m_model->rowCount() && row < m_contactList.size(); ++row) {
        if (m_model->data(m_model->index(row, 0), Qt::UserRole).toBool()) {
            // A copy is marked as selected, so the list itself stays as it was read.
            Datastruct chosen = m_contactList.at(row);
            chosen.selected = true;
            ticked.append(chosen);
        }
    }
    // The dialog stays open here, so that the user can tick something and press OK again.
    if (ticked.isEmpty()) {
        showTipsDialog(settingBorderWidth(), tr("请选择待导入联系人"));
        return;
    }
    // The signal carries the choice: nothing here calls accept(), so a caller should not take the
    // dialog's result as the sign that contacts were chosen.
    emit sigLoadinContact(ticked);
    close();
}
