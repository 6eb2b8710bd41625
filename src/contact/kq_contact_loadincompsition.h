#pragma once

#include "datastruct.h"
#include "kq_common_qssdialog.h"
#include "kq_contact_sheetlimits.h"

#include <QList>
#include <QStringList>
#include <QVector>

class QLabel;
class QPushButton;
class QWidget;
class KQ_Common_WTitleBar;
class KQ_Contact_LoadinView;
class KQ_Model_LoadTabelModel;

// The preview of an Outlook import: the contacts of the workbook's contact sheet, each with a
// tick box, and a tick-all box in the header; OK hands the ticked rows on.
class KQ_Contact_LoadinCompsition : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Contact_LoadinCompsition(QString file, QString group, QWidget* parent = nullptr);
    ~KQ_Contact_LoadinCompsition() override;

    // Whether the workbook was read (a workbook that could not be read gives no rows to show).
    bool hasRead() const;
    // How its reading ended: read, or why not.
    KQ_Contact_SheetLimits::Outcome readOutcome() const { return m_outcome; }
    // The sheet the translated query names ("联系人" in Chinese).
    static QString sheetName();
    // The import rows of a sheet's lines (the title line first): each as rowOf makes it.
    static QVector<Datastruct> rowsOf(const QList<QStringList>& lines, const QString& group);
    // The import row of a line of the sheet: name from columns 3 and 1, mobile number from column
    // 40, title from column 78.
    static Datastruct rowOf(const QStringList& cells, const QString& group);

signals:
    void sigLoadinContact(QVector<Datastruct> datas);

private slots:
    void slotCertainBtnClicked();

private:
    void initUi();
    void readContactDateToExcel(const QString& file, const QString& group);

    KQ_Common_WTitleBar* m_titlebar = nullptr;
    QWidget* m_topWidget = nullptr;
    QLabel* m_titleLab = nullptr;
    QLabel* m_lineLab = nullptr;
    KQ_Contact_LoadinView* m_view = nullptr;
    QPushButton* m_certainBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    KQ_Model_LoadTabelModel* m_model = nullptr;
    QVector<Datastruct> m_contactList;
    KQ_Contact_SheetLimits::Outcome m_outcome = KQ_Contact_SheetLimits::Outcome::Unreadable;
};
